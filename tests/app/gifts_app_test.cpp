// The gifts and the bought bonus-word jar in the running game, driven as QA drives it: the
// level-13 gift once per installation in its coin and hint forms, the 222-word gift at the next
// level start, the jar full and filling with its store button, and a reported word that reaches
// analytics.
#include <gtest/gtest.h>

#include <string>

#include "HeadlessGameTest.h"
#include "engine/storage/Prefs.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/words/ExtraWords.h"

using nlohmann::json;
using G = Quillo::MyRemoteConfigGame;

namespace {

constexpr const char* kGift13 = "CoinRewardSpecialPopup1";
constexpr const char* kJar = "RewardCoinBonusWordV2Purchase";
constexpr const char* kWords = "DictionaryPopup";

class GiftsApp : public app_test::HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    for (auto* v : Switched()) saved.push_back(v->indexMode);
    Start();
  }
  void TearDown() override {
    for (size_t i = 0; i < saved.size(); ++i) Switched()[i]->indexMode = saved[i];
    HeadlessGameTest::TearDown();
  }
  static std::vector<Quillo::DataCommonConfig*> Switched() {
    return {&G::UseGiveCoinWhenUserReachLevel13, &G::RewardCoinAtLevel13V2, &G::RewardWhenFound222Word,
            &G::PurchaseToGetCoinBonusWord};
  }
  void Start() {
    Launch();
    Do({{"cmd", "advance"}, {"seconds", 1}});
    gc = Quillo::GameController::Instance();
    ASSERT_NE(gc, nullptr);
  }
  json Do(const json& cmd) {
    json a = Send(cmd);
    EXPECT_TRUE(a["ok"]) << cmd << " -> " << a;
    return a;
  }
  /// Starts level `number` as a player who has completed the level before it.
  void Play(int number) {
    gc->LastCompletedLevelNumber = number - 1;
    ASSERT_TRUE(Do({{"cmd", "start_level"}, {"number", number}})["started"]);
    Do({{"cmd", "advance"}, {"seconds", 1}});
  }
  json Popups() { return State()["popups"]; }
  int Coins() { return State()["coins"]; }
  static int Pref(const char* key) { return engine::Prefs::Current().GetInt(key, 0); }
  /// The first node called `name` inside the open popup `popup` (null when it is not in the active tree).
  json NodeIn(const std::string& popup, const std::string& name) {
    const json root = FindNode(Tree(), popup);
    return root.is_null() ? root : FindNode(root, name);
  }
  std::string TextIn(const std::string& popup, const std::string& name) {
    const json n = NodeIn(popup, name);
    return n.is_null() ? "" : n.value("text", "");
  }
  bool ShownIn(const std::string& popup, const std::string& name) {
    const json n = NodeIn(popup, name);
    return !n.is_null() && n.value("visible", false);
  }
  /// Collects the open gift and lets its coins land.
  void Collect() {
    Do({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
    Do({{"cmd", "advance"}, {"seconds", 2}});
  }

  Quillo::GameController* gc = nullptr;
  std::vector<int> saved;
};

TEST_F(GiftsApp, TheLevel13GiftOpensOncePerInstallationAndPaysCoinsOrHints) {
  struct Case {
    int hintForm;
    const char* amount;
    int coins, hints;
  };
  for (const Case c : {Case{0, "+500", 500, 0}, Case{1, "+2", 0, 2}}) {
    SCOPED_TRACE(c.hintForm);
    engine::Prefs::Current().DeleteKey("Key_Is_Coin_Special_Level13");
    Do({{"cmd", "config"}, {"set", {{"UseGiveCoinWhenUserReachLevel13", 1}, {"RewardCoinAtLevel13V2", c.hintForm}}}});
    Play(13);
    ASSERT_EQ(Popups(), json::array({"CoinRewardSpecialPopup1"}));
    EXPECT_EQ(Pref("Key_Is_Coin_Special_Level13"), 1);  // flagged before it is collected
    EXPECT_EQ(TextIn(kGift13, "TextAmount"), c.amount);
    EXPECT_EQ(ShownIn(kGift13, "CoinPicture"), c.hintForm == 0);
    EXPECT_EQ(ShownIn(kGift13, "HintPicture"), c.hintForm == 1);
    Do({{"cmd", "key"}, {"key", "back"}});  // a gift is collected, not dismissed
    EXPECT_EQ(Popups(), json::array({"CoinRewardSpecialPopup1"}));

    const int coins = Coins(), hints = gc->CountingKeyHint1();
    Collect();
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Coins(), coins + c.coins);
    EXPECT_EQ(gc->CountingKeyHint1(), hints + c.hints);

    Play(13);  // the same run
    EXPECT_TRUE(Popups().empty());
  }
  Start();  // and after a restart
  Play(13);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(GiftsApp, The222WordGiftOpensAtTheNextLevelStartInModeBOnly) {
  // Mode A: the stored count stays, even far past 222, and the gift never opens.
  G::RewardWhenFound222Word.indexMode = 0;
  engine::Prefs::Current().SetInt("KEY_COUNT_222_Word", 300);
  Play(40);
  EXPECT_TRUE(Popups().empty());
  Do({{"cmd", "swipe"}, {"word", gc->CurrentActiveLevel.levelData->Words().front().Word}});
  EXPECT_EQ(Pref("KEY_COUNT_222_Word"), 300);

  // Mode B: the 222nd word is counted at once and acted upon at the next level start.
  G::RewardWhenFound222Word.indexMode = 1;
  engine::Prefs::Current().SetInt("KEY_COUNT_222_Word", 221);
  Play(41);
  EXPECT_TRUE(Popups().empty());
  const auto& words = gc->CurrentActiveLevel.levelData->Words();
  Do({{"cmd", "swipe"}, {"word", words.front().Word}});
  Do({{"cmd", "swipe"}, {"word", words.front().Word}});  // already found: not counted again
  EXPECT_EQ(Pref("KEY_COUNT_222_Word"), 222);
  Do({{"cmd", "advance"}, {"seconds", 1}});
  EXPECT_TRUE(Popups().empty());

  Play(42);
  ASSERT_EQ(Popups(), json::array({"CoinReward222WordPopup"}));
  EXPECT_EQ(TextIn("CoinReward222WordPopup", "TextAmount"), "+1");
  const int hints = gc->CountingKeyHint1(), coins = Coins();
  Collect();
  EXPECT_EQ(gc->CountingKeyHint1(), hints + 1);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Pref("KEY_COUNT_222_Word"), 0);
  Play(43);
  EXPECT_TRUE(Popups().empty());
}

