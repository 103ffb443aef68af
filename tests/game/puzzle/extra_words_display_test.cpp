// The bonus-word display built by its view: counter, coin group, "VOLL" at the cap, the bubble's
// three showings, the payout popup and its "Reset" result, the shake and the dictionary button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/FrameSystems.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Network.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/Popup.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/words/DictionaryButton.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/puzzle/words/ExtraWordsView.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/services_test_support.h"

namespace {

using G = Quillo::MyRemoteConfigGame;
using Quillo::ExtraWords;
using Vesk::Value;
using Vesk::ValueList;

// Remembers what it was opened with; the test closes it with a chosen result.
class RecordingPopup : public Vesk::Popup {
  ENGINE_COMPONENT(RecordingPopup)
 public:
  // Counted rather than flagged, so a test can tell that a later call did not open the popup a
  // second time.
  int showings = 0;
  ValueList lastInput;
  void OnShowing(const ValueList& inData) override {
    ++showings;
    lastInput = inData;
  }
};

// The order matters: SetUp fills popups in this order, and Popup() pairs the two lists by index.
const std::vector<std::string> kIds = {"RewardCoinBonusWordNew", "RewardCoinBonusWordNewV2",
                                       "RewardCoinBonusWordV2Purchase", "DictionaryPopup", "NoInternet"};

// Builds a small scene with the real display and dictionary button, but with recording popups in
// place of the dialogs. Static state (configs, bubble record, level hook, current store) is set
// before the scene loads and undone in TearDown, so tests don't affect each other.
class ExtraWordsTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1 / 60.f;

  void SetUp() override {
    engine::FrameSystems::ResetAll();
    engine::FrameSystems::Install();
    engine::Prefs::SetCurrent(&prefs);
    // The bubble record is cached in a static, so it is read again once this test's own store is
    // current; otherwise the showings of an earlier test would carry over.
    ExtraWords::ReloadBubble();
    // Reads the member at each call, so a test can change lastLevel halfway through and the
    // display sees the new value.
    ExtraWords::lastCompletedLevelNumber = [this] { return lastLevel; };
    // Saved before the modes below overwrite them, in the order of Configs(), which TearDown
    // relies on.
    for (auto* c : Configs()) saved.push_back(c->indexMode);
    // The common starting point: the display may show, the cap is ten words, the coin group is
    // off, the plain payout popup is chosen and the shake is on. Tests change single modes from
    // here.
    G::RewardCoinEachMainWordFoundVersion3.indexMode = 1;
    G::TestBonusFoundVer5.indexMode = 1;
    G::ShowCoinBelowIconBonusWord.indexMode = 0;
    G::PurchaseToGetCoinBonusWord.indexMode = 0;
    G::NewPopupExtraBonusV2.indexMode = 0;
    G::NotUseEndGamePopop.indexMode = 0;

    engine::SceneManager::Register("extra_words_test", [this](engine::Scene& s) {
      engine::Object* popupsRoot = s.CreateObject("popups");
      manager = popupsRoot->AddComponent<Vesk::PopupManager>();
      for (const std::string& id : kIds) {
        engine::Object* o = popupsRoot->CreateChild(id);
        // Starts switched off, as a closed dialog; the manager opens it on request.
        o->SetActive(false);
        auto* p = o->AddComponent<RecordingPopup>();
        p->animContainer = o->CreateChild("card");
        popups.push_back(p);
        // Registered under the id of the real dialog, so code that opens a popup by id reaches the
        // recorder without knowing about it.
        manager->popupInfos.push_back({id, p});
      }
      engine::Object* area = s.CreateObject("extra_area");
      area->Transform().Place({0.15f, 0.7f}, {200, 200});
      display = Quillo::BuildExtraWords(area);
      engine::Object* dictArea = s.CreateObject("dict_area");
      dictArea->Transform().Place({0.85f, 0.7f}, {200, 200});
      Quillo::BuildDictionaryButton(dictArea);
    });
    engine::SceneManager::Load("extra_words_test");
    Frame();
  }

