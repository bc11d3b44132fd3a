// The game's progress: its fixed set of progress variables, written through to the store
// the moment they change, and the bulk operations that load, reset and clear them.
#include <stdexcept>

#include "engine/game_container.hpp"

namespace latchkey::engine {

int GameContainer::var(std::string_view name) const {
  auto it = variables_.find(name);
  if (it == variables_.end())
    throw std::out_of_range(config_.moduleName + ": no progress variable \"" + std::string(name) +
                            "\"");
  return it->second;
}

bool GameContainer::hasVar(std::string_view name) const {
  return variables_.count(name) != 0;
}

void GameContainer::setVar(std::string_view name, int value) {
  auto it = variables_.find(name);
  if (it == variables_.end())
    throw std::out_of_range(config_.moduleName + ": no progress variable \"" + std::string(name) +
                            "\"");
  it->second = value;
  sharedobj->setInteger(name, value);
}

bool GameContainer::saved() const {
  return sharedobj->has("saved");
}

void GameContainer::writeSavedMarker() {
  sharedobj->setText("saved", "saved");
}

void GameContainer::sharedfun() {
  currentlabel = sharedobj->getText("labelname").value_or(currentlabel);
  timeCount = int(sharedobj->getInt("timeCount"));
  fbseen = int(sharedobj->getInt("fbseen"));
  for (auto& [name, value] : variables_) value = int(sharedobj->getInt(name));
}

void GameContainer::resets() {
  volumse = 1;
  bgsoundon = false;
  effctsound = false;
  timeCount = 0;
  currentlabel = "main1";
  fbseen = 0;
  for (auto& [name, value] : variables_) value = 0;
}

void GameContainer::clearStore() {
  sharedobj->clear();
}

}  // namespace latchkey::engine
