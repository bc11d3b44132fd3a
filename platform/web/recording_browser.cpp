/*
 * Stores each address it is given and reports success.
 */
#include "platform/web/recording_browser.hpp"

namespace latchkey {

bool RecordingBrowser::launch(const std::string& url) {
  opened_.push_back(url);
  return true;
}

}  // namespace latchkey
