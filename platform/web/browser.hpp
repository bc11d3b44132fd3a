// Opening links in the user's web browser. Every browser refuses anything but http and
// https addresses, so a mistyped or hostile setting cannot launch a local program or file.
#pragma once

#include <string>

namespace latchkey {

class Browser {
 public:
  virtual ~Browser() = default;
  // False, and nothing opened, for an address that is not http or https or that the
  // system could not hand to a browser.
  bool open(const std::string& url);

 protected:
  // Called only with addresses that passed the check.
  virtual bool launch(const std::string& url) = 0;
};

}  // namespace latchkey
