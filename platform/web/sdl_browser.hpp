// The system browser, reached through SDL.
#pragma once

#include "platform/web/browser.hpp"

namespace latchkey {

class SdlBrowser : public Browser {
 protected:
  bool launch(const std::string& url) override;
};

}  // namespace latchkey
