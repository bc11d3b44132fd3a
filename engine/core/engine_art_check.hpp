// What the engine's code reaches into in a game's art: the library clips it creates and the
// children it names on the mini-puzzle frames. A game whose art lacks one is refused when
// it loads, with the missing names, instead of failing in play.
#pragma once

namespace latchkey {
class Library;
}

namespace latchkey::engine {

// Throws ArtError naming the library file and every missing symbol or child.
void checkEngineArt(const Library& library);

}  // namespace latchkey::engine
