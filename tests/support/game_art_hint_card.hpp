// The hint card of each mini-puzzle, opened in play by a touch on its bulb: the engine fills
// the card's holder by the symbol's name alone ("Hint61", "Hint62"), so a picture under any
// other name leaves the card blank. What shows must lie inside the card. Each opened card is
// rendered to <game>_art_scenes/<scene>_hint.png, to be looked at.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/art/library.hpp"
#include "tests/support/game_art_render.hpp"
#include "tests/support/game_on_real_art.hpp"

namespace latchkey::testing {

// Play: the game of that folder on its real art (a GameOnRealArt), made fresh for each card.
template <class Play>
void expectEachHintCardShowsItsPictureInsideTheCard(const std::string& folder) {
  const Library& library = realArtLibrary(folder);
  GameArtRenders renders(folder);
  for (const auto& [scene, symbol] :
       {std::pair{"zoom61", "Hint61"}, std::pair{"zoom62", "Hint62"}}) {
    SCOPED_TRACE(scene);
    ASSERT_NE(library.symbol(symbol), nullptr);
    Play play;
    play.startPlay();
    play.game().goToScene(scene);
    play.game().showRoomPieces(false);  // as coming from a close-up leaves them
    Clip* hint = play.find("hint_btn");
    ASSERT_NE(hint, nullptr);
    const Point bulb = hint->stageBounds().centre();
    play.stage.pointerMove(bulb);
    play.stage.pointerDown(bulb);
    play.stage.pointerUp(bulb);
    ASSERT_EQ(hint->currentFrame(), 2) << "the touch opens the card";

    Clip* picture = play.find("hint_btn.hintHolder.hintPicture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->symbol(), library.symbol(symbol));
    EXPECT_TRUE(picture->visibleInTree());
    // The card is the largest drawing of the button's open frame.
    Rect card;
    for (const Rect& r : hint->ownContentRects())
      if (r.width * r.height > card.width * card.height) card = r;
    const Point topLeft = hint->localToStage({card.x, card.y});
    const Point bottomRight = hint->localToStage({card.right(), card.bottom()});
    const Rect shown = picture->stageBounds();
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.x, topLeft.x);
    EXPECT_GE(shown.y, topLeft.y);
    EXPECT_LE(shown.right(), bottomRight.x);
    EXPECT_LE(shown.bottom(), bottomRight.y);

    renders.write(play.stage.root(), std::string(scene) + "_hint");
  }
}

}  // namespace latchkey::testing
