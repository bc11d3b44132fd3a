// Web addresses: which ones the app may hand to a browser, and building an address with a
// query string from plain keys and values.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace latchkey {

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

// True for an absolute http or https address with a host; nothing else leaves the app.
bool isWebAddress(std::string_view url);

// The base with the parameters appended as a query, every key and value percent-encoded.
// A base that has a query already gets '&'; a fragment stays at the end.
std::string buildUrl(std::string_view base, const QueryParameters& parameters);

}  // namespace latchkey
