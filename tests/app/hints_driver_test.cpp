// Hints and the first-level tutorial on the headless app through the driver: hint buttons, the
// purchase dialogs and board cells are pressed through the real pointer path.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameStartup.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"
#include "engine/ui/UiTree.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/wheel/LetterText.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Quillo::GameController;

namespace {

// Each test gets a new player: a fresh data folder, a fixed seed, the game run on to level 1 and
// the ad question answered. Tests press things by sending JSON commands to the driver, then
// compare its answer with the controller's own state read through gc, so a wrong answer and a
// wrong board both show up.
class HintDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test processes running at the same time; whatever an earlier
    // process with the same id left there is cleared first.
    dir = fs::temp_directory_path() / ("lettrova-hint-driver-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    ASSERT_TRUE(lettrova::StartGame({}));
    Send({{"cmd", "advance"}, {"seconds", 2.5}});  // the loading bar, then level 1
    ASSERT_TRUE(Send({{"cmd", "ads"}, {"consent", true}})["ok"]);  // the new player's ad question
    gc = GameController::Instance();
    ASSERT_NE(gc, nullptr);
  }
  void TearDown() override {
    // The game goes before its folder, so nothing is still using the files when they are deleted.
    app.reset();
    fs::remove_all(dir);
  }
  // An answer that is not valid JSON makes the parse throw, which fails the test.
  static json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }
  static json Popups() { return Send({{"cmd", "state"}})["popups"]; }
  /// Starts level 25 as a player who has every hint unlocked, without free hints.
  void PlayLevel25WithoutFreeHints() {
    gc->LastCompletedLevelNumber = 24;
    ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", 25}})["started"]);
    Send({{"cmd", "advance"}, {"seconds", 1}});
    // Zeroed after the level has started, because a player at level 25 holds one free hint of each
    // of these two kinds, and a free hint would be spent without asking for coins. The setters are
    // static, so the buttons are refreshed through gc afterwards.
    GameController::SetCountingKeyHint1(0);
    GameController::SetCountingKeyHintTarget(0);
    gc->RefreshHintButtons();
  }
  // Counts over the saved grid, so revealing one letter lowers the result by exactly one. Tests
  // take it before and after a hint.
  int HiddenCells() const {
    int n = 0;
    for (const std::u32string& row : gc->CurrentActiveLevel.levelSaveData->characterGrid)
      n += int(std::count(row.begin(), row.end(), Quillo::LevelSaveData::kHiddenCell));
    return n;
  }
  /// The board cell of the last letter of the level's last word (hidden at the level start).
  std::pair<int, int> LastCell() const {
    // Reads the current level, so call it only after a level has started. The index counts letters
    // from zero: a four-letter word asks for letter 3. The pair is row, then column.
    const Quillo::WordData& word = gc->CurrentActiveLevel.levelData->Words().back();
    return GameController::GetPlaceLetterOnCharacterGrid({}, word, Quillo::LetterText::LetterCount(word.Word) - 1);
  }
  // The indexing is unchecked: the pair must be a row and column inside the current grid, as
  // LastCell returns.
  char32_t Cell(std::pair<int, int> at) const {
    return gc->CurrentActiveLevel.levelSaveData->characterGrid[size_t(at.first)][size_t(at.second)];
  }

  fs::path dir;
  std::unique_ptr<engine::App> app;
  GameController* gc = nullptr;
};

// Searches depth first, a node before its children. A hidden node does not match, but its children
// are still searched. The result points into the tree passed in, so that tree must outlive it.
const engine::UiNode* Find(const engine::UiNode& node, const std::string& name) {
  if (node.name == name && node.visible) return &node;
  for (const engine::UiNode& child : node.children)
    if (const engine::UiNode* found = Find(child, name)) return found;
  return nullptr;
}

// Touching edges do not count: boxes spanning x 0 to 10 and 10 to 20 share no width, so the answer
// is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  const engine::Rect i = a.Intersect(b);
  return i.w > 0 && i.h > 0;
}

