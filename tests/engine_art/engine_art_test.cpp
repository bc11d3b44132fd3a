// The engine's shared interface art: the engine library loads under a game's library, every
// instance name and frame count the engine and the games address exists, every localised
// text fits its box in all twenty languages, and the inventory bar's scroll geometry holds.
// The last suite renders every screen in three languages into the build folder to look at.
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/banner_slot.hpp"
#include "platform/ads/house_ad_art.hpp"
#include "platform/art/library.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/text_check.hpp"
#include "platform/render/text_layout.hpp"
#include "platform/stage/scroll_bar.hpp"
#include "platform/stage/stage.hpp"
#include "platform/time/scheduler.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey::testing {
namespace {

const std::filesystem::path kEngineLibrary =
    std::filesystem::path(LATCHKEY_SOURCE_DIR) / "engine/art/library.json";
// The engine library places InventorySlot without declaring it, so it cannot load alone. The
// shared fixture loads this preview game instead, which brings its own slot symbol and a game
// timeline.
const std::filesystem::path kPreviewLibrary =
    std::filesystem::path(LATCHKEY_TEST_FIXTURES) / "engine_preview/library.json";

// The inventory bar: 34 slots a column, 60 units apart, scrolled by (height - 800) * fraction
// inside a window that runs from the top of mcContainer down to the bottom of the stage.
constexpr int kSlotCount = 34;
constexpr double kSlotSpacing = 60;
// Subtracted from the container's height to get how far it can scroll. It is larger than the
// visible window, so the container has to be taller than its slots by the difference, 800 - 432 =
// 368.
constexpr double kScrollSpan = 800;
constexpr double kStageHeight = 480;
// Where the games place mcContent: the top of the bar's window, just under the HUD strip.
constexpr double kBarTop = 48;
// The stage height less the strip above the bar: 480 - 48.
constexpr double kVisibleWindowHeight = 432;

// Loads the preview library once for a whole suite, since the tests only read it. Tests create
// their own clips from it, so a frame or visibility set in one does not reach the next.
class EngineArt : public ::testing::Test {
 protected:
  // Ownership passes from the smart pointer to a plain static one, which the tear-down below must
  // delete. Setting it back to null afterwards leaves it ready for the derived suite, which runs
  // this same set-up again.
  static void SetUpTestSuite() { library_ = Library::load(kPreviewLibrary).release(); }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }
  static const Library& library() { return *library_; }

  static const Library* library_;
};
const Library* EngineArt::library_ = nullptr;

// --- loading -----------------------------------------------------------------------------

TEST(EngineLibraryLoading, OnItsOwnItLacksOnlyTheGamesInventorySlot) {
  try {
    Library::load(kEngineLibrary);
    FAIL() << "the engine library places InventorySlot, which only a game declares";
  } catch (const ArtError& e) {
    // Looking for the quoted name makes sure the load failed for this reason and not for another,
    // such as a file that could not be read.
    EXPECT_NE(std::string(e.what()).find("\"InventorySlot\""), std::string::npos) << e.what();
  }
}

TEST(EngineLibraryLoading, LoadsUnderAGameThatDeclaresOnlyItsInventorySlot) {
  TempFolder folder;
  // The game file lies in a temporary folder, so the engine library's path is spliced into the
  // include list. The slot has two frames and no layers, which shows that a bare declaration is
  // enough.
  auto file = folder.write("library.json",
                           R"({"format": 1, "include": [")" + kEngineLibrary.string() + R"("],
      "symbols": {"InventorySlot": {"frames": 2}}})");
  std::unique_ptr<const Library> lib;
  ASSERT_NO_THROW(lib = Library::load(file));
  ASSERT_NE(lib->translations(), nullptr);
  // The game file declares no translations, so these languages come from the included engine
  // library.
  EXPECT_EQ(lib->translations()->languages().size(), 20u);
}

TEST_F(EngineArt, PreviewLoadsWithTheEngineTable) {
  ASSERT_NE(library().translations(), nullptr);
  EXPECT_EQ(library().translations()->languages().size(), 20u);
  EXPECT_NE(library().symbol("gameMc"), nullptr);
  EXPECT_NE(library().symbol("fGamePlayUI"), nullptr);
}

// --- names and frames --------------------------------------------------------------------

constexpr int kText = -1;  // the name is a text field rather than a clip
// Frames in a localised symbol, one for each language.
constexpr int kLocalised = 20;

// One name to look up, starting from a symbol in the library. A child that exists only on a later
// frame needs ownerFrame: resume1 is found in pauseMc once that clip shows frame 2. The button
// test further down reuses this type and does not read its frame count.
struct Named {
  std::string symbol;
  std::string path;    // dotted instance path inside the symbol; empty for the symbol itself
  int frames;          // frame count, or kText
  int ownerFrame = 1;  // the frame the symbol must show for the name to exist
};

