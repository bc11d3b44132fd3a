// Each dial lock on G2's real art: its combination opens nothing until the close-up or view
// holding its clue has been seen, and opens it afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "games/g2/g2_art_names.hpp"
#include "games/g2/g2_tables.hpp"
#include "tests/g2/g2_real_art.hpp"

namespace latchkey::testing {
namespace {

void touch(Clip* clip) {
  Event e{EventType::Touch, clip, clip, {}};
  clip->dispatch(e);
}

std::string closeUpOf(const std::string& clip) {
  for (const auto& [name, scene] : g2::g2ClipScenes())
    if (name == clip) return scene;
  return {};
}

// Leaves every dial of the lock clip on its answer, as touches turn it.
void setDials(g2::G2Game& game, const g2::DialLockRule& lock) {
  for (std::size_t k = 1; k < lock.answer->size(); ++k) {
    Clip* dial = game.find(lock.clip + ".q" + std::to_string(k));
    ASSERT_NE(dial, nullptr) << lock.clip << " dial " << k;
    for (int n = 0; n < 30 && dial->currentFrame() != (*lock.answer)[k]; ++n) touch(dial);
    ASSERT_EQ(dial->currentFrame(), (*lock.answer)[k]) << lock.clip << " dial " << k;
  }
}

TEST(G2LockClues, EachLockOpensWithItsCombinationOnlyOnceItsClueHasBeenSeen) {
  // How the player sees each clue: a close-up entered, or a view opened or touched.
  const std::map<std::string, std::function<void(G2OnRealArt&)>> seeClue{
      {"zm6_mc", [](G2OnRealArt& a) { a.game().goToScene("zoom5"); }},
      {"zm9_mc",
       [](G2OnRealArt& a) {
         a.game().goToScene("iner1");
         touch(a.game().find("in1_mc"));
         for (int n = 0; n < 200 && a.game().inputLocked(); ++n) a.stage.tick();
       }},
      {"zm18_mc", [](G2OnRealArt& a) { a.game().goToScene("zoom17"); }},
      {"zm24_mc",
       [](G2OnRealArt& a) {
         for (int k = 16; k <= 20; ++k) a.game().setVar("puzzle" + std::to_string(k), 1);
         a.game().goToScene("iner3");
       }},
      {"zm26_mc", [](G2OnRealArt& a) { a.game().goToScene("zoom25"); }},
      {"zm32_mc", [](G2OnRealArt& a) { a.game().goToScene("zoom31"); }},
  };
  for (const g2::DialLockRule& lock : g2::g2DialLocks()) {
    SCOPED_TRACE(lock.clip);
    G2OnRealArt art;
    g2::G2Game& game = art.game();
    art.startPlay();
    game.goToScene(closeUpOf(lock.clip));
    setDials(game, lock);
    touch(game.find("lock1"));
    EXPECT_EQ(game.var(lock.variable), 0) << "the clue has not been seen";

    ASSERT_TRUE(seeClue.count(lock.clip));
    seeClue.at(lock.clip)(art);
    EXPECT_EQ(game.var(lock.clueVariable), 1);
    game.goToScene(closeUpOf(lock.clip));
    setDials(game, lock);
    touch(game.find("lock1"));
    EXPECT_EQ(game.var(lock.variable), 1);
    Clip* clip = game.find(lock.clip);
    for (int n = 0; n < 300 && clip->playing(); ++n) art.stage.tick();
    EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
    EXPECT_FALSE(game.inputLocked());
  }
}

}  // namespace
}  // namespace latchkey::testing
