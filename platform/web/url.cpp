/*
 * Uses GLib to decide which addresses may be opened and to percent-encode query parameters.
 */
#include "platform/web/url.hpp"

#include <glib.h>

#include <memory>

namespace latchkey {

namespace {

// Letters, digits and "-._~" stay as they are; "a b&c" becomes "a%20b%26c". GLib allocates the
// result, which is freed once copied.
std::string escaped(const std::string& text) {
  std::unique_ptr<char, decltype(&g_free)> out(g_uri_escape_string(text.c_str(), nullptr, FALSE),
                                               &g_free);
  return out.get();
}

}  // namespace

bool isWebAddress(std::string_view url) {
  std::string text(url);
  GUri* uri = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (!uri) return false;
  // GLib lowers the scheme, so "HTTPS://" passes too.
  std::string_view scheme = g_uri_get_scheme(uri);
  const char* host = g_uri_get_host(uri);
  bool web = (scheme == "http" || scheme == "https") && host && *host;
  // The scheme and host point into the parsed address, so it is released only after the
  // comparison.
  g_uri_unref(uri);
  return web;
}

std::string buildUrl(std::string_view base, const QueryParameters& parameters) {
  std::string_view fragment;
  if (auto hash = base.find('#'); hash != std::string_view::npos) {
    fragment = base.substr(hash);
    base = base.substr(0, hash);
  }
  std::string url(base);
  for (const auto& [key, value] : parameters) {
    if (url.find('?') == std::string::npos) {
      url += '?';
    } else if (url.back() != '?' && url.back() != '&') {
      url += '&';
    }
    url += escaped(key) + '=' + escaped(value);
  }
  url += fragment;
  return url;
}

}  // namespace latchkey
