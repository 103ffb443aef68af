// The shared utilities: countdown texts, colours, random ids and indices, letters, names,
// vectors and counting tweens.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "game/util/MyUtils.h"

namespace Quillo {
namespace {

// The format follows the size: seconds alone below a minute, then minutes and seconds, then hours
// from 3600 on. Hours are not turned into days: 86400 + 3661 seconds read 25:01:01. Zero and
// negative values use the long form, not 00s.
TEST(MyUtilsTest, CountdownTextsAtTheirEdges) {
  const std::pair<int, const char*> cases[] = {
      {-5, "00:00:00"}, {0, "00:00:00"},      {5, "05s"},          {59, "59s"},
      {60, "01:00"},    {3599, "59:59"},      {3600, "01:00:00"},  {86399, "23:59:59"},
      {86400, "24:00:00"}, {86400 + 3661, "25:01:01"}, {100 * 3600 + 5, "100:00:05"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(MyUtils::ConvertSecoundToTimeSpecial(seconds), text) << seconds;
}

// Six digits give an opaque colour, and with eight the last pair is the alpha. Hex needs the
// leading # and exactly one of these lengths; known colour names go without it.
TEST(MyUtilsTest, HtmlColoursParseAndAnythingElseIsWhite) {
  EXPECT_EQ(MyUtils::HexToColor("#FFF68D"), (engine::Color{0xFF, 0xF6, 0x8D, 0xFF}));
  EXPECT_EQ(MyUtils::HexToColor("#10203040"), (engine::Color{0x10, 0x20, 0x30, 0x40}));
  EXPECT_EQ(MyUtils::HexToColor("#ff0000"), (engine::Color{255, 0, 0, 255}));
  EXPECT_EQ(MyUtils::HexToColor("Red"), (engine::Color{255, 0, 0, 255}));
  for (const char* bad : {"", "#", "#12345", "#GGGGGG", "FFF68D", "ultraviolet", "#1234567"})
    EXPECT_EQ(MyUtils::HexToColor(bad), engine::Color::White()) << bad;
}

// The text version takes UTF-8, where ö is two bytes, so it has to count characters, not bytes. A
// lone \xC3 is only the first half of such a character and must be refused without reading
// further.
TEST(MyUtilsTest, LettersAreAsciiLettersAndUmlautsOnly) {
  for (const char* yes : {"a", "Z", "ö", "Ö", "ä", "Ü"}) EXPECT_TRUE(MyUtils::IsAlphabetChar(yes)) << yes;
  for (const char* no : {"ß", "ab", "1", "", "é", " ", "öa", "\xC3"}) EXPECT_FALSE(MyUtils::IsAlphabetChar(no)) << no;
  EXPECT_TRUE(MyUtils::IsAlphabetChar(U'ü'));
  EXPECT_FALSE(MyUtils::IsAlphabetChar(U'ß'));
}

TEST(MyUtilsTest, RandomIdsAndDistinctIndices) {
  engine::Random::Seed(11);
  const std::string id = MyUtils::RandomID(500);
  ASSERT_EQ(id.size(), 500u);
  EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }));
  // 500 draws over 26 letters and 10 digits make a missing character very unlikely, and the fixed
  // seed makes the outcome repeatable.
  EXPECT_EQ(std::set<char>(id.begin(), id.end()).size(), 36u);
  EXPECT_EQ(MyUtils::RandomID(0), "");

  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    // The arguments are a count, a lower bound and an upper bound that is left out. Three from 0
    // to 2 uses up the whole range, so each result is a reordering of 0, 1, 2, and 3! = 6 orders
    // are possible.
    auto list = MyUtils::GetListIndexNotSameType(3, 0, 3);
    auto sorted = list;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2}));
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6u);  // every order occurs
  auto some = MyUtils::GetListIndexNotSameType(4, 10, 20);
  EXPECT_EQ(std::set<int>(some.begin(), some.end()).size(), 4u);
  EXPECT_TRUE(std::all_of(some.begin(), some.end(), [](int v) { return v >= 10 && v < 20; }));
}

// A name is cut so that a double extension goes completely. Vector text may have spaces after
// commas, and missing parts become 0. The distance is the root of 4 + 9 + 36 = 49, which is 7.
TEST(MyUtilsTest, NamesAndVectors) {
  EXPECT_EQ(MyUtils::GetNameImageWithoutExtension("house.png"), "house");
  EXPECT_EQ(MyUtils::GetNameImageWithoutExtension("a.jpg.png"), "a");
  EXPECT_EQ(MyUtils::GetNameImageWithoutExtension("map"), "map");
  EXPECT_EQ(MyUtils::ConverStringToVector3("1.5,-2, 3"), (Vector3{1.5f, -2, 3}));
  EXPECT_EQ(MyUtils::ConverStringToVector3("4"), (Vector3{4, 0, 0}));
  EXPECT_FLOAT_EQ(MyUtils::Distance({0, 0, 0}, {2, 3, 6}), 7);
}

TEST(MyUtilsTest, ValueTweensReportEveryStepAndTheEnd) {
  // Tweens live in one shared list, so any left by an earlier test are dropped before this one
  // ticks the clock.
  engine::Tweens::Clear();
  std::vector<int> seen;
  bool done = false;
  auto handle = MyUtils::TweenValue(0, 100, [&](int v) { seen.push_back(v); }, [&] { done = true; }, 1.0f);
  // 70 ticks are about 1.17 s, a little more than the tween's one second; the limit keeps the loop
  // from running on if the end is not reported.
  for (int i = 0; i < 70 && !done; ++i) engine::Tweens::Tick(1 / 60.f, 1 / 60.f);
  ASSERT_TRUE(done);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), 100);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_FALSE(handle.IsActive());

  float last = 0;
  // No end callback is given, which must be accepted. The tween is killed a quarter of the way
  // through, and the longer tick after that must not reach the setter.
  auto stopped = MyUtils::TweenValue(0.f, 1.f, [&](float v) { last = v; }, nullptr, 2.0f);
  engine::Tweens::Tick(0.5f, 0.5f);
  stopped.Kill();
  const float atStop = last;
  engine::Tweens::Tick(1.0f, 1.0f);
  EXPECT_GT(atStop, 0.f);
  EXPECT_EQ(last, atStop);
}

}  // namespace
}  // namespace Quillo