TEST_F(HintDriver, TheFreeHintsAreUsedAtOnceAndTheHintButtonsCheckTheirInput) {
  // Level 1: no hint button is offered yet.
  EXPECT_FALSE(Send({{"cmd", "hint"}, {"kind", "random"}})["ok"]);

  gc->LastCompletedLevelNumber = 24;  // every hint is unlocked from level 20 on
  ASSERT_TRUE(Send({{"cmd", "start_level"}, {"number", 25}})["started"]);
  Send({{"cmd", "advance"}, {"seconds", 1}});
  const int coins = gc->Coins();
  const int hidden = HiddenCells();

  json a = Send({{"cmd", "hint"}, {"kind", "random"}, {"confirm", true}});
  ASSERT_TRUE(a["ok"]) << a;
  EXPECT_EQ(a["coins"], coins);  // the free hint asks nothing
  EXPECT_EQ(a["free_hint"], 0);
  EXPECT_TRUE(a["dialog"].is_null());
  EXPECT_EQ(HiddenCells(), hidden - 1);

  const auto cell = LastCell();
  // The random hint above could have opened this very cell; without this check the last
  // expectation on the cell could pass with the target hint doing nothing.
  ASSERT_EQ(Cell(cell), Quillo::LevelSaveData::kHiddenCell);
  a = Send({{"cmd", "hint"}, {"kind", "target"}, {"row", cell.first}, {"col", cell.second}});
  ASSERT_TRUE(a["ok"]) << a;
  EXPECT_TRUE(a["dialog"].is_null());
  EXPECT_EQ(a["free_hint_target"], 0);
  EXPECT_EQ(a["selecting_hint"], false);
  EXPECT_NE(Cell(cell), Quillo::LevelSaveData::kHiddenCell);

  // Read again so that coins gained or spent by the earlier hints stay out of the sum. From 200
  // coins, the price of 50 leaves 150, and up to five coin cells allow 155.
  const int before = gc->Coins();
  a = Send({{"cmd", "hint"}, {"kind", "multi"}});
  ASSERT_TRUE(a["ok"]) << a;
  EXPECT_GE(a["coins"].get<int>(), before - 50);
  EXPECT_LE(a["coins"].get<int>(), before - 50 + 5);  // coin cells pay one each

  // Refused inputs: an unknown kind, a target without its cell, and a confirm that is text instead
  // of a boolean.
  EXPECT_FALSE(Send({{"cmd", "hint"}, {"kind", "all"}})["ok"]);
  EXPECT_FALSE(Send({{"cmd", "hint"}, {"kind", "target"}})["ok"]);  // row and col are needed
  EXPECT_FALSE(Send({{"cmd", "hint"}, {"kind", "random"}, {"confirm", "yes"}})["ok"]);
}

TEST_F(HintDriver, ABoughtRandomHintCostsItsPriceAndRevealsOneLetter) {
  PlayLevel25WithoutFreeHints();
  const int coins = gc->Coins();
  const int hidden = HiddenCells();

  // Asked and closed: nothing is paid or revealed.
  json a = Send({{"cmd", "hint"}, {"kind", "random"}});
  ASSERT_TRUE(a["ok"]) << a;
  EXPECT_EQ(a["dialog"], "poupAskHint");
  EXPECT_EQ(Popups(), json::array({"poupAskHint"}));
  Send({{"cmd", "advance"}, {"seconds", 0.5}});
  // Kept in a variable because the price pointer refers to a node inside it.
  const engine::UiNode tree = engine::UiTree::Snapshot();
  const engine::UiNode* price = Find(tree, "TextCoinCost");
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->text, std::to_string(gc->CoinCostPerHint()));
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonClose"}})["ok"]);
  Send({{"cmd", "advance"}, {"seconds", 0.5}});
  EXPECT_EQ(Popups(), json::array());
  EXPECT_EQ(gc->Coins(), coins);
  EXPECT_EQ(HiddenCells(), hidden);

  // With confirm the driver also accepts the dialog, yet the answer still names the dialog that
  // was asked.
  a = Send({{"cmd", "hint"}, {"kind", "random"}, {"confirm", true}});
  ASSERT_TRUE(a["ok"]) << a;
  EXPECT_EQ(a["dialog"], "poupAskHint");
  EXPECT_EQ(HiddenCells(), hidden - 1);
  // The price is written out here, unlike the label check above, so a new hint price must be
  // changed here too. From 100 coins, 90 or 91 is accepted.
  EXPECT_GE(a["coins"].get<int>(), coins - 10);  // a coin on the revealed cell pays one back
  EXPECT_LE(a["coins"].get<int>(), coins - 10 + 1);
  EXPECT_EQ(a["free_hint"], 0);
  Send({{"cmd", "advance"}, {"seconds", 0.5}});
  EXPECT_EQ(Popups(), json::array());
}