// Lists the names that code addresses, with the kind and frame count expected of each. Renaming an
// instance in the art, or giving it another number of frames, has to be matched here.
std::vector<Named> namedClips() {
  std::vector<Named> names = {
      // Made by code.
      {"fGamePlayUI", "", 1},
      {"fGamePlayUI", "timeText", kText},
      {"fGamePlayUI", "pausebut", 2},
      {"fGamePlayUI", "btnMute", 2},
      {"fGamePlayUI", "WalkThroughMc", 1},
      {"fGamePlayUI", "commentMc", 1},
      {"fGamePlayUI", "zorbbtn", 1},
      {"fGamePlayUI", "android", 1},
      {"fGamePlayUI", "google_btn", 1},
      {"fGamePlayUI", "facebook_btn", 1},
      {"fGamePlayUI", "twitter_btn", 1},
      {"fGamePlayUI", "_mcScrollbar", 1},
      {"fGamePlayUI", "_mcScrollbar.track", 1},
      {"fGamePlayUI", "_mcScrollbar.thumb", 1},
      {"fGamePlayUI", "txtObject", kText},
      {"fGamePlayUI", "bar", 1},
      {"fGamePlayUI", "mcNewGameInfo", 1},
      {"fGamePlayUI", "mcNewGameInfotxt", kText},
      {"fgameIndicationUI", "lang1", kLocalised},
      {"fgameIndicationUI", "btnPlay", kLocalised},
      {"fgameIndicationUI", "btnContinue", kLocalised},
      {"fgameZoom", "", 1},
      {"fgamesoundUI", "volumeslider", 1},
      {"fgamesoundUI", "volumeslider.mc", 1},
      {"fgamesoundUI", "bgsoundBtn", 2},
      {"fgamesoundUI", "effectsoundBtn", 2},
      {"fgamesoundUI", "_closeBtn", 1},
      {"fgamesoundUI", "musicMc", kLocalised},
      {"fgamesoundUI", "effectMc", kLocalised},
      {"fgamesoundUI", "_soundmc1", kLocalised},
      {"fgameCong", "playagnbtn", 1},
      {"fgameCong", "achivetxt1", kLocalised},
      {"fgameCong", "achivetxt2", kLocalised},
      {"fgameCong", "achivetxt3", kLocalised},
      {"fgameCong", "starMc", 5},
      {"fgameCong", "android", 1},
      // Placed by the games: intro and title.
      {"mcContinue", "", 120},
      {"ZORB", "", 1},
      {"btnPlay", "", kLocalised},
      {"btnContinue", "", kLocalised},
      {"mcLang", "", 1},
      {"Titlecontinue", "", kLocalised},
      {"zorbbtn", "", 1},
      {"mcMoreGames", "", kLocalised},
      {"google_btn", "", 1},
      {"facebook_btn", "", 1},
      {"twitter_btn", "", 1},
      {"android", "", 1},
      {"TitleBackdrop", "", 1},
      {"GameTitle", "titleText", kText},
      // Instructions.
      {"backbtn", "", kLocalised},
      {"inst1", "", kLocalised},
      {"inst2", "", kLocalised},
      {"InstructionsBackdrop", "", 1},
      // Play frames.
      {"mcGamePlayUiContainer", "", 1},
      {"zoomUI", "", 1},
      {"pauseMc", "", 2},
      {"pauseMc", "resume1", 2, 2},
      {"pauseMc", "MC", 1, 2},
      {"Fbmc", "txt", kLocalised},
      {"Fbmc", "Fb_like", 1},
      {"Fbmc", "Cbtn", 1},
      {"helpbtn", "", kLocalised},
      {"infrm_btn", "", 2},
      {"infrm_btn", "inform1", kLocalised, 2},
      {"mcContent", "mcContainer", 1},
      {"DownButton", "", 1},
      {"CloseButton", "", 1},
      // Mini-puzzle frame.
      {"skip_btn", "", kLocalised},
      {"reset_btn", "", 1},
      {"hint_btn", "", 2},
      {"hint_btn", "hintHolder", 1, 2},
      {"mcSkip", "", 2},
      {"mcSkip", "txt1", kLocalised, 2},
      {"mcSkip", "btn1", 1, 2},
      {"mcSkip", "btn2", 1, 2},
      // Completion.
      {"anMc", "btnClose", 1},
      {"anMc", "linkbtn1", 1},
      {"anMc", "linkbtn2", 1},
      {"anMc", "linkbtn3", 1},
      {"anMc", "txt1", kLocalised},
      {"congUI", "", 1},
      {"CongBackdrop", "", 1},
  };
  // Numbered names are generated: l1 to l20 with two frames each, then the slots i1 to i34 with
  // three.
  for (int i = 1; i <= 20; ++i) names.push_back({"mcLang", "l" + std::to_string(i), 2});
  for (int i = 1; i <= kSlotCount; ++i)
    names.push_back({"mcContent", "mcContainer.i" + std::to_string(i), 3});  // the preview's slot
  return names;
}

