// The game's progress: its fixed set of progress variables, written through to the store
// the moment they change, and the bulk operations that load, reset and clear them.
//
// What is read back is checked against what play can write: a scene the game can resume
// in, levels from 0 up (hit flags and "fbseen" 0 or 1) that fit an int. A value outside
// that was never written by play; it is dropped (the variable starts from 0, play resumes
// in the first room), removed from the store so that it is reported only once, and named
// on stderr. Every other value is kept.
#include <iostream>
#include <limits>
#include <stdexcept>

#include "engine/core/game_container.hpp"

namespace latchkey::engine {
namespace {

// "i4_hit", "i15_hit3": the flags set by one drop each.
bool isHitFlag(std::string_view name) {
  std::size_t hit = name.find("_hit");
  if (name.size() < 2 || name[0] != 'i' || hit == std::string_view::npos || hit < 2) return false;
  auto digits = [](std::string_view part) {
    return part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return digits(name.substr(1, hit - 1)) && digits(name.substr(hit + 4));
}

}  // namespace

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
  std::vector<std::string> dropped;
  if (std::optional<std::string> label = sharedobj->getText("labelname")) {
    if (resumable(*label)) {
      currentlabel = *label;
    } else {
      dropped.push_back("labelname \"" + *label + "\" (not a scene of the game)");
      currentlabel = config().firstRoom;
      keepRepair([&] { sharedobj->setText("labelname", config().firstRoom); });
    }
  }
  constexpr int kMost = std::numeric_limits<int>::max();
  timeCount = savedLevel("timeCount", kMost, dropped);
  fbseen = savedLevel("fbseen", 1, dropped);
  for (auto& [name, value] : variables_)
    value = savedLevel(name, isHitFlag(name) ? 1 : kMost, dropped);
  reportDropped(dropped);
}

int GameContainer::savedLevel(const std::string& key, int most, std::vector<std::string>& dropped) {
  std::optional<std::int64_t> value = sharedobj->getInteger(key);
  if (!value) return 0;
  if (*value >= 0 && *value <= most) return int(*value);
  dropped.push_back(key + " = " + std::to_string(*value));
  keepRepair([&] { sharedobj->remove(key); });
  return 0;
}

void GameContainer::keepRepair(const std::function<void()>& write) {
  // A store that cannot be written keeps the wrong value; it is dropped again on the next
  // read, and play goes on from what memory holds.
  try {
    write();
  } catch (const StoreError&) {
  }
}

void GameContainer::reportDropped(const std::vector<std::string>& dropped) const {
  if (dropped.empty()) return;
  std::string list;
  for (const std::string& what : dropped) list += (list.empty() ? "" : ", ") + what;
  std::cerr << "latchkey: " << config_.moduleName
            << ": saved values that play cannot have written were dropped, the rest is kept: "
            << list << '\n';
}

void GameContainer::resets() {
  volumse = 1;
  bgsoundon = false;
  effctsound = false;
  timeCount = 0;
  currentlabel = config().firstRoom;
  fbseen = 0;
  for (auto& [name, value] : variables_) value = 0;
}

void GameContainer::clearStore() {
  sharedobj->clear();
}

}  // namespace latchkey::engine
