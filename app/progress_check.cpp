/*
 * Compares what an open game shows and remembers with what its saves hold, and words the first
 * disagreement as a sentence; no value means that all agreed. The scene is checked first, then the
 * bar, and the disk last, so the later checks can rely on the earlier ones having passed. The
 * connection to the saves and the list of scenes are kept from one call to the next, which keeps a
 * check after every event cheap.
 */
#include "app/progress_check.hpp"

#include <algorithm>

#include "engine/core/game_container.hpp"
#include "platform/store/list_json.hpp"
#include "platform/store/sqlite_store.hpp"
#include "platform/store/store_batch.hpp"

namespace latchkey {
namespace {

// Has to be the name the game's own store is opened under, or the check would look for a different
// file.
constexpr const char* kStoreName = "EPISODE1";

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

// The slot list the game holds in memory for slot k, as the bar writes it.
StoreList slotInMemory(const engine::GameContainer& game, int k) {
  const Clip* clip = game.slot(k);
  // Slots count from 1 and index the arrays directly. An empty slot gives an empty list, the same
  // value slotOnDisk gives for one.
  if (!game.placed[std::size_t(k)] || !clip) return {};
  return {true, true, std::int64_t{clip->currentFrame()}, game.strName[std::size_t(k)]};
}

StoreList slotOnDisk(const SqliteStore& saved, int k) {
  // Slot 3 is read from the key "inven3". A missing key counts as an empty slot as well.
  std::optional<StoreList> list = saved.getList("inven" + std::to_string(k));
  // A shorter list reads as an empty slot.
  return list && list->size() >= 4 ? *list : StoreList{};
}

bool isPlayScene(const std::string& label) {
  for (const char* prefix : {"main", "zoom", "iner"})
    if (label.rfind(prefix, 0) == 0) return true;
  return false;
}

}  // namespace

ProgressCheck::ProgressCheck(std::filesystem::path savesDir) : savesDir_(std::move(savesDir)) {}

// Defined here, where SqliteStore is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ProgressCheck::~ProgressCheck() = default;

void ProgressCheck::forget() {
  // With no reader, the next check that reaches the saves opens the file anew, even for the same
  // module.
  reader_.reset();
  readerModule_.clear();
}

std::optional<std::string> ProgressCheck::fault(engine::GameContainer& game,
                                                const std::string& module) {
  if (std::optional<std::string> scene = sceneFault(game, module)) return scene;
  // The title screens show what is saved before play loads it; from the first room on,
  // and on the completion screen that clears both, memory and saves are one.
  std::string label = game.currentScene();
  if (label != "cong" && !isPlayScene(label)) return std::nullopt;
  // Looking at neighbours is enough, since any gap has an empty slot right before a filled one.
  // With slots 1, 2 and 4 filled, k = 3 reports it; with only 1 and 2 filled nothing does. The
  // loop ends one short of the last slot because it reads k + 1.
  for (int k = 1; k < game.slotCount(); ++k)
    if (!game.placed[std::size_t(k)] && game.placed[std::size_t(k) + 1])
      return "the bar has a gap: slot " + std::to_string(k) + " is empty, slot " +
             std::to_string(k + 1) + " holds an item";
  if (!reader_ || readerModule_ != module) {
    // The old reader goes first, so an early return below leaves none behind and the next call
    // tries again. The file is looked for before opening, because opening would create it.
    reader_.reset();
    if (!std::filesystem::exists(SqliteStore::fileFor(savesDir_, module, kStoreName)))
      return "game " + module + " is open but has no saves file";
    reader_ = std::make_unique<SqliteStore>(savesDir_, module, kStoreName);
    readerModule_ = module;
  }
  // One read transaction for the whole comparison, rather than one for each key.
  StoreBatch reading(*reader_);
  return savesFault(game, *reader_);
}

std::optional<std::string> ProgressCheck::savesFault(const engine::GameContainer& game,
                                                     const SqliteStore& saved) const {
  for (const std::string& name : game.config().progressVariables) {
    std::int64_t onDisk = saved.getInt(name);
    if (onDisk != game.var(name))
      return "progress variable " + name + " is " + std::to_string(game.var(name)) +
             " in memory but " + std::to_string(onDisk) + " in the saves";
  }
  for (int k = 1; k <= game.slotCount(); ++k) {
    StoreList memory = slotInMemory(game, k), disk = slotOnDisk(saved, k);
    if (memory != disk)
      return "bar slot " + std::to_string(k) + " holds " + encodeList(memory) + " in memory but " +
             encodeList(disk) + " in the saves";
  }
  // The presence of the key decides, not its value: until it is there, no scene to resume is
  // compared. A missing label then reads as empty text and is held against the one in memory.
  if (saved.has("saved")) {
    std::string onDisk = saved.getText("labelname").value_or("");
    if (onDisk != game.currentlabel)
      return "the scene to resume is " + inQuotes(game.currentlabel) + " in memory but " +
             inQuotes(onDisk) + " in the saves";
  }
  return std::nullopt;
}

const std::vector<std::string>& ProgressCheck::knownScenes(engine::GameContainer& game,
                                                           const std::string& module) {
  auto it = knownScenes_.find(module);
  // Asked of the game once for each module. The returned reference stays good when other modules
  // are added, since a map does not move its entries.
  if (it == knownScenes_.end()) it = knownScenes_.emplace(module, game.knownScenes()).first;
  return it->second;
}

std::optional<std::string> ProgressCheck::sceneFault(engine::GameContainer& game,
                                                     const std::string& module) {
  const Clip& timeline = *game.gameMc;
  // Between labels only while the timeline plays through an animation such as the intro.
  std::string label = timeline.playing() ? timeline.currentLabel() : timeline.labelOfCurrentFrame();
  // A timeline that has stopped must stand exactly on a labelled frame; one stopped between two
  // labels ends up here.
  if (label.empty())
    return "the game timeline stands on frame " + std::to_string(timeline.currentFrame()) +
           ", which is no scene";
  const std::vector<std::string>& known = knownScenes(game, module);
  if (std::find(known.begin(), known.end(), label) == known.end())
    return "the game shows scene " + inQuotes(label) + ", which the game does not know";
  return std::nullopt;
}

}  // namespace latchkey
