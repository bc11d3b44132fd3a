// Keeps what libraries print on the process's error output (ALSA's configuration errors,
// the Wayland client's complaints while SDL probes for a display) off the terminal while
// they are being opened. The app says in one line of its own what went wrong instead.
#pragma once

namespace latchkey {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace latchkey
