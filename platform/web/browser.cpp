/*
 * Checks the address first, so launch never sees a refused one.
 */
#include "platform/web/browser.hpp"

#include "platform/web/url.hpp"

namespace latchkey {

bool Browser::open(const std::string& url) {
  return isWebAddress(url) && launch(url);
}

}  // namespace latchkey
