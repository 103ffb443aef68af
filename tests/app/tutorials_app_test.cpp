// The introductions and tips in the running game, driven as QA drives it: a new player meets each
// introduction once, in German, the spotlights put a working copy of their button over the real
// one, the bonus-word introductions close by themselves, and the tips dialogs behave.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "HeadlessGameTest.h"
#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/PlaceholderPopup.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/hints/HintButtons.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/puzzle/words/WordSubmission.h"
#include "game/services/ads/RewardAdButton.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/UIController.h"
#include "game/ui/tutorials/AllTipsPopup.h"
#include "game/ui/tutorials/IntroSpotlightPopup.h"

using nlohmann::json;
using G = Quillo::MyRemoteConfigGame;
using Quillo::LanguagesManager;

namespace {

// Starts the game once per test and keeps the controller in gc, which tests use to set progress
// directly instead of playing up to a level. The bonus-word mode is static configuration that
// outlives the app, so it is put back after each test.
class TutorialsApp : public app_test::HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    // Read before anything can fail: TearDown also runs after a failed SetUp and would otherwise
    // write back the field's 0.
    savedMode = G::RewardCoinEachMainWordFoundVersion3.indexMode;
    Launch();
    gc = Quillo::GameController::Instance();
    ASSERT_NE(gc, nullptr);
    // Bonus words are recognised through the dictionary, so no test may swipe or search for one
    // before it has loaded.
    ASSERT_TRUE(Do({{"cmd", "wait_dictionary"}})["loaded"]);
  }
  void TearDown() override {
    G::RewardCoinEachMainWordFoundVersion3.indexMode = savedMode;
    HeadlessGameTest::TearDown();
  }
  // Send for commands that have to succeed: a refusal is reported with both the command and its
  // answer, but the test goes on. Where a refusal is a normal outcome the tests call Send itself.
  json Do(const json& cmd) {
    json a = Send(cmd);
    EXPECT_TRUE(a["ok"]) << cmd << " -> " << a;
    return a;
  }
  // The last entry of the list is the popup on top. With none open the result is an empty string,
  // so it can be compared without a check first.
  std::string TopPopup() {
    json p = State()["popups"];
    return p.empty() ? std::string() : p.back().get<std::string>();
  }
  /// Every text shown under the popup object named `id`.
  std::vector<std::string> TextsOf(const std::string& id) {
    std::vector<std::string> out;
    // Each node is judged by its own visible flag, and the walk goes on below hidden nodes too.
    // The popup must be in the tree, since value() throws on a null node.
    std::function<void(const json&)> walk = [&](const json& n) {
      if (n.value("visible", false) && n.contains("text") && n["text"].is_string()) out.push_back(n["text"]);
      for (const auto& c : n.value("children", json::array())) walk(c);
    };
    walk(FindNode(Tree(), id));
    return out;
  }
  bool Shows(const std::string& id, const std::string& text) {
    const std::vector<std::string> texts = TextsOf(id);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  /// Starts level `number` as a player who has completed the levels before it.
  void StartAsReached(int number) {
    // Progress is set, not played: StartAsReached(5) leaves 4 completed levels and then starts the
    // fifth. The half second afterwards gives the level's introduction time to open.
    gc->LastCompletedLevelNumber = number - 1;
    ASSERT_TRUE(Do({{"cmd", "start_level"}, {"number", number}})["started"]);
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
  }
  /// A word of the current level's letters that the dictionary has and the board has not.
  std::string BonusWordOfLevel() {
    // Tries the letters in every order and takes the first letters of each as a candidate, from
    // three letters up, so the shortest bonus word wins. The result is empty when there is no
    // level or no such word.
    const Quillo::LevelData* level = gc->CurrentActiveLevel.levelData;
    if (!level) return "";
    std::u32string letters = Quillo::LetterText::ToU32(level->Letters());
    // next_permutation only moves forward from the order it is given, so starting from the sorted
    // one is what reaches all of them. Working in UTF-32 keeps an umlaut a single letter.
    std::sort(letters.begin(), letters.end());
    std::string found;
    for (size_t length = 3; length <= letters.size() && found.empty(); ++length) {
      std::u32string pool = letters;
      do {
        const std::string word = Quillo::LetterText::ToUtf8(pool.substr(0, length));
        // Both conditions are needed: a dictionary word that is also on the board would count as a
        // solution, not as a bonus word.
        if (gc->allWords.Contains(word) &&
            std::none_of(level->Words().begin(), level->Words().end(),
                         [&](const Quillo::WordData& w) { return w.Word == word; }))
          found = word;
      } while (found.empty() && std::next_permutation(pool.begin(), pool.end()));
    }
    return found;
  }
  engine::Object* SpotlightCopy() { return engine::UiTree::FindVisibleByName(Quillo::IntroSpotlightPopup::kCopyName); }
  // Compares position and size in world bounds with half a unit of tolerance, so a copy that has
  // the right centre but the wrong scale fails as well.
  void ExpectCopyOver(engine::Object* real) {
    engine::Object* copy = SpotlightCopy();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(real, nullptr);
    const engine::Rect a = copy->Transform().WorldBounds(), b = real->Transform().WorldBounds();
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
    EXPECT_NEAR(a.w, b.w, 0.5f);
    EXPECT_NEAR(a.h, b.h, 0.5f);
  }
  static bool TopBarShown() {
    engine::Object* bar = Quillo::UIController::Instance()->topbarContainer.Get();
    return bar && bar->ActiveSelf();
  }
  // Taps by position and not by name, so the touch goes to whatever lies on top there. That is
  // what shows the copy, and not the dimmed layer, receiving it.
  void TapCopy() {
    const engine::Vec2 at = engine::UiTree::CanvasCenter(SpotlightCopy());
    Do({{"cmd", "tap"}, {"x", at.x}, {"y", at.y}});
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
  }

  Quillo::GameController* gc = nullptr;
  int savedMode = 0;
};

