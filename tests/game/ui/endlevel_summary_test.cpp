// The level summary: the points panel counts up to the player's total, the house panel shows the
// category step, the summary closes itself with "play_next" on time, and a tap skips it.
#include <nlohmann/json.hpp>

#include "endlevel_fixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/ui/endlevel/EndGamePopup.h"

namespace endlevel_test {
namespace {

using Quillo::EndGamePopup;
using Quillo::GameController;
using Vesk::Value;

// A pack with one ten-level category; the first level has the words given (true = awards coins).
struct TenLevelPack {
  // First hands out pointers into this pack, so the TenLevelPack must stay alive and in place
  // while the popup uses the level.
  Quillo::HouseBuilding pack;
  // Only the first level gets real content; the other nine exist so that the category has a length
  // to measure progress against.
  explicit TenLevelPack(const std::vector<std::pair<std::string, bool>>& words) {
    pack.name = "Gartenhäuschen";
    pack.packName = "house_001";
    Quillo::CategoryInfo category;
    category.displayName = "Küchenzeile";
    category.IndexCategory = 2;
    for (int i = 1; i <= 10; ++i) {
      Quillo::LevelData level;
      // The two numbers differ on purpose: the first level is 21 in the game but 1 in its
      // category, so mixing them up would give a wrong category step.
      level.GameLevelNumber = 20 + i;
      level.CategoryLevelNumber = i;
      category.LevelDatas.push_back(level);
    }
    nlohmann::json ws = nlohmann::json::array();
    int row = 0;
    // Each word takes its own row from column 0, so words do not cross. The grid has five columns,
    // which a five-letter word just fills.
    for (const auto& [word, coins] : words)
      ws.push_back({{"word", word}, {"awardCoins", coins}, {"vertical", false}, {"rowIndex", row++},
                    {"colIndex", 0}, {"coinIndices", nlohmann::json::array()}});
    // ParseLevelText reads text, so the JSON is written out first. This must come before the
    // category is moved into the pack, which leaves the local one empty.
    category.LevelDatas[0].ParseLevelText(
        nlohmann::json{{"id", "t1"}, {"type", 0}, {"letters", "HAUSÄ"}, {"words", ws}, {"rowCount", 5},
                       {"colCount", 5}}
            .dump());
    pack.categoryInfos.push_back(std::move(category));
  }
  Quillo::ActiveLevel First() {
    return {&pack, &pack.categoryInfos[0], &pack.categoryInfos[0].LevelDatas[0], nullptr};
  }
  // The level-complete data: the level, then the other 16 values (zeros on a replay).
  Vesk::ValueList Data(bool replay) {
    // Two values here, thirteen from the loop and two floats make 17 in all. The popup reads them
    // by position, so the order matters.
    Vesk::ValueList data{Value::Of(First()), Value(replay)};
    // Index 10 stays 0 even on a first play; the other counters get 5.
    for (int i = 2; i < 15; ++i) data.emplace_back(replay || i == 10 ? 0 : 5);
    data.emplace_back(1.3f);
    data.emplace_back(0.2f);
    return data;
  }
};

// Opens the summary with made-up level data and follows its timers. The first panel is up after
// 0.35 s, the next one follows at 2.45 s without a bonus or 2.95 s with one, and each later step,
// the close included, comes 1.5 s after the one before.
class SummaryTest : public EndLevelTest {
 protected:
  void SetUp() override {
    EndLevelTest::SetUp();
    LoadPopups();
    popup = PopupOf<EndGamePopup>("EndGamePopup");
    ASSERT_NE(popup, nullptr);
  }
  void Open(const Vesk::ValueList& data) { manager->Show("EndGamePopup", data, closed.Callback()); }
  std::string PointText() const { return popup->textPoint->GetText(); }

