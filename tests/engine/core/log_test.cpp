// Log lines: an outside text of any size becomes one bounded line.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(LogTest, AHugeLineIsCutAtAWholeCharacterAndSaysWhatWasLeftOut) {
  Log::SetEcho(false);
  Log::Capture capture;
  Log::Info(std::string(100, 'a'));
  // "ä" is two bytes; the cut must not split one.
  const std::string huge = "x" + [] { std::string s; for (int i = 0; i < 5000; ++i) s += "\xC3\xA4"; return s; }();
  Log::Info(huge);
  Log::SetEcho(true);
  ASSERT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(capture.Lines()[0].text, std::string(100, 'a'));
  const std::string& cut = capture.Lines()[1].text;
  EXPECT_LE(cut.size(), Log::kMaxLineBytes + 40);
  EXPECT_EQ(cut.substr(0, 3), "x\xC3\xA4");
  const size_t tail = cut.find(" ... (");
  ASSERT_NE(tail, std::string::npos);
  EXPECT_EQ(tail, Log::kMaxLineBytes - 1);  // 4096 would split the 2048th "ä"
  EXPECT_EQ(cut.substr(tail), " ... (" + std::to_string(huge.size() - tail) + " more bytes)");
}

}  // namespace
}  // namespace engine
