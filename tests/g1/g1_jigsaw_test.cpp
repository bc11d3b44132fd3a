// The jigsaw "zoom62" on G1's art, played with the pointer: a piece let go over its own slot
// vanishes into it, anywhere else it goes back home, and the reset button brings every piece
// home with every slot faint again.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "games/g1/g1_tables.hpp"
#include "tests/g1/g1_real_art.hpp"
#include "tests/support/fault_list.hpp"

namespace latchkey::testing {
namespace {

constexpr int kPieces = g1::kJigsawPieces;
constexpr double kFaint = 0.1;

class G1Jigsaw : public ::testing::Test {
 protected:
  void SetUp() override {
    // In by the way play comes here: the three puzzle pieces placed, the hotspot of "main4"
    // touched, and "zoom39" waiting on frame 3 sends the player on.
    art.startPlay();
    art.game().setVar("puzzle45", 1);
    art.game().goToScene("main4");
    Clip* hotspot = art.find("zoom39");
    ASSERT_NE(hotspot, nullptr);
    art.tapAt(G1OnRealArt::centre(*hotspot));
    art.stage.tick();
    ASSERT_EQ(art.game().currentScene(), "zoom62");
    board = art.find("puzz62");
    ASSERT_NE(board, nullptr);
    for (int k = 1; k <= kPieces; ++k) {
      pieces[k] = board->child("i" + std::to_string(k));
      slots[k] = board->child("h" + std::to_string(k));
      ASSERT_NE(pieces[k], nullptr) << k;
      ASSERT_NE(slots[k], nullptr) << k;
      homes[k] = {pieces[k]->x(), pieces[k]->y()};
    }
    ASSERT_FALSE(art.game().inputLocked()) << "the board unlocks input when it starts";
  }

  Clip* piece(int k) { return pieces[std::size_t(k)]; }
  Clip* slot(int k) { return slots[std::size_t(k)]; }

  // Grabs piece k at its centre and lets go with its centre at `to`.
  void release(int k, Point to) { art.drag(*piece(k), to); }
  void dropOnSlot(int k, int slotNumber) { release(k, G1OnRealArt::centre(*slot(slotNumber))); }

  // Piece k visible at its home and slot k faint, or what differs.
  std::string homeState(int k) {
    std::ostringstream out;
    Clip* p = piece(k);
    if (!p->visible()) out << " piece " << k << " hidden;";
    if (p->x() != homes[k].x || p->y() != homes[k].y)
      out << " piece " << k << " at (" << p->x() << ", " << p->y() << ") not home (" << homes[k].x
          << ", " << homes[k].y << ");";
    if (slot(k)->alpha() != kFaint) out << " slot " << k << " alpha " << slot(k)->alpha() << ";";
    return out.str();
  }
  bool placed(int k) { return !piece(k)->visible() && slot(k)->alpha() == 1; }

  // The slot farthest from slot k whose box does not touch it: a drop there misses slot k.
  int farSlot(int k) {
    Point c = G1OnRealArt::centre(*slot(k));
    int best = 0;
    double bestDistance = -1;
    for (int j = 1; j <= kPieces; ++j) {
      if (j == k || slot(j)->overlaps(*slot(k))) continue;
      Point d = G1OnRealArt::centre(*slot(j));
      double distance = (d.x - c.x) * (d.x - c.x) + (d.y - c.y) * (d.y - c.y);
      if (distance > bestDistance) best = j, bestDistance = distance;
    }
    return best;
  }

  G1OnRealArt art;
  Clip* board = nullptr;
  std::array<Clip*, kPieces + 1> pieces{};
  std::array<Clip*, kPieces + 1> slots{};
  std::array<Point, kPieces + 1> homes{};
};

TEST_F(G1Jigsaw, StartsWithEveryPieceHomeAndEverySlotFaint) {
  for (int k = 1; k <= kPieces; ++k) EXPECT_EQ(homeState(k), "") << k;
}

TEST_F(G1Jigsaw, PieceLetGoOverItsSlotStaysThereAndTheLastOneSolves) {
  for (int k = 1; k <= kPieces; ++k) {
    dropOnSlot(k, k);
    EXPECT_TRUE(placed(k)) << "piece " << k << ":" << homeState(k);
    EXPECT_EQ(art.stage.dragged(), nullptr) << k;
  }
  EXPECT_EQ(art.game().var("puzzle62"), 0) << "the result waits 100 ms";
  art.scheduler.advanceBy(100);
  EXPECT_EQ(art.game().var("puzzle62"), 1);
  EXPECT_EQ(art.game().currentScene(), "zoom39");
}

TEST_F(G1Jigsaw, PieceLetGoAnywhereButItsSlotGoesHome) {
  std::vector<std::string> faults;
  for (int k = 1; k <= kPieces; ++k) {
    int far = farSlot(k);
    ASSERT_NE(far, 0) << "every slot has one it does not touch";
    int other = k % kPieces + 1;
    struct Spot {
      std::string what;
      Point at;
    };
    std::vector<Spot> spots{
        {"slot " + std::to_string(far), G1OnRealArt::centre(*slot(far))},
        {"home of piece " + std::to_string(other), G1OnRealArt::centre(*piece(other))},
        {"top left corner of the stage", {2, 2}},
        {"off the stage", {-200, 600}},
    };
    for (const Spot& spot : spots) {
      release(k, spot.at);
      // A spot where the piece would touch its own slot is no miss; the art decides.
      if (slot(k)->alpha() == 1) {
        if (spot.what.rfind("slot", 0) == 0)
          faults.push_back("piece " + std::to_string(k) + " placed when let go over " + spot.what);
        continue;
      }
      if (std::string state = homeState(k); !state.empty())
        faults.push_back("piece " + std::to_string(k) + " let go over " + spot.what + ":" + state);
    }
    ASSERT_EQ(art.stage.dragged(), nullptr);
  }
  EXPECT_TRUE(faults.empty()) << listed(faults);
  EXPECT_EQ(art.game().var("puzzle62"), 0);
  // Misses spoil nothing: every piece still goes into its slot afterwards.
  for (int k = 1; k <= kPieces; ++k) {
    dropOnSlot(k, k);
    EXPECT_TRUE(placed(k)) << k;
  }
}

TEST_F(G1Jigsaw, ResetBringsEveryPieceHomeAndTheBoardPlaysAgain) {
  for (int k = 1; k <= kPieces; k += 2) dropOnSlot(k, k);
  for (int k = 1; k <= kPieces; k += 2) ASSERT_TRUE(placed(k)) << k;

  Clip* reset = art.find("reset_btn");
  ASSERT_NE(reset, nullptr);
  art.tapAt(G1OnRealArt::centre(*reset));
  for (int k = 1; k <= kPieces; ++k) EXPECT_EQ(homeState(k), "") << k;

  // The board starts afresh: homes are the same and every piece can be placed again.
  dropOnSlot(2, farSlot(2));
  EXPECT_EQ(homeState(2), "");
  for (int k = 1; k <= kPieces; ++k) {
    dropOnSlot(k, k);
    EXPECT_TRUE(placed(k)) << k;
  }
  art.scheduler.advanceBy(100);
  EXPECT_EQ(art.game().var("puzzle62"), 1);
}

}  // namespace
}  // namespace latchkey::testing