  EndGamePopup* popup = nullptr;
  Closed closed;
};

TEST_F(SummaryTest, PointsCountUpWithTheBonusThenTheHouseStepAndItClosesWithPlayNext) {
  // ÄRGER (5 letters) and HAUS (4) award coins: a bonus of 9.
  TenLevelPack pack({{"ÄRGER", true}, {"HAUS", true}, {"AUS", false}});
  // The stored total already includes this level's points and the bonus, so the panel works
  // backwards from it to find its starting figure.
  prefs.SetInt("KEY_COUNT_POINT_All_WORD", 1250);
  GameController::TempCountPointWordMainGame = 31;
  Open(pack.Data(false));
  EXPECT_EQ(popup->categoryNumberComplete, 1);
  EXPECT_EQ(popup->totalLevelsInCategory, 10);
  // The bar has a raised floor: 0.095 + 0.905 * 1/10 = 0.1855.
  EXPECT_NEAR(popup->categoryProgressToValue, 0.1855f, 1e-5f);
  EXPECT_FALSE(popup->groupPoint->ActiveSelf());

  Run(0.4f);
  ASSERT_TRUE(popup->groupPoint->ActiveSelf());
  EXPECT_EQ(popup->currentObj.Get(), popup->groupPoint.Get());
  EXPECT_EQ(PointText(), "1.210");  // 1250 - 31 - 9, grouped
  EXPECT_EQ(popup->textTempPoint->GetText(), "+31");
  EXPECT_FALSE(popup->textTempPointBonus->Owner()->ActiveSelf());
  // The count runs in two stages: 1210 + 31 = 1241 first, then the 9 of the bonus on top to reach
  // 1250.
  Run(1.3f);
  EXPECT_EQ(PointText(), "1.241");  // the level's points counted in
  Run(1.f);
  EXPECT_TRUE(popup->textTempPointBonus->Owner()->ActiveSelf());
  EXPECT_EQ(popup->textTempPointBonus->GetText(), "Bonus: +9");
  EXPECT_EQ(PointText(), "1.250");

  // No event is running: the house panel follows the points after D + 1.1 s.
  Run(0.55f);  // 0.35 + 2.6 = 2.95 s since opening
  EXPECT_TRUE(popup->groupPoint->ActiveSelf());
  Run(0.1f);
  ASSERT_TRUE(popup->houseGroup->ActiveSelf());
  // The text gives the plain share, 1 of 10, while the bar below it fills to the raised value of
  // 0.1855.
  EXPECT_EQ(popup->textPercentHouse->GetText(), "10%");
  EXPECT_EQ(popup->textTitlehouse->GetText(), "Gartenhäuschen");
  Run(1.f);
  EXPECT_NEAR(popup->slideHouse->GetValue(), 0.1855f, 1e-4f);
  EXPECT_FALSE(popup->groupPoint->ActiveSelf());  // shrunk away
  // Now 4.35 s since opening. The close is due at 2.95 + 1.5 = 4.45 s, so it must not have come
  // yet but must within the next half second.
  EXPECT_EQ(closed.calls, 0);
  Run(0.5f);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_FALSE(closed.cancelled);
  EXPECT_EQ(closed.data, Vesk::ValueList{Value("play_next")});
}

// No word awards coins and a replay earns no points, so the count starts and ends on the stored
// 80. Without a bonus stage to show, the house comes half a second earlier.
TEST_F(SummaryTest, ReplayWithoutBonusShowsZeroLevelPointsAndMovesOnSooner) {
  TenLevelPack pack({{"HAUS", false}, {"AUS", false}});
  prefs.SetInt("KEY_COUNT_POINT_All_WORD", 80);
  Open(pack.Data(true));
  Run(0.4f);
  EXPECT_EQ(popup->textTempPoint->GetText(), "+0");
  EXPECT_EQ(PointText(), "80");
  Run(1.5f);
  EXPECT_EQ(PointText(), "80");
  EXPECT_FALSE(popup->textTempPointBonus->Owner()->ActiveSelf());
  Run(0.5f);
  EXPECT_FALSE(popup->houseGroup->ActiveSelf());
  Run(0.1f);  // 0.35 + 2.1 s: the house panel is due (2.6 s with a bonus)
  EXPECT_TRUE(popup->houseGroup->ActiveSelf());
  // Ends at 4.0 s, just after the close due at 2.45 + 1.5 = 3.95 s.
  Run(1.5f);
  EXPECT_EQ(closed.calls, 1);
}

TEST_F(SummaryTest, ATapSkipsTheSummaryAndItsOwnEndDoesNotCloseAgain) {
  TenLevelPack pack({{"HAUS", false}});
  Open(pack.Data(false));
  // At 1 s the points are still counting and the later steps are still pending, which is what the
  // skip has to cancel.
  Run(1.f);
  Tap(popup->btnTapToSkip->Owner());
  Frame();
  EXPECT_EQ(closed.calls, 1);
  EXPECT_EQ(closed.data, Vesk::ValueList{Value("play_next")});
  // Runs well past 3.95 s, when the untouched summary would have closed, so a timer left running
  // would show as a second close or as the house panel.
  Run(5.f);
  EXPECT_EQ(closed.calls, 1);
  EXPECT_FALSE(popup->Owner()->ActiveSelf());
  EXPECT_FALSE(popup->houseGroup->ActiveSelf());
}

// In this mode the weekend panel takes the house's place and its time slot: it is up by 2.5 s, and
// the close still comes at 3.95 s, between the checks at 3.5 and 4.0 s.
TEST_F(SummaryTest, QuoteModeShowsTheWeekendPanelAndNeverTheHouse) {
  Quillo::MyRemoteConfigGame::TestChangeGameToModeQuote.indexMode = 1;
  TenLevelPack pack({{"HAUS", false}});
  Open(pack.Data(false));
  Run(2.5f);
  EXPECT_TRUE(popup->eventWeekend->ActiveSelf());
  EXPECT_FALSE(popup->textTitleWeekend->GetText().empty());
  Run(1.f);
  EXPECT_EQ(closed.calls, 0);
  Run(0.5f);  // 0.35 + 2.1 + 1.5 s
  EXPECT_EQ(closed.calls, 1);
  EXPECT_FALSE(popup->houseGroup->ActiveSelf());
}

// Mode 0 shows the picture and mode 1 the step text, and exactly one of the two may be visible.
TEST_F(SummaryTest, HouseStepTextOrPictureByThumbnailMode) {
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Quillo::MyRemoteConfigGame::NotUseThumbnailHouse.indexMode = mode;
    closed = {};
    // The pack lives for one pass only, so each pass runs the summary to its close before the next
    // one builds a new pack.
    TenLevelPack pack({{"HAUS", false}});
    Open(pack.Data(false));
    Run(2.6f);
    ASSERT_TRUE(popup->houseGroup->ActiveSelf());
    EXPECT_EQ(popup->textStep->Owner()->ActiveSelf(), mode == 1);
    EXPECT_EQ(popup->iconHouse->Owner()->ActiveSelf(), mode == 0);
    Run(2.f);
    EXPECT_EQ(closed.calls, 1);
    Run(0.5f);
  }
}

TEST_F(SummaryTest, TheEventThisLevelCompletedGetsItsPanelBeforeTheHouse) {
  using Quillo::TypeEvent;
  struct Case {
    TypeEvent type;
    // A pointer to member, so that each row of the table can name a panel without needing a popup
    // object.
    engine::UiRef<engine::Object> EndGamePopup::*panel;
  };
  for (const Case& c : {Case{TypeEvent::Monday, &EndGamePopup::eventMonday},
                        Case{TypeEvent::Midweek, &EndGamePopup::eventMidWeek},
                        Case{TypeEvent::Thursday, &EndGamePopup::eventThursday},
                        Case{TypeEvent::Weekend, &EndGamePopup::eventWeekend},
                        Case{TypeEvent::Tuesday, &EndGamePopup::eventTuesday}}) {
    SCOPED_TRACE(int(c.type));
    Quillo::GameData::SetTypeEventComplete = c.type;
    closed = {};
    TenLevelPack pack({{"HAUS", false}});
    Open(pack.Data(false));
    // The event adds a whole step: its panel comes at 2.45 s, the house at 3.95 s and the close at
    // 5.45 s. The checks sit just after each, at 2.5, 4.0 and 5.6 s.
    Run(2.5f);
    // The brackets are needed because ->* binds more loosely than ->.
    EXPECT_TRUE((popup->*c.panel)->ActiveSelf());
    EXPECT_FALSE(popup->houseGroup->ActiveSelf());
    Run(1.5f);
    EXPECT_TRUE(popup->houseGroup->ActiveSelf());
    Run(1.6f);
    EXPECT_EQ(closed.calls, 1);
    Run(0.5f);
  }
}

// The expected values fit 0.095 + 0.905 * done / total, which runs from the floor at 0 to a full
// bar at 10 of 10. A total of 0 yields the floor instead of a division by zero.
TEST(SummaryMath, CategoryProgressNeverShowsLessThanItsFloor) {
  EXPECT_NEAR(EndGamePopup::CategoryProgress(1, 10), 0.1855f, 1e-6f);
  EXPECT_NEAR(EndGamePopup::CategoryProgress(0, 10), 0.095f, 1e-6f);
  EXPECT_NEAR(EndGamePopup::CategoryProgress(10, 10), 1.f, 1e-6f);
  EXPECT_NEAR(EndGamePopup::CategoryProgress(3, 0), 0.095f, 1e-6f);  // an empty category
}

}  // namespace
}  // namespace endlevel_test
