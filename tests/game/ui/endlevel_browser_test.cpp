// The level browser lists only what the player has unlocked, steps back list by list, and opens
// a level's words (or "NoInternet" without a connection); the end-of-level dialogs replace the
// framework's placeholders for their ids.
#include "endlevel_fixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/PlaceholderPopup.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/ui/endlevel/AllLevelCompletePopup.h"
#include "game/ui/endlevel/EndGamePopup.h"
#include "game/ui/PackItemUI.h"
#include "game/ui/endlevel/RewardLevelPopup.h"

namespace endlevel_test {
namespace {

using Quillo::AllLevelCompletePopup;
using Quillo::EshowUI;
using Quillo::GameController;

// Records what it was opened with.
class RecordingPopup : public Vesk::Popup {
  ENGINE_COMPONENT(RecordingPopup)
 public:
  Vesk::ValueList input;
  int showings = 0;
  // Copies the input over that of the showing before, so `input` describes the latest one and
  // `showings` tells whether the popup opened again.
  void OnShowing(const Vesk::ValueList& inData) override {
    input = inData;
    ++showings;
  }
};

// Puts a game controller and two recording popups beside the real level browser, so a test can see
// which popup the browser opened and with what values.
class BrowserTest : public EndLevelTest {
 protected:
  void SetUp() override {
    EndLevelTest::SetUp();
    // LoadPopups() sets `manager` before it calls this, and registers the end-of-level dialogs
    // afterwards, so the controller and the recorders already exist when the browser is added.
    LoadPopups([this](engine::Scene& s, engine::Object* popups) {
      game = s.CreateObject("Game")->AddComponent<GameController>();
      for (const char* id : {"ExtraWordPopup", "NoInternet"}) {
        engine::Object* o = popups->CreateChild(id);
        // Switched off before the component is added, so the popup starts hidden like one that has
        // not been shown.
        o->SetActive(false);
        auto* p = o->AddComponent<RecordingPopup>();
        (std::string(id) == "NoInternet" ? noInternet : words) = p;
        // The manager finds popups by this id, so it must match the name the browser asks for.
        manager->popupInfos.push_back({id, p});
      }
    });
    browser = PopupOf<AllLevelCompletePopup>("AllLevelComplete");
    ASSERT_NE(browser, nullptr);
    // Tests index PackInfos()[1]. A fatal failure in SetUp() keeps the test body from running.
    ASSERT_GE(game->PackInfos().size(), 2u);
  }
  /// The visible rows of `scroll`, in list order.
  static std::vector<engine::Object*> Rows(engine::ScrollRect* scroll) {
    // Inactive children are left out, and the rest are sorted by position because child order need
    // not be the order on screen; y is taken to grow down the list.
    std::vector<engine::Object*> rows;
    engine::Object* content = scroll->content.Get();
    for (size_t i = 0; i < content->ChildCount(); ++i)
      if (content->Child(i)->ActiveSelf()) rows.push_back(content->Child(i));
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) {
      return a->Transform().AnchoredPosition().y < b->Transform().AnchoredPosition().y;
    });
    return rows;
  }
  static std::string TextOf(engine::Object* row, const char* child) {
    // The row must have a child of that name with a Text on it; neither lookup is checked.
    return row->Find(child)->GetComponent<engine::Text>()->GetText();
  }

  GameController* game = nullptr;
  AllLevelCompletePopup* browser = nullptr;
  RecordingPopup* words = nullptr;
  RecordingPopup* noInternet = nullptr;
};

