// Every scene G3 binds, with the room each close-up returns to, and the handlers bound to
// them. A scene whose handler is absent only records itself ("main5", "zoom41".."zoom48")
// or, as an inspect view, does nothing ("iner9".."iner16").
#include "games/g3/g3_config.hpp"
#include "games/g3/g3_game.hpp"
#include "games/g3/g3_tables.hpp"

namespace latchkey::g3 {
namespace {

using Handler = void (G3Game::*)();

const std::map<std::string, Handler> kHandlers{
    {"main1", &G3Game::main1Handler},   {"main2", &G3Game::main2Handler},
    {"main3", &G3Game::main3Handler},   {"main4", &G3Game::main4Handler},
    {"zoom1", &G3Game::zoom1Handler},   {"zoom2", &G3Game::zoom2Handler},
    {"zoom3", &G3Game::zoom3Handler},   {"zoom4", &G3Game::zoom4Handler},
    {"zoom5", &G3Game::zoom5Handler},   {"zoom6", &G3Game::zoom6Handler},
    {"zoom7", &G3Game::zoom7Handler},   {"zoom8", &G3Game::zoom8Handler},
    {"zoom9", &G3Game::zoom9Handler},   {"zoom10", &G3Game::zoom10Handler},
    {"zoom11", &G3Game::zoom11Handler}, {"zoom12", &G3Game::zoom12Handler},
    {"zoom13", &G3Game::zoom13Handler}, {"zoom14", &G3Game::zoom14Handler},
    {"zoom15", &G3Game::zoom15Handler}, {"zoom16", &G3Game::zoom16Handler},
    {"zoom17", &G3Game::zoom17Handler}, {"zoom18", &G3Game::zoom18Handler},
    {"zoom19", &G3Game::zoom19Handler}, {"zoom20", &G3Game::zoom20Handler},
    {"zoom21", &G3Game::zoom21Handler}, {"zoom22", &G3Game::zoom22Handler},
    {"zoom23", &G3Game::zoom23Handler}, {"zoom24", &G3Game::zoom24Handler},
    {"zoom25", &G3Game::zoom25Handler}, {"zoom26", &G3Game::zoom26Handler},
    {"zoom27", &G3Game::zoom27Handler}, {"zoom28", &G3Game::zoom28Handler},
    {"zoom29", &G3Game::zoom29Handler}, {"zoom30", &G3Game::zoom30Handler},
    {"zoom31", &G3Game::zoom31Handler}, {"zoom32", &G3Game::zoom32Handler},
    {"zoom33", &G3Game::zoom33Handler}, {"zoom34", &G3Game::zoom34Handler},
    {"zoom35", &G3Game::zoom35Handler}, {"zoom36", &G3Game::zoom36Handler},
    {"zoom37", &G3Game::zoom37Handler}, {"zoom38", &G3Game::zoom38Handler},
    {"zoom39", &G3Game::zoom39Handler}, {"zoom40", &G3Game::zoom40Handler},
    {"iner1", &G3Game::iner1Handler},   {"iner2", &G3Game::iner2Handler},
    {"iner3", &G3Game::iner3Handler},   {"iner4", &G3Game::iner4Handler},
    {"iner5", &G3Game::iner5Handler},   {"iner6", &G3Game::iner6Handler},
    {"iner7", &G3Game::iner7Handler},   {"iner8", &G3Game::iner8Handler},
};

// The close-ups, by the room each returns to.
const std::vector<engine::CloseUpGroup> kCloseUps{
    {"main1", {1, 8, 10, 11, 13, 21, 24, 25, 27, 34, 38, 45}},
    {"main2", {2, 3, 12, 14, 16, 23, 28, 29, 32, 35, 46}},
    {"main3", {4, 6, 15, 17, 18, 19, 22, 30, 31, 37, 41, 42, 44}},
    {"main4", {5, 7, 9, 20, 26, 33, 36, 39, 40, 43, 47, 48}},
};

}  // namespace

const std::vector<engine::SceneEntry>& g3Scenes() {
  static const std::vector<engine::SceneEntry> scenes = engine::gameScenes(5, kCloseUps, 16);
  return scenes;
}

G3Game::G3Game(engine::EngineServices services) : GameContainer(std::move(services), g3Config()) {}

std::map<std::string, engine::GameContainer::ContentScene> G3Game::contentScenes() {
  return engine::contentScenes(*this, g3Scenes(), kHandlers);
}

}  // namespace latchkey::g3