  // The hook captures this fixture and the current store is one of its members, so both are
  // detached before the fixture is destroyed. The network goes back online because the dictionary
  // test switches it off.
  void TearDown() override {
    engine::FrameSystems::ResetAll();
    ExtraWords::lastCompletedLevelNumber = nullptr;
    ExtraWords::ReloadBubble();
    engine::Prefs::SetCurrent(nullptr);
    engine::Network::SetOnline(true);
    auto cfg = Configs();
    for (size_t i = 0; i < cfg.size(); ++i) cfg[i]->indexMode = saved[i];
  }

  // Lists each mode that SetUp or a test changes. A test that changes another one must add it
  // here, or the change leaks into later tests. SetUp and TearDown match values by position, so
  // the order must be the same at each call.
  static std::vector<Quillo::DataCommonConfig*> Configs() {
    return {&G::RewardCoinEachMainWordFoundVersion3, &G::TestBonusFoundVer5, &G::ShowCoinBelowIconBonusWord,
            &G::PurchaseToGetCoinBonusWord, &G::NewPopupExtraBonusV2, &G::NotUseEndGamePopop};
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Runtime::Tick(kDt);
  }
  // Gives null for an id outside kIds. Usable only after the scene has loaded, because popups is
  // filled while the scene is built.
  RecordingPopup* Popup(const std::string& id) {
    for (size_t i = 0; i < kIds.size(); ++i)
      if (kIds[i] == id) return popups[i];
    return nullptr;
  }
    void FindExtraWord() { display->CountExtraWord(); }
  std::string CounterText() const { return display->extraWordsText->GetText(); }
  // Looks at the object's own switch and ignores its parents, so a part can count as shown while
  // the whole display is hidden. A null object counts as not shown.
  bool Shown(engine::Object* o) const { return o && o->ActiveSelf(); }

  // Google Test creates a new fixture object for each test, so each one starts with a new store.
  engine::Prefs prefs;
  int lastLevel = 3;
  std::vector<int> saved;
  Vesk::PopupManager* manager = nullptr;
  std::vector<RecordingPopup*> popups;
  ExtraWords* display = nullptr;
};

// Three conditions must hold together: an extra word was found at some time, a level has been
// completed, and the config is in mode 1. The steps break one condition at a time.
TEST_F(ExtraWordsTest, VisibleOnlyAfterTheFirstExtraWordPastLevelOneInModeB) {
  display->SetNumExtraWordsFound(0);
  EXPECT_FALSE(display->Owner()->ActiveSelf());  // never found an extra word
  lastLevel = 0;
  display->SetNumExtraWordsFound(1);
  EXPECT_TRUE(ExtraWords::IsFoundAWordExtra());
  EXPECT_FALSE(display->Owner()->ActiveSelf());  // a new player
  lastLevel = 3;
  G::RewardCoinEachMainWordFoundVersion3.indexMode = 0;
  display->SetNumExtraWordsFound(1);
  EXPECT_FALSE(display->Owner()->ActiveSelf());
  G::RewardCoinEachMainWordFoundVersion3.indexMode = 1;
  // The count is back at 0, yet the display stays visible: visibility follows the flag saved under
  // key_found_a_word_extra, not the current count.
  display->SetNumExtraWordsFound(0);  // the flag stays once set
  EXPECT_TRUE(display->Owner()->ActiveSelf());
  EXPECT_EQ(prefs.GetInt("key_found_a_word_extra"), 1);
}

