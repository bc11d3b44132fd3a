// Every scene G1 binds, with the room each close-up returns to, and the handlers bound to
// them. A close-up whose handler is absent only records itself.
#include "games/g1/g1_config.hpp"
#include "games/g1/g1_game.hpp"
#include "games/g1/g1_tables.hpp"

namespace latchkey::g1 {
namespace {

using Handler = void (G1Game::*)();

const std::map<std::string, Handler> kHandlers{
    {"main1", &G1Game::main1Handler},   {"main2", &G1Game::main2Handler},
    {"main3", &G1Game::main3Handler},   {"main4", &G1Game::main4Handler},
    {"zoom1", &G1Game::zoom1Handler},   {"zoom2", &G1Game::zoom2Handler},
    {"zoom3", &G1Game::zoom3Handler},   {"zoom4", &G1Game::zoom4Handler},
    {"zoom5", &G1Game::zoom5Handler},   {"zoom6", &G1Game::zoom6Handler},
    {"zoom7", &G1Game::zoom7Handler},   {"zoom8", &G1Game::zoom8Handler},
    {"zoom9", &G1Game::zoom9Handler},   {"zoom10", &G1Game::zoom10Handler},
    {"zoom11", &G1Game::zoom11Handler}, {"zoom12", &G1Game::zoom12Handler},
    {"zoom13", &G1Game::zoom13Handler}, {"zoom14", &G1Game::zoom14Handler},
    {"zoom15", &G1Game::zoom15Handler}, {"zoom16", &G1Game::zoom16Handler},
    {"zoom17", &G1Game::zoom17Handler}, {"zoom18", &G1Game::zoom18Handler},
    {"zoom19", &G1Game::zoom19Handler}, {"zoom20", &G1Game::zoom20Handler},
    {"zoom21", &G1Game::zoom21Handler}, {"zoom22", &G1Game::zoom22Handler},
    {"zoom23", &G1Game::zoom23Handler}, {"zoom24", &G1Game::zoom24Handler},
    {"zoom25", &G1Game::zoom25Handler}, {"zoom26", &G1Game::zoom26Handler},
    {"zoom27", &G1Game::zoom27Handler}, {"zoom28", &G1Game::zoom28Handler},
    {"zoom29", &G1Game::zoom29Handler}, {"zoom31", &G1Game::zoom31Handler},
    {"zoom32", &G1Game::zoom32Handler}, {"zoom33", &G1Game::zoom33Handler},
    {"zoom34", &G1Game::zoom34Handler}, {"zoom35", &G1Game::zoom35Handler},
    {"zoom36", &G1Game::zoom36Handler}, {"zoom37", &G1Game::zoom37Handler},
    {"zoom38", &G1Game::zoom38Handler}, {"zoom39", &G1Game::zoom39Handler},
    {"iner1", &G1Game::iner1Handler},   {"iner2", &G1Game::iner2Handler},
    {"iner3", &G1Game::iner3Handler},   {"iner4", &G1Game::iner4Handler},
    {"iner5", &G1Game::iner5Handler},   {"iner6", &G1Game::iner6Handler},
    {"iner7", &G1Game::iner7Handler},
};

// The close-ups, by the room each returns to.
const std::vector<engine::CloseUpGroup> kCloseUps{
    {"main1", {1, 5, 9, 16, 18, 19, 20, 21, 32, 35, 37, 30, 40, 41, 45}},
    {"main2", {3, 6, 10, 13, 14, 17, 22, 25, 27, 46}},
    {"main3", {4, 7, 11, 23, 28, 34, 36, 42, 44}},
    {"main4", {2, 8, 12, 15, 24, 26, 29, 31, 33, 38, 39, 43, 47, 48}},
};

}  // namespace

const std::vector<SceneEntry>& g1Scenes() {
  static const std::vector<SceneEntry> scenes = engine::gameScenes(5, kCloseUps, 7);
  return scenes;
}

G1Game::G1Game(engine::EngineServices services) : GameContainer(std::move(services), g1Config()) {}

std::map<std::string, engine::GameContainer::ContentScene> G1Game::contentScenes() {
  return engine::contentScenes(*this, g1Scenes(), kHandlers);
}

}  // namespace latchkey::g1