TEST_F(EngineArt, EveryNamedClipExistsWithItsFrames) {
  for (const Named& entry : namedClips()) {
    SCOPED_TRACE(entry.symbol + (entry.path.empty() ? "" : "." + entry.path));
    // A new owner for each entry, so the frame shown for one name cannot help or hide the next.
    // The owner must stay alive while the plain pointer to its child is in use.
    Clip::Ptr owner = library().create(entry.symbol);
    ASSERT_NE(owner, nullptr) << "no symbol";
    // The frame has to be set before the lookup, because the children present depend on it.
    ASSERT_TRUE(owner->gotoAndStop(entry.ownerFrame));
    Clip* clip = entry.path.empty() ? owner.get() : owner->find(entry.path);
    ASSERT_NE(clip, nullptr) << "no such child";
    // The text marker is -1, which is no frame count, so it must be handled before frames are
    // compared.
    if (entry.frames == kText) {
      EXPECT_TRUE(clip->isText());
    } else {
      EXPECT_FALSE(clip->isText());
      EXPECT_EQ(clip->totalFrames(), entry.frames);
    }
  }
}

TEST_F(EngineArt, InventorySlotsAreTheGamesSymbol) {
  Clip::Ptr bar = library().create("mcContent");
  for (int i = 1; i <= kSlotCount; ++i) {
    Clip* slot = bar->find("mcContainer.i" + std::to_string(i));
    ASSERT_NE(slot, nullptr) << i;
    // Compares addresses, so the slot must be the very symbol the library holds under that name
    // and not one that merely looks like it.
    EXPECT_EQ(slot->symbol(), library().symbol("InventorySlot")) << i;
  }
}

TEST_F(EngineArt, HiddenStatesAndHoldersDrawNothing) {
  // These two clips sit on the stage all the time and hide by resting on frame 1. That frame must
  // be wholly empty, as leftover art or a child there would show during play. Frame 2 has to bring
  // the art back, or the test would also pass for a clip with nothing in it.
  for (const char* name : {"pauseMc", "mcSkip"}) {
    Clip::Ptr clip = library().create(name);
    EXPECT_TRUE(clip->ownContentRects().empty()) << name << " frame 1";
    EXPECT_TRUE(clip->children().empty()) << name << " frame 1";
    clip->gotoAndStop(2);
    EXPECT_FALSE(clip->ownContentRects().empty()) << name << " frame 2";
  }
  // Holders must start with neither art nor children of their own.
  for (const char* name : {"mcGamePlayUiContainer", "zoomUI", "congUI"}) {
    Clip::Ptr clip = library().create(name);
    EXPECT_TRUE(clip->ownContentRects().empty() && clip->children().empty()) << name;
  }
  Clip::Ptr hint = library().create("hint_btn");
  hint->gotoAndStop(2);
  Clip* holder = hint->find("hintHolder");
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->ownContentRects().empty() && holder->children().empty());
}

TEST_F(EngineArt, StarRowShowsAsManyGoldStarsAsItsFrame) {
  Clip::Ptr card = library().create("fgameCong");
  Clip* row = card->find("starMc");
  ASSERT_NE(row, nullptr);
  // The sockets count as one piece of content, so frame 1 gives two rectangles and frame 5 gives
  // six.
  for (int frame = 1; frame <= 5; ++frame) {
    row->gotoAndStop(frame);
    // The sockets and one gold star per point.
    EXPECT_EQ(row->ownContentRects().size(), std::size_t(1 + frame)) << frame;
  }
}

// --- touches -----------------------------------------------------------------------------

TEST_F(EngineArt, ButtonsShowTheHandAndTakeTouchesAtTheirCentre) {
  // The zeros fill the frame count, which this test does not read; a trailing 2 is the frame the
  // owner must show. Of the twenty language buttons only the first and the last are sampled.
  const std::vector<Named> buttons = {
      {"fGamePlayUI", "pausebut", 0},
      {"fGamePlayUI", "btnMute", 0},
      {"fGamePlayUI", "WalkThroughMc", 0},
      {"fGamePlayUI", "commentMc", 0},
      {"fGamePlayUI", "zorbbtn", 0},
      {"fGamePlayUI", "android", 0},
      {"fGamePlayUI", "google_btn", 0},
      {"fGamePlayUI", "facebook_btn", 0},
      {"fGamePlayUI", "twitter_btn", 0},
      {"fgameIndicationUI", "btnPlay", 0},
      {"fgameIndicationUI", "btnContinue", 0},
      {"fgamesoundUI", "bgsoundBtn", 0},
      {"fgamesoundUI", "effectsoundBtn", 0},
      {"fgamesoundUI", "_closeBtn", 0},
      {"fgamesoundUI", "volumeslider.mc", 0},
      {"fgameCong", "playagnbtn", 0},
      {"fgameCong", "android", 0},
      {"Fbmc", "Fb_like", 0},
      {"Fbmc", "Cbtn", 0},
      {"pauseMc", "resume1", 0, 2},
      {"mcSkip", "btn1", 0, 2},
      {"mcSkip", "btn2", 0, 2},
      {"anMc", "btnClose", 0},
      {"anMc", "linkbtn1", 0},
      {"anMc", "linkbtn2", 0},
      {"anMc", "linkbtn3", 0},
      {"mcLang", "l1", 0},
      {"mcLang", "l20", 0},
      {"ZORB", "", 0},
      {"btnPlay", "", 0},
      {"btnContinue", "", 0},
      {"Titlecontinue", "", 0},
      {"mcMoreGames", "", 0},
      {"backbtn", "", 0},
      {"helpbtn", "", 0},
      {"infrm_btn", "", 0},
      {"DownButton", "", 0},
      {"CloseButton", "", 0},
      {"skip_btn", "", 0},
      {"reset_btn", "", 0},
      {"hint_btn", "", 0},
  };
  for (const Named& entry : buttons) {
    SCOPED_TRACE(entry.symbol + "." + entry.path);
    Clip::Ptr owner = library().create(entry.symbol);
    ASSERT_NE(owner, nullptr);
    owner->gotoAndStop(entry.ownerFrame);
    Clip* button = entry.path.empty() ? owner.get() : owner->find(entry.path);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->handCursor());
    Rect own;
    // Joins the pieces of the button's own art into one box. The first piece replaces the empty
    // start value instead of being united with it, so the origin cannot stretch the box and shift
    // its centre.
    for (const Rect& r : button->ownContentRects()) own = own.empty() ? r : own.united(r);
    ASSERT_FALSE(own.empty());
    // A button drawn as a ring or as separate pieces could miss at its middle, which is where
    // players aim.
    EXPECT_TRUE(button->ownContentContains(own.centre()));
  }
}

