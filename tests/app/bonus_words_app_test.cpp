// Bonus words in the running game, driven as QA drives it: the display beside the wheel counts
// them and takes their flying tiles, fills to "VOLL" with its bubble, pays out through its dialog,
// and the dictionary button lists the level's words with their links.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "HeadlessGameTest.h"
#include "engine/core/Object.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/hints/HintButtons.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/wheel/SelectedLetters.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/ui/popups/ExtraWordPopup.h"
#include "game/ui/popups/RewardCoinBonusWordNewV2.h"
#include "game/ui/tutorials/IntroBonusWordPopup.h"
#include "game/ui/tutorials/IntroDictionaryWordPopup.h"

using nlohmann::json;
using G = Quillo::MyRemoteConfigGame;
using Quillo::ExtraWords;

namespace {

// Level 100 ("RNEIH"): HIER, RHEIN and IHR are dictionary words off its board.
constexpr int kLevel = 100;

class BonusWordsApp : public app_test::HeadlessGameTest {
 protected:
  void SetUp() override {
    HeadlessGameTest::SetUp();
    savedShake = G::NotUseEndGamePopop.indexMode;
    savedCap = G::TestBonusFoundVer5.indexMode;
    Launch();
    // The first bonus word's introduction would cover the screen; it has tests of its own.
    Quillo::IntroBonusWordPopup::SetShowed(true);
    Quillo::IntroDictionaryWordPopup::SetShowed(true);
    Do({{"cmd", "advance"}, {"seconds", 1}});
    gc = Quillo::GameController::Instance();
    ASSERT_NE(gc, nullptr);
    gc->LastCompletedLevelNumber = kLevel - 1;  // the display shows past the first level only
    ASSERT_TRUE(Do({{"cmd", "start_level"}, {"number", kLevel}})["started"]);
    Do({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_TRUE(Do({{"cmd", "wait_dictionary"}})["loaded"]);
  }
  void TearDown() override {
    G::NotUseEndGamePopop.indexMode = savedShake;
    G::TestBonusFoundVer5.indexMode = savedCap;
    HeadlessGameTest::TearDown();
  }
  /// Send, expecting the driver to accept the command.
  json Do(const json& cmd) {
    json a = Send(cmd);
    EXPECT_TRUE(a["ok"]) << cmd << " -> " << a;
    return a;
  }
  json Bonus() { return State()["bonus"]; }
  json Popups() { return State()["popups"]; }
  template <class T>
  T* Popup(const char* id) {
    return dynamic_cast<T*>(Vesk::PopupManager::Instance()->GetPopupById(id));
  }
  engine::Vec2 DisplayCentre() { return engine::UiTree::CanvasCenter(gc->extraWords->Owner()); }

  Quillo::GameController* gc = nullptr;
  int savedShake = 0, savedCap = 0;
};

TEST_F(BonusWordsApp, ABonusWordRaisesTheCounterItsTilesLandOnTheDisplayAndARepeatShakesIt) {
  EXPECT_EQ(Bonus()["visible"], false);  // no bonus word found yet
  engine::Object* layer = gc->selectedLetters->parentEffect.Get();
  ASSERT_NE(layer, nullptr);
  const size_t before = layer->ChildCount();
  Do({{"cmd", "swipe"}, {"word", "HIER"}});
  json bonus = Bonus();
  EXPECT_EQ(bonus["count"], 1);
  EXPECT_EQ(bonus["visible"], true);
  EXPECT_EQ(gc->extraWords->extraWordsText->GetText(), "1");
  Do({{"cmd", "swipe"}, {"word", "RHEIN"}});  // a second one right after
  EXPECT_EQ(gc->extraWords->extraWordsText->GetText(), "2");

  // The tiles of both words wait for the badge, then fly into the display and vanish there (the
  // first of the first word may have landed during the second swipe).
  std::map<engine::Object*, engine::Vec2> last;
  std::vector<engine::Weak<engine::Object>> tiles;
  for (size_t i = before; i < layer->ChildCount(); ++i) tiles.push_back(layer->Child(i)->WeakSelf());
  ASSERT_GE(tiles.size(), 8u);
  for (int frame = 0; frame < 120; ++frame) {
    for (auto& t : tiles)
      if (engine::Object* o = t.Get()) last[o] = engine::UiTree::CanvasCenter(o);
    app->Step(1);
  }
  const engine::Vec2 target = DisplayCentre();
  ASSERT_EQ(last.size(), tiles.size());
  for (auto& t : tiles) EXPECT_EQ(t.Get(), nullptr);
  // Seen last one frame before it lands: already over the round display (radius 68).
  for (const auto& [tile, at] : last) EXPECT_LT(std::hypot(at.x - target.x, at.y - target.y), 68.f);

  // Swiped again it is already found: counted once, and the display shakes on the spot.
  G::NotUseEndGamePopop.indexMode = 0;
  const float x0 = gc->extraWords->Owner()->Transform().AnchoredPosition().x;
  Do({{"cmd", "swipe"}, {"word", "HIER"}});
  EXPECT_EQ(State()["type_found_word"], 2);
  float widest = 0;
  for (int frame = 0; frame < 30; ++frame) {
    app->Step(1);
    widest = std::max(widest, std::abs(gc->extraWords->Owner()->Transform().AnchoredPosition().x - x0));
  }
  EXPECT_GT(widest, 5.f);
  EXPECT_FLOAT_EQ(gc->extraWords->Owner()->Transform().AnchoredPosition().x, x0);
  EXPECT_EQ(Bonus()["count"], 2);
}

TEST_F(BonusWordsApp, TheFullCounterShowsVollAndTheBubbleAndCollectingPaysAndEmptiesIt) {
  const int max = Bonus()["max"];
  ExtraWords::SetCountExtra(max - 1);
  Do({{"cmd", "swipe"}, {"word", "RHEIN"}});
  json bonus = Bonus();
  EXPECT_EQ(bonus["count"], max);
  EXPECT_EQ(bonus["full"], true);
  EXPECT_EQ(bonus["bubble_shown"], true);
  EXPECT_EQ(bonus["bubble_count"], 1);
  EXPECT_TRUE(gc->extraWords->extraWordsTextFull->Owner()->ActiveInHierarchy());
  EXPECT_EQ(gc->extraWords->extraWordsTextFull->GetText(), "VOLL");
  // A full counter does not grow; the word still earns the running quest's point, which rises
  // from the display.
  engine::Prefs::Current().SetInt("Key_quest_active", 1);
  engine::Prefs::Current().SetInt("Key_quest_type", 3);
  Do({{"cmd", "swipe"}, {"word", "IHR"}});
  EXPECT_EQ(Bonus()["count"], max);
  engine::Object* effect = engine::UiTree::FindVisibleByName("fx_quest4");
  ASSERT_NE(effect, nullptr);
  const engine::Vec2 fx = engine::UiTree::CanvasCenter(effect), at = DisplayCentre();
  EXPECT_LT(std::hypot(fx.x - at.x, fx.y - at.y), 150.f);
  engine::Prefs::Current().SetInt("Key_quest_active", 0);

  Do({{"cmd", "tap_node"}, {"name", "ExtraWords"}});
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  EXPECT_EQ(Popups(), json::array({"RewardCoinBonusWordNewV2"}));
  auto* popup = Popup<Quillo::RewardCoinBonusWordNewV2>("RewardCoinBonusWordNewV2");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->textCoin->GetText(), std::to_string(max * 5) + " M\xC3\x9CNZEN");
  EXPECT_TRUE(popup->light->ActiveSelf());

  // No video to fill: the doubled payout tells so, leaves the dialog open and pays nothing.
  const int coins = gc->Coins();
  Do({{"cmd", "tap_node"}, {"name", "ButtonCollectDoubleV2"}});
  EXPECT_EQ(Popups(), json::array({"RewardCoinBonusWordNewV2", "LoadAdsError"}));
  EXPECT_EQ(gc->Coins(), coins);
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  Do({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  EXPECT_EQ(Popups(), json::array({"RewardCoinBonusWordNewV2"}));

  Do({{"cmd", "tap_node"}, {"name", "ButtonCollectV2"}});
  EXPECT_EQ(gc->Coins(), coins + max * 5);
  EXPECT_EQ(Popups(), json::array());
  bonus = Bonus();
  EXPECT_EQ(bonus["count"], 0);
  EXPECT_EQ(bonus["full"], false);
  EXPECT_EQ(bonus["bubble_shown"], false);
  EXPECT_EQ(gc->extraWords->extraWordsText->GetText(), "0");
  EXPECT_FALSE(ExtraWords::Bubble().isNeedShow);
  Do({{"cmd", "advance"}, {"seconds", 1.5}});  // the coins fly into the counter

  // Opened empty: nothing to collect, no light.
  Do({{"cmd", "tap_node"}, {"name", "ExtraWords"}});
  EXPECT_EQ(popup->textCoin->GetText(), "0 M\xC3\x9CNZEN");
  EXPECT_FALSE(popup->buttonCollectV2->IsInteractable());
  EXPECT_FALSE(popup->buttonCollectDoubleV2->IsInteractable());
  EXPECT_FALSE(popup->light->ActiveSelf());
  popup->Hide(true);

  // The doubled amount: twice the payout, four times with the smaller jar.
  for (auto [mode, doubled] : {std::pair{0, 70}, std::pair{1, 140}}) {
    G::TestBonusFoundVer5.indexMode = mode;
    ExtraWords::SetCountExtra(7);
    gc->ShowPopupExtraWord();
    EXPECT_EQ(popup->coinReward, 35);
    EXPECT_EQ(popup->coinRewardDouble, doubled);
    popup->Hide(true);
    Do({{"cmd", "advance"}, {"seconds", 0.5}});
  }
}

TEST_F(BonusWordsApp, TheDictionaryButtonListsTheFoundWordsOpensTheirEntriesAndNeedsAConnection) {
  EXPECT_FALSE(gc->dictionaryButton->Owner()->ActiveInHierarchy());  // shown from the first word on
  Do({{"cmd", "swipe"}, {"word", "HIER"}});
  const std::string boardWord = gc->CurrentActiveLevel.levelData->Words().front().Word;
  Do({{"cmd", "swipe"}, {"word", boardWord}});
  Do({{"cmd", "advance"}, {"seconds", 2}});
  Do({{"cmd", "tap_node"}, {"name", "DictionaryButton"}});
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  EXPECT_EQ(Popups(), json::array({"DictionaryPopup"}));
  auto* popup = Popup<Quillo::ExtraWordPopup>("DictionaryPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->words, (std::vector<std::string>{"HIER", boardWord}));
  engine::Object* rows = popup->content.Get();
  ASSERT_EQ(rows->ChildCount(), 2u);
  EXPECT_TRUE(rows->Child(0)->Find("TagBonus")->ActiveSelf());
  EXPECT_FALSE(rows->Child(1)->Find("TagBonus")->ActiveSelf());

  // A link entry goes to the browser (recorded headless) and is counted.
  engine::UrlOpener::UseRecording();
  Do({{"cmd", "tap_node"}, {"name", "WordItem"}});
  EXPECT_EQ(engine::UrlOpener::Recorded(), std::vector<std::string>{"https://de.wiktionary.org/wiki/hier"});
  EXPECT_EQ(engine::Prefs::Current().GetInt("key_Count_Click_Webview", 0), 1);
  // A plain meaning shows in the panel instead, with the close button hidden until OK.
  gc->allWords.Add("HIER", "an diesem Ort");
  Do({{"cmd", "tap_node"}, {"name", "WordItem"}});
  EXPECT_EQ(popup->textMeaning->GetText(), "Word: HIER\n Meaning: an diesem Ort");
  EXPECT_FALSE(popup->buttonClose->Owner()->ActiveSelf());
  Do({{"cmd", "tap_node"}, {"name", "ButtonMeaningOK"}});
  EXPECT_FALSE(popup->meaningPanel->ActiveSelf());
  Do({{"cmd", "tap_node"}, {"name", "ButtonClose"}});
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  EXPECT_EQ(Popups(), json::array());
  // The bonus-word list of another level: its own title, rows that cannot be tapped.
  auto* list = Popup<Quillo::ExtraWordPopup>("ExtraWordPopup");
  ASSERT_NE(list, nullptr);
  Vesk::PopupManager::Instance()->Show("ExtraWordPopup", {Vesk::Value("HAUS"), Vesk::Value("OnlyExtra")});
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  EXPECT_EQ(list->textTitle->GetText(), "Bonusw\xC3\xB6rter");
  ASSERT_EQ(list->content->ChildCount(), 1u);
  EXPECT_FALSE(list->content->Child(0)->Find("ButtonDictionary")->ActiveSelf());
  EXPECT_FALSE(list->content->Child(0)->Find("TagBonus")->ActiveSelf());
  Do({{"cmd", "tap_node"}, {"name", "WordItem"}});
  EXPECT_EQ(engine::UrlOpener::Recorded().size(), 1u);
  list->Hide(true);
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  engine::UrlOpener::SetBackend(nullptr);

  Do({{"cmd", "online"}, {"value", false}});
  Do({{"cmd", "tap_node"}, {"name", "DictionaryButton"}});
  EXPECT_EQ(Popups(), json::array({"NoInternet"}));
  Do({{"cmd", "advance"}, {"seconds", 0.5}});
  Do({{"cmd", "tap_node"}, {"name", "ButtonOK"}});
  EXPECT_EQ(Popups(), json::array());
  Do({{"cmd", "online"}, {"value", true}});
}

TEST_F(BonusWordsApp, TheDisplayAndTheDictionaryButtonStayClearOfTheWheelAndItsButtons) {
  gc->LastCompletedLevelNumber = 199;  // every hint button shows
  ExtraWords::SetCountExtra(1);
  // Wheels of 3 to 7 letters.
  for (int level : {10, 20, 31, 81, 183}) {
    ASSERT_TRUE(Do({{"cmd", "start_level"}, {"number", level}})["started"]);
    Do({{"cmd", "advance"}, {"seconds", 1}});
    ASSERT_TRUE(gc->extraWords->Owner()->ActiveInHierarchy()) << level;
    gc->dictionaryButton->Owner()->SetActive(true);
    Quillo::HintButtons* hints = gc->hintButtons.Get();
    Quillo::LetterWheel* wheel = gc->letterWheel.Get();
    const engine::Rect disc = wheel->Owner()->Find("wheel_disc")->Transform().WorldBounds();
    const std::vector<engine::Object*> others = {hints->randomButton->Owner(), hints->targetButton->Owner(),
                                                 hints->multiButton->Owner(), wheel->btnSuffle->Owner()};
    for (engine::Object* mine : {gc->extraWords->Owner(), gc->dictionaryButton->Owner()}) {
      const engine::Rect r = mine->Transform().WorldBounds();
      for (engine::Object* other : others) {
        ASSERT_TRUE(other->ActiveInHierarchy()) << level << " " << other->Name();
        const engine::Rect both = r.Intersect(other->Transform().WorldBounds());
        EXPECT_EQ(both.w * both.h, 0) << level << ": " << mine->Name() << " overlaps " << other->Name();
      }
      // Clear of the round disc: the rectangle's nearest point lies outside its circle.
      const engine::Vec2 c = disc.Center();
      const float nx = std::clamp(c.x, r.x, r.x + r.w), ny = std::clamp(c.y, r.y, r.y + r.h);
      EXPECT_GT(std::hypot(nx - c.x, ny - c.y), disc.w / 2) << level << ": " << mine->Name() << " on the wheel";
    }
  }
}

}  // namespace
