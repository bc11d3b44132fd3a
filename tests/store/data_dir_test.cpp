/*
 * Checks how defaultDataDir() picks its folder from XDG_DATA_HOME and HOME, setting both for the
 * length of a test.
 */
#include "platform/store/data_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace latchkey {
namespace {

// Sets or unsets an environment variable for one test and puts it back afterwards.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copied, since the pointer from getenv may not outlive the setenv below.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* name_;
  // Empty when the variable was unset, which differs from being set to "".
  std::optional<std::string> old_;
};

TEST(DefaultDataDir, FollowsXdgDataHomeWhenItIsAbsolute) {
  EnvVar xdg("XDG_DATA_HOME", "/srv/data");
  EnvVar home("HOME", "/home/ada");
  EXPECT_EQ(defaultDataDir(), "/srv/data/latchkey");
}

TEST(DefaultDataDir, FallsBackToLocalShareUnderHome) {
  EnvVar home("HOME", "/home/ada");
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
    // Restored at the end of each round.
    EnvVar unsetOrBad("XDG_DATA_HOME", xdg);
    EXPECT_EQ(defaultDataDir(), "/home/ada/.local/share/latchkey") << (xdg ? xdg : "(unset)");
  }
}

}  // namespace
}  // namespace latchkey