TEST_F(HintDriver, ABoughtTargetHintRevealsTheTappedCell) {
  PlayLevel25WithoutFreeHints();
  const int coins = gc->Coins();
  const auto cell = LastCell();
  ASSERT_EQ(Cell(cell), Quillo::LevelSaveData::kHiddenCell);

  json a = Send({{"cmd", "hint"}, {"kind", "target"}, {"row", cell.first}, {"col", cell.second}, {"confirm", true}});
  ASSERT_TRUE(a["ok"]) << a;
  EXPECT_EQ(a["dialog"], "poupAskHintTarget");
  EXPECT_EQ(a["selecting_hint"], false);
  const Quillo::WordData& word = gc->CurrentActiveLevel.levelData->Words().back();
  // Compares with the word's real last letter, since a cell that is merely no longer hidden could
  // hold a wrong one.
  EXPECT_EQ(Cell(cell), Quillo::LetterText::ToU32(word.Word).back());
  // The target hint costs 25: from 100 coins, 75 or 76 may remain.
  EXPECT_GE(a["coins"].get<int>(), coins - 25);
  EXPECT_LE(a["coins"].get<int>(), coins - 25 + 1);
  EXPECT_EQ(a["free_hint_target"], 0);
}

TEST_F(HintDriver, WithoutEnoughCoinsTheNoticeShowsAndNothingChanges) {
  PlayLevel25WithoutFreeHints();
  // Five coins is below all three prices used in these tests: 10, 25 and 50.
  gc->SetCoins(5);
  const int hidden = HiddenCells();
  for (const char* kind : {"random", "target"}) {
    SCOPED_TRACE(kind);
    const auto cell = LastCell();
    json a = Send({{"cmd", "hint"}, {"kind", kind}, {"row", cell.first}, {"col", cell.second}, {"confirm", true}});
    ASSERT_TRUE(a["ok"]) << a;
    EXPECT_EQ(a["coins"], 5);
    // For the target kind this also shows that the wheel of choosing a cell was not left switched
    // on by the refused purchase.
    EXPECT_EQ(a["selecting_hint"], false);
    EXPECT_EQ(Popups(), json::array({"not_enough_coins"}));
    EXPECT_EQ(HiddenCells(), hidden);
    // The notice is closed in each pass, so the next kind starts with no popup open.
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
    ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}})["ok"]);
    Send({{"cmd", "advance"}, {"seconds", 0.5}});
    EXPECT_EQ(Popups(), json::array());
  }
  // The multi hint goes straight to the notice; with the video offer on, OK leads to it.
  Quillo::MyRemoteConfigGame::AskWatchVideoAdsWhenNotEnoughMoneyHint.indexMode = 1;
  EXPECT_EQ(Send({{"cmd", "hint"}, {"kind", "multi"}})["dialog"], "not_enough_coins");
  Send({{"cmd", "advance"}, {"seconds", 0.5}});
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonOK"}})["ok"]);
  // The setting is static and not part of this test's game object, so it is put back once the tap
  // has been handled; the popup that the tap opened is checked afterwards.
  Quillo::MyRemoteConfigGame::AskWatchVideoAdsWhenNotEnoughMoneyHint.indexMode = 0;
  EXPECT_EQ(Popups(), json::array({"AskViewAdsToGetCoinPopup"}));
  EXPECT_EQ(gc->Coins(), 5);
  EXPECT_EQ(HiddenCells(), hidden);

  // The notice's other way out is the store.
  Send({{"cmd", "key"}, {"key", "back"}});
  Send({{"cmd", "advance"}, {"seconds", 0.5}});
  ASSERT_EQ(Send({{"cmd", "hint"}, {"kind", "multi"}})["dialog"], "not_enough_coins");
  Send({{"cmd", "advance"}, {"seconds", 0.5}});
  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "ButtonStore"}})["ok"]);
  Send({{"cmd", "advance"}, {"seconds", 0.5}});
  EXPECT_EQ(Popups(), json::array({"store"}));
}

