// The stored date-time text: decimal 64-bit values with the kind in the top bits, as earlier
// runs wrote them.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/storage/Prefs.h"
#include "game/time/DateTimeText.h"

namespace Quillo {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(DateTimeTextTest, WritesTheKnownEncodingAndReadsItBack) {
  engine::VirtualClock clock(DateTime(2023, 2, 5, 5, 23, 36), 60);
  engine::Clock::SetCurrent(&clock);
  struct Case {
    DateTime time;
    const char* text;
  };
  const Case cases[] = {
      {DateTime(2023, 2, 5, 5, 23, 36, DateTimeKind::Unspecified), "638111714160000000"},
      {DateTime(2023, 2, 5, 5, 23, 36, DateTimeKind::Utc), "5249797732587387904"},
      // Local: the UTC ticks (one hour earlier) with the top bit set.
      {DateTime(2023, 2, 5, 5, 23, 36, DateTimeKind::Local), "-8585260358694775808"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeText::Write(c.time), c.text);
    auto back = DateTimeText::Read(c.text);
    ASSERT_TRUE(back) << c.text;
    EXPECT_EQ(back->ticks, c.time.ticks);
    EXPECT_EQ(back->kind, c.time.kind);
  }
  engine::Clock::SetCurrent(nullptr);
}

TEST(DateTimeTextTest, UnreadableTextIsRefusedAndTheStoredValueKept) {
  for (const char* bad : {"", "12a", " 12", "99999999999999999999", "1.5"})
    EXPECT_FALSE(DateTimeText::Read(bad)) << bad;
  engine::Prefs prefs;
  engine::Prefs::SetCurrent(&prefs);
  prefs.SetString("Key_Last_Time_Local_V3", "garbage");
  EXPECT_FALSE(DateTimeText::Load("Key_Last_Time_Local_V3"));
  EXPECT_EQ(prefs.GetString("Key_Last_Time_Local_V3"), "garbage");
  EXPECT_FALSE(DateTimeText::Load("Key_Absent"));
  engine::Prefs::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Quillo
