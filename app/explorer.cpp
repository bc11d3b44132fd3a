/*
 * Plays random events against one session until a rule breaks or the events run out. In explore()
 * each event is made from the session's present state, recorded in memory and in the journal, and
 * only then run. A fault goes to fail(), which replays the record on a new session, shrinks it if
 * the same rule breaks again, and writes the script. When options.shrink names a script, the
 * random play is skipped and that script's events take the same way through fail(). Replays use a
 * saves folder of their own, apart from the one the live session plays in.
 */
#include "app/explorer.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/explore_events.hpp"
#include "app/explore_session.hpp"
#include "app/explore_shrink.hpp"
#include "engine/core/game_container.hpp"

namespace latchkey {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kProgressInterval = std::chrono::seconds(2);
// Finisher runs per run when --finish-every does not say.
constexpr int kFinishPoints = 4;

// A folder for the run's saves: under --data-dir when given, else a fresh temporary one,
// removed at the end.
class RunFolder {
 public:
  explicit RunFolder(const std::string& dataDir) {
    // A folder the user named is not owned, so it outlives the run; only the subfolders that
    // fresh() is asked for are emptied.
    if (!dataDir.empty()) {
      path_ = dataDir;
      fs::create_directories(path_);
      return;
    }
    std::string pattern = (fs::temp_directory_path() / "latchkey-explore-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so pattern is the folder's path from
    // here on.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    owned_ = true;
  }
  ~RunFolder() {
    // With an error code remove_all reports a failed removal there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    if (owned_) fs::remove_all(path_, ignored);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;
  // A fresh, empty saves folder of that name inside.
  fs::path fresh(const std::string& name) const {
    fs::path dir = path_ / name;
    fs::remove_all(dir);
    // For "play" this is "play.checkpoint" beside it; one left by an earlier run in the same data
    // folder must not reach this run.
    fs::remove_all(path_ / (name + ".checkpoint"));
    fs::create_directories(dir);
    return dir;
  }

 private:
  fs::path path_;
  bool owned_ = false;
};

// What a run has reached, for the report of a clean run.
struct Coverage {
  std::map<std::string, std::set<std::string>> scenes;                // module -> labels shown
  std::map<std::string, std::set<std::string>> raised;                // module -> variables above 0
  std::map<std::string, std::pair<std::size_t, std::size_t>> totals;  // module -> known, variables
  int finishes = 0;

  // Called after an event has passed its checks. A variable stays in raised once it was seen above
  // 0, even if a later rewind lowers it again. The totals are taken just once per module, the
  // first time it is seen open.
  void note(ExploreSession& session) {
    engine::GameContainer* game = session.app().openGame();
    std::optional<std::string> module = session.app().openModuleName();
    if (!game || !module) return;
    std::string label = game->currentScene();
    if (!label.empty()) scenes[*module].insert(label);
    std::set<std::string>& up = raised[*module];
    for (const std::string& name : game->config().progressVariables)
      if (game->var(name) > 0) up.insert(name);
    if (!totals.count(*module))
      totals[*module] = {session.app().progressCheck().knownScenes(*game, *module).size(),
                         game->config().progressVariables.size()};
  }
};

std::string runName(const AppOptions& options) {
  return (options.game.empty() ? std::string("launcher") : options.game) + " seed " +
         std::to_string(options.seed);
}

// The command-line words a replay needs besides --headless and --script.
std::string replayFlags(const AppOptions& options) {
  // Each flag brings its own leading space, so the result can follow a word directly, as in "#
  // flags: --game G1", and is empty when there is nothing to add.
  std::string flags;
  if (!options.game.empty()) flags += " --game " + options.game;
  if (options.noAds) flags += " --no-ads";
  return flags;
}

// Only what shapes the play is carried over, and the saves folder is replaced. An option that
// comes to change how the app plays has to be copied here and named in replayFlags() too, or
// replays would run under other conditions.
AppOptions sessionOptions(const AppOptions& options, const fs::path& saves) {
  AppOptions o;
  o.headless = true;
  o.noAds = options.noAds;
  o.game = options.game;
  o.dataDir = saves.string();
  return o;
}

// Every replay starts from emptied saves, so nothing carries over from the one before. The index
// returned counts from 0: a fault at index 41 means the first 42 lines are needed to show it.
ReplayResult replayOnce(const AppOptions& options, const GameRegistry& games,
                        const RunFolder& folder, const std::vector<std::string>& lines) {
  ExploreSession session(sessionOptions(options, folder.fresh("replay")), games);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (std::optional<ExploreFault> fault = session.step(lines[i])) return std::pair{i, *fault};
  return std::nullopt;
}

// A relative name, so the file lands in the working directory. The journal and the failure report
// share it.
fs::path failureFile(const AppOptions& options) {
  return "explore-" + (options.game.empty() ? std::string("launcher") : options.game) + "-" +
         std::to_string(options.seed) + ".txt";
}

// Every event as it is made, straight to the failure file: when the app itself dies (a
// crash, a sanitizer's report) the file replays the run up to that point. A run that ends
// by itself removes it or writes the shrunk failure over it.
class Journal {
 public:
  explicit Journal(const AppOptions& options) : file_(failureFile(options)) {
    out_ = std::fopen(file_.c_str(), "w");
    if (!out_) throw std::runtime_error("cannot write " + file_.string());
    // The header is written before anything has happened; it comes true only if the process dies
    // and leaves the file behind.
    std::fprintf(out_, "# flags:%s\n# explore %s: the app ended during the last event\n",
                 replayFlags(options).c_str(), runName(options).c_str());
  }
  ~Journal() {
    // The file is closed before it is removed. Without close() having been called it stays on
    // disk.
    if (out_) std::fclose(out_);
    if (done_) fs::remove(file_);
  }
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  void add(const std::string& line) {
    std::fputs(line.c_str(), out_);
    std::fputc('\n', out_);
    // Flushed line by line, since text still in the stdio buffer would be lost if the next step
    // crashed the process.
    std::fflush(out_);
  }
  // The run ended by itself; the file goes (a failure writes its own).
  void close() { done_ = true; }

 private:
  fs::path file_;
  std::FILE* out_ = nullptr;
  bool done_ = false;
};

// The header lines start with "#" and the closing check with "expect ", which is how eventsOf()
// tells them from events when the file is read back for shrinking.
fs::path writeFailure(const AppOptions& options, const ExploreFault& fault,
                      const std::vector<std::string>& lines, std::size_t explored, bool replays) {
  fs::path file = failureFile(options);
  std::ofstream out(file);
  out << "# flags:" << replayFlags(options) << "\n";
  out << "# explore " << runName(options) << ": the rule \"" << fault.invariant << "\" broke after "
      << explored << " events\n";
  out << "# " << fault.message << "\n";
  out << "# shrunk to " << lines.size() << " events"
      << (replays ? "" : "; the full run did not break the same way when replayed") << "\n";
  for (const std::string& line : lines) out << line << "\n";
  if (!fault.check.empty()) out << fault.check << "\n";
  return file;
}

int fail(const AppOptions& options, const GameRegistry& games, const RunFolder& folder,
         const ExploreFault& fault, std::vector<std::string> lines, std::ostream& err) {
  std::size_t explored = lines.size();
  err << "\nexplore " << runName(options) << ": the rule \"" << fault.invariant
      << "\" broke at event " << explored << ": " << fault.message << "\n";
  Replay replay = [&](const std::vector<std::string>& candidate) {
    return replayOnce(options, games, folder, candidate);
  };
  // The full run is tried once more on a new session first. If it passes or breaks differently,
  // there is no fault to shrink towards, and the lines are written out whole with a note saying
  // so.
  ReplayResult again = replay(lines);
  bool replays = again && sameFault(again->second, fault);
  if (replays) {
    // The replay may break the same rule sooner than the first run did; what follows that event is
    // not needed.
    lines.resize(again->first + 1);
    // Kept as it is first, in case shrinking does not come to an end.
    writeFailure(options, fault, lines, explored, replays);
    err << "shrinking " << lines.size() << " events...\n";
    lines =
        shrinkFailure(std::move(lines), fault, replay, std::chrono::seconds(options.shrinkSeconds));
  }
  fs::path file = writeFailure(options, fault, lines, explored, replays);
  err << "replay it with: latchkey --headless" << replayFlags(options) << " --script "
      << file.string() << "\n";
  return 1;
}

class Progress {
 public:
  Progress(const AppOptions& options, std::ostream& err)
      : options_(options), err_(err), terminal_(isatty(STDERR_FILENO)) {}
  void show(int done, const Coverage& coverage) {
    // last_ starts at construction, so a run shorter than the interval shows no progress at all.
    if (Clock::now() - last_ < kProgressInterval) return;
    last_ = Clock::now();
    std::size_t scenes = 0;
    for (const auto& [module, seen] : coverage.scenes) scenes += seen.size();
    // On a terminal the carriage return makes each report overwrite the last; into a file or pipe
    // each gets a line of its own.
    err_ << (terminal_ ? "\r" : "") << "explore " << runName(options_) << ": " << done << " of "
         << options_.events << " events, " << scenes << " scenes seen" << (terminal_ ? "   " : "\n")
         << std::flush;
    shown_ = true;
  }
  ~Progress() {
    if (shown_ && terminal_) err_ << "\n";
  }

 private:
  const AppOptions& options_;
  std::ostream& err_;
  bool terminal_;
  bool shown_ = false;
  Clock::time_point last_ = Clock::now();
};

void report(const AppOptions& options, const Coverage& coverage, const ExploreEvents& events,
            double seconds, int finishPoints, std::ostream& out) {
  char rate[32];
  // The lower bound keeps a run that took no measurable time from dividing by zero.
  std::snprintf(rate, sizeof rate, "%.0f", options.events / std::max(seconds, 1e-9));
  out << "explore " << runName(options) << ": " << options.events << " events in "
      << int(seconds * 10) / 10.0 << " s (" << rate << " events/s), no fault\n";
  for (const auto& [module, total] : coverage.totals) {
    // A module can have totals but no scenes entry, when its scene label was empty each time
    // note() looked.
    auto seen = coverage.scenes.find(module);
    auto up = coverage.raised.find(module);
    out << "  " << module << ": " << (seen == coverage.scenes.end() ? 0 : seen->second.size())
        << " of " << total.first << " scenes seen, "
        << (up == coverage.raised.end() ? 0 : up->second.size()) << " of " << total.second
        << " progress variables raised\n";
  }
  out << "  touch targets touched: " << events.touched().size() << "\n";
  if (options.finish)
    out << "  finished to the end from " << coverage.finishes << " of " << finishPoints
        << " states\n";
}

// The events of a script written earlier: every line but comments and the closing check.
std::vector<std::string> eventsOf(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#' && line.rfind("expect ", 0) != 0) lines.push_back(line);
  return lines;
}

int shrinkScript(const AppOptions& options, const GameRegistry& games, std::ostream& out,
                 std::ostream& err) {
  RunFolder folder(options.dataDir);
  std::vector<std::string> lines = eventsOf(options.shrink);
  // This replay finds out which fault the script shows; the rule named in its header is skipped
  // with the other comments and plays no part.
  ReplayResult result = replayOnce(options, games, folder, lines);
  if (!result) {
    out << options.shrink << ": replayed " << lines.size() << " events, no fault\n";
    return 0;
  }
  // fail() takes the number of lines as the number of the event that broke, so the list has to end
  // with that event.
  lines.resize(result->first + 1);
  return fail(options, games, folder, result->second, lines, err);
}

}  // namespace

int explore(const AppOptions& options, std::ostream& out, std::ostream& err,
            const GameRegistry& games) {
  if (!options.shrink.empty()) return shrinkScript(options, games, out, err);
  // Declared before the session so that it is destroyed after it: the folder is removed only once
  // the app using it is gone.
  RunFolder folder(options.dataDir);
  ExploreSession session(sessionOptions(options, folder.fresh("play")), games);
  ExploreEvents events(options.seed);
  std::optional<Journal> journal(options);
  Coverage coverage;
  Progress progress(options, err);
  std::vector<std::string> lines;
  // With 1000 events this is 250: finishes fall due at 250, 500 and 750, and the one after the
  // loop makes four. The lower bound of 1 keeps a run of fewer than four events from taking a
  // remainder by 0.
  int finishEvery =
      options.finishEvery > 0 ? options.finishEvery : std::max(1, options.events / kFinishPoints);
  int finishPoints = 0;
  bool finishDue = false;

  auto run = [&](const std::string& line) -> std::optional<ExploreFault> {
    // Recorded before it runs, so the failing event is the last in lines, and the journal already
    // holds an event that kills the app.
    lines.push_back(line);
    journal->add(line);
    return session.step(line);
  };
  // From a copy of the saves: play to the end, then go on from the copy.
  auto finish = [&]() -> std::optional<ExploreFault> {
    // With no game open finishDue stays set, so the loop tries again before the next event until
    // one is open.
    if (!session.app().openGame()) return std::nullopt;
    finishDue = false;
    ++finishPoints;
    // A fault here returns with the point counted in finishPoints but not in finishes, and without
    // the rewind.
    for (const char* line : {"checkpoint", "finish"})
      if (std::optional<ExploreFault> fault = run(line)) return fault;
    ++coverage.finishes;
    return run("rewind");
  };

  auto failed = [&](const ExploreFault& fault) {
    // The journal has to be destroyed before fail() runs. Its destructor removes the file by name,
    // and at the end of explore() that would delete the report just written under the same name.
    journal->close();
    journal.reset();
    return fail(options, games, folder, fault, lines, err);
  };

  auto started = Clock::now();
  for (int done = 0; done < options.events; ++done) {
    if (options.finish && done > 0 && done % finishEvery == 0) finishDue = true;
    if (finishDue)
      if (std::optional<ExploreFault> fault = finish()) return failed(*fault);
    if (std::optional<ExploreFault> fault = run(events.next(session))) return failed(*fault);
    coverage.note(session);
    if (options.drawEvery > 0 && done % options.drawEvery == 0) session.draw();
    if (done % 256 == 0) progress.show(done, coverage);
  }
  // The state the run ends in gets a finish too, whether or not one is due.
  if (options.finish)
    if (std::optional<ExploreFault> fault = finish()) return failed(*fault);
  journal->close();
  double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  report(options, coverage, events, seconds, finishPoints, out);
  return 0;
}

}  // namespace latchkey