TEST_F(EngineArt, CloseUpFrameLeavesTheViewOpenToTouches) {
  Clip::Ptr frame = library().create("fgameZoom");
  EXPECT_FALSE(frame->symbol()->hitArea.has_value());
  // Three points spread over the opening must miss the frame, since a hit there would claim
  // touches meant for the view. The point on the top edge must still hit, which rules out a frame
  // that takes no touches at all.
  for (Point p : {Point{360, 260}, Point{100, 120}, Point{640, 400}})
    EXPECT_FALSE(frame->ownContentContains(p)) << p.x << "," << p.y;
  EXPECT_TRUE(frame->ownContentContains({360, 48}));
}

TEST_F(EngineArt, PauseCoverTakesTouchesOnTheWholeStage) {
  Clip::Ptr pause = library().create("pauseMc");
  pause->gotoAndStop(2);
  Clip* area = pause->find("MC");
  ASSERT_NE(area, nullptr);
  // The samples include the first corner and (799, 479), the last whole unit of an 800 by 480
  // stage, so a cover that stops short of an edge is noticed.
  for (Point p : {Point{0, 0}, Point{799, 479}, Point{400, 60}, Point{10, 470}})
    EXPECT_TRUE(area->ownContentContains(p)) << p.x << "," << p.y;
}

TEST_F(EngineArt, VolumeKnobStartsAtTheGroovesLeftEnd) {
  Clip::Ptr panel = library().create("fgamesoundUI");
  Clip* slider = panel->find("volumeslider");
  Clip* knob = panel->find("volumeslider.mc");
  ASSERT_TRUE(slider && knob);
  Rect groove = slider->ownContentRects().front();  // its hit area spans the groove
  EXPECT_GE(groove.width, 200);
  // The knob is a child of the slider, so its position and the groove's rectangle share one
  // coordinate space and can be compared directly.
  EXPECT_DOUBLE_EQ(knob->x(), groove.x);
}

TEST_F(EngineArt, ScrollBarThumbTravelsTheTrack) {
  Scheduler scheduler;
  Stage stage(scheduler);
  Clip::Ptr hud = library().create("fGamePlayUI");
  // The art must hang under the stage's root for its bounds on the stage to mean anything further
  // down.
  stage.root().addChild(hud);
  Clip::Ptr art = hud->childPtr("_mcScrollbar");
  ASSERT_NE(art, nullptr);
  Clip* track = art->find("track");
  Clip* thumb = art->find("thumb");
  EXPECT_GE(track->boundsInParent().height, 250);
  EXPECT_LE(thumb->boundsInParent().height, 60);
  ScrollBar bar(stage, art, [](double) {});
  // At fraction 1 the thumb's lower edge should meet the track's. Both are measured in their
  // common parent, and the small tolerance allows for rounding. The callback passed to the bar
  // does nothing, because only the geometry matters here.
  bar.setFraction(1);
  EXPECT_NEAR(thumb->boundsInParent().bottom(), track->boundsInParent().bottom(), 0.01);
  // The whole track lies on the stage, beside the slots.
  Rect onStage = track->stageBounds();
  // The track must start below the top strip, end on the stage, and begin within the last 20 units
  // of its 800-unit width.
  EXPECT_GE(onStage.y, 44);
  EXPECT_LE(onStage.bottom(), kStageHeight);
  EXPECT_GE(onStage.x, 780);
}

// --- the inventory bar's scroll geometry ---------------------------------------------------

