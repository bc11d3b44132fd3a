/*
 * Checks that updating a kept image with redraw() gives the same pixels as drawing it afresh, and
 * that no more is repainted than needed. The main test draws a room, applies one change, redraws
 * onto the same surface and compares the result with that of a second renderer. The others measure
 * the rectangles redraw() returns after a small move, after changes that can't be seen and for a
 * new surface. The first redraw() has to come before the change, or there is no earlier frame to
 * update.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/render/render_fixture.hpp"

namespace latchkey::testing {
namespace {

// A persistent frame brought up to date by redraw(), as the window keeps it.
class Frame {
 public:
  Frame(int w, int h) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
  ~Frame() { cairo_surface_destroy(surface_); }
  // The destructor frees the surface, so a copy would free it a second time.
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
  cairo_surface_t* surface() const { return surface_; }
  std::uint32_t at(int x, int y) const {
    // The stride counts bytes, so the row is found on the byte pointer before the cast to 32-bit
    // pixels.
    auto row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }

 private:
  cairo_surface_t* surface_;
};

// The first pixel where two frames differ, or "" when they are the same.
std::string firstDifference(const Frame& a, const Frame& b, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (a.at(x, y) != b.at(x, y)) return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "";
}

// Pixels in two overlapping rectangles count twice, so the result is never less than the area
// really covered.
long paintedArea(const std::vector<PixelRect>& painted) {
  long area = 0;
  for (const PixelRect& r : painted) area += long(r.width) * r.height;
  return area;
}

// What a change may touch.
struct Scene {
  // Borrowed from the fixture's stage, and null until the RedrawTest constructor fills the scene.
  Clip* root = nullptr;
  Clip::Ptr left, right, faded, label, sign;
};

// A room: a background all over the stage, overlapping squares, a faded group whose pieces
// overlap, a text and a two-frame sign.
class RedrawTest : public RenderTest {
 protected:
  RedrawTest() {
    // Added first so that the rest draws over it. The symbols declared below are already built, as
    // members are initialised before this body runs.
    add(Clip::create(background));
    Clip::Ptr left, right, faded, label, sign;
    left = add(Clip::create(redSquare, "left"));
    left->setPosition(100, 100);
    right = add(Clip::create(blueSquare, "right"));
    right->setPosition(150, 130);
    faded = add(Clip::createEmpty("faded"));
    faded->setAlpha(0.5);
    add(Clip::create(redSquare), faded.get())->setPosition(400, 100);
    // The two pieces overlap at x 440..500 and y 140..200, where fading them as a group differs
    // from fading each alone.
    add(Clip::create(blueSquare), faded.get())->setPosition(440, 140);
    TextStyle style;
    style.size = 16;
    style.width = 200;
    style.height = 30;
    label = add(Clip::createText("label", "Key", style));
    label->setPosition(500, 400);
    sign = add(Clip::create(twoFrames, "sign"));
    sign->setPosition(650, 50);
    scene = {&root(), left, right, faded, label, sign};
  }

  // The frame after a change equals a fresh full drawing of the same tree.
  void expectSameAsFullRedraw(const std::function<void()>& change, int w, int h) {
    Frame kept(w, h);
    renderer.redraw(root(), kept.surface());
    change();
    // The same renderer and surface as in the first call, so this one updates what is already
    // there. The rectangles are kept for the calling test to inspect.
    lastPainted = renderer.redraw(root(), kept.surface());
    // A renderer and surface with no earlier frame to work from.
    Renderer fresh;
    Frame whole(w, h);
    fresh.redraw(root(), whole.surface());
    EXPECT_EQ(firstDifference(kept, whole, w, h), "");
  }

  Symbol background = symbolOf("background", {drawingLayer(fixtureSvg("room.svg"), 800, 480)});
  Symbol twoFrames =
      symbolOf("twoFrames",
               {drawingLayer(red, 60, 60, 0, 0, 1, 1), drawingLayer(blue, 60, 60, 0, 0, 2, 2)}, 2);
  Scene scene;
  std::vector<PixelRect> lastPainted;
};

// A named edit of the scene; the name becomes part of the test's name.
struct Change {
  const char* name;
  std::function<void(Scene&)> apply;
};

struct Size {
  int width, height;
};

class RedrawOfChange : public RedrawTest,
                       public ::testing::WithParamInterface<std::tuple<Change, Size>> {};

TEST_P(RedrawOfChange, PaintsTheSamePixelsAsAFullRedraw) {
  auto [change, size] = GetParam();
  expectSameAsFullRedraw([&] { change.apply(scene); }, size.width, size.height);
  // A change with no visible effect would otherwise pass, with both frames equal and nothing
  // repainted.
  EXPECT_FALSE(lastPainted.empty());
}

// Gives names such as MovedAt800. Only the width tells sizes apart, so two sizes of equal width
// would clash.
std::string nameOfChange(const ::testing::TestParamInfo<std::tuple<Change, Size>>& info) {
  return std::string(std::get<0>(info.param).name) + "At" +
         std::to_string(std::get<1>(info.param).width);
}

// Ten changes at two sizes. At 1000 by 700 the stage is scaled by 1.25 and about 1.46, so edges
// can fall between pixels and a partial repaint must still match exactly.
INSTANTIATE_TEST_SUITE_P(
    Changes, RedrawOfChange,
    ::testing::Combine(
        ::testing::Values(Change{"Moved", [](Scene& t) { t.left->setX(t.left->x() + 37); }},
                          Change{"Hidden", [](Scene& t) { t.right->setVisible(false); }},
                          Change{"BroughtToFront",
                                 [](Scene& t) { t.root->bringToFront(t.left.get()); }},
                          Change{"GroupFadedFurther", [](Scene& t) { t.faded->setAlpha(0.2); }},
                          Change{"PieceOfFadedGroupMoved",
                                 [](Scene& t) { t.faded->children().front()->setY(160); }},
                          Change{"TextChanged", [](Scene& t) { t.label->setText("Lantern"); }},
                          Change{"Glowing", [](Scene& t) { t.right->setGlow(Glow{}); }},
                          Change{"FrameChanged", [](Scene& t) { t.sign->gotoAndStop(2); }},
                          Change{"Turned", [](Scene& t) { t.left->setRotation(20); }},
                          Change{"Removed", [](Scene& t) { t.root->removeChild(t.right.get()); }}),
        ::testing::Values(Size{800, 480}, Size{1000, 700})),
    nameOfChange);

TEST_F(RedrawTest, AMoveRepaintsOnlyAroundWhatMoved) {
  // The limit of 14300 leaves some margin over the exact 12000; the whole stage would be 384000.
  expectSameAsFullRedraw([this] { scene.left->setX(120); }, 800, 480);
  // The square's old and new places, 120 by 100 pixels, not the whole stage.
  EXPECT_LE(paintedArea(lastPainted), 130L * 110);
}

// A way to put a clip where its frame change can't be seen, applied before the first redraw.
struct Unseen {
  const char* name;
  std::function<void(Scene&, Clip&)> place;
};

class UnseenFrameChange : public RedrawTest, public ::testing::WithParamInterface<Unseen> {};

TEST_P(UnseenFrameChange, RepaintsNothing) {
  // Many frames but no layers, so changing frame alters nothing that is drawn.
  Symbol blank = symbolOf("blank", {}, 152);
  Symbol blinking = twoFrames;
  // Wrapping the name in std::string compares the text; two char pointers would compare by
  // address.
  Clip::Ptr clip =
      add(Clip::create(GetParam().name == std::string("DrawsNothing") ? blank : blinking));
  GetParam().place(scene, *clip);
  Frame kept(800, 480);
  renderer.redraw(root(), kept.surface());
  clip->gotoAndStop(2);
  EXPECT_TRUE(renderer.redraw(root(), kept.surface()).empty());
}

// The stage is 800 wide, so a clip at x 900 lies wholly past its right edge.
INSTANTIATE_TEST_SUITE_P(
    Clips, UnseenFrameChange,
    ::testing::Values(Unseen{"DrawsNothing", [](Scene&, Clip&) {}},
                      Unseen{"Hidden", [](Scene&, Clip& c) { c.setVisible(false); }},
                      Unseen{"OffTheStage", [](Scene&, Clip& c) { c.setPosition(900, 100); }},
                      Unseen{"InsideHiddenParent",
                             [](Scene& t, Clip& c) {
                               Clip::Ptr parent = Clip::createEmpty();
                               t.root->addChild(parent);
                               // The clip arrives as a plain reference, and this gives the parent
                               // a shared pointer to it.
                               parent->addChild(c.shared_from_this());
                               parent->setVisible(false);
                             }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RedrawTest, ANewImageOrSizeIsPaintedWhole) {
  // Both surfaces have the same size, so only the change of surface can call for the full repaint.
  Frame first(800, 480), second(800, 480);
  renderer.redraw(root(), first.surface());
  EXPECT_EQ(paintedArea(renderer.redraw(root(), second.surface())), 800L * 480);
}

}  // namespace
}  // namespace latchkey::testing