TEST_F(GiftsApp, TheBoughtJarSellsOnlyWhenFullAndPaysTwentyFiveAWord) {
  G::PurchaseToGetCoinBonusWord.indexMode = 1;
  engine::Prefs::Current().SetInt("key_found_a_word_extra", 1);
  const std::string product = "quarnix.lettrova.bonuswords";
  struct Case {
    int words;
    const char* bar;
    const char* coins;
    bool full;
  };
  for (const Case c : {Case{10, "25%", "250 M\xC3\x9CNZEN", false}, Case{40, "Full", "1000 M\xC3\x9CNZEN", true}}) {
    SCOPED_TRACE(c.words);
    Quillo::ExtraWords::SetCountExtra(c.words);
    Play(100);
    EXPECT_EQ(State()["bonus"]["count"], c.words);
    Do({{"cmd", "tap_node"}, {"name", "ExtraWords"}});
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
    ASSERT_EQ(Popups(), json::array({"RewardCoinBonusWordV2Purchase"}));
    EXPECT_EQ(TextIn(kJar, "TextSlider"), c.bar);
    EXPECT_EQ(TextIn(kJar, "TextCoin"), c.coins);
    const json button = NodeIn(kJar, product), card = NodeIn(kJar, "Card");
    ASSERT_FALSE(button.is_null());
    const float x = button["rect"][0], cardRight = float(card["rect"][0]) + float(card["rect"][2]);
    EXPECT_EQ(x < cardRight, c.full);  // in the card only when full
    EXPECT_EQ(ShownIn(kJar, "PriceGroup"), !c.full);
    if (!c.full) EXPECT_EQ(TextIn(kJar, "TextPrice"), "0,99 \xE2\x82\xAC");  // copied from the store button
    if (!c.full) {
      Do({{"cmd", "tap_node"}, {"name", "ButtonClose"}});
      Do({{"cmd", "advance"}, {"seconds", 0.5}});
      EXPECT_TRUE(Popups().empty());
      continue;
    }
    const int coins = Coins();
    json bought = Do({{"cmd", "buy"}, {"id", product}, {"answer", "confirm"}});
    EXPECT_EQ(bought["result"], "purchased");
    EXPECT_EQ(bought["via"], "card");
    Do({{"cmd", "advance"}, {"seconds", 2}});
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(State()["bonus"]["count"], 0);
    EXPECT_TRUE(Popups().empty());
  }
  // The jar's product is not one of the store's own cards.
  Do({{"cmd", "tap_node"}, {"name", "CoinContainer"}});
  Do({{"cmd", "advance"}, {"seconds", 1}});
  ASSERT_EQ(Popups(), json::array({"store"}));
  EXPECT_TRUE(NodeIn("store", product).is_null());
}