TEST_F(EngineArt, InventoryContainerHeightFollowsTheScrollRule) {
  Clip::Ptr bar = library().create("mcContent");
  Clip* container = bar->find("mcContainer");
  ASSERT_NE(container, nullptr);
  Rect bounds = container->boundsInParent();
  // In numbers, 34 * 60 = 2040 for the slots plus 368 of padding makes 2408. Take away the scroll
  // span of 800 and the travel is 1608, which equals 2040 - 432: the slots less one window.
  // Changing the slot count or spacing means changing the container's height too.
  EXPECT_DOUBLE_EQ(bounds.height, kSlotCount * kSlotSpacing + (kScrollSpan - kVisibleWindowHeight));
  // Scrolling puts the container at -(height - 800) x fraction, so it rests at 0 and the
  // games place the bar itself where the window starts.
  EXPECT_DOUBLE_EQ(container->y(), 0);
  // This holds only if the container's bounds start at 0: 48 + 0 + 432 = 480. Art reaching above
  // the first slot would move that start and break the sum.
  EXPECT_DOUBLE_EQ(kBarTop + bounds.y + kVisibleWindowHeight, kStageHeight);
}

TEST_F(EngineArt, EverySlotCanBeScrolledIntoTheWindow) {
  Clip::Ptr bar = library().create("mcContent");
  Clip* container = bar->find("mcContainer");
  const double top = container->y();
  // How far the container moves up between fraction 0 and 1, taken from the art itself and not
  // from the constants.
  const double travel = container->boundsInParent().height - kScrollSpan;
  for (int i = 1; i <= kSlotCount; ++i) {
    Clip* slot = container->find("i" + std::to_string(i));
    ASSERT_NE(slot, nullptr);
    // Slot names count from 1 and positions from 0, so i1 sits at 0 and i34 at 33 * 60 = 1980.
    EXPECT_DOUBLE_EQ(slot->y(), (i - 1) * kSlotSpacing) << i;
  }
  // Scrolled to the end, the last slot sits wholly inside the window.
  Rect last = container->find("i" + std::to_string(kSlotCount))->boundsInParent();
  // With a travel of 1608 the last slot's top lands at 0 - 1608 + 1980 = 372, or 420 on the stage.
  // A slot 60 high then ends exactly at 480.
  double lastTop = top - travel + last.y;
  EXPECT_GE(lastTop, top);
  EXPECT_LE(kBarTop + lastTop + last.height, kStageHeight);
  // The lower limit catches too much travel: the slot's bottom must stay within one slot spacing
  // of the stage's bottom, or the bar would end on an empty gap.
  EXPECT_GT(kBarTop + lastTop + last.height, kStageHeight - kSlotSpacing)
      << "the end scrolls too far";
}

// --- localised texts ---------------------------------------------------------------------

struct LocalisedText {
  // The library symbol, expected to have one labelled frame for each language.
  const char* symbol;
  // The entry in the translation table whose wording the symbol's text must repeat.
  const char* key;
  int maxLines;  // 0: wraps freely inside its box
};

// Buttons, titles and short labels must stay on one line. Prompts and longer messages carry 0, so
// only their box limits them.
constexpr LocalisedText kLocalisedTexts[] = {
    {"NewGamePromptText", "newGamePrompt", 0},
    {"NewGameButton", "newGame", 1},
    {"ContinueSavedButton", "continueSaved", 1},
    {"SoundTitle", "sound", 1},
    {"MusicLabel", "music", 1},
    {"EffectsLabel", "effects", 1},
    {"CongratulationsText", "congratulations", 1},
    {"EscapedText", "escaped", 1},
    {"RatingText", "rating", 1},
    {"btnPlay", "play", 1},
    {"btnContinue", "continue", 1},
    {"mcMoreGames", "moreGames", 1},
    {"Titlecontinue", "languageOk", 1},
    {"inst1", "instructions1", 0},
    {"inst2", "instructions2", 0},
    {"backbtn", "instructionsStart", 1},
    {"LikePageText", "likePage", 0},
    {"helpbtn", "help", 1},
    {"InfoText", "info", 0},
    {"skip_btn", "skip", 1},
    {"SkipConfirmText", "skipConfirm", 0},
    {"PromotionText", "promotion", 0},
};

// Returns the first text layer shown on the frame, or null if there is none. The pointer leads
// into the symbol, so it lasts only as long as the library does.
const Layer* textLayerOn(const Symbol& symbol, int frame) {
  for (const Layer& layer : symbol.layers)
    if (layer.kind == Layer::Kind::Text && layer.covers(frame)) return &layer;
  return nullptr;
}

// The size of a text once laid out, in the same units as its style's box, and the number of lines
// after wrapping.
struct Measured {
  double width, height;
  int lines;
};