TEST_F(TutorialsApp, ANewPlayerMeetsEachIntroductionOnceInGermanThroughLevel25) {
  // Each introduction, the German text it must show and the level at whose start (or in which) it
  // opens.
  const std::map<std::string, std::pair<std::string, int>> intros = {
      {"IntroCharacterPopup", {LanguagesManager::GetContentIntroCharacter(true), 3}},
      {"IntroShufflePopup", {LanguagesManager::Text("Key.IntroShuffle.Content"), 3}},
      {"poupIntroHint", {LanguagesManager::Text("Key.IntroHint.Random"), 5}},
      {"poupIntroHintTarget", {LanguagesManager::Text("Key.IntroHint.Target"), 20}},
      {"IntroBonusWordPopup", {LanguagesManager::Text("Key.IntroBonusWord.Content"), 2}},
      {"IntroRewardButtonInGamePopup",
       {LanguagesManager::Text("Key.IntroRewardButton.Content"), Quillo::RewardAdButton::LevelToShow()}},
  };
  // The other texts are compared with the same table that the popups read, so a missing
  // translation could match itself. This one pins the actual German wording.
  EXPECT_EQ(LanguagesManager::Text("Key.IntroHint.Random").rfind("Dein erster Tipp", 0), 0u);
  for (const char* id : {"IntroCharacterPopup", "IntroShufflePopup", "poupIntroHint", "poupIntroHintTarget",
                         "IntroBonusWordPopup", "IntroDictionaryWordPopup", "IntroRewardButtonInGamePopup",
                         "TipsPopup", "AllTipsPopup"}) {
    Vesk::Popup* popup = Vesk::PopupManager::Instance()->GetPopupById(id);
    ASSERT_NE(popup, nullptr) << id;
    EXPECT_EQ(dynamic_cast<Vesk::PlaceholderPopup*>(popup), nullptr) << id << " is a placeholder card";
  }

  // A popup counts as opened when it is in the current list but was not in the one before, so one
  // that stays up over several passes counts once.
  std::map<std::string, int> opened;
  std::map<std::string, int> openedAtLevel;
  std::vector<std::string> order;
  std::vector<std::string> before;
  bool bonusSwiped = false;
  // The limit of 600 passes ends the loop if a popup or level gets stuck; the check on level 25
  // after it then fails.
  for (int i = 0; i < 600 && gc->LastCompletedLevelNumber < 25; ++i) {
    json s = State();
    std::vector<std::string> now;
    for (const auto& p : s["popups"]) now.push_back(p);
    for (const std::string& id : now)
      if (std::find(before.begin(), before.end(), id) == before.end() && intros.count(id)) {
        ++opened[id];
        // Outside a level the state has a null level, recorded as 0, which matches none of the
        // expected levels.
        openedAtLevel[id] = s["level"].is_null() ? 0 : s["level"]["game_level_number"].get<int>();
        order.push_back(id);
        EXPECT_TRUE(Shows(id, intros.at(id).first)) << id << " does not show its German text";
      }
    before = now;
    if (!now.empty()) {
      // Popups without a reachable ButtonOK get a tap at a fixed point instead. Send is used
      // because the refusal is expected here.
      if (!Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}})["ok"]) Send({{"cmd", "tap"}, {"x", 540}, {"y", 960}});
    } else if (s["screen"] == "home") {
      Do({{"cmd", "start_level"}, {"number", gc->LastCompletedLevelNumber + 1}});
    } else if (s["screen"] == "game") {
      // The first level is the guided tutorial; from the second on, one bonus word as soon as a
      // level has one.
      const std::string bonus = !bonusSwiped && gc->LastCompletedLevelNumber >= 1 ? BonusWordOfLevel() : "";
      // The swipe takes this pass and completing the level waits for a later one, so the
      // introduction it triggers is seen and dismissed first.
      if (!bonus.empty()) {
        Do({{"cmd", "swipe"}, {"word", bonus}});
        bonusSwiped = true;
      } else {
        Do({{"cmd", "complete_level"}});
      }
    }
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
  }
  ASSERT_GE(gc->LastCompletedLevelNumber, 25);
  ASSERT_TRUE(bonusSwiped);
  for (const auto& [id, expected] : intros) {
    // The map's [] gives 0 for an introduction that never opened, so both a missing and a repeated
    // one fail here by name.
    EXPECT_EQ(opened[id], 1) << id;
    // The bonus-word introduction is left out because its level depends on where the first bonus
    // word turns up; the 2 in the table is just the earliest.
    if (id != "IntroBonusWordPopup") EXPECT_EQ(openedAtLevel[id], expected.second) << id;
  }
  // Closing the character introduction is what opens the shuffle button's.
  const auto character = std::find(order.begin(), order.end(), "IntroCharacterPopup");
  ASSERT_NE(character, order.end());
  // Checked before the next line reads the entry after it, which would be past the end if the
  // character introduction had come last.
  ASSERT_NE(character + 1, order.end());
  EXPECT_EQ(*(character + 1), "IntroShufflePopup");
  // The shown flags are stored.
  json prefs = Send({{"cmd", "prefs"}})["prefs"];
  EXPECT_EQ(prefs["Key_Is_Show_IntroCharacterPopup"], 1);
  EXPECT_EQ(prefs["Key_Is_Show_Intro_Bonus_Word"], 1);
  EXPECT_EQ(prefs["Key_Is_Show_RewardButtonInGame"], 1);
  // The two bonus-word introductions belong to different modes. This run met the other one, so the
  // dictionary's flag must not have been written.
  EXPECT_FALSE(prefs.contains("Key_Is_Show_IntroDictionaryWordPopup"));
}