TEST_F(GiftsApp, AReportedWordReachesAnalyticsAndItsFlagTurnsIntoATick) {
  Play(100);
  ASSERT_TRUE(Do({{"cmd", "wait_dictionary"}})["loaded"]);
  const std::string word = gc->CurrentActiveLevel.levelData->Words().front().Word;
  Do({{"cmd", "swipe"}, {"word", word}});
  Do({{"cmd", "advance"}, {"seconds", 2}});
  Do({{"cmd", "tap_node"}, {"name", "DictionaryButton"}});
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  ASSERT_EQ(Popups(), json::array({"DictionaryPopup"}));

  // The help page swaps with the list and back.
  Do({{"cmd", "tap_node"}, {"name", "ButtonHelp"}});
  EXPECT_TRUE(ShownIn(kWords, "DetailGroup"));
  EXPECT_FALSE(ShownIn(kWords, "Viewport"));
  Do({{"cmd", "tap_node"}, {"name", "ButtonHelp"}});
  EXPECT_TRUE(ShownIn(kWords, "Viewport"));

  // Cancelling the question sends nothing; reporting sends the word once and marks the row.
  Do({{"cmd", "tap_node"}, {"name", "ButtonReport"}});
  EXPECT_FALSE(ShownIn(kWords, "Viewport"));
  EXPECT_NE(TextIn(kWords, "TextReport").find(word), std::string::npos);
  Do({{"cmd", "tap_node"}, {"name", "ButtonReportCancel"}});
  Do({{"cmd", "tap_node"}, {"name", "ButtonReport"}});
  Do({{"cmd", "tap_node"}, {"name", "ButtonReportSend"}});
  int reports = 0;
  const json analytics = Do({{"cmd", "analytics"}, {"last", 50}});
  for (const json& e : analytics["events"])
    if (e["name"] == "WordReport") {
      ++reports;
      EXPECT_EQ(e["parameters"]["reported_word"], word);
    }
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(ShownIn(kWords, "Tick"));
  EXPECT_EQ(NodeIn(kWords, "ButtonReport")["interactable"], false);
  EXPECT_TRUE(ShownIn(kWords, "Viewport"));
}

TEST_F(GiftsApp, TheDriverSetsConfigValuesAndPrefsOnlyWhenEveryOneIsGood) {
  G::RewardWhenFound222Word.indexMode = 0;
  for (const json& set : {json{{"RewardWhenFound222Word", 1}, {"NoSuchValue", 1}},
                          json{{"RewardWhenFound222Word", -1}}, json{{"RewardWhenFound222Word", "B"}}, json::array()}) {
    EXPECT_FALSE(Send({{"cmd", "config"}, {"set", set}})["ok"]) << set;
    EXPECT_EQ(G::RewardWhenFound222Word.indexMode, 0) << set;
  }
  const json values = Do({{"cmd", "config"}, {"set", {{"RewardWhenFound222Word", 1}}}})["values"];
  EXPECT_EQ(values["RewardWhenFound222Word"]["indexMode"], 1);

  for (const json& set :
       {json{{"KEY_COUNT_222_Word", 5}, {"bad", 1.5}}, json{{"KEY_COUNT_222_Word", nullptr}}, json(3)}) {
    EXPECT_FALSE(Send({{"cmd", "prefs"}, {"set", set}})["ok"]) << set;
    EXPECT_EQ(Pref("KEY_COUNT_222_Word"), 0) << set;
  }
  const json prefs = Do({{"cmd", "prefs"}, {"set", {{"KEY_COUNT_222_Word", 221}, {"Some_Text", "x"}}}})["prefs"];
  EXPECT_EQ(prefs["KEY_COUNT_222_Word"], 221);
  EXPECT_EQ(engine::Prefs::Current().GetString("Some_Text", ""), "x");
}

}  // namespace