// Lays the text out without drawing it. The one-pixel surface exists only because a layout needs a
// cairo context. Pango reports extents in its own fixed-point units, hence the division by
// PANGO_SCALE. The caller owns the layout, the context and the surface, and all three are released
// here.
Measured measure(const std::string& text, const TextStyle& style) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  PangoLayout* layout = createTextLayout(cr, text, style);
  PangoRectangle logical;
  // Asks for the logical rectangle, which includes line spacing, and skips the ink rectangle,
  // which would depend on the letters used.
  pango_layout_get_extents(layout, nullptr, &logical);
  Measured m{double(logical.width) / PANGO_SCALE, double(logical.height) / PANGO_SCALE,
             pango_layout_get_line_count(layout)};
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return m;
}

// Checks one text against its box, allowing half a unit for rounding. The line limit is a separate
// test because a label that wraps could still fit the box's height.
void expectFits(const std::string& what, const std::string& text, const TextStyle& style,
                int maxLines) {
  Measured m = measure(text, style);
  EXPECT_LE(m.height, style.height + 0.5) << what << ": " << text;
  EXPECT_LE(m.width, style.width + 0.5) << what << ": " << text;
  if (maxLines > 0) {
    EXPECT_LE(m.lines, maxLines) << what << ": " << text;
  }
  // Text in a script the fonts lack could still measure well, so characters without a glyph are
  // counted separately.
  EXPECT_EQ(unknownGlyphCount(text, style), 0) << what << ": " << text;
  EXPECT_EQ(style.align, TextAlign::Centre) << what;
}

TEST_F(EngineArt, LocalisedSymbolsShowTheirKeyInEveryLanguage) {
  const Translations& table = *library().translations();
  for (const LocalisedText& entry : kLocalisedTexts) {
    SCOPED_TRACE(entry.symbol);
    const Symbol* symbol = library().symbol(entry.symbol);
    ASSERT_NE(symbol, nullptr);
    // The counts are checked first, and stop the test on a mismatch, because the loop below
    // indexes the labels by language.
    ASSERT_EQ(symbol->frameCount, int(table.languages().size()));
    ASSERT_EQ(symbol->labels.size(), table.languages().size());
    for (std::size_t i = 0; i < table.languages().size(); ++i) {
      const std::string& language = table.languages()[i];
      EXPECT_EQ(symbol->labels[i].name, language);
      // Languages count from 0 and frames from 1, so the table's order fixes the frame order: the
      // first language is on frame 1 and the twentieth on frame 20. Reordering the table means
      // reordering the frames.
      EXPECT_EQ(symbol->labels[i].frame, int(i) + 1);
      const Layer* text = textLayerOn(*symbol, int(i) + 1);
      ASSERT_NE(text, nullptr) << language;
      // The art holds its own copy of each wording, so a translation changed in the table alone
      // fails here.
      EXPECT_EQ(text->text, table.text(entry.key, language)) << language;
    }
  }
}

TEST_F(EngineArt, LocalisedTextsFitTheirBoxesInEveryLanguage) {
  for (const LocalisedText& entry : kLocalisedTexts) {
    const Symbol& symbol = *library().symbol(entry.symbol);
    for (int frame = 1; frame <= symbol.frameCount; ++frame) {
      const Layer& text = *textLayerOn(symbol, frame);
      // Frame order matches label order, so the label at frame - 1 names the language in a failure
      // message.
      expectFits(std::string(entry.symbol) + " " + symbol.labels[frame - 1].name, text.text,
                 text.style, entry.maxLines);
    }
  }
}

TEST_F(EngineArt, LanguageButtonsNameEachLanguageInItsOwnScript) {
  // The order is that of the buttons, l1 for the first name to l20 for the last. Names stay in
  // their own script whatever language is chosen, so they are listed here and not read from the
  // table.
  const char* names[] = {"English",  "العربية",    "Dansk",    "Français", "Deutsch",
                         "Ελληνικά", "Italiano",   "日本語",   "한국어",   "Bahasa Melayu",
                         "Polski",   "Português",  "Русский",  "Español",  "Svenska",
                         "Türkçe",   "Tiếng Việt", "简体中文", "繁體中文", "Nederlands"};
  Clip::Ptr panel = library().create("mcLang");
  for (int i = 1; i <= 20; ++i) {
    Clip* button = panel->find("l" + std::to_string(i));
    ASSERT_NE(button, nullptr) << i;
    // Both of a button's frames must carry the same name, and it may take up to two lines.
    for (int frame = 1; frame <= 2; ++frame) {
      const Layer* text = textLayerOn(*button->symbol(), frame);
      ASSERT_NE(text, nullptr) << i;
      EXPECT_EQ(text->text, names[i - 1]) << i;
      expectFits("l" + std::to_string(i), text->text, text->style, 2);
    }
  }
}

// --- the preview game timeline -------------------------------------------------------------

struct Placed {
  const char* label;
  const char* child;
};