TEST_F(TutorialsApp, TheHintSpotlightCutsOutTheButtonAndItsCopyUsesTheFreeHint) {
  StartAsReached(5);
  ASSERT_EQ(TopPopup(), "poupIntroHint");
  engine::Object* real = gc->hintButtons->randomButton->Owner();
  ExpectCopyOver(real);
  // The copy is lit above the dimmed screen and labelled as free; a hand points at it.
  EXPECT_TRUE(Shows("poupIntroHint", LanguagesManager::FREE_TEXT()));
  EXPECT_NE(engine::UiTree::FindVisibleByName("SpotlightHalo"), nullptr);
  EXPECT_NE(engine::UiTree::FindVisibleByName("Hand"), nullptr);
  // A tap beside the button is held back by the dimmed layer.
  Do({{"cmd", "tap"}, {"x", 540}, {"y", 400}});
  EXPECT_EQ(TopPopup(), "poupIntroHint");

  // Read once the spotlight is up, so the count is the one the tap will draw on. It must be above
  // zero for the tap to use a free hint.
  const int freeHints = Quillo::GameController::CountingKeyHint1();
  ASSERT_GT(freeHints, 0);
  TapCopy();
  EXPECT_EQ(State()["popups"], json::array());
  EXPECT_EQ(SpotlightCopy(), nullptr);
  EXPECT_EQ(Quillo::GameController::CountingKeyHint1(), freeHints - 1);
  int hinted = 0;
  // Kept in a variable of its own: a loop directly over State()["board"] would hold a reference
  // into a temporary that is already destroyed.
  const json board = State()["board"];
  for (const auto& row : board)
    for (const auto& cell : row)
      if (!cell.is_null() && cell["state"] == "hint") ++hinted;
  // One hint spent and one cell revealed: the tap on the copy acts once, not a second time through
  // the real button beneath it.
  EXPECT_EQ(hinted, 1);
}

