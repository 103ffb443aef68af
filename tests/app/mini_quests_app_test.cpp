// The mini quests played through the real game scene and its driver: the start after the set
// number of levels, the points of each kind, the star cell on the board, the won quest's chest and
// rankings, the six-level pause, and the time running out.
#include <array>
#include <string>
#include <vector>

#include "app/HeadlessGameTest.h"
#include "engine/storage/Prefs.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/MiniQuest1Popup.h"
#include "game/events/MiniQuestButton.h"
#include "game/events/quests/QuestData.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/ui/MainScreen.h"

namespace {

using G = Quillo::MyRemoteConfigGame;
using Quillo::MiniQuestButton;

// Level 100 ("RNEIH"): board words EIN, HIN, REIN, IHREN; HIER, RHEIN and IHR are bonus words.
constexpr int kLevel = 100;

class MiniQuestsApp : public app_test::HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    saved = {G::TestEventReachLevelToStart.indexMode, G::TestRemoveFailPopup.indexMode,
             G::NextLevelAfterClosePopupEndGame.indexMode};
    MiniQuestButton::IsReady = false;
    Launch();
    Do({{"cmd", "advance"}, {"seconds", 3}});
    gc = Quillo::GameController::Instance();
    ASSERT_NE(gc, nullptr);
  }
  void TearDown() override {
    G::TestEventReachLevelToStart.indexMode = saved[0];
    G::TestRemoveFailPopup.indexMode = saved[1];
    G::NextLevelAfterClosePopupEndGame.indexMode = saved[2];
    HeadlessGameTest::TearDown();
  }
  json Do(const json& cmd) {
    json a = Send(cmd);
    EXPECT_TRUE(a["ok"]) << cmd << " -> " << a;
    return a;
  }
  json Quest() { return State()["quest"]; }
  /// A new player's game on an empty data folder.
  void Fresh() {
    app.reset();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Launch();
    Do({{"cmd", "advance"}, {"seconds", 3}});
    gc = Quillo::GameController::Instance();
  }
  /// A running quest of `kind` as a stored one looks, its level-start popup already seen.
  void StoreQuest(int kind, int seconds = 3000, int length = 4, const std::string& vowel = "E") {
    engine::Prefs& p = engine::Prefs::Current();
    // A player who has seen the game's introductions, so none covers the board.
    for (const char* shown : {"Key_Is_Show_IntroDailyGamenPopup", "Key_Is_Show_Intro_Bonus_Word", "Key_Is_Show_IntroDictionaryWordPopup",
                              "Key_Is_Show_IntroCharacterPopup", "Key_Is_Show_RewardButtonInGame", "SHOW_HINT_FREE",
                              "SHOW_HINT_TARGET_FREE"})
      p.SetInt(shown, 1);
    p.SetInt("Key_quest_active", 1);
    p.SetInt("Key_quest_type", kind);
    p.SetInt("Key_quest_count_Level_complete", 0);
    p.SetInt("Key_Current_Time_Quest1", seconds);
    p.SetInt("key_is_played_quest", 1);
    Quillo::QuestData data = Quillo::QuestData::Load();
    data.Entry(2).lengthNeedFindQuest3 = length;
    data.Entry(1).letterQuest2 = vowel;
    data.Save();
    Quillo::MiniQuest1Popup::SetIsShowPopup(true);
    MiniQuestButton::IsReady = true;  // as the home page's refresh makes it
  }
  void Play(int level) {
    gc->LastCompletedLevelNumber = std::max(gc->LastCompletedLevelNumber, level - 1);
    ASSERT_TRUE(Do({{"cmd", "start_level"}, {"number", level}})["started"]);
    Do({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_TRUE(Do({{"cmd", "wait_dictionary"}})["loaded"]);
  }
  /// Completes the level being played and taps through its dialogs back to the home page.
  void CompleteToHome() {
    Do({{"cmd", "complete_level"}});
    ASSERT_TRUE(WaitForHome());
  }
  bool PopupOpen(const std::string& id) {
    const json s = State();
    for (const auto& p : s["popups"])
      if (p == id) return true;
    return false;
  }
  json Node(const std::string& name) { return FindNode(Tree(), name); }
  /// Taps the element `name` of dialog `popup` at its centre.
  void TapIn(const std::string& popup, const std::string& name) {
    const json n = FindNode(Node(popup), name);
    ASSERT_FALSE(n.is_null()) << popup << "/" << name;
    const auto& r = n["rect"];
    Do({{"cmd", "tap"}, {"x", r[0].get<double>() + r[2].get<double>() / 2}, {"y", r[1].get<double>() + r[3].get<double>() / 2}});
  }
  /// Taps the OK button of the dialog on top and lets it close.
  void TapOk() {
    Do({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
  }
  /// Every text below `node`, one after the other.
  static std::string Texts(const json& node) {
    std::string all = node.value("text", std::string());
    for (const auto& c : node.value("children", json::array())) all += " " + Texts(c);
    return all;
  }
  bool Visible(const std::string& name) {
    const json n = Node(name);
    return !n.is_null() && n.value("visible", false);
  }

  Quillo::GameController* gc = nullptr;
  std::array<int, 3> saved{};
};

TEST_F(MiniQuestsApp, TheFirstQuestStartsAfterTheSetLevelsAsAFourLetterWordQuest) {
  for (const auto& [mode, start] : {std::pair{0, 16}, std::pair{1, 23}}) {
    SCOPED_TRACE(start);
    Fresh();
    G::TestEventReachLevelToStart.indexMode = mode;
    Play(start - 1);
    CompleteToHome();
    EXPECT_FALSE(Quest()["active"]);
    EXPECT_EQ(Quest()["levels_until_next"], 1);
    EXPECT_FALSE(Visible("MiniQuestButton"));
    Play(start);
    CompleteToHome();
    const json q = Quest();
    EXPECT_TRUE(q["active"]);
    EXPECT_EQ(q["kind"], 2);
    EXPECT_EQ(q["length"], 4);
    EXPECT_EQ(q["target"], 12);
    EXPECT_EQ(q["progress"], 0);
    EXPECT_NEAR(q["seconds_left"].get<int>(), 3600, 30);
    EXPECT_EQ(engine::Prefs::Current().GetInt("key_level_to_end_quest", 0), start - 6);
    // The home page shows the quest's button with its countdown, not the waiting note.
    const json button = Node("MiniQuestButton");
    ASSERT_FALSE(button.is_null());
    EXPECT_TRUE(button["visible"]);
    EXPECT_EQ(FindNode(button, "TextTime")["text"].get<std::string>().substr(0, 3), "01:");
    EXPECT_FALSE(Visible("QuestWaitingButton"));
    // Its tap shows the quest, and OK there plays the next level without showing it again.
    Do({{"cmd", "advance"}, {"seconds", 1}});  // the home page fades in
    Do({{"cmd", "tap_node"}, {"name", "MiniQuestButton"}});
    Do({{"cmd", "advance"}, {"seconds", 1}});
    EXPECT_TRUE(PopupOpen("MiniQuest1Popup"));
    TapOk();
    Do({{"cmd", "advance"}, {"seconds", 1}});
    EXPECT_EQ(Screen(), "game");
    EXPECT_EQ(State()["level"]["game_level_number"], start + 1);
    EXPECT_TRUE(State()["popups"].empty());
  }
}

TEST_F(MiniQuestsApp, EachWordQuestCountsItsOwnWords) {
  struct Case {
    const char* name;
    int kind, length;
    std::string vowel;
    std::vector<std::string> swipes;
    int points;
  };
  const Case cases[] = {
      {"5 letters: a 5-letter bonus word counts, a 4-letter board word not", 2, 5, "E", {"REIN", "RHEIN", "IHREN"}, 2},
      {"4 letters", 2, 4, "E", {"REIN", "HIER", "IHREN", "IHR"}, 2},
      {"every word, board or bonus, once", 3, 4, "E", {"EIN", "HIER", "IHR", "EIN"}, 3},
      {"one point per vowel E", 1, 4, "E", {"REIN", "RHEIN", "HIN"}, 2},
      {"one point per vowel I", 1, 4, "I", {"REIN", "HIN", "IHR"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    StoreQuest(c.kind, 3000, c.length, c.vowel);
    Play(kLevel);
    for (const std::string& w : c.swipes) Do({{"cmd", "swipe"}, {"word", w}});
    Do({{"cmd", "advance"}, {"seconds", 1}});
    EXPECT_EQ(Quest()["progress"], c.points);
    EXPECT_EQ(Quest()["item_cell"], nullptr);  // only the star quest marks a cell
  }
  // A daily game counts nothing.
  Fresh();
  StoreQuest(3);
  Play(kLevel);
  Quillo::GameController::IsDailyGame = true;
  Do({{"cmd", "swipe"}, {"word", "EIN"}});
  Quillo::GameController::IsDailyGame = false;
  EXPECT_EQ(Quest()["progress"], 0);
}

TEST_F(MiniQuestsApp, TheStarQuestMarksACellThatAWordOrAHintCollects) {
  // Played from the quest's dialog on the home page, the level starts by explaining the star.
  StoreQuest(0);
  gc->LastCompletedLevelNumber = kLevel - 1;
  Do({{"cmd", "key"}, {"key", "back"}});
  Do({{"cmd", "advance"}, {"seconds", 1.5}});
  ASSERT_TRUE(Visible("MiniQuestButton"));
  Do({{"cmd", "tap_node"}, {"name", "MiniQuestButton"}});
  Do({{"cmd", "advance"}, {"seconds", 1}});
  TapOk();
  ASSERT_EQ(State()["level"]["game_level_number"], kLevel);
  ASSERT_TRUE(PopupOpen("IntroMiniQuestPopup1"));
  const std::string intro = Texts(Node("IntroMiniQuestPopup1"));
  TapOk();
  ASSERT_TRUE(Do({{"cmd", "wait_dictionary"}})["loaded"]);
  Quillo::WordBoardGrid* grid = gc->wordBoardGrid.Get();
  ASSERT_NE(grid, nullptr);
  ASSERT_NE(grid->CellWordQuest1, nullptr);
  EXPECT_EQ(Quest()["item_cell"], json::array({grid->CellWordQuest1->Row, grid->CellWordQuest1->Col}));
  EXPECT_EQ(Quest()["target"], 20);
  // A word that misses the star explains it once; one through it collects it.
  std::string through, missing;
  for (const Quillo::WordData& w : gc->CurrentActiveLevel.levelData->Words())
    (grid->GetWordContainKeyQuest(w) ? through : missing) = w.Word;
  ASSERT_FALSE(through.empty());
  EXPECT_NE(intro.find(through), std::string::npos) << intro;
  if (!missing.empty()) {
    Do({{"cmd", "swipe"}, {"word", missing}});
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_TRUE(PopupOpen("IntroMiniQuestPopup3"));
    EXPECT_EQ(Quest()["progress"], 0);
    TapOk();
  }
  Do({{"cmd", "swipe"}, {"word", through}});
  Do({{"cmd", "advance"}, {"seconds", 0.3}});
  EXPECT_EQ(Quest()["progress"], 1);
  EXPECT_TRUE(PopupOpen("IntroMiniQuestPopup2"));
  TapOk();
  Do({{"cmd", "advance"}, {"seconds", 1}});
  // 0.6 s later the star sits on a blank cell of a word still to find, and is stored for the level.
  Quillo::WordBoardCell* next = grid->CellWordQuest1;
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->CurrentState, Quillo::WordBoardCell::State::Blank);
  EXPECT_FALSE(Quillo::LevelSaveData::keySaveMiniQuest1().empty());
  // A target hint on the star collects it too.
  Quillo::GameController::SetCountingKeyHintTarget(1);
  Do({{"cmd", "hint"}, {"kind", "target"}, {"row", next->Row}, {"col", next->Col}});
  Do({{"cmd", "advance"}, {"seconds", 0.3}});
  EXPECT_EQ(Quest()["progress"], 2);
}

TEST_F(MiniQuestsApp, AWonQuestOpensTheChestPaysBothRankingsAndPausesSixLevels) {
  StoreQuest(3);
  engine::Prefs::Current().SetInt("Key_quest_count_Level_complete", 29);
  Play(40);
  const std::string word = State()["level"]["words"][0];
  Do({{"cmd", "swipe"}, {"word", word}});
  EXPECT_EQ(Quest()["progress"], 30);  // reached during the level, judged at its end
  EXPECT_TRUE(Quest()["active"]);
  const int ranking = Quillo::GameController::CountPointMainAndBonusWordInGame();
  Do({{"cmd", "complete_level"}});
  // Through the level's own dialogs (a reward box) up to the won quest.
  for (int i = 0; i < 80 && !PopupOpen("QuestCompletePopup"); ++i) {
    Do({{"cmd", "advance"}, {"seconds", 0.25}});
    if (!State()["popups"].empty() && !PopupOpen("QuestCompletePopup") &&
        !Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}})["ok"])
      Send({{"cmd", "tap"}, {"x", 540}, {"y", 960}});
  }
  ASSERT_TRUE(PopupOpen("QuestCompletePopup"));
  EXPECT_EQ(Node("TextCoin")["text"], "+10");
  EXPECT_EQ(Quillo::GameController::CountPointMainAndBonusWordInGame(), ranking + 25);
  EXPECT_FALSE(Quest()["active"]);
  EXPECT_EQ(Quest()["completed"], 1);
  EXPECT_EQ(engine::Prefs::Current().GetInt("Key_Count_quest_Complete3", 0), 1);
  EXPECT_EQ(engine::Prefs::Current().GetInt("key_level_to_end_quest", 0), 40);
  bool reported = false;
  const json analytics = Do({{"cmd", "analytics"}, {"last", 50}});
  for (const json& e : analytics["events"])
    reported |= e["name"] == "QuestComplete_CountWord" && e["parameters"]["value"] == "1";
  EXPECT_TRUE(reported);

  // The next button comes after a second and opens the chest on top of the game.
  const json early = FindNode(Node("QuestCompletePopup"), "ButtonOK");
  EXPECT_TRUE(early.is_null() || !early.value("visible", false));
  Do({{"cmd", "advance"}, {"seconds", 1.2}});
  TapIn("QuestCompletePopup", "ButtonOK");  // other dialogs of the level's end may wait beneath
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  Do({{"cmd", "tap_node"}, {"name", "TapArea"}});
  Do({{"cmd", "advance"}, {"seconds", 3}});
  Do({{"cmd", "tap_node"}, {"name", "CollectButton"}});
  Do({{"cmd", "advance"}, {"seconds", 5}});
  EXPECT_FALSE(PopupOpen("QuestCompletePopup"));
  EXPECT_TRUE(Node("TapArea").is_null());  // the chest scene is gone
  ASSERT_TRUE(WaitForHome());

  // Six levels later the next quest starts; meanwhile the waiting note names its level.
  EXPECT_EQ(Quest()["levels_until_next"], 6);
  EXPECT_EQ(MiniQuestButton::LevelToCreateNewQuestDisplay(), 47);
  ASSERT_TRUE(Visible("QuestWaitingButton"));
  Do({{"cmd", "advance"}, {"seconds", 1}});  // the home page fades in
  Do({{"cmd", "tap_node"}, {"name", "QuestWaitingButton"}});
  Do({{"cmd", "advance"}, {"seconds", 1}});
  ASSERT_TRUE(PopupOpen("OneOptionOKPopup"));
  EXPECT_NE(Texts(Node("OneOptionOKPopup")).find("ab Level 47"), std::string::npos);
  TapOk();
  Play(46);
  gc->LastCompletedLevelNumber = 45;
  CompleteToHome();
  EXPECT_TRUE(Quest()["active"]);
  EXPECT_EQ(Quest()["kind"], 2);  // after the any-words quest the rotation gives a word-length quest
  EXPECT_NEAR(Quest()["seconds_left"].get<int>(), 7200, 30);
  EXPECT_FALSE(Visible("QuestWaitingButton"));
}

TEST_F(MiniQuestsApp, ARunOutClockEndsTheQuestAndClearsTheStarCell) {
  for (const int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Fresh();
    G::TestRemoveFailPopup.indexMode = mode;
    StoreQuest(0, 4);
    Play(kLevel);
    ASSERT_NE(Quest()["item_cell"], nullptr);
    Do({{"cmd", "advance"}, {"seconds", 5}});
    const json q = Quest();
    EXPECT_FALSE(q["active"]);
    EXPECT_EQ(q["seconds_left"], 0);
    EXPECT_EQ(q["item_cell"], nullptr);
    EXPECT_EQ(engine::Prefs::Current().GetInt("key_level_to_end_quest", 0), kLevel - 1);
    EXPECT_EQ(PopupOpen("MiniQuest1EndPopup"), mode == 0);
    if (mode == 0) TapOk();
  }
}

TEST_F(MiniQuestsApp, TheQuestCommandSetsOnlyARunningQuestWithinItsBounds) {
  EXPECT_FALSE(Send({{"cmd", "quest"}, {"progress", 3}})["ok"]);  // no quest runs yet
  EXPECT_FALSE(Send({{"cmd", "quest"}})["quest"]["active"]);
  StoreQuest(3);
  for (const json& bad : {json{{"progress", -1}}, json{{"progress", "3"}}, json{{"seconds_left", 7201}},
                          json{{"seconds_left", 1.5}}}) {
    json cmd = bad;
    cmd["cmd"] = "quest";
    EXPECT_FALSE(Send(cmd)["ok"]) << bad;
  }
  const json q = Do({{"cmd", "quest"}, {"progress", 7}, {"seconds_left", 60}})["quest"];
  EXPECT_EQ(q["progress"], 7);
  EXPECT_EQ(q["seconds_left"], 60);
}


}  // namespace
