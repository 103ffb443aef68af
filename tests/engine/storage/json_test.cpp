/*
 * Exercises the conversion between C++ records and JSON text, and the limits of the parser. Two
 * sample records, one nested in the other, are registered with ENGINE_JSON_RECORD and cover
 * numbers, flags, text, an enum, lists and nesting. The tests write them out, read them back and
 * feed in incomplete or wrong text. Two rules run through them: keys keep their order, and a
 * failed read reports an error and leaves the target record as it was.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace game_records {

// The values have a gap, so the stored number has to be the enum's value and not its position in
// the list.
enum class Kind { None = 0, Gold = 2 };

// The defaults differ from zero and from empty text, so a field kept at its default can be told
// from one that was merely cleared.
struct Reward {
  int index = -1;
  std::string name = "none";
};
// The names listed here become the keys of the JSON text, in this order.
ENGINE_JSON_RECORD(Reward, index, name)

// Fields listed out of alphabetical order: the text must keep this order.
struct Progress {
  int CountAllWin = 0;
  bool IsLose = false;
  std::vector<int> ListTrophyUnlock;
  float Volume = 1.0f;
  int64_t LastTime = 0;
  std::string Name = "Spieler";
  Kind kind = Kind::None;
  std::vector<Reward> rewards;
  Reward best;
  std::vector<bool> flags;
  double ratio = 0.5;
};
ENGINE_JSON_RECORD(Progress, CountAllWin, IsLose, ListTrophyUnlock, Volume, LastTime, Name, kind,
                   rewards, best, flags, ratio)

bool operator==(const Reward& a, const Reward& b) { return a.index == b.index && a.name == b.name; }

}  // namespace game_records

namespace engine {
namespace {

using game_records::Progress;
using game_records::Reward;

// Volume is written as 1.0 and not 1, the enum as its number, and a default nested record in full.
TEST(JsonRecordTest, WritesCompactTextInDeclarationOrder) {
  Progress p;
  p.ListTrophyUnlock = {1, 2};
  EXPECT_EQ(ToJsonText(p),
            R"({"CountAllWin":0,"IsLose":false,"ListTrophyUnlock":[1,2],"Volume":1.0,"LastTime":0,)"
            R"("Name":"Spieler","kind":0,"rewards":[],"best":{"index":-1,"name":"none"},"flags":[],)"
            R"("ratio":0.5})");
}

TEST(JsonRecordTest, RoundTripsEveryFieldKind) {
  Progress p;
  p.CountAllWin = 12;
  p.IsLose = true;
  p.ListTrophyUnlock = {3, 1, 4};
  p.Volume = 0.1f;
  // Far outside the range of a 32-bit int, so the value has to stay 64 bits wide in both
  // directions.
  p.LastTime = -8584975432854775808LL;
  p.Name = "Grüße \"aus\" Köln\n";
  p.kind = game_records::Kind::Gold;
  p.rewards = {{0, "Hund"}, {5, "Katze"}};
  p.best = {7, "Diamant"};
  p.flags = {true, false, true};
  // One third has no finite decimal form, so exact equality after reading needs enough digits in
  // the text.
  p.ratio = 1.0 / 3.0;

  // Widened to double, 0.1f would print as 0.10000000149011612. The text must instead hold the
  // shortest digits that still read back as the same float.
  const std::string text = ToJsonText(p);
  EXPECT_NE(text.find(R"("Volume":0.1,)"), std::string::npos) << text;  // shortest float text
  // Every field set above differs from its default, so a field that was not read back would show
  // up in the comparisons.
  Progress back;
  ASSERT_TRUE(FromJsonText(text, back));
  EXPECT_EQ(back.CountAllWin, 12);
  EXPECT_TRUE(back.IsLose);
  EXPECT_EQ(back.ListTrophyUnlock, (std::vector<int>{3, 1, 4}));
  EXPECT_EQ(back.Volume, 0.1f);
  EXPECT_EQ(back.LastTime, -8584975432854775808LL);
  EXPECT_EQ(back.Name, p.Name);
  EXPECT_EQ(back.kind, game_records::Kind::Gold);
  EXPECT_EQ(back.rewards, p.rewards);
  EXPECT_EQ(back.best, p.best);
  EXPECT_EQ(back.flags, p.flags);
  EXPECT_EQ(back.ratio, p.ratio);

  // The same record through a free-form document.
  Json doc = {{"progress", p}};
  EXPECT_EQ(doc["progress"].get<Progress>().rewards, p.rewards);
}

TEST(JsonRecordTest, FloatsRoundTripExactly) {
  // A fixed seed makes a failing value come up again on the next run.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<uint32_t> bits;
  for (int i = 0; i < 20000; ++i) {
    const uint32_t b = bits(rng);
    float f;
    // Random bit patterns reach tiny, huge and negative floats alike, which random numbers from a
    // plain range would rarely do. Copying the bytes reinterprets them without breaking aliasing
    // rules.
    std::memcpy(&f, &b, sizeof f);
    // JSON has no notation for infinity or NaN. These are the patterns with all exponent bits set,
    // about one in 256.
    if (!std::isfinite(f)) continue;
    Json j = ToJson(f);
    float back = 0;
    ASSERT_TRUE(FromJson(Json::parse(JsonText(j)), back));
    ASSERT_EQ(back, f) << JsonText(j);
  }
}

TEST(JsonRecordTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  Progress p;
  // The unknown key holds a nested value, so the whole of it has to be skipped and not just a
  // single token.
  ASSERT_TRUE(FromJsonText(R"({"IsLose":true,"Unknown":[1,{"x":2}],"best":{"name":"Gold"},"Name":null})", p));
  EXPECT_TRUE(p.IsLose);
  EXPECT_EQ(p.CountAllWin, 0);
  EXPECT_EQ(p.Name, "Spieler");  // null counts as missing
  EXPECT_EQ(p.best.index, -1);   // missing inside a nested record too
  EXPECT_EQ(p.best.name, "Gold");
  EXPECT_EQ(p.Volume, 1.0f);
  // An int field takes an integral number written as a float.
  ASSERT_TRUE(FromJsonText(R"({"CountAllWin":3.0})", p));
  EXPECT_EQ(p.CountAllWin, 3);
}

// A record is replaced only when the whole text converts. In the case with CountAllWin 9 before a
// broken reward, the 9 was fine on its own but must not remain in the record.
TEST(JsonRecordTest, BadTextOrWrongTypesLeaveTheRecordUnchanged) {
  Progress p;
  // Values other than the defaults, so a failed read that reset the record would be noticed too.
  p.CountAllWin = 5;
  p.rewards = {{1, "a"}};
  const std::string before = ToJsonText(p);
  const char* bad[] = {
      "",
      "not json",
      R"({"CountAllWin":1,)",                        // cut off
      R"([1,2])",                                    // not an object
      R"({"CountAllWin":"7"})",                      // string for int
      R"({"CountAllWin":7.5})",                      // fraction for int
      R"({"CountAllWin":3000000000})",               // beyond int
      R"({"CountAllWin":true})",                     // bool for int
      R"({"IsLose":1})",                             // int for bool
      R"({"Name":5})",                               // int for string
      R"({"Volume":"fast"})",                        // string for float
      R"({"ListTrophyUnlock":[1,"2"]})",             // one bad element
      R"({"ListTrophyUnlock":{}})",                  // object for array
      R"({"CountAllWin":9,"rewards":[{"index":"x"}]})",  // a good field before a bad nested one
      R"({"best":[]})",                              // array for record
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    // Declared inside the loop, so a message from an earlier text cannot pass for this one's.
    std::string error;
    EXPECT_FALSE(FromJsonText(text, p, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ToJsonText(p), before);
  }
  // The get call of a free-form document has no return value for failure, so a wrong type throws
  // there instead.
  EXPECT_THROW(Json::parse(R"({"best":5})").get<Progress>(), Json::type_error);
}

TEST(JsonTest, ParseAndTextHelpers) {
  std::string error;
  EXPECT_FALSE(ParseJson("{", &error).has_value());
  EXPECT_FALSE(error.empty());
  const auto doc = ParseJson(R"({"b":1,"a":[true,null]})");
  ASSERT_TRUE(doc.has_value());
  EXPECT_EQ(JsonText(*doc), R"({"b":1,"a":[true,null]})");  // keys stay in their order
  // Broken UTF-8 is replaced rather than thrown on.
  EXPECT_EQ(JsonText(Json(std::string("a\xff"))), "\"a\xEF\xBF\xBD\"");
}

TEST(JsonTest, DocumentsPastTheLimitsAreRejectedNotParsed) {
  // nested(3) gives [[[]]], so the argument is exactly the depth of the document.
  auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
  EXPECT_TRUE(ParseJson(nested(kMaxJsonDepth)).has_value());
  std::string error;
  // One level past the limit fails while the limit itself passes, which pins the boundary as
  // inclusive.
  EXPECT_FALSE(ParseJson(nested(kMaxJsonDepth + 1), &error).has_value());
  EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
  EXPECT_FALSE(ParseJson(nested(100000)).has_value());  // no stack overflow on the way

  // object(2) gives {"k0":[{}],"k1":[{}]}. The inner objects have no keys, so a count that started
  // afresh at each nested object and lost the outer total would let too many keys through.
  auto object = [](int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + "[{}]";
    return text + "}";
  };
  EXPECT_TRUE(ParseJson(object(kMaxJsonObjectKeys)).has_value());
  EXPECT_FALSE(ParseJson(object(kMaxJsonObjectKeys + 1), &error).has_value());
  EXPECT_NE(error.find("keys"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
