// Every scene G2 binds, with the room each close-up returns to, and the handlers bound to
// them. A room or close-up without a handler here only records itself; the inspect views
// "iner4" to "iner16" do nothing at all.
#include "games/g2/g2_config.hpp"
#include "games/g2/g2_game.hpp"
#include "games/g2/g2_tables.hpp"

namespace latchkey::g2 {
namespace {

using Handler = void (G2Game::*)();

const std::map<std::string, Handler> kHandlers{
    {"main1", &G2Game::main1Handler},   {"main2", &G2Game::main2Handler},
    {"main3", &G2Game::main3Handler},   {"main4", &G2Game::main4Handler},
    {"zoom1", &G2Game::zoom1Handler},   {"zoom2", &G2Game::zoom2Handler},
    {"zoom3", &G2Game::zoom3Handler},   {"zoom4", &G2Game::zoom4Handler},
    {"zoom5", &G2Game::zoom5Handler},   {"zoom6", &G2Game::zoom6Handler},
    {"zoom7", &G2Game::zoom7Handler},   {"zoom8", &G2Game::zoom8Handler},
    {"zoom9", &G2Game::zoom9Handler},   {"zoom10", &G2Game::zoom10Handler},
    {"zoom11", &G2Game::zoom11Handler}, {"zoom12", &G2Game::zoom12Handler},
    {"zoom13", &G2Game::zoom13Handler}, {"zoom14", &G2Game::zoom14Handler},
    {"zoom15", &G2Game::zoom15Handler}, {"zoom16", &G2Game::zoom16Handler},
    {"zoom17", &G2Game::zoom17Handler}, {"zoom18", &G2Game::zoom18Handler},
    {"zoom19", &G2Game::zoom19Handler}, {"zoom20", &G2Game::zoom20Handler},
    {"zoom21", &G2Game::zoom21Handler}, {"zoom22", &G2Game::zoom22Handler},
    {"zoom23", &G2Game::zoom23Handler}, {"zoom24", &G2Game::zoom24Handler},
    {"zoom25", &G2Game::zoom25Handler}, {"zoom26", &G2Game::zoom26Handler},
    {"zoom27", &G2Game::zoom27Handler}, {"zoom28", &G2Game::zoom28Handler},
    {"zoom29", &G2Game::zoom29Handler}, {"zoom30", &G2Game::zoom30Handler},
    {"zoom31", &G2Game::zoom31Handler}, {"zoom32", &G2Game::zoom32Handler},
    {"zoom33", &G2Game::zoom33Handler}, {"iner1", &G2Game::iner1Handler},
    {"iner2", &G2Game::iner2Handler},   {"iner3", &G2Game::iner3Handler},
};

// The close-ups, by the room each returns to.
const std::vector<engine::CloseUpGroup> kCloseUps{
    // Close-ups with content, then the plain ones.
    {"main1", {1, 3, 6, 8, 11, 18, 19, 28, 29}},
    {"main2", {7, 9, 10, 16, 20, 26, 27}},
    {"main3", {2, 4, 13, 17, 21, 24, 25, 30, 31, 33}},
    {"main4", {5, 12, 14, 15, 22, 23, 32}},
    {"main1", {37, 38, 40, 41, 45}},
    {"main2", {46}},
    {"main3", {35, 42, 44}},
    {"main4", {34, 36, 39, 43, 47, 48}},
};

}  // namespace

const std::vector<SceneEntry>& g2Scenes() {
  static const std::vector<SceneEntry> scenes = engine::gameScenes(5, kCloseUps, 16);
  return scenes;
}

G2Game::G2Game(engine::EngineServices services) : GameContainer(std::move(services), g2Config()) {}

std::map<std::string, engine::GameContainer::ContentScene> G2Game::contentScenes() {
  return engine::contentScenes(*this, g2Scenes(), kHandlers);
}

}  // namespace latchkey::g2
