// The stored quest set-up and the stored running quest: damaged or old records give way to
// defaults for the damaged part only, with a log line, and nothing sound is overwritten.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/events/MiniQuestButton.h"
#include "game/events/quests/QuestData.h"
#include "game/time/GameTestFixture.h"

namespace Quillo {
namespace {

class QuestDataTest : public testing::GameTestFixture {};

TEST_F(QuestDataTest, StoredSetUpsAreRepairedPerKind) {
  const std::string sound = R"({"CurrentQuest":1,"letterQuest2":"O","lengthNeedFindQuest3":4,"totalWordNeedFindQuest4":30,"Mode":2})";
  struct Case {
    const char* name;
    std::string stored;
    bool logged;
    int vowelQuestMode;  // Mode of the vowel quest after loading
  };
  const Case cases[] = {
      {"missing", "", false, 0},
      {"not JSON", "{listQuest:", true, 0},
      {"three entries (an old record)", R"({"listQuest":[{"CurrentQuest":0},)" + sound + R"(,{"CurrentQuest":2}]})", false, 2},
      {"a damaged first entry", R"({"listQuest":[{"CurrentQuest":9},)" + sound + R"(,{"CurrentQuest":2},{"CurrentQuest":3}]})", true, 2},
      {"a negative step", R"({"listQuest":[{"CurrentQuest":0},{"CurrentQuest":1,"Mode":-4},{"CurrentQuest":2},{"CurrentQuest":3}]})", true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.DeleteAll();
    if (!c.stored.empty()) prefs.SetString(QuestData::kKey, c.stored);
    engine::Log::Capture log;
    QuestData data = QuestData::Load();
    ASSERT_EQ(data.listQuest.size(), 4u);
    for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(data.listQuest[size_t(kind)].CurrentQuest, kind);
    EXPECT_EQ(data.Entry(1).Mode, c.vowelQuestMode);
    if (c.vowelQuestMode == 2) EXPECT_EQ(data.Entry(1).letterQuest2, "O");  // the sound entry is kept
    EXPECT_EQ(log.Contains("[MiniQuest]") || log.Contains("Parse Json False"), c.logged);
    // The repaired record is what is stored now, so it loads again without a word.
    engine::Log::Capture again;
    EXPECT_EQ(QuestData::Load().listQuest.size(), 4u);
    EXPECT_FALSE(again.Contains("[MiniQuest]"));
  }
}

TEST_F(QuestDataTest, AStoredQuestOfAnUnknownKindOrANegativeClockEndsAlone) {
  struct Case {
    int kind, seconds;
    bool ends;
  };
  for (const Case c : {Case{2, 300, false}, Case{7, 300, true}, Case{-1, 300, true}, Case{3, -20, true}}) {
    SCOPED_TRACE(std::to_string(c.kind) + " / " + std::to_string(c.seconds));
    prefs.DeleteAll();
    prefs.SetInt("Key_quest_active", 1);
    prefs.SetInt("Key_quest_type", c.kind);
    prefs.SetInt("Key_Current_Time_Quest1", c.seconds);
    prefs.SetInt("Key_Count_quest_Complete3", 4);
    engine::Log::Capture log;
    MiniQuestButton::ValidateStored();
    EXPECT_EQ(MiniQuestButton::IsQuestActive(), !c.ends);
    EXPECT_EQ(log.Contains("is damaged: it ends now"), c.ends);
    EXPECT_EQ(MiniQuestButton::CountquestComplete(3), 4);  // the rest of the quest state stays
    if (c.ends) EXPECT_EQ(MiniQuestButton::TimeEventQuest(), 0);
  }
}

}  // namespace
}  // namespace Quillo
