#include "platform/device/quiet_stderr.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

namespace latchkey {

// The libraries write to file descriptor 2 themselves, so the descriptor is what is
// swapped; what the app's own streams hold is written out first, to keep the order.
QuietStderr::QuietStderr() {
  std::cerr.flush();
  std::fflush(stderr);
  int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (sink < 0) return;
  saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  if (saved_ >= 0) ::dup2(sink, STDERR_FILENO);
  ::close(sink);
}

QuietStderr::~QuietStderr() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  ::dup2(saved_, STDERR_FILENO);
  ::close(saved_);
}

}  // namespace latchkey
