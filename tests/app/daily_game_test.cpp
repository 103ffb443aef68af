// The daily game as a player meets it, driven through the headless app: the button's level gate,
// the countdown variant (time per word, the cap, the lose popup without a video, giving up), the
// win popup (closing it pays nothing, OK pays the hints once a day), the items variant (items,
// resuming a half-done game, trophies), the day rules and a broken record.
#include <algorithm>

#include "HeadlessGameTest.h"
#include "app/Autoplay.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/events/DailyEventButton.h"
#include "game/framework/ScreenManager.h"
#include "game/ui/MainScreen.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/LevelSaveData.h"

namespace {

using Quillo::DailyEventButton;
using Quillo::GameController;

class DailyGameTest : public app_test::HeadlessGameTest {
 protected:
  /// A player with `levels` completed levels on the home page, playing variant A or B.
  void Home(int levels, char variant, bool introSeen = true) {
    gameOptions.dailyVariant = variant == 'A' ? 0 : 1;
    Launch();
    // The first level as a player finishes it, then the rest of the progress at once.
    Send({{"cmd", "complete_level"}});
    ASSERT_TRUE(WaitForHome());
    if (introSeen) engine::Prefs::Current().SetInt(DailyEventButton::kKeyShowIntro, 1);
    GameController::Instance()->LastCompletedLevelNumber = levels;
    Quillo::MainScreen::instance->Refresh();
    Send({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_EQ(Screen(), "home");
  }
  json Daily() { return State()["daily"]; }
  json Tap(const std::string& name) { return Send({{"cmd", "tap_node"}, {"name", name}}); }
  void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
  std::vector<std::string> Popups() { return State()["popups"].get<std::vector<std::string>>(); }
  bool Shows(const std::string& name) { return !FindNode(Tree(), name).is_null(); }
  /// The button, then the start popup's play button.
  void StartFromButton() {
    ASSERT_TRUE(Tap("DailyGameButton")["ok"]);
    Advance(0.5);
    ASSERT_EQ(Popups(), std::vector<std::string>{"DailyEventGamePopup"});
    ASSERT_TRUE(Tap("ButtonOK")["ok"]);
    Advance(1);
    ASSERT_TRUE(Daily()["playing"]);
  }
  std::vector<std::string> Words() { return State()["level"]["words"].get<std::vector<std::string>>(); }
  json Swipe(const std::string& word) { return Send({{"cmd", "swipe"}, {"word", word}}); }
  /// Swipes every board word not found yet (again when the wheel was still moving), then lets
  /// the last word land.
  void SwipeAll() {
    for (int round = 0; round < 3; ++round) {
      const json level = State()["level"];
      if (level.is_null()) break;
      for (const auto& w : level["words"])
        if (std::find(level["found_words"].begin(), level["found_words"].end(), w) == level["found_words"].end())
          Swipe(w.get<std::string>());
      Advance(0.3);
    }
  }
  void TearDown() override {
    GameController::IsDailyGame = false;  // the flag is the process's; a test may end mid-game
    HeadlessGameTest::TearDown();
  }
};

TEST_F(DailyGameTest, TheButtonShowsAfterNineLevelsAndPlaysAfterThirty) {
  struct Case {
    int levels;
    bool shown, playable;
  };
  for (const Case& c : {Case{9, false, false}, Case{10, true, false}, Case{30, true, false}, Case{31, true, true}}) {
    SCOPED_TRACE(c.levels);
    Home(c.levels, 'A');
    EXPECT_EQ(Shows("DailyGameButton"), c.shown);
    EXPECT_EQ(Daily()["available"], c.playable);
    if (!c.shown) continue;
    Tap("DailyGameButton");
    Advance(0.5);
    ASSERT_EQ(Popups(), std::vector<std::string>{"DailyEventGamePopup"});
    Tap("ButtonOK");  // greyed out below the gate: nothing starts
    Advance(1);
    EXPECT_EQ(Daily()["playing"], c.playable);
  }
}

TEST_F(DailyGameTest, TheIntroShowsOnceWhenTheGameOpensAndLeadsToIt) {
  Home(31, 'B', false);
  Advance(1);
  ASSERT_EQ(Popups(), std::vector<std::string>{"IntroDailyGamePopup"});
  Tap("ButtonOK");
  Advance(0.5);
  EXPECT_EQ(Popups(), std::vector<std::string>{"DailyEventGamePopup"});
  EXPECT_EQ(engine::Prefs::Current().GetInt(DailyEventButton::kKeyShowIntro), 1);
}

TEST_F(DailyGameTest, CountdownGivesTimePerWordUpToItsCapAndRunsOutIntoTheLosePopup) {
  Home(31, 'A');
  StartFromButton();
  EXPECT_EQ(Daily()["countdown"], 29);  // 30 at the start; a second has ticked since
  EXPECT_TRUE(Daily()["countdown_running"]);
  const std::vector<std::string> words = Words();
  Advance(6);
  const int before = Daily()["countdown"];
  Swipe(words[0]);
  EXPECT_EQ(Daily()["countdown"], 30);  // +15, capped at 30
  Advance(10);
  const int later = Daily()["countdown"];
  Swipe(words[0]);   // already found
  Swipe("QXZ");      // not a word
  const int left = Daily()["countdown"];
  EXPECT_GE(left, later - 1);  // at most the tick the swipes took
  EXPECT_LE(left, later);
  EXPECT_LT(before, 30);

  Advance(left - 1);
  EXPECT_EQ(Daily()["countdown"], 1);
  EXPECT_TRUE(Popups().empty());
  Advance(1);
  EXPECT_EQ(Popups(), std::vector<std::string>{"DailyEventGameLosePopup"});
  EXPECT_FALSE(Daily()["countdown_running"]);

  Advance(0.5);             // the popup has zoomed in
  Tap("ButtonWatchVideo");  // no video to fill: the ads say so, the lose popup stays
  Advance(0.5);
  EXPECT_EQ(Popups(), (std::vector<std::string>{"DailyEventGameLosePopup", "LoadAdsError"}));
  Tap("ButtonOK");
  Advance(0.5);
  EXPECT_EQ(Popups(), std::vector<std::string>{"DailyEventGameLosePopup"});
  EXPECT_EQ(Daily()["countdown"], 0);

  // A video watched to its end refills the whole countdown and play goes on.
  Send({{"cmd", "ads"}, {"fill", "fill"}});
  Advance(5);  // the next video loads
  Tap("ButtonWatchVideo");
  Advance(16);
  Send({{"cmd", "ads"}, {"close", true}});
  Advance(0.5);
  EXPECT_TRUE(Popups().empty());
  EXPECT_TRUE(Daily()["countdown_running"]);
  EXPECT_GE(Daily()["countdown"], 29);
  Advance(31);
  ASSERT_EQ(Popups(), std::vector<std::string>{"DailyEventGameLosePopup"});
  Advance(0.5);

  Tap("ButtonGiveUp");
  Advance(1);
  EXPECT_EQ(Screen(), "home");
  const json d = Daily();
  EXPECT_TRUE(d["lost_today"]);
  EXPECT_EQ(d["losses"], 1);
  EXPECT_TRUE(d["available"]);  // a loss does not close the day
  StartFromButton();
  EXPECT_EQ(Daily()["countdown"], 29);
  EXPECT_TRUE(State()["level"]["found_words"].empty());  // the countdown variant starts afresh
}

TEST_F(DailyGameTest, LeavingTheCountdownAsksFirstStayingRunsOnAndLeavingCountsALoss) {
  Home(31, 'A');
  StartFromButton();
  Tap("BackButton");
  Advance(0.5);
  EXPECT_EQ(Popups(), std::vector<std::string>{"TwoOptionPopup"});
  const int paused = Daily()["countdown"];
  Advance(3);
  EXPECT_EQ(Daily()["countdown"], paused);  // the clock waits for the answer
  Tap("ButtonCancel");                      // "Bleiben": the clock runs on
  Advance(2.5);
  EXPECT_TRUE(State()["daily_game"]);
  EXPECT_LT(Daily()["countdown"], paused);
  Tap("BackButton");
  Advance(0.5);
  ASSERT_EQ(Popups(), std::vector<std::string>{"TwoOptionPopup"});
  Tap("ButtonOK");  // "Verlassen"
  Advance(1);
  EXPECT_EQ(Screen(), "home");
  EXPECT_FALSE(State()["daily_game"]);
  EXPECT_EQ(Daily()["losses"], 1);
}

TEST_F(DailyGameTest, TheWinPaysOnlyThroughOkAndClosesTheDay) {
  Home(31, 'A');
  const int hints = GameController::CountingKeyHint1(), targets = GameController::CountingKeyHintTarget();
  const int coins = State()["coins"];
  StartFromButton();
  SwipeAll();
  ASSERT_EQ(Popups(), std::vector<std::string>{"DailyEventGameWinPopup"});
  Tap("ButtonClose");
  Advance(1);
  EXPECT_EQ(Screen(), "home");
  EXPECT_FALSE(Daily()["won_today"]);
  EXPECT_EQ(GameController::CountingKeyHint1(), hints);

  StartFromButton();
  SwipeAll();
  ASSERT_EQ(Popups(), std::vector<std::string>{"DailyEventGameWinPopup"});
  Tap("ButtonOK");
  Advance(1);
  EXPECT_EQ(Screen(), "home");
  const json d = Daily();
  EXPECT_TRUE(d["won_today"]);
  EXPECT_FALSE(d["available"]);
  EXPECT_EQ(GameController::CountingKeyHint1(), hints + 1);
  EXPECT_EQ(GameController::CountingKeyHintTarget(), targets + 1);
  EXPECT_EQ(State()["coins"], coins);       // no coins in the daily game
  EXPECT_EQ(State()["last_completed_level"], 31);
  EXPECT_TRUE(Shows("TickDone"));
  EXPECT_FALSE(Send({{"cmd", "start_daily"}})["ok"]);
  Tap("DailyGameButton");
  Advance(0.5);
  EXPECT_EQ(Popups(), std::vector<std::string>{"DailyPopupWhenCompleted"});
}

TEST_F(DailyGameTest, ItemsAreCollectedKeptOnLeavingAndPayTrophies) {
  Home(31, 'B');
  StartFromButton();
  EXPECT_FALSE(Shows("DailyTopBar") && Shows("SliderTime"));  // today's date instead of a clock
  EXPECT_TRUE(Shows("DateDaily"));
  ASSERT_FALSE(Daily()["item_cell"].is_null());
  // The board word over the item cell brings the item; a new cell is marked after 0.6 s.
  GameController* gc = GameController::Instance();
  std::string itemWord;
  for (const auto& w : gc->CurrentActiveLevel.levelData->Words())
    if (gc->wordBoardGrid->GetWordContainKeyQuest(w)) itemWord = w.Word;
  ASSERT_FALSE(itemWord.empty());
  const json firstCell = Daily()["item_cell"];
  Swipe(itemWord);
  Advance(1);
  EXPECT_EQ(Daily()["items"], 1);
  EXPECT_NE(Daily()["item_cell"], firstCell);
  const std::string storedItem = Quillo::LevelSaveData::keySaveDailyWordHidden();  // word_letter

  // Leaving asks nothing; coming back the same day restores the words and the marked cell.
  Tap("BackButton");
  Advance(1);
  EXPECT_EQ(Screen(), "home");
  StartFromButton();
  EXPECT_EQ(State()["level"]["found_words"], json::array({itemWord}));
  EXPECT_FALSE(Daily()["item_cell"].is_null());
  EXPECT_EQ(Quillo::LevelSaveData::keySaveDailyWordHidden(), storedItem);
  EXPECT_EQ(Daily()["items"], 1);

  // 19 items or more at the win: two trophies (pictures 0 and 2), 16 items spent.
  DailyEventButton::SetCountItem(19);
  SwipeAll();
  ASSERT_EQ(Popups(), std::vector<std::string>{"DailyEventGameWinPopup"});
  const int atWin = Daily()["items"];  // 19 and what the last words brought
  Tap("ButtonOK");  // greyed out while the trophies unlock
  Advance(0.5);
  EXPECT_EQ(Popups(), std::vector<std::string>{"DailyEventGameWinPopup"});
  Advance(6);
  Tap("ButtonOK");
  Advance(1);
  const json d = Daily();
  EXPECT_EQ(d["trophies"], json::array({0, 2}));
  EXPECT_EQ(d["items"], atWin - 16);
  EXPECT_EQ(d["next_trophy"], 3);
  EXPECT_EQ(d["wins_b"], 1);
  EXPECT_TRUE(d["won_today"]);
}

TEST_F(DailyGameTest, ADayOpensAtMidnightOrAfterADayAwayAndNeverTwice) {
  startLocalTime = "2026-03-02T10:00:00";
  Home(31, 'B');
  auto win = [&] {
    ASSERT_TRUE(Send({{"cmd", "start_daily"}})["ok"]);
    Advance(1);
    Send({{"cmd", "complete_level"}});
    Advance(1.2);
    Tap("ButtonOK");
    Advance(1);
    ASSERT_TRUE(Daily()["won_today"]);
  };
  auto clock = [&](const std::string& local) { Send({{"cmd", "clock"}, {"local", local}}); };
  win();
  clock("2026-03-01T23:59:55");  // set back a day and run past midnight: no second game
  Advance(10);
  EXPECT_TRUE(Daily()["won_today"]);
  EXPECT_EQ(Daily()["level_index"], 0);
  clock("2026-03-02T23:59:55");  // the real midnight
  Advance(10);
  EXPECT_FALSE(Daily()["won_today"]);
  EXPECT_EQ(Daily()["level_index"], 1);
  win();

  // Closed at 08:00 and started on the next calendar day before 24 h: still the same day.
  clock("2026-03-03T08:00:00");
  Advance(1);
  Send({{"cmd", "pause"}});  // the app goes to the background and is closed there
  app.reset();
  startLocalTime = "2026-03-04T07:00:00";
  Launch();
  Advance(1);
  EXPECT_TRUE(Daily()["won_today"]);
  EXPECT_EQ(Daily()["level_index"], 1);
  // Started 24 h or more later: a new day; one skipped day still moves one level on.
  app.reset();
  startLocalTime = "2026-03-05T09:00:00";
  Launch();
  Advance(1);
  EXPECT_FALSE(Daily()["won_today"]);
  EXPECT_EQ(Daily()["level_index"], 2);
}

TEST_F(DailyGameTest, ANewPlayersFirstWeekInEachVariant) {
  for (char variant : {'A', 'B'}) {
    SCOPED_TRACE(variant);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    gameOptions.dailyVariant = variant == 'A' ? 0 : 1;
    Launch();
    std::ostringstream out;
    const lettrova::DailyAutoplayResult r = lettrova::AutoplayDaily(*app, 7, &out);
    ASSERT_TRUE(r.Ok()) << r.error << "\n" << out.str();
    EXPECT_EQ(r.daysPlayed, 7);
    EXPECT_EQ(r.levelsPlayed, 31);  // the daily game opens after level 31
    const json d = Daily();
    EXPECT_EQ(d["level_index"], 7);
    EXPECT_EQ(d[variant == 'A' ? "wins_a" : "wins_b"], 7);
    EXPECT_FALSE(d["won_today"]);  // day 8 has begun
    EXPECT_EQ(d["losses"], 0);
    EXPECT_EQ(GameController::CountingKeyHint1() >= 7, true);
    app.reset();
  }
}

TEST_F(DailyGameTest, ABrokenRecordIsLoggedAndTheDefaultsApply) {
  Home(31, 'A');
  engine::Log::Capture log;
  engine::Prefs::Current().SetString(DailyEventButton::kKeySaveData, "{\"LastNumberLevel\":");
  const json d = Daily();
  EXPECT_TRUE(log.Contains("Parse Json False Key_Save_Data_DailyEvent"));
  EXPECT_EQ(d["level_index"], 0);
  EXPECT_TRUE(d["available"]);
  // A record with a field of the wrong kind keeps the rest, and never a negative item count.
  engine::Prefs::Current().SetString(DailyEventButton::kKeySaveData,
                                     R"({"LastNumberLevel":"3","CountItem":-4,"IsComplete":true,"ListTrophyUnlock":[0,"x",2]})");
  const json e = Daily();
  EXPECT_EQ(e["level_index"], 0);
  EXPECT_EQ(e["items"], 0);
  EXPECT_TRUE(e["won_today"]);
  EXPECT_EQ(e["trophies"], json::array({0, 2}));
  EXPECT_TRUE(Send({{"cmd", "start_daily"}})["error"].get<std::string>().find("already won") != std::string::npos);
}

}  // namespace
