// The heartbeat, the day rollover (midnight while playing, a start 24 hours after the last
// pause), pause and resume, the weekday readings and the reactions of GameData.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/MiniQuestButton.h"
#include "game/profile/LoadResourcesData.h"
#include "game/time/DateTimeText.h"
#include "game/time/GameData.h"
#include "game/time/GameTestFixture.h"
#include "game/time/TimeControllerLocal.h"
#include "game/time/TimeLoopController.h"

namespace Quillo {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Starts the time services in a scene of their own and reads or plants the stored pause time.
// Listeners and stored values have to be in place before StartScene(), because start-up already
// reads and reports them.
class TimeServicesTest : public testing::GameTestFixture {
 protected:
  void TearDown() override {
    // These flags and the config are static and outlive the scene, so they are put back here;
    // otherwise a test that sets IsInGame or an indexMode would change the ones after it.
    MiniQuestButton::IsReady = false;
    GameData::IsInGame = false;
    MyRemoteConfigGame::BuildFixedValues();
    GameTestFixture::TearDown();
  }
  // The game scene's time objects; the first frame runs their start-up.
  void StartScene() {
    Load([](engine::Scene& s) {
      auto* o = s.CreateObject("time");
      o->AddComponent<TimeLoopController>();
      o->AddComponent<TimeControllerLocal>();
      o->AddComponent<GameData>();
    });
    // This frame also moves the clock by 1/60 s, so start-up sees a time slightly later than the
    // one the test set.
    Frame();
  }
  void StoreLastTime(DateTime localTime) {
    // Keeps the ticks but stamps them as Local, so the text is written in the form that carries
    // UTC ticks and the top bit, whatever kind the caller passed.
    DateTimeText::Store(TimeController::kKeyLastTimeLocal, DateTime(localTime.ticks, DateTimeKind::Local));
  }
  // Needs a readable stored value: Load() gives an empty optional for an absent or unreadable key,
  // and this dereferences it unchecked.
  DateTime StoredLastTime() { return *DateTimeText::Load(TimeController::kKeyLastTimeLocal); }
};

TEST_F(TimeServicesTest, HeartbeatTicksOncePerSecondWithoutDrift) {
  int ticks = 0;
  engine::ScopedConnection c = TimeLoopController::OnTickUpdate.Connect([&] { ++ticks; });
  StartScene();
  Run(100);
  EXPECT_EQ(ticks, 100);
  // Uneven, long frames do not stretch the second: 100 s of 70 ms frames still give 100 ticks.
  for (int i = 0; i < 1429; ++i) Frame(0.07f);
  // 1429 x 0.07 s is 100.03 s. The rest of each second must carry over: a timer restarted from
  // zero at each tick would need 15 frames (1.05 s) per tick and give only 95 here.
  EXPECT_EQ(ticks, 200);
}

// With no stored time there is no gap to measure, so OnInitLocalDone stays silent and start-up
// just writes the current time.
TEST_F(TimeServicesTest, FirstRunStoresTheTimeAndReportsNoNewDay) {
  std::optional<engine::TimeSpan> initDelta;
  engine::ScopedConnection c = TimeController::OnInitLocalDone.Connect([&](engine::TimeSpan d) { initDelta = d; });
  StartScene();
  EXPECT_FALSE(initDelta);
  EXPECT_FALSE(GameData::IsGetRewardNewDay());
  // Exact equality holds because the clock moves only inside a frame, and none has run since the
  // store.
  EXPECT_EQ(StoredLastTime(), clock.LocalNow());
}

// Starts ten seconds before midnight and plays past it, so the rollover comes from the running
// game and not from the start-up check.
TEST_F(TimeServicesTest, PlayingThroughMidnightRaisesTheNewDayOnceAtTheLastSecond) {
  clock.SetLocal(DateTime(2026, 1, 5, 23, 59, 50));
  StoreLastTime(DateTime(2026, 1, 5, 20, 0, 0));
  std::vector<DateTime> raisedAt;
  engine::ScopedConnection c =
      TimeController::OnIsNewDayLocal.Connect([&] { raisedAt.push_back(clock.LocalNow()); });
  StartScene();
  ASSERT_TRUE(raisedAt.empty());  // 4 h since the last pause is no new day
  // Runs about 20 s into the 6th, so a second raise after midnight would show up in raisedAt.
  Run(30);
  ASSERT_EQ(raisedAt.size(), 1u);
  EXPECT_EQ(raisedAt[0].Hour(), 23);
  EXPECT_EQ(raisedAt[0].Minute(), 59);
  EXPECT_EQ(raisedAt[0].Second(), 59);
  EXPECT_TRUE(TimeController::Instance()->isNewDayLocal);
  EXPECT_TRUE(GameData::IsGetRewardNewDay());
  EXPECT_EQ(GameData::CountReturnGameByDaily(), 2);
  EXPECT_EQ(StoredLastTime().Day(), 5);  // stored at the detection, 23:59:59
}

// The gap since the stored time decides, not the calendar date: 11 hours before the fixture's
// morning clock is the previous evening, yet no new day is reported.
TEST_F(TimeServicesTest, StartUpDayCheckFollowsTheTimeSinceTheLastPause) {
  struct Case {
    const char* name;
    double hoursAway;
    bool newDay;
  };
  for (const Case& c : {Case{"11 hours away", 11, false}, Case{"exactly 24 hours", 24, true},
                        Case{"three days", 72, true}}) {
    SCOPED_TRACE(c.name);
    // Drops what the previous case stored, so its new-day state cannot leak into this one.
    prefs.DeleteAll();
    StoreLastTime(clock.LocalNow().AddHours(-c.hoursAway));
    int newDays = 0;
    std::optional<engine::TimeSpan> delta;
    engine::ScopedConnection a = TimeController::OnIsNewDayLocal.Connect([&] { ++newDays; });
    engine::ScopedConnection b = TimeController::OnInitLocalDone.Connect([&](engine::TimeSpan d) { delta = d; });
    engine::Log::Capture log;
    StartScene();
    EXPECT_TRUE(log.Contains("Check Time New Day Local!"));
    EXPECT_EQ(newDays, c.newDay ? 1 : 0);
    EXPECT_EQ(log.Contains("Is New Day = TRUE"), c.newDay);
    ASSERT_TRUE(delta);
    // The measured gap is hoursAway plus the 1/60 s of the first frame; 0.01 h allows 36 s.
    EXPECT_NEAR(delta->TotalHours(), c.hoursAway, 0.01);
    // DeltaTime holds whole seconds with the fraction cut off: 11 hours away gives 39600.
    EXPECT_EQ(TimeController::Instance()->DeltaTime, int(delta->TotalSeconds()));
    EXPECT_EQ(GameData::IsGetRewardNewDay(), c.newDay);
    // Ends the scene so that the next case gets new components, whose start-up reads the newly
    // stored time.
    engine::SceneManager::Reset();
  }
}

TEST_F(TimeServicesTest, PauseStoresTheTimeAndResumeReportsThePausedSeconds) {
  StartScene();
  prefs.SetInt("Key_quest_active", 1);
  // Set after start-up, so the start-up delta cannot have reduced the 600 before the pause.
  MiniQuestButton::SetTimeEventQuest(600);
  std::vector<float> resumed;
  engine::ScopedConnection c = TimeController::OnApplicationResume.Connect([&](float s) { resumed.push_back(s); });
  engine::Log::Capture log;
  engine::Runtime::BroadcastPause(true);
  EXPECT_TRUE(log.Contains("Save Last Time Local"));
  EXPECT_EQ(StoredLastTime(), clock.LocalNow());
  // Moving the clock without frames means no heartbeat runs, so whatever the quest clock loses
  // must come from the resume.
  clock.Advance(90.5);  // no frames run while paused
  engine::Runtime::BroadcastPause(false);
  ASSERT_EQ(resumed.size(), 1u);
  EXPECT_FLOAT_EQ(resumed[0], 90.5f);
  // Only whole paused seconds are charged: 600 - 90 = 510, although the event reports 90.5.
  EXPECT_EQ(MiniQuestButton::TimeEventQuest(), 510);
  // Resuming after midnight does not start a new day by itself.
  EXPECT_FALSE(GameData::IsGetRewardNewDay());
}

// The quest clock loses time in two ways: once at start-up for the time away (100 - 40 = 60), then
// through the heartbeat while playing.
TEST_F(TimeServicesTest, StartUpDeltaAndTicksRunTheQuestClock) {
  prefs.SetInt("Key_quest_active", 1);
  MiniQuestButton::SetTimeEventQuest(100);
  StoreLastTime(clock.LocalNow().AddSeconds(-40));
  engine::Log::Capture log;
  StartScene();
  EXPECT_TRUE(log.Contains("Delta TotalSeconds ==== 40"));
  EXPECT_EQ(MiniQuestButton::TimeEventQuest(), 60);
  Run(5);  // not in game yet: the clock waits
  EXPECT_EQ(MiniQuestButton::TimeEventQuest(), 60);
  GameData::IsInGame = true;
  MiniQuestButton::IsReady = true;
  // Ten seconds more than the 60 left, so a countdown without a lower limit would reach -10.
  Run(70);
  EXPECT_EQ(MiniQuestButton::TimeEventQuest(), 0);  // clamped at 0
}

TEST_F(TimeServicesTest, WeekdayEventsAndRankingDaysFollowTheLocalCalendar) {
  StartScene();
  struct Day {
    DateTime date;
    bool monday, tuesday, midweek, thursday, weekend;
  };
  const Day days[] = {
      {DateTime(2026, 1, 5), true, false, false, false, false},  // Monday
      {DateTime(2026, 1, 6), false, true, false, false, false},
      {DateTime(2026, 1, 7), false, false, true, false, false},
      {DateTime(2026, 1, 8), false, false, false, true, false},
      {DateTime(2026, 1, 9), false, false, false, false, true},   // Friday
      {DateTime(2026, 1, 10), false, false, false, false, false},
      {DateTime(2026, 1, 11), false, false, false, false, false},
  };
  for (const Day& d : days) {
    // Noon keeps the following second of frames well away from 23:59:59, where the day rollover is
    // detected.
    clock.SetLocal(d.date.AddHours(12));
    // Gives the services a full second of frames to take in the jump of the clock before they are
    // asked.
    Run(1);
    SCOPED_TRACE(d.date.ToIso());
    EXPECT_EQ(TimeControllerLocal::IsActiveEventMonday(), d.monday);
    EXPECT_EQ(TimeControllerLocal::IsActiveEventTuesday(), d.tuesday);
    EXPECT_EQ(TimeControllerLocal::IsActiveEventMidWeek(), d.midweek);
    EXPECT_EQ(TimeControllerLocal::IsActiveEvent(), d.thursday);
    EXPECT_EQ(TimeControllerLocal::IsActiveEventWeekend(), d.weekend);
  }
  // Back to the Friday that read true in the table above, so the false below is due to the mode
  // and not to the day.
  clock.SetLocal(DateTime(2026, 1, 9, 12, 0, 0));
  Run(1);
  MyRemoteConfigGame::TestChangeGameToModeQuote.indexMode = 1;  // quote mode has no Friday event
  EXPECT_FALSE(TimeControllerLocal::IsActiveEventWeekend());

  for (int day = 1; day <= 31; ++day) {
    clock.SetLocal(DateTime(2026, 1, day, 12, 0, 0));
    Run(1);
    // Ranking is off on the 9th, the 19th and from the 29th on; the 28th is still an active day.
    // Quote mode stays on during this loop.
    const bool expected = day != 9 && day != 19 && day < 29;
    EXPECT_EQ(TimeControllerLocal::IsActiveRankingWeekly(), expected) << "day " << day;
  }
}

// The first start finds no stored version, so it drops both ranking keys and writes 6.5; the
// second finds that version and must leave ranking data alone.
TEST_F(TimeServicesTest, NewAppVersionMigratesOnceAndKeepsOtherData) {
  prefs.SetString("Key_Data_My_User_Ranking_V2", "old");
  prefs.SetString("Key_List_Data_User_Ranking_V3", "old");
  prefs.SetInt("Key_Count_Free_Reward", 1);
  engine::Log::Capture log;
  StartScene();
  EXPECT_TRUE(log.Contains("NEW VERSION APP --> UPDATE DATA"));
  EXPECT_EQ(prefs.GetString("Key_App_Version"), "6.5");
  EXPECT_FALSE(prefs.HasKey("Key_Data_My_User_Ranking_V2"));
  EXPECT_FALSE(prefs.HasKey("Key_List_Data_User_Ranking_V3"));
  EXPECT_EQ(GameData::CountFreeRewardAds(), 1);

  engine::SceneManager::Reset();
  prefs.SetString("Key_Data_My_User_Ranking_V2", "new");
  // Without this the migration line of the first start would still be found by the check below.
  log.Clear();
  StartScene();
  EXPECT_FALSE(log.Contains("NEW VERSION APP"));
  EXPECT_TRUE(prefs.HasKey("Key_Data_My_User_Ranking_V2"));
}

// No scene is needed, as the answer comes from static calls. Raising the used count from none to
// two reaches the limit and turns the offer off again.
TEST_F(TimeServicesTest, FreeRewardAdsNeedModeBALowLevelAndFewerThanTwoUsed) {
  EXPECT_FALSE(GameData::IsHaveFreeRewardAds());  // mode A in the table
  MyRemoteConfigGame::FreeRewardAds2Time.indexMode = 1;
  EXPECT_TRUE(GameData::IsHaveFreeRewardAds());
  GameData::SetCountFreeRewardAds(2);
  EXPECT_FALSE(GameData::IsHaveFreeRewardAds());
}

TEST_F(TimeServicesTest, CollectionsPickMissingItemsFirstAndSurviveADamagedStore) {
  // The pool size is static, so it is set before start-up and put back by hand on the last line.
  // An ASSERT in between would return early and skip that.
  LoadResourcesData::CountListDataReward = 3;
  StartScene();
  GameData* data = GameData::Instance();
  // Three picks from a pool of three: each must be an item not yet owned, which leaves the
  // collection complete.
  for (int i = 0; i < 3; ++i) {
    const int pick = data->GetNewindexAnimal();
    EXPECT_FALSE(data->DataAnimals().Contains(pick));
    data->SaveDataProfileAnimals(pick);
  }
  // The 18 characters are just the opening of the JSON, so the test does not depend on the random
  // order of the picks.
  EXPECT_EQ(prefs.GetString("Key_List_Data_Animal").substr(0, 18), "{\"listIndexDatas\":");
  const int again = data->GetNewindexAnimal();
  data->SaveDataProfileAnimals(again);  // all owned: a repeat is counted
  // Four saves but three entries: the repeat raises a quantity instead of adding an item.
  EXPECT_EQ(data->DataAnimals().listQuantityDatas.size(), 3u);

  // Ends the scene that `data` belongs to; the pointer must not be used after this, hence the new
  // Instance() call below.
  engine::SceneManager::Reset();
  // JSON cut off in the middle of the list. Start-up must begin with an empty collection and keep
  // this text under the key with "_damaged" added.
  prefs.SetString("Key_List_Data_Diamonds", "{\"listIndexDatas\":[1,");
  engine::Log::Capture log;
  StartScene();
  EXPECT_TRUE(GameData::Instance()->DataDiamond().listIndexDatas.empty());
  EXPECT_TRUE(log.Contains("Collection Key_List_Data_Diamonds is damaged"));
  EXPECT_EQ(prefs.GetString("Key_List_Data_Diamonds_damaged"), "{\"listIndexDatas\":[1,");
  LoadResourcesData::CountListDataReward = 0;
}

}  // namespace
}  // namespace Quillo