// Some clips are listed under more than one label, such as pauseMc and mcContent, because the play
// frame and the puzzle frame both need them.
constexpr Placed kPlaced[] = {
    {"add", "mcContinue"},    {"add", "ZORB"},
    {"start", "btnPlay"},     {"start", "btnContinue"},
    {"start", "mcLang"},      {"start", "Titlecontinue"},
    {"start", "zorbbtn"},     {"start", "mcMoreGames"},
    {"start", "google_btn"},  {"start", "facebook_btn"},
    {"start", "twitter_btn"}, {"start", "android"},
    {"inst", "backbtn"},      {"inst", "inst1"},
    {"inst", "inst2"},        {"game", "mcGamePlayUiContainer"},
    {"game", "zoomUI"},       {"game", "pauseMc"},
    {"game", "Fbmc"},         {"game", "ZORB"},
    {"game", "helpbtn"},      {"game", "infrm_btn"},
    {"game", "mcContent"},    {"zoom61", "mcContent"},
    {"zoom61", "downbtn"},    {"zoom61", "closeBtn"},
    {"zoom61", "skip_btn"},   {"zoom61", "reset_btn"},
    {"zoom61", "hint_btn"},   {"zoom61", "mcSkip"},
    {"zoom61", "pauseMc"},    {"cong", "anMc"},
    {"cong", "congUI"},
};

TEST_F(EngineArt, PreviewTimelinePlacesTheScreensOnTheirLabels) {
  Clip::Ptr game = library().create("gameMc");
  for (const Placed& placed : kPlaced) {
    // One clip visits the labels in turn, so each lookup sees the children of the label just
    // shown.
    ASSERT_TRUE(game->gotoAndStop(std::string_view(placed.label))) << placed.label;
    EXPECT_NE(game->child(placed.child), nullptr) << placed.label << " " << placed.child;
  }
}

TEST_F(EngineArt, IntroPlaysOnceAndStopsOnItsLastFrame) {
  const Symbol& intro = *library().symbol("mcContinue");
  EXPECT_TRUE(intro.autoplay);
  EXPECT_EQ(intro.stopFrames, std::vector<int>{120});
  Clip::Ptr clip = library().create("mcContinue");
  clip->play();
  // The limit of 130 lies just past the 120 frames. If the clip did not stop, the loop would still
  // end and the check on playing would fail, instead of the test hanging.
  for (int i = 1; i < 130 && clip->playing(); ++i) clip->nextFrame();
  EXPECT_FALSE(clip->playing());
  EXPECT_EQ(clip->currentFrame(), 120);
}

// --- screens to look at -------------------------------------------------------------------

void showLanguage(Clip& clip, const std::string& language) {
  // Only a clip with exactly twenty frames and a label for the language is moved, so states a test
  // has posed, such as the star row's five frames, are kept. The clip changes frame before its
  // children are visited, since the new frame decides which children there are.
  if (clip.totalFrames() == kLocalised && clip.frameOfLabel(language)) clip.gotoAndStop(language);
  for (const Clip::Ptr& child : clip.children()) showLanguage(*child, language);
}

// Builds whole screens and writes them as pictures. A test composes a scene with screen, adjusts
// single clips by their dotted path from the root, and hands the scene to shoot, which switches
// the language and renders each one in turn.
class EngineScreens : public EngineArt {
 protected:
  // The game timeline on a label with the clips the engine adds by code above it, the HUD's
  // tooltip hidden as play hides it with no item pointed at, and the house banner on top, as
  // a player sees the screen by default.
  Clip::Ptr screen(const char* label, std::vector<const char*> panels) {
    // Panels are given their symbol's name as instance name, so paths such as fGamePlayUI.bar work
    // from the root. They are added after the game and in list order, which puts later ones on
    // top.
    Clip::Ptr root = Clip::createEmpty("root");
    Clip::Ptr game = library().create("gameMc", "gameMc");
    game->gotoAndStop(std::string_view(label));
    root->addChild(game);
    for (const char* panel : panels) root->addChild(library().create(panel, panel));
    // The lookup finds nothing on screens built without the HUD, so a missing tooltip is no error.
    for (const char* tooltip : {"fGamePlayUI.tooltipCard", "fGamePlayUI.txtObject"})
      if (Clip* piece = root->find(tooltip)) piece->setVisible(false);
    Clip::Ptr banner =
        houseAds_.banner({"The Attic Clock", "Wind the old clock.", "https://x.test"});
    banner->setPosition(kBannerSlot.x, kBannerSlot.y);
    root->addChild(banner);
    if (Clip* container = game->find("mcContent.mcContainer"))
      for (int i = 1; i <= kSlotCount; ++i) {
        Clip* slot = container->child("i" + std::to_string(i));
        // Only the first three slots show, each on a different frame, so one picture covers all
        // three states. The hidden ones are held at frame 3, the last they have.
        slot->setVisible(i <= 3);
        slot->gotoAndStop(std::min(i, 3));
      }
    return root;
  }
  // A screen with text draws differently in each language: the same picture twice means the
  // language was not shown, or the text was not drawn at all.
  void shoot(Clip& root, const std::string& name, bool hasText = true) {
    const std::filesystem::path folder = testing::keptOutputDir("engine_art_screens");
    std::vector<std::string> pictures;
    for (const char* language : {"english", "arabic", "japanese"}) {
      // The same scene is reused for all three pictures; each pass replaces the language of the
      // one before.
      showLanguage(root, language);
      std::string path = (folder / ("engine_art_" + name + "_" + language + ".png")).string();
      // One and a half times the 800 by 480 stage, so the proportions are kept.
      renderer.writePng(root, path, 1200, 720);
      // Read back in binary so the files are compared byte for byte.
      std::ifstream in(path, std::ios::binary);
      pictures.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      EXPECT_FALSE(pictures.back().empty()) << path;
    }
    if (!hasText) return;
    // Compared inside EXPECT_TRUE because EXPECT_NE would print both pictures' bytes on failure.
    EXPECT_TRUE(pictures[0] != pictures[1]) << name << ": english and arabic look the same";
    EXPECT_TRUE(pictures[0] != pictures[2]) << name << ": english and japanese look the same";
    EXPECT_TRUE(pictures[1] != pictures[2]) << name << ": arabic and japanese look the same";
  }
  Renderer renderer;