TEST_F(ExtraWordsTest, CounterFillsToVollAtTheCapAndTheBubbleShowsThreeTimesAtMost) {
  ASSERT_EQ(ExtraWords::maxCountExtra(), 10);
  // Stops one short of the cap of ten, to show that neither the coin animation nor the bubble
  // appears early.
  for (int i = 1; i <= 9; ++i) FindExtraWord();
  EXPECT_EQ(CounterText(), "9");
  EXPECT_FALSE(Shown(display->coinAnimation.Get()));
  EXPECT_FALSE(Shown(display->popupBubleIntro.Get()));

  FindExtraWord();  // the 10th fills it
  EXPECT_EQ(ExtraWords::CountExtra(), 10);
  EXPECT_FALSE(Shown(display->extraWordsText->Owner()));
  EXPECT_TRUE(Shown(display->extraWordsTextFull->Owner()));
  EXPECT_EQ(display->extraWordsTextFull->GetText(), "VOLL");
  EXPECT_TRUE(Shown(display->coinAnimation.Get()));
  EXPECT_TRUE(Shown(display->popupBubleIntro.Get()));
  EXPECT_EQ(ExtraWords::Bubble().CountTimeShow, 1);

  // An eleventh find changes neither the count nor the number of showings, so the bubble belongs
  // to the moment of filling, not to each find on a full counter.
  FindExtraWord();  // a full counter does not grow
  EXPECT_EQ(ExtraWords::CountExtra(), 10);
  EXPECT_EQ(ExtraWords::Bubble().CountTimeShow, 1);

  // Filling the counter was the first showing. Four more requests would make five, but the count
  // stops at 3.
  for (int i = 0; i < 4; ++i) display->ShowBubble();
  EXPECT_EQ(ExtraWords::Bubble().CountTimeShow, 3);
  ExtraWords::ReloadBubble();  // the record survives in the store
  EXPECT_TRUE(ExtraWords::Bubble().isNeedShow);
  EXPECT_EQ(ExtraWords::Bubble().CountTimeShow, 3);
  // Compared as exact text, so renaming or reordering the fields of the saved record fails here.
  EXPECT_EQ(prefs.GetString("key_ExtraWordsBubble"), R"({"isNeedShow":true,"CountTimeShow":3})");
}

TEST_F(ExtraWordsTest, CoinGroupShowsFiveCoinsPerWordInModeB) {
  G::ShowCoinBelowIconBonusWord.indexMode = 1;
  G::TestBonusFoundVer5.indexMode = 0;  // cap 20 words, 100 coins
  // Seven words at five coins each give the expected 35; at the cap of 20 words the same rate
  // gives the 100 coins.
  for (int i = 0; i < 7; ++i) FindExtraWord();
  EXPECT_TRUE(Shown(display->coinGroup.Get()));
  EXPECT_EQ(display->textCoinReward->GetText(), "35");
  G::ShowCoinBelowIconBonusWord.indexMode = 0;
  // Setting the count again refreshes the display, which then applies the changed mode and hides
  // the coin group.
  display->SetNumExtraWordsFound(7);
  EXPECT_FALSE(Shown(display->coinGroup.Get()));
}

TEST_F(ExtraWordsTest, PayoutPopupGetsTheLevelsBonusWordsAndResetEmptiesTheCounter) {
  // The button press is reported as an analytics event, which needs the services running; the
  // callback lets frames pass while they start.
  const services_test::ScopedServices services([this] { Frame(); });
  ASSERT_TRUE(services.Ready());
  engine::Log::Capture log;
  for (int i = 0; i < 10; ++i) FindExtraWord();
  // The popup receives exactly the words passed in here, one value each; the ten finds above only
  // fill the counter.
  display->ShowPopupExtraWord({"HAUS", "MAUS"});
  RecordingPopup* popup = Popup("RewardCoinBonusWordNew");
  ASSERT_EQ(popup->showings, 1);
  EXPECT_EQ(popup->lastInput, (ValueList{Value("HAUS"), Value("MAUS")}));
  EXPECT_TRUE(log.Contains("Log event btn_BonusWords"));

  // The display acts on the result passed at closing: "Reset" empties the counter, brings back the
  // number in place of "VOLL", and clears the bubble's request to show.
  popup->Hide(false, {Value("Reset")});
  EXPECT_EQ(ExtraWords::CountExtra(), 0);
  EXPECT_EQ(CounterText(), "0");
  EXPECT_TRUE(Shown(display->extraWordsText->Owner()));
  EXPECT_FALSE(Shown(display->coinAnimation.Get()));
  EXPECT_FALSE(ExtraWords::Bubble().isNeedShow);

  // Closing without "Reset" keeps the counter.
  FindExtraWord();
  // Half a second of frames lies between closing the popup and opening the same one again.
  Frame(30);
  display->ShowPopupExtraWord({});
  popup->Hide(true);
  EXPECT_EQ(ExtraWords::CountExtra(), 1);
}