// Goes down from packs to categories to levels and back up by the back button, with a frame after
// each tap so the new list is in place before it is read.
TEST_F(BrowserTest, ListsOnlyUnlockedPacksCategoriesAndLevelsAndStepsBack) {
  // Everything up to the second pack's first category is played.
  Quillo::HouseBuilding& second = game->PackInfos()[1];
  // Completing exactly this category unlocks two packs, but only one category of the second:
  // finishing a category does not list the next one yet.
  game->LastCompletedLevelNumber = second.categoryInfos[0].LevelEnd();
  manager->Show("AllLevelComplete");
  Frame();
  EXPECT_EQ(browser->currentTypeUI, EshowUI::ShowPack);
  auto packs = Rows(browser->packListScroll);
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(browser->countAllPack, 2);
  EXPECT_EQ(TextOf(packs[0], "Name"), game->PackInfos()[0].name);
  EXPECT_EQ(TextOf(packs[1], "Name"), second.name);

  Tap(packs[1]);
  Frame();
  ASSERT_EQ(browser->currentTypeUI, EshowUI::ShowCategory);
  EXPECT_EQ(browser->selectedPackInfo, &second);
  EXPECT_FALSE(browser->packListScroll->Owner()->ActiveSelf());
  auto categories = Rows(browser->categoryListScroll);
  ASSERT_EQ(categories.size(), 1u);  // the second category is still locked
  EXPECT_EQ(TextOf(categories[0], "Name"), second.categoryInfos[0].displayName);
  // Looks for the range as "first - last" inside the label, so other text around it does not
  // matter.
  EXPECT_NE(TextOf(categories[0], "Levels").find(std::to_string(second.categoryInfos[0].LevelStart()) + " - " +
                                                 std::to_string(second.categoryInfos[0].LevelEnd())),
            std::string::npos);
  // The last completed level is the category's last one, so it counts as done.
  EXPECT_TRUE(categories[0]->Find("IconDone")->ActiveSelf());

  Tap(categories[0]);
  Frame();
  ASSERT_EQ(browser->currentTypeUI, EshowUI::ShowLevel);
  auto levels = Rows(browser->levelListScroll);
  ASSERT_EQ(levels.size(), second.categoryInfos[0].LevelDatas.size());
  EXPECT_EQ(TextOf(levels[0], "Number"), std::to_string(second.categoryInfos[0].LevelStart()));

  Tap(browser->btnBack->Owner());
  Frame();
  EXPECT_EQ(browser->currentTypeUI, EshowUI::ShowCategory);
  Tap(browser->btnBack->Owner());
  Frame();
  EXPECT_EQ(browser->currentTypeUI, EshowUI::ShowPack);
  // Still two rows after coming back: returning to a list must not add its rows a second time.
  EXPECT_EQ(Rows(browser->packListScroll).size(), 2u);
  // From the pack list there is nothing to step back to, so the same button closes the browser.
  Tap(browser->btnBack->Owner());
  Frame();
  EXPECT_FALSE(browser->isShowing);
}

TEST_F(BrowserTest, ANewPlayerSeesNoPackAndTheBackKeyClosesFromAnyList) {
  manager->Show("AllLevelComplete");
  Frame();
  EXPECT_TRUE(Rows(browser->packListScroll).empty());
  browser->Hide(false);
  // Leaves the closing half a second of frames to finish before the popup is shown again.
  Run(0.5f);

  game->LastCompletedLevelNumber = 3;
  manager->Show("AllLevelComplete");
  Frame();
  // at() throws when the list is empty, so a missing row fails the test instead of reading past
  // the end.
  Tap(Rows(browser->packListScroll).at(0));
  Frame();
  Tap(Rows(browser->categoryListScroll).at(0));
  Frame();
  ASSERT_EQ(browser->currentTypeUI, EshowUI::ShowLevel);
  // Unlike btnBack, which would step from levels to categories, closing through the manager shuts
  // the browser at once.
  EXPECT_TRUE(manager->CloseActivePopup());  // the device back key
  EXPECT_FALSE(browser->isShowing);
}

TEST_F(BrowserTest, ALevelOpensAllItsWordsOnlineAndNoInternetOffline) {
  game->LastCompletedLevelNumber = 3;
  manager->Show("AllLevelComplete");
  // The index counts from zero and the level number from one, so 1 opens level 2.
  browser->OnClickItem(1);  // level 2
  ASSERT_EQ(words->showings, 1);
  const Quillo::LevelData* level = game->Catalogue().FindLevelByGameNumber(2).levelData;
  ASSERT_NE(level, nullptr);
  // One value for each word of the level, in order, plus a closing "AllWord" marker.
  ASSERT_EQ(words->input.size(), level->Words().size() + 1);
  EXPECT_EQ(words->input[0], Vesk::Value(level->Words()[0].Word));
  EXPECT_EQ(words->input.back(), Vesk::Value("AllWord"));
  EXPECT_TRUE(browser->isShowing);

  // Offline, the same click must open NoInternet, close the browser and leave the word popup at
  // its single showing. The fixture's TearDown() goes back online.
  engine::Network::SetOnline(false);
  browser->OnClickItem(1);
  EXPECT_EQ(noInternet->showings, 1);
  EXPECT_FALSE(browser->isShowing);
  EXPECT_EQ(words->showings, 1);
}

// Placeholders fill only ids that are still free. PopupOf() casts to the asked type, so a
// placeholder sitting on a real dialog's id would come back as null; QuestCompletePopup has no
// dialog here and does get one.
TEST_F(BrowserTest, TheEndOfLevelDialogsTakeTheirIdsBeforeThePlaceholders) {
  manager->RegisterMissingPlaceholders();
  EXPECT_NE(PopupOf<Quillo::RewardLevelPopup>("RewardLevelPopup"), nullptr);
  EXPECT_NE(PopupOf<Quillo::EndGamePopup>("EndGamePopup"), nullptr);
  EXPECT_NE(PopupOf<AllLevelCompletePopup>("AllLevelComplete"), nullptr);
  EXPECT_NE(PopupOf<Vesk::PlaceholderPopup>("QuestCompletePopup"), nullptr);
}

}  // namespace
}  // namespace endlevel_test
