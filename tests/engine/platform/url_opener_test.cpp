// Links reach the browser only as plain https: addresses, through the backend in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"

namespace {

TEST(UrlOpener, OpensOnlyPlainHttpsAddresses) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The accepted pair shows that the scheme's case does not matter. The refused ones cover other
  // schemes, option-like text, a missing host, a space, a line break and an empty string.
  const Case cases[] = {
      {"https://de.wiktionary.org/wiki/Haus", true},
      {"HTTPS://de.wiktionary.org/wiki/%C3%84rger", true},
      {"http://de.wiktionary.org/wiki/Haus", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://", false},
      {"https://a.de/x y", false},
      {"https://a.de/\n--evil", false},
      {"", false},
  };
  // Must come before the first Open, so that accepted links are recorded instead of handed to a
  // browser.
  engine::UrlOpener::UseRecording();
  engine::Log::Capture log;
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(engine::UrlOpener::IsOpenable(c.url), c.openable) << c.url;
    EXPECT_EQ(engine::UrlOpener::Open(c.url), c.openable) << c.url;
    if (c.openable) expected.push_back(c.url);
  }
  // Comparing whole lists also proves that refused links left no entry.
  EXPECT_EQ(engine::UrlOpener::Recorded(), expected);
  EXPECT_TRUE(log.Contains("Refused to open a link"));
  // The backend is static, so the recorder would otherwise stay in force for later tests.
  engine::UrlOpener::SetBackend(nullptr);
}

}  // namespace