TEST_F(ExtraWordsTest, ConfigChoosesThePayoutPopupAndTheDailyGameOpensNone) {
  G::NewPopupExtraBonusV2.indexMode = 1;
  display->ShowPopupExtraWord({"HAUS"});
  EXPECT_EQ(Popup("RewardCoinBonusWordNewV2")->showings, 1);
  // The V2 mode is still on, so this also shows that the purchase mode wins when both are set. Its
  // popup is opened without the word list.
  G::PurchaseToGetCoinBonusWord.indexMode = 1;
  display->ShowPopupExtraWord({"HAUS"});
  EXPECT_EQ(Popup("RewardCoinBonusWordV2Purchase")->showings, 1);
  EXPECT_TRUE(Popup("RewardCoinBonusWordV2Purchase")->lastInput.empty());
  // The flag is static and TearDown does not touch it, so it is cleared right after the call and
  // before the check.
  Quillo::GameController::IsDailyGame = true;
  display->ShowPopupExtraWord({"HAUS"});
  Quillo::GameController::IsDailyGame = false;
  EXPECT_EQ(Popup("RewardCoinBonusWordV2Purchase")->showings, 1);
}

TEST_F(ExtraWordsTest, ShakeMovesSidewaysAndReturnsOnlyWithEndGamePopupsInUse) {
  // The display starts hidden for lack of a found word; this makes it visible so there is
  // something to shake.
  display->SetNumExtraWordsFound(1);
  ASSERT_TRUE(display->Owner()->ActiveInHierarchy());
  const float x0 = display->Owner()->Transform().AnchoredPosition().x;
  display->Shake();
  float widest = 0;
  // Thirty frames are half a second, long enough for the whole shake. The largest distance to
  // either side is kept, because the last frame alone shows only the return to the start.
  for (int i = 0; i < 30; ++i) {
    Frame();
    widest = std::max(widest, std::abs(display->Owner()->Transform().AnchoredPosition().x - x0));
  }
  EXPECT_GT(widest, 5.f);
  EXPECT_FLOAT_EQ(display->Owner()->Transform().AnchoredPosition().x, x0);

  // With this mode on, Shake must leave the display where it is, so two frames later it still sits
  // at its starting position.
  G::NotUseEndGamePopop.indexMode = 1;
  display->Shake();
  Frame(2);
  EXPECT_FLOAT_EQ(display->Owner()->Transform().AnchoredPosition().x, x0);
}

TEST_F(ExtraWordsTest, DictionaryButtonOpensTheWordListOrTheOfflineNotice) {
  // The return value is the id of the popup that was opened. The words are passed in order,
  // followed by the extra value "AllWord".
  EXPECT_EQ(Quillo::DictionaryButton::ShowDictionary({"HAUS", "ÄRGER"}), "DictionaryPopup");
  EXPECT_EQ(Popup("DictionaryPopup")->lastInput, (ValueList{Value("HAUS"), Value("ÄRGER"), Value("AllWord")}));
  engine::Network::SetOnline(false);
  EXPECT_EQ(Quillo::DictionaryButton::ShowDictionary({"HAUS"}), "NoInternet");
  EXPECT_EQ(Popup("NoInternet")->showings, 1);
  // Still 1 from the online call: the offline notice replaces the word list rather than opening on
  // top of it.
  EXPECT_EQ(Popup("DictionaryPopup")->showings, 1);
}

}  // namespace
