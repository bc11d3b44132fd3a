/*
 * Registers script commands that restart or background a fixture session and check what it has
 * done so far. A check returns quietly when satisfied and otherwise throws ScriptFailure, mostly
 * with what it found instead. Sound state is worked out by replaying the recorded events from the
 * start: playing, silent and volume look a name up in that replay, while played counts the raw
 * Play events. The store check reads from the open game and fails when there is none.
 */
#include "tests/engine_game/session_commands.hpp"

#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "platform/script/script_line.hpp"
#include "platform/script/script_numbers.hpp"
#include "platform/store/list_json.hpp"
#include "tests/engine_game/fixture_session.hpp"

namespace latchkey::testing {
namespace {

using SoundEvent = RecordingSoundService::Event;

struct Playback {
  std::string name;
  double volume = 0;
};

// The playbacks still running after everything the sound output was told.
std::map<PlaybackId, Playback> running(const RecordingSoundService& sound) {
  // Keyed by playback id, so two playbacks of the same sound stay separate and stopping one leaves
  // the other running.
  std::map<PlaybackId, Playback> playing;
  for (const SoundEvent& e : sound.events()) {
    switch (e.kind) {
      case SoundEvent::Kind::Play:
        playing[e.id] = {e.name, e.volume};
        break;
      case SoundEvent::Kind::Volume:
        // A volume change for an id that is no longer running is dropped; indexing the map here
        // would bring it back as a playback without a name.
        if (auto it = playing.find(e.id); it != playing.end()) it->second.volume = e.volume;
        break;
      case SoundEvent::Kind::Stop:
        playing.erase(e.id);
        break;
      case SoundEvent::Kind::StopAll:
        playing.clear();
        break;
    }
  }
  return playing;
}

// When several playbacks share the name, the one with the lowest id is returned, so a volume check
// sees only that one.
std::optional<Playback> runningOf(const RecordingSoundService& sound, const std::string& name) {
  for (const auto& [id, playback] : running(sound))
    if (playback.name == name) return playback;
  return std::nullopt;
}

void expectUrl(const FixtureSession& session, const std::string& wanted) {
  const std::vector<std::string>& opened = session.browser().opened();
  // A match anywhere in the list is enough, so an address opened earlier still passes after others
  // have followed.
  for (const std::string& url : opened)
    if (url.find(wanted) != std::string::npos) return;
  // Must come before the next throw, which reads the last address and needs a list that is not
  // empty.
  if (opened.empty()) throw ScriptFailure("no address was opened");
  throw ScriptFailure("no opened address contains \"" + wanted + "\"; the last was \"" +
                      opened.back() + "\"");
}

void expectStore(const FixtureSession& session, const std::string& key, const std::string& want) {
  FixtureGame* game = session.game();
  if (!game) throw ScriptFailure("no game is open, so there is no store to read");
  const KeyValueStore& store = *game->sharedobj;
  std::string found;
  // The value's type is not known beforehand, so each getter is tried in turn and the result
  // turned into text. A flag becomes 1 or 0, so a wanted "1" matches both the integer 1 and a true
  // flag.
  if (auto text = store.getText(key))
    found = *text;
  else if (auto integer = store.getInteger(key))
    found = std::to_string(*integer);
  else if (auto flag = store.getFlag(key))
    found = *flag ? "1" : "0";
  else if (auto list = store.getList(key))
    found = encodeList(*list);
  else
    throw ScriptFailure("store has no key \"" + key + "\"");
  bool same = found == want;
  // Lists are compared by their decoded values, which overrides the text comparison above; the
  // encoded text then serves only the failure message.
  if (auto list = store.getList(key)) same = decodeList(want) == list;
  if (!same) throw ScriptFailure("store key \"" + key + "\" holds " + found);
}

}  // namespace

// The number in braces is how many arguments a command takes. The lambdas keep a pointer to the
// session, so it must still exist whenever the runner runs one of them.
void addSessionCommands(ScriptRunner& runner, FixtureSession& session) {
  FixtureSession* s = &session;
  runner.addCommand("restart", {"restart", {0}, [s](const ScriptArgs&) {
                                  // Closing comes first, so that the new game opens on the saves
                                  // the old one left.
                                  s->close();
                                  s->open();
                                }});
  runner.addCommand("background",
                    {"background", {0}, [s](const ScriptArgs&) { s->backgroundAndBack(); }});
  runner.addExpectation(
      "url", {"expect url TEXT", {1}, [s](const ScriptArgs& a) { expectUrl(*s, a[0]); }});
  runner.addExpectation("store", {"expect store KEY VALUE", {2}, [s](const ScriptArgs& a) {
                                    expectStore(*s, a[0], a[1]);
                                  }});
  runner.addExpectation("playing", {"expect playing NAME", {1}, [s](const ScriptArgs& a) {
                                      if (!runningOf(s->sound(), a[0]))
                                        throw ScriptFailure(a[0] + " is not playing");
                                    }});
  // A name that has never been played also counts as silent.
  runner.addExpectation("silent", {"expect silent NAME", {1}, [s](const ScriptArgs& a) {
                                     if (runningOf(s->sound(), a[0]))
                                       throw ScriptFailure(a[0] + " is playing");
                                   }});
  runner.addExpectation(
      "played", {"expect played NAME COUNT", {2}, [s](const ScriptArgs& a) {
                   int want = scriptInteger(a[1], "the count");
                   // Counts starts over the whole recorded log, including playbacks stopped since.
                   int count = 0;
                   for (const SoundEvent& e : s->sound().events())
                     if (e.kind == SoundEvent::Kind::Play && e.name == a[0]) ++count;
                   if (count != want)
                     throw ScriptFailure(a[0] + " was played " + std::to_string(count) + " times");
                 }});
  runner.addExpectation("volume", {"expect volume NAME VOLUME", {2}, [s](const ScriptArgs& a) {
                                     double want = scriptNumber(a[1], "the volume");
                                     std::optional<Playback> playback = runningOf(s->sound(), a[0]);
                                     if (!playback) throw ScriptFailure(a[0] + " is not playing");
                                     // The tolerance absorbs rounding: a wanted 0.5 accepts 0.497
                                     // but not 0.51.
                                     if (std::abs(playback->volume - want) > 0.005)
                                       throw ScriptFailure(a[0] + " plays at volume " +
                                                           std::to_string(playback->volume));
                                   }});
}

}  // namespace latchkey::testing
