/*
 * Covers building addresses with query parameters and deciding which addresses a browser will
 * open. One table of addresses feeds both browsers: the recording one must list just the accepted
 * ones, and the SDL one must launch nothing for the refused ones. To see launches, the fixture
 * puts its own xdg-open script at the front of PATH and reads back the file that script writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/web/recording_browser.hpp"
#include "platform/web/sdl_browser.hpp"
#include "platform/web/url.hpp"
#include "tests/store/file_bytes.hpp"
#include "tests/support/temp_folder.hpp"

namespace latchkey {
namespace {

using testing::TempFolder;

struct UrlCase {
  const char* what;
  std::string base;
  QueryParameters parameters;
  std::string expected;
};

TEST(BuildUrl, EncodesEveryKeyAndValueAndJoinsThemAsTheBaseNeeds) {
  // The separator depends on the base: ? when it has no query, & after an existing one, and
  // nothing when it already ends in either. With a base ending in p#top and q=v, the query goes in
  // ahead of the fragment, giving p?q=v#top. Spaces become %20, not +.
  const UrlCase cases[] = {
      {"no parameters", "https://example.com/p", {}, "https://example.com/p"},
      {"spaces",
       "https://example.com/p",
       {{"q", "two words"}},
       "https://example.com/p?q=two%20words"},
      {"& and = in key and value",
       "https://example.com/p",
       {{"a&b", "c=d"}},
       "https://example.com/p?a%26b=c%3Dd"},
      {"reserved characters",
       "https://example.com/p",
       {{"v", "a+b/c%d#e?f"}},
       "https://example.com/p?v=a%2Bb%2Fc%25d%23e%3Ff"},
      {"unicode as UTF-8 bytes",
       "https://example.com/p",
       {{"name", "Ünï 日本"}},
       "https://example.com/p?name=%C3%9Cn%C3%AF%20%E6%97%A5%E6%9C%AC"},
      {"several",
       "https://example.com/p",
       {{"a", "1"}, {"b", "2"}},
       "https://example.com/p?a=1&b=2"},
      {"existing query",
       "https://example.com/p?ref=1",
       {{"q", "v"}},
       "https://example.com/p?ref=1&q=v"},
      {"base ending in ?", "https://example.com/p?", {{"q", "v"}}, "https://example.com/p?q=v"},
      {"base ending in &",
       "https://example.com/p?ref=1&",
       {{"q", "v"}},
       "https://example.com/p?ref=1&q=v"},
      {"fragment stays last",
       "https://example.com/p#top",
       {{"q", "v"}},
       "https://example.com/p?q=v#top"},
  };
  for (const auto& c : cases) EXPECT_EQ(buildUrl(c.base, c.parameters), c.expected) << c.what;
}

struct AddressCase {
  std::string url;
  bool opens;
};

const AddressCase kAddresses[] = {
    {"https://example.com/games?id=3", true},
    {"http://example.com", true},
    {"HTTPS://EXAMPLE.COM/", true},
    {"ftp://example.com/file", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"mailto:someone@example.com", false},
    {"example.com", false},
    {"http://", false},
    {"http:example.com", false},
    {"", false},
};

TEST(Browser, OpensOnlyHttpAndHttpsAddresses) {
  RecordingBrowser browser;
  std::vector<std::string> expected;
  // Refused addresses must leave no record, so the expected list grows just for accepted ones, in
  // table order.
  for (const auto& [url, opens] : kAddresses) {
    EXPECT_EQ(browser.open(url), opens) << url;
    if (opens) expected.push_back(url);
  }
  EXPECT_EQ(browser.opened(), expected);
}

// The system browser is launched through xdg-open; a stand-in for it on PATH writes down
// every address it was given, so the test sees what would have been launched.
class SystemBrowser : public ::testing::Test {
 protected:
  SystemBrowser() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    std::filesystem::path opener = dir_.path() / "xdg-open";
    // The >> appends, so several launches give several lines instead of the last one hiding the
    // others.
    writeBytes(opener, "#!/bin/sh\necho \"$1\" >> '" + log().string() + "'\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // The script's folder goes first so it is found ahead of a real xdg-open; the change affects
    // the whole process, so the destructor puts the old value back.
    setenv("PATH", (dir_.path().string() + ":" + oldPath_).c_str(), 1);
  }
  ~SystemBrowser() override { setenv("PATH", oldPath_.c_str(), 1); }

  std::filesystem::path log() const { return dir_.path() / "launched.txt"; }
  // What the stand-in wrote once `lines` addresses arrived, or after two seconds.
  std::string launched(std::size_t lines) const {
    // 200 waits of 10 ms make the two seconds. Polling is needed because the script runs as a
    // process of its own.
    for (int wait = 0; wait < 200; ++wait) {
      std::string text = readBytes(log());
      if (std::size_t(std::count(text.begin(), text.end(), '\n')) >= lines) return text;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return readBytes(log());
  }

  TempFolder dir_;
  std::string oldPath_;
};

TEST_F(SystemBrowser, RefusesOtherAddressesWithoutLaunchingAnything) {
  SdlBrowser browser;
  for (const auto& [url, opens] : kAddresses)
    if (!opens) {
      EXPECT_FALSE(browser.open(url)) << url;
    }
  // The one address that may open comes last, so whatever launched before it shows first.
  EXPECT_TRUE(browser.open("https://example.com/after"));
  // Comparing the whole file, not a part of it, shows that no refused address came before this
  // one.
  EXPECT_EQ(launched(1), "https://example.com/after\n");
}

}  // namespace
}  // namespace latchkey