TEST_F(TutorialsApp, TheShuffleSpotlightFollowsTheCharacterAndItsCopyShuffles) {
  StartAsReached(3);
  ASSERT_EQ(TopPopup(), "IntroCharacterPopup");
  Do({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  ASSERT_EQ(TopPopup(), "IntroShufflePopup");
  ExpectCopyOver(gc->letterWheel->btnSuffle->Owner());
  TapCopy();
  EXPECT_EQ(State()["popups"], json::array());
  bool shuffled = false;
  // The analytics event is the evidence for the shuffle. The last five are searched because others
  // may have been sent after it.
  const json analytics = Send({{"cmd", "analytics"}, {"last", 5}});
  for (const auto& event : analytics["events"]) shuffled = shuffled || event["name"] == "btn_Shuffle";
  EXPECT_TRUE(shuffled) << analytics;
}

TEST_F(TutorialsApp, TheRewardVideoSpotlightFindsTheButtonThatShowsWithTheLevelAndItsCopyOffersTheVideo) {
  // The level is asked from the button's own rule, so the test follows if that level changes.
  StartAsReached(Quillo::RewardAdButton::LevelToShow());
  ASSERT_EQ(TopPopup(), "IntroRewardButtonInGamePopup");
  // Looked up only now, since the button becomes visible with the level.
  engine::Object* real = engine::UiTree::FindVisibleByName("ButtonRewardAd");
  ExpectCopyOver(real);
  TapCopy();
  EXPECT_EQ(TopPopup(), "AskViewAdsToGetCoinPopup");
}

TEST_F(TutorialsApp, TheFirstBonusWordIntroducesTheButtonOfItsModeAndClosesItselfAfterFiveSeconds) {
  StartAsReached(100);  // "RNEIH": HIER, RHEIN and IHR are bonus words
  engine::Object* dictionary = gc->dictionaryButton->Owner();
  engine::Object* display = gc->extraWords->button->Owner();
  struct Case {
    int mode;
    const char* word;
    const char* popup;  // "" for none
    engine::Object* button;  // the button it points at
  };
  // The order matters: IHR repeats the mode of RHEIN, whose introduction has been shown by then,
  // so it must open nothing. Each case swipes a different word.
  for (const Case& c : {Case{0, "HIER", "IntroDictionaryWordPopup", dictionary},
                        Case{1, "RHEIN", "IntroBonusWordPopup", display}, Case{1, "IHR", "", nullptr}}) {
    SCOPED_TRACE(c.word);
    G::RewardCoinEachMainWordFoundVersion3.indexMode = c.mode;
    Do({{"cmd", "swipe"}, {"word", c.word}});
    // A single frame lets the popup open with hardly any of its time used. It is then still up
    // after 4.8 seconds and gone after 5.1, which brackets the five seconds.
    Do({{"cmd", "step"}, {"frames", 1}});
    EXPECT_EQ(TopPopup(), c.popup);
    if (!*c.popup) continue;
    ExpectCopyOver(c.button);
    Do({{"cmd", "advance"}, {"seconds", 4.8}});
    EXPECT_EQ(TopPopup(), c.popup);
    Do({{"cmd", "advance"}, {"seconds", 0.3}});
    EXPECT_EQ(State()["popups"], json::array());
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
  }
}

TEST_F(TutorialsApp, TheLevelTipClosesItselfAndTheTipsListFillsOnceAndKeepsItsSwitch) {
  // With level tips switched on (once the configuration has settled), the first level that has a
  // tip starts with it.
  Do({{"cmd", "advance"}, {"seconds", 2}});
  const int savedTips = G::UseShowNewVersionTips.indexMode;
  G::UseShowNewVersionTips.indexMode = 1;
  std::string tip;
  for (int number = 2; number < 200 && tip.empty(); ++number) {
    gc->LastCompletedLevelNumber = number - 1;
    Do({{"cmd", "start_level"}, {"number", number}});
    // Two frames are enough for a tip to open and leave nearly all of its display time for the
    // checks further down.
    Do({{"cmd", "step"}, {"frames", 2}});
    tip = gc->CurrentActiveLevel.levelData->Tip;
    if (tip.empty()) EXPECT_NE(TopPopup(), "TipsPopup");
    // Levels on the way may open introductions, which are dismissed before the next level starts.
    // Once a tip is found the loop is skipped, so the tip's popup stays open.
    while (tip.empty() && !State()["popups"].empty()) {
      Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
      Do({{"cmd", "advance"}, {"seconds", 0.5}});
    }
  }
  // Put back before the assertions, because a failing one leaves the test at once and the setting
  // would stay changed for later tests.
  G::UseShowNewVersionTips.indexMode = savedTips;
  ASSERT_FALSE(tip.empty());
  ASSERT_EQ(TopPopup(), "TipsPopup");
  EXPECT_TRUE(Shows("TipsPopup", tip));
  // Still open after 2.3 seconds and closed after 2.6, so the tip's own timer ends between the
  // two.
  Do({{"cmd", "advance"}, {"seconds", 2.3}});
  EXPECT_EQ(TopPopup(), "TipsPopup");
  Do({{"cmd", "advance"}, {"seconds", 0.3}});
  EXPECT_EQ(State()["popups"], json::array());
  Do({{"cmd", "advance"}, {"seconds", 0.5}});  // its fade-out

  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  auto* list = dynamic_cast<Quillo::AllTipsPopup*>(popups->GetPopupById("AllTipsPopup"));
  ASSERT_NE(list, nullptr);
  // The settings' tips button opens the list (the button shows with the first extra-word file).
  // With 9 completed levels the switch stays hidden; with 10 it shows and flips the stored value.
  const int savedFile = G::UseAnotherExtraWordFile.indexMode;
  G::UseAnotherExtraWordFile.indexMode = 0;
  // The two sides of the switch's threshold. The second pass also reopens the list that the first
  // one filled.
  for (int completed : {9, 10}) {
    SCOPED_TRACE(completed);
    gc->LastCompletedLevelNumber = completed;
    Do({{"cmd", "tap_node"}, {"name", "SettingsButton"}});
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
    Do({{"cmd", "tap_node"}, {"name", "ButtonTips"}});
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
    ASSERT_EQ(TopPopup(), "AllTipsPopup");
    // Must be 14 on both passes; a list filled again on reopening would hold 28.
    EXPECT_EQ(list->ItemCount(), 14u);
    EXPECT_FALSE(TopBarShown());
    EXPECT_TRUE(Shows("AllTipsPopup", LanguagesManager::TEXT_TIPS_HEADER_LINE() + " 14"));
    // Text number 14 is the last entry, so finding it shows that the list was filled to its end.
    EXPECT_TRUE(Shows("AllTipsPopup", LanguagesManager::GetTextTips(14)));
    const bool switchShown = engine::UiTree::FindVisibleByName("ButtonAutoTips") != nullptr;
    EXPECT_EQ(switchShown, completed == 10);
    if (switchShown) {
      EXPECT_TRUE(Shows("AllTipsPopup", LanguagesManager::TEXT_SHOW_TIPS_AUTO()));
      Do({{"cmd", "tap_node"}, {"name", "ButtonAutoTips"}});
      // The default of 1 makes a key that was never written fail here; 0 can only come from a
      // stored value. The caption has to change with it.
      EXPECT_EQ(engine::Prefs::Current().GetInt(Quillo::AllTipsPopup::kAutoShowKey, 1), 0);
      EXPECT_TRUE(Shows("AllTipsPopup", LanguagesManager::TEXT_HIDE_TIPS_AUTO()));
    }
    Do({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_NE(TopPopup(), "AllTipsPopup");
    EXPECT_TRUE(TopBarShown());
    // The list was opened above the settings, so closing it leaves them up. The back key clears
    // them and the next pass starts with no popup open.
    Do({{"cmd", "key"}, {"key", "back"}});  // the settings underneath
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(State()["popups"], json::array());
  }
  G::UseAnotherExtraWordFile.indexMode = savedFile;
}

}  // namespace
