// Stand-ins until this area's real definitions land; each is removed as its real one arrives.
#include "engine/game_container.hpp"

namespace latchkey::engine {

// Gives the lock, click-move, object-taking and numbered puzzle methods, along with two sound
// methods, empty bodies. A call registers no listener, raises no progress variable and plays
// nothing, so control goes straight back to the caller.
void GameContainer::openLock(Clip*, int, const std::string&, std::vector<int>, const std::string&,
                             const std::string&, const std::string&, const std::string&, Clip*,
                             int) {}
void GameContainer::clk_fun(Event&) {}
void GameContainer::checkfun_open(Event&) {}
// The clip is never dereferenced, so a null one does no harm here.
void GameContainer::Click_Movefun(Clip*, const std::string&, const std::string&, const std::string&,
                                  int) {}
void GameContainer::object_takenfun(Clip*, int, const std::string&, int) {}
void GameContainer::object_takenfun2(Clip*, int, const std::string&, int) {}
void GameContainer::object_takenfun3(Clip*, int, const std::string&, int) {}
void GameContainer::object_takenfun4(Clip*, int, const std::string&, int) {}
// Nothing is remembered from the arguments, so no later call can depend on an earlier offer.
void GameContainer::offerObject(int, Clip*, int, const std::string&, int) {}
// The 61 and 62 handlers share no state here and can run in any order.
void GameContainer::zoom61Handler() {}
void GameContainer::zoom62Handler() {}
void GameContainer::startpuzz61() {}
void GameContainer::startpuzz62() {}
void GameContainer::hintfun61(Event&) {}
void GameContainer::resetfun61(Event&) {}
void GameContainer::resetfun62(Event&) {}
void GameContainer::skipfun61(Event&) {}
void GameContainer::skipfun62(Event&) {}
void GameContainer::onbtnpuzz61(Event&) {}
void GameContainer::onbtnpuzz62(Event&) {}
void GameContainer::onbtn1puzz61(Event&) {}
void GameContainer::onbtn1puzz62(Event&) {}
void GameContainer::puzzle1Solved61() {}
void GameContainer::puzzle1Solved62() {}
// Accepts any name, the empty one included, without looking it up.
void GameContainer::playsound(const std::string&) {}
void GameContainer::soundActions(Event&) {}

}  // namespace latchkey::engine