TEST_F(HintDriver, TheTutorialHandTracesTheFirstWordBeforeAnySwipe) {
  ASSERT_TRUE(gc->isTutorial);
  const std::vector<Quillo::WordData>& words = gc->CurrentActiveLevel.levelData->Words();
  // The first word is swiped below and the second must be the one requested afterwards.
  ASSERT_GE(words.size(), 2u);
  engine::UiNode tree = engine::UiTree::Snapshot();
  ASSERT_NE(Find(tree, "TutorialHand"), nullptr);
  const engine::UiNode* box = Find(tree, "TutorialTextBox");
  ASSERT_NE(box, nullptr);
  // The player needs to see the letters and reach the wheel while reading the box.
  for (const char* area : {"SelectedLettersArea", "WheelArea"}) {
    const engine::UiNode* covered = Find(tree, area);
    ASSERT_NE(covered, nullptr) << area;
    EXPECT_FALSE(Overlap(box->rect, covered->rect)) << area;
  }
  // The word to find in German quotes, its letters joined by hyphens.
  std::string spelled;
  // Walks whole letters, not UTF-8 bytes, so an umlaut stays in one piece. DEN becomes D-E-N: the
  // hyphen is left out only before the first letter.
  for (char32_t c : Quillo::LetterText::ToU32(words[0].Word))
    spelled += (spelled.empty() ? "" : "-") + Quillo::LetterText::ToUtf8(std::u32string(1, c));
  // Searched from the box down, so a node called Text elsewhere on the screen cannot match.
  const engine::UiNode* text = Find(*box, "Text");
  ASSERT_NE(text, nullptr);
  EXPECT_NE(text->text.find("\u201E" + spelled + "\u201C"), std::string::npos) << text->text;

  ASSERT_TRUE(Send({{"cmd", "tap_node"}, {"name", "TutorialTextBox"}})["ok"]);  // tapped away
  // Assigning the new snapshot ends the use of box and text, which pointed into the old one.
  tree = engine::UiTree::Snapshot();
  EXPECT_EQ(Find(tree, "TutorialTextBox"), nullptr);
  EXPECT_NE(Find(tree, "TutorialHand"), nullptr);

  // The found word's coins fly into a counter that shows while they fly, then the box asks on.
  ASSERT_TRUE(Send({{"cmd", "swipe"}, {"word", words[0].Word}})["raised"]);
  // The two waits catch the counter during the flight, at 0.7 seconds, and after it, at 3.7
  // seconds.
  Send({{"cmd", "advance"}, {"seconds", 0.7}});
  EXPECT_NE(Find(engine::UiTree::Snapshot(), "CoinIcon"), nullptr);
  Send({{"cmd", "advance"}, {"seconds", 3}});
  tree = engine::UiTree::Snapshot();
  EXPECT_EQ(Find(tree, "CoinIcon"), nullptr);
  EXPECT_NE(Find(tree, "TutorialTextBox"), nullptr);
  EXPECT_NE(Find(tree, "TutorialHand"), nullptr);
  EXPECT_EQ(gc->TutorialRequestedWord(), words[1].Word);
}

}  // namespace
