/*
 * Drives a ModuleHolder through loading, failing, replacing and ending modules. load() asks for a
 * module by its registered name; the shared scheduler has to be advanced before the factory runs
 * and the completion is called, so tests look at the state on both sides of that step. The fixture
 * module starts timers, a stage listener and a sound, tied to the scope in its context, and writes
 * what happens into an Activity that belongs to the test. The final tests run once for each way of
 * ending.
 */
#include "platform/modules/module_holder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/web/recording_browser.hpp"

namespace latchkey {
namespace {

// What the fixture module has done; kept outside it so it can be read after unloading.
struct Activity {
  int made = 0;
  int timerTicks = 0;
  int delayedCalls = 0;
  int frames = 0;
  int stageReleases = 0;
  bool soundPlaying = false;
  // Order matters here: the sound's clean-up must be logged ahead of the module's destructor.
  std::vector<std::string> log;
};

struct FakeSound {
  Activity& activity;
  void play() { activity.soundPlaying = true; }
  void stop() {
    activity.soundPlaying = false;
    activity.log.push_back("sound stopped");
  }
};

// A module that starts one of each kind of thing a game starts.
class BusyModule : public LoadedModule {
 public:
  BusyModule(ModuleContext& context, Activity& activity)
      : LoadedModule(makeRoot()), sound_{activity}, activity_(activity) {
    ++activity.made;
    Scheduler& scheduler = context.scheduler;
    // The callbacks capture the outside record rather than this, so a timer left running by
    // mistake would raise a count instead of touching a destroyed module.
    scheduler.every(context.scope, 100, [&activity] { ++activity.timerTicks; });
    scheduler.after(context.scope, 500, [&activity] { ++activity.delayedCalls; });
    scheduler.eachFrame(context.scope, [&activity] { ++activity.frames; });

    Clip& stageRoot = context.stage.root();
    HandlerKey key = HandlerKey::named(this, "release");
    stageRoot.on(EventType::Release, key, [&activity](Event&) { ++activity.stageReleases; });
    // The key is copied into the clean-up, so off() gets the same key that on() was given.
    context.scope.onEnd([&stageRoot, key] { stageRoot.off(EventType::Release, key); });

    sound_.play();
    // This clean-up uses a member of the module, so the scope has to end before the module is
    // destroyed.
    context.scope.onEnd([this] { sound_.stop(); });
  }
  ~BusyModule() override { activity_.log.push_back("module destroyed"); }

 private:
  static Clip::Ptr makeRoot() {
    Clip::Ptr root = Clip::createEmpty("root");
    root->addChild(Clip::createEmpty("gamecontainer"));
    return root;
  }
  FakeSound sound_;
  Activity& activity_;
};

class ModuleHolderTest : public ::testing::Test {
 protected:
  ModuleHolderTest() {
    registry.add("G1", [this](ModuleContext& context) {
      return std::make_unique<BusyModule>(context, activity);
    });
    // Member initialisers have run by now, so the holder exists. Putting its clip under the stage
    // root is what lets a loaded root report onStage().
    stage.root().addChild(holder->clipPtr());
  }

  void releaseOnStage() {
    Event event{EventType::Release, &stage.root(), &stage.root(), {}};
    stage.root().dispatch(event);
  }