 private:
  HouseAdArt houseAds_{HouseAdArt::libraryIn(LATCHKEY_SOURCE_DIR)};
};

// Each scene has its own root, so hidden panels and chosen frames do not carry over to the next
// picture.
TEST_F(EngineScreens, EveryScreenRendersInThreeLanguages) {
  {
    auto root = screen("add", {});
    // Posed at frame 100 of 120 to show the intro well under way. Having 120 frames, it is not
    // touched by the language switch.
    root->find("gameMc.mcContinue")->gotoAndStop(100);
    shoot(*root, "intro", false);  // the intro has no words
  }
  {
    auto root = screen("start", {});
    shoot(*root, "title");
  }
  {
    auto root = screen("start", {"fgameIndicationUI"});
    shoot(*root, "newgame");
  }
  shoot(*screen("inst", {}), "instructions");
  {
    auto root = screen("game", {"fGamePlayUI"});
    // The like box is hidden for the plain room; the next picture leaves it showing.
    root->find("gameMc.Fbmc")->setVisible(false);
    shoot(*root, "room");
  }
  shoot(*screen("game", {"fGamePlayUI"}), "room_like");
  {
    auto root = screen("game", {"fGamePlayUI"});
    root->find("gameMc.Fbmc")->setVisible(false);
    // The information text is on this button's second frame only. The new-game box is hidden, and
    // the tooltip that screen hid is brought back with an item name.
    root->find("gameMc.infrm_btn")->gotoAndStop(2);
    root->find("fGamePlayUI.mcNewGameInfo")->setVisible(false);
    root->find("fGamePlayUI.mcNewGameInfotxt")->setVisible(false);
    for (const char* tooltip : {"fGamePlayUI.tooltipCard", "fGamePlayUI.txtObject"})
      root->find(tooltip)->setVisible(true);
    // This wording is the same in all three pictures, so the differences between them must come
    // from the localised clips.
    root->find("fGamePlayUI.txtObject")->setText("Brass key");
    shoot(*root, "room_info");
  }
  {
    auto root = screen("game", {"fGamePlayUI", "fgamesoundUI"});
    root->find("gameMc.Fbmc")->setVisible(false);
    root->find("fgamesoundUI.effectsoundBtn")->gotoAndStop(2);
    shoot(*root, "sound");
  }
  {
    auto root = screen("game", {"fGamePlayUI"});
    root->find("gameMc.Fbmc")->setVisible(false);
    // The cover has to be on frame 2 before resume1 is looked up, because that child does not
    // exist on frame 1.
    root->find("gameMc.pauseMc")->gotoAndStop(2);
    root->find("gameMc.pauseMc.resume1")->gotoAndStop(2);
    root->find("fGamePlayUI.pausebut")->gotoAndStop(2);
    shoot(*root, "paused");
  }
  {
    auto root = screen("zoom61", {"fGamePlayUI", "fgameZoom"});
    root->find("gameMc.hint_btn")->gotoAndStop(2);
    root->find("fGamePlayUI.bar")->setVisible(false);
    root->find("fGamePlayUI.mcNewGameInfo")->setVisible(false);
    root->find("fGamePlayUI.mcNewGameInfotxt")->setVisible(false);
    shoot(*root, "puzzle");
  }
  {
    auto root = screen("zoom61", {"fGamePlayUI", "fgameZoom"});
    // Shows the skip question over the puzzle; the HUD's bar and new-game box are hidden as in the
    // previous picture.
    root->find("gameMc.mcSkip")->gotoAndStop(2);
    for (const char* piece : {"bar", "mcNewGameInfo", "mcNewGameInfotxt"})
      root->find(std::string("fGamePlayUI.") + piece)->setVisible(false);
    shoot(*root, "puzzle_skip");
  }
  {
    auto root = screen("cong", {"fgameCong"});
    // Frame 4 of the row shows four gold stars, leaving one socket empty.
    root->find("fgameCong.starMc")->gotoAndStop(4);
    shoot(*root, "completion");
  }
}

}  // namespace
}  // namespace latchkey::testing
