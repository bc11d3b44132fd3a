#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/device/window_shell.hpp"
#include "platform/render/renderer.hpp"
#include "platform/stage/stage.hpp"

namespace latchkey {
namespace {

// Takes a variable away for the test and puts it back afterwards.
class UnsetVariable {
 public:
  explicit UnsetVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
    unsetenv(name);
  }
  ~UnsetVariable() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

TEST(RunWindow, WithoutADisplaySaysSoAndReturnsTwo) {
  UnsetVariable display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
  Scheduler scheduler;
  Stage stage(scheduler);
  Renderer renderer;
  ::testing::internal::CaptureStderr();
  int status = runWindow(stage, scheduler, renderer, {});
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  // The system libraries SDL probes may add lines of their own before ours.
  EXPECT_THAT(said, ::testing::EndsWith(
                        "latchkey: no display available (set DISPLAY, or use --headless)\n"));
}

}  // namespace
}  // namespace latchkey