  // Declaration order carries the lifetimes: the holder comes after the scheduler, stage, browser,
  // registry and activity, so it is destroyed before them, and a module still loaded can log to
  // activity as it goes.
  Scheduler scheduler;
  Stage stage{scheduler};
  RecordingBrowser browser;
  ModuleRegistry registry;
  Activity activity;
  std::unique_ptr<ModuleHolder> holder =
      std::make_unique<ModuleHolder>(registry, ModuleServices{stage, scheduler, browser, {}});
  int completions = 0;
  Clip::Ptr completedWith;
  ModuleHolder::Completion onComplete = [this](Clip::Ptr root) {
    ++completions;
    completedWith = std::move(root);
  };
};

TEST_F(ModuleHolderTest, CompletesOnALaterTurnWithTheRootInTheHolder) {
  holder->load("G1", onComplete);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(activity.made, 0) << "the module is made on the later turn too";
  EXPECT_TRUE(holder->clip().children().empty());

  // Advancing by zero moves no time but still runs the load that is waiting.
  scheduler.advanceBy(0);
  ASSERT_EQ(completions, 1);
  ASSERT_NE(completedWith, nullptr);
  EXPECT_EQ(completedWith->parent(), &holder->clip());
  EXPECT_NE(completedWith->child("gamecontainer"), nullptr);
  EXPECT_TRUE(completedWith->onStage());
  EXPECT_EQ(holder->module()->root(), completedWith);
}

TEST_F(ModuleHolderTest, UnknownNameCompletesWithNothingOnALaterTurn) {
  holder->load("G9", onComplete);
  EXPECT_EQ(completions, 0);
  scheduler.advanceBy(0);
  // completedWith starts out null, so the count is what proves the callback ran.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedWith, nullptr);
  EXPECT_TRUE(holder->clip().children().empty());
  EXPECT_EQ(holder->module(), nullptr);
}

TEST_F(ModuleHolderTest, AModuleThatCannotBeMadeCompletesWithNothingAndLeavesNothingRunning) {
  int ticks = 0;
  registry.add("Broken", [&](ModuleContext& context) -> std::unique_ptr<LoadedModule> {
    // Started before the factory gives up: at one tick per 10, the later advance by 1000 would
    // give about 100 ticks if the scope were left open.
    context.scheduler.every(context.scope, 10, [&] { ++ticks; });
    return nullptr;
  });
  holder->load("Broken", onComplete);
  scheduler.advanceBy(0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedWith, nullptr);
  scheduler.advanceBy(1000);
  EXPECT_EQ(ticks, 0);
}

TEST_F(ModuleHolderTest, AModuleThatThrowsCompletesWithNothingAndTheRegistryIsToldWhy) {
  int ticks = 0;
  registry.add("Broken", [&](ModuleContext& context) -> std::unique_ptr<LoadedModule> {
    context.scheduler.every(context.scope, 10, [&] { ++ticks; });
    // The exception must not escape advanceBy(); its text reaches both failure() and the
    // registry's callback.
    throw std::runtime_error("broken/settings.json: not valid JSON");
  });
  std::vector<std::string> told;
  registry.onLoadFailure(
      [&](const std::string& name, const std::string& why) { told.push_back(name + ": " + why); });
  holder->load("Broken", onComplete);
  scheduler.advanceBy(0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(completedWith, nullptr);
  EXPECT_EQ(holder->failure(), "broken/settings.json: not valid JSON");
  EXPECT_EQ(told, (std::vector<std::string>{"Broken: broken/settings.json: not valid JSON"}));
  scheduler.advanceBy(1000);
  EXPECT_EQ(ticks, 0);

  holder->load("G1", onComplete);
  scheduler.advanceBy(0);
  // A load that succeeds clears the earlier failure text and adds no report.
  EXPECT_EQ(holder->failure(), "");
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(ModuleHolderTest, LoadingAgainUnloadsTheModuleLoadedBefore) {
  holder->load("G1", onComplete);
  scheduler.advanceBy(0);
  Clip::Ptr first = completedWith;

  holder->load("G1", onComplete);
  // Checked before the scheduler moves: load() itself takes the old module down, while the new one
  // waits for the later turn.
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_FALSE(activity.soundPlaying);
  scheduler.advanceBy(0);
  EXPECT_EQ(completions, 2);
  EXPECT_NE(completedWith, first);
  EXPECT_EQ(holder->clip().children().size(), 1u);
}

TEST(ModuleRegistry, RefusesANameRegisteredTwice) {
  ModuleRegistry registry;
  registry.add("G1", [](ModuleContext&) { return nullptr; });
  EXPECT_THROW(registry.add("G1", [](ModuleContext&) { return nullptr; }), std::invalid_argument);
  EXPECT_EQ(registry.names(), std::vector<std::string>{"G1"});
}

// Unloading and destroying the holder must stop a module alike.
enum class Ending { Unload, DestroyHolder };

class ModuleHolderEndingTest : public ModuleHolderTest,
                               public ::testing::WithParamInterface<Ending> {
 protected:
  void end() {
    if (GetParam() == Ending::Unload) {
      holder->unload();
    } else {
      holder.reset();
    }
  }
};

INSTANTIATE_TEST_SUITE_P(Endings, ModuleHolderEndingTest,
                         ::testing::Values(Ending::Unload, Ending::DestroyHolder),
                         [](const auto& info) {
                           return info.param == Ending::Unload ? "Unload" : "DestroyHolder";
                         });

TEST_P(ModuleHolderEndingTest, EndingBeforeCompletionCancelsTheLoad) {
  holder->load("G1", onComplete);
  end();
  scheduler.advanceBy(1000);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(activity.made, 0);
}

TEST_P(ModuleHolderEndingTest, EndingStopsEverythingTheModuleStarted) {
  holder->load("G1", onComplete);
  // 300 lies past the timer's period of 100 and short of the delayed call at 500, so when the
  // module ends one has fired and the other is still pending.
  scheduler.advanceBy(300);
  releaseOnStage();
  ASSERT_GT(activity.timerTicks, 0);
  ASSERT_GT(activity.frames, 0);
  ASSERT_EQ(activity.stageReleases, 1);
  ASSERT_TRUE(activity.soundPlaying);
  Clip::Ptr root = completedWith;

  end();
  // A copy, since the counts in activity would go on changing if anything kept running. The next
  // 2000 covers the delayed call's 500 and many timer periods.
  Activity before = activity;
  scheduler.advanceBy(2000);
  releaseOnStage();

  EXPECT_EQ(activity.timerTicks, before.timerTicks) << "repeating timer";
  EXPECT_EQ(activity.delayedCalls, 0) << "delayed call";
  EXPECT_EQ(activity.frames, before.frames) << "per-frame callback";
  EXPECT_EQ(activity.stageReleases, 1) << "listener on the stage root";
  EXPECT_FALSE(stage.root().hasListener(EventType::Release));
  EXPECT_FALSE(activity.soundPlaying) << "sound";
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(activity.log, (std::vector<std::string>{"sound stopped", "module destroyed"}))
      << "clean-ups run while the module's own objects still exist";
}

}  // namespace
}  // namespace latchkey
