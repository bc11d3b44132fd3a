// A browser that only remembers what it was asked to open: for tests and headless runs.
#pragma once

#include <string>
#include <vector>

#include "platform/web/browser.hpp"

namespace latchkey {

class RecordingBrowser : public Browser {
 public:
  // The addresses opened, oldest first; refused ones are not here.
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  bool launch(const std::string& url) override;

 private:
  std::vector<std::string> opened_;
};

}  // namespace latchkey
