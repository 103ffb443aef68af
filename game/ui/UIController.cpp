/*
 * Ties the puzzle controller's state to the interface around the board: the play button, the pack
 * and level lists, the top bar, the background and the hint prices. A tap on a category or level
 * records the choice, prepares or starts it and then asks the screen manager for the page; the
 * manager's signals come back to OnSwitchingScreens and OnScreenShowing, which fade the top bar
 * and reset the background. selectedPackInfo and selectedCategoryInfo carry the choice between
 * those steps, so they must be set before the level list is filled. List rows are drawn from two
 * pools created in Awake.
 */
#include "game/events/daily/DailyEventUIGamePlay.h"
#include "game/ui/UIController.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/EventThurdayPopup.h"
#include "game/events/MiniQuest1Popup.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/catalogue/CategoryInfo.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/catalogue/LevelsItem.h"
#include "game/puzzle/catalogue/PlexaroAssetLevel.h"
#include "game/puzzle/scene/MainGridScene.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ads/RewardAdButton.h"
#include "game/services/PanelAppRating.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/endlevel/AllLevelCompletePopup.h"
#include "game/ui/HouseItemUI.h"
#include "game/ui/LevelItemUI.h"

namespace Quillo {

namespace {
Vesk::ScreenManager* Screens() { return Vesk::ScreenManager::Instance(); }
// Without a screen manager the fixed home id from MainGrid is used for the comparison.
bool IsHome(const std::string& id) {
  const Vesk::ScreenManager* s = Screens();
  return id == (s ? s->HomeScreenId() : std::string(MainGrid::kHomeScreenId));
}
}  // namespace

UIController::UIController() = default;
UIController::~UIController() = default;

engine::Object* UIController::DailyEventUI() {
  const UIController* ui = Instance();
  return ui ? ui->dailyGameUI.Get() : nullptr;
}

int UIController::RateThreshold() { return MyRemoteConfigGame::ChangeLevelShowRateFirstTime.IsModeB() ? 29 : 9; }

// With threshold 9 the levels are 9, 29, 49 and so on; with 29 they are 29, 49, 69. The n > t test
// matters because a negative multiple of 20 also leaves remainder 0: with threshold 29, level 9
// would otherwise count.
bool UIController::IsRateLevel(int n) {
  const int t = RateThreshold();
  return n == t || (n > t && (n - t) % 20 == 0);
}

// A pool is made only when both its container and its template are set; otherwise its pointer
// stays null and the matching list update returns early. The pool's own container is created
// beside the list container, not inside it, which keeps it out of the list's children.
void UIController::Awake() {
  SingletonComponent::Awake();
  if (engine::Object* c = houseListContainer.Get(); c && houseItemTemplate.Get())
    houseItemUIPool_ = std::make_shared<Vesk::ObjectPool>(
        houseItemTemplate.Get(), 1, Vesk::ObjectPool::CreatePoolContainer(c->Parent(), "house_item_pool_container"));
  if (engine::Object* c = levelListContainer.Get(); c && levelItemTemplate.Get())
    levelItemUIPool_ = std::make_shared<Vesk::ObjectPool>(
        levelItemTemplate.Get(), 1, Vesk::ObjectPool::CreatePoolContainer(c->Parent(), "level_item_pool_container"));
}

void UIController::Start() {
  if (Vesk::ScreenManager* s = Screens()) {
    switching_ = s->OnSwitchingScreens.Connect(LifeWatch(), [this](std::string from, std::string to) {
      OnSwitchingScreens(from, to);
    });
    showing_ = s->OnShowingScreen.Connect(LifeWatch(), [this](std::string id) { OnScreenShowing(id); });
  }
  if (engine::Button* b = playButton.Get())
    b->onClick.Connect(LifeWatch(), [this] { OnMainScreenPlayClicked(); });
  if (engine::CanvasGroup* back = topBarBackButton.Get()) {
    // Having no screen manager counts as being at home, and that test also guards the call after
    // it. The back button gets its first state directly, without a fade; later changes come
    // through OnSwitchingScreens.
    const bool home = !Screens() || IsHome(Screens()->CurrentScreenId());
    back->SetAlpha(home ? 0.f : 1.f);
    back->interactable = back->blocksRaycasts = !home;
  }
  // Both captions start transparent because only the level page shows them, and OnSwitchingScreens
  // fades them in there.
  for (engine::Text* t : {topBarPackText.Get(), topBarCategoryText.Get()})
    if (t) t->SetAlpha(0);
}

void UIController::OnDestroy() {
  houseItemUIPool_.reset();
  levelItemUIPool_.reset();
  SingletonComponent::OnDestroy();
}

void UIController::ShowHideTopBarContainer(bool show) {
  if (engine::Object* c = coinContainer.Get()) c->SetActive(show);
  if (engine::Object* t = topbarContainer.Get()) t->SetActive(show);
}

void UIController::ShowTextHint() {
  const GameController* gc = GameController::Instance();
  if (!gc) return;
  // While free uses remain the label shows their number, without the coin and centred at x 0.
  // Otherwise it shows the price, with the coin visible and the label moved 16.3 to the right.
  // With 2 free and a cost of 25 it reads 2; with 0 free it reads 25.
  auto price = [](engine::Object* button, bool can, engine::Text* label, engine::Object* icon, int free, int cost) {
    if (button) button->SetActive(can);
    if (!label) return;
    label->SetText(std::to_string(free > 0 ? free : cost));
    if (icon) icon->SetActive(free <= 0);
    label->Owner()->Transform().SetAnchoredPosition({free > 0 ? 0.f : 16.3f, 0});
  };
  price(btnHint.Get(), gc->IsCanShowHint(), coinsPerHintText.Get(), coinsIconHint.Get(),
        GameController::CountingKeyHint1(), gc->CoinCostPerHint());
  price(btnHintTarget.Get(), gc->IsCanShowHintTarget(), coinsPerTargetHintText.Get(), coinsTargetHintIcon.Get(),
        GameController::CountingKeyHintTarget(), gc->CoinCostPerTargetHint());
  // The multi-hint button is kept hidden, though its price text is still kept up to date.
  if (engine::Object* m = btnHintMulti.Get()) m->SetActive(false);
  if (engine::Text* t = coinsPerMultiHintText.Get()) t->SetText(std::to_string(gc->CoinCostPerMultiHint()));
}

// Leaves the play button alone once every level is solved; the all-solved caption is set by
// callers that use UpdateTextPlayButton directly, such as the home page.
void UIController::UpdateUI() {
  const GameController* gc = GameController::Instance();
  if (gc && !gc->IsLastLevelInGameCompleted()) UpdateTextPlayButton();
}

// Picks one of three captions from n, the last completed level: the all-solved text, a count from
// n to n + 1 after a level-up, or plainly n + 1. The badges and the chest are then set for the
// next level in all three cases.
void UIController::UpdateTextPlayButton() {
  GameController* gc = GameController::Instance();
  if (!gc) return;
  const int n = gc->LastCompletedLevelNumber;
  const bool allSolved = gc->IsLastLevelInGameCompleted();
  if (engine::Text* label = playButtonText.Get()) {
    // The number and the scale are animated on two different targets, the text and its owner, so
    // both are stopped. A pulse stopped halfway leaves the button text enlarged, which is why the
    // scale is reset next.
    engine::Tweens::Kill(label);
    engine::Tweens::Kill(label->Owner());
    label->Owner()->Transform().SetLocalScale({1, 1});
    if (allSolved) {
      // Clears a pending level-up effect, since there is no next number to count to.
      SetIsNeedShowEffectLevelUp(false);
      label->SetText(LanguagesManager::Text(kTextAllLevelsSolved));
    } else if (IsNeedShowEffectLevelUp()) {
      // The flag is cleared before the animation starts, so it plays once. A further call while it
      // runs stops it and writes n + 1 at once.
      SetIsNeedShowEffectLevelUp(false);
      label->SetText(LanguagesManager::Text("Key.TextLevel", {MainGrid::FormatNumber(n)}));
      engine::UiRef<engine::Text> ref = label;
      // The counted value is shared by the reading and the writing callback and has to outlive
      // this function, so it lives on the heap.
      auto shown = std::make_shared<float>(float(n));
      engine::Tweens::To([shown] { return *shown; },
                         [shown, ref](float v) {
                           *shown = v;
                           // The cut to int keeps the old number until the value reaches the next
                           // whole one: for n = 12 the text reads 12 up to 12.99 and then 13.
                           // OnComplete writes n + 1 itself, so the result does not hang on the
                           // rounding of the last step.
                           if (engine::Text* t = ref.Get())
                             t->SetText(LanguagesManager::Text("Key.TextLevel", {MainGrid::FormatNumber(int(v))}));
                         },
                         float(n + 1), 0.6f, LifeWatch(), label)
          .SetDelay(0.6f)
          .OnComplete([ref, n] {
            if (engine::Text* t = ref.Get())
              t->SetText(LanguagesManager::Text("Key.TextLevel", {MainGrid::FormatNumber(n + 1)}));
          });
      // Two loops of 0.3 seconds, up to 1.5 and back, fill the same 0.6 seconds as the count and
      // start after the same delay.
      engine::Tweens::Scale(label->Owner(), 1.5f, 0.3f).SetDelay(0.6f).SetLoops(2, engine::LoopType::Yoyo);
    } else {
      label->SetText(LanguagesManager::Text("Key.TextLevel", {MainGrid::FormatNumber(n + 1)}));
    }
  }
  // The catalogue entry at index n is the next level's.
  const LevelsItem* next = allSolved ? nullptr : gc->PlexaroAsset().ItemOfLevel(n + 1);
  // Without a next level the difficulty is empty and matches neither badge, so both badges and the
  // chest are switched off. The whole string is compared, so "Very Hard" does not light the "Hard"
  // badge too.
  const std::string difficulty = next ? next->Difficulty : std::string();
  if (engine::Object* o = veryDifficultyImage.Get()) o->SetActive(difficulty == "Very Hard");
  if (engine::Object* o = difficultyImage.Get()) o->SetActive(difficulty == "Hard");
  if (engine::Object* o = chestRewardIcon.Get()) o->SetActive(next && next->RewardQuantity > 0);
}

void UIController::OnNewLevelStarted() {
  GameController* gc = GameController::Instance();
  if (!gc) return;
  // The selection follows the level that was really started, so after a start from the play button
  // the level page's captions name that level's pack and category.
  selectedPackInfo = gc->CurrentActiveLevel.packInfo;
  selectedCategoryInfo = gc->CurrentActiveLevel.categoryInfo;
  if (engine::Text* t = topBarLevelText.Get(); t && gc->CurrentActiveLevel.levelData)
    t->SetText(LanguagesManager::Text("Key.TextLevel", {MainGrid::FormatNumber(gc->CurrentActiveLevel.levelData->GameLevelNumber)}));
  SetBackground(gc->Background() + ".png");
  UpdateUI();
}

// Cross-fades with two images: the base holds the old picture and the copy above it fades in the
// new one. Going from A to B creates the copy with B over A; going on to C first moves B to the
// base and then fades C in on the copy.
void UIController::SetBackground(const std::string& sprite) {
  engine::Image* base = backgroundImage.Get();
  if (!base) return;
  engine::Image* copy = backgroundCopy.Get();
  const engine::Image* visible = copy ? copy : base;
  // Once the copy exists it holds the latest picture asked for, even during a fade. Asking for the
  // same one again returns here and does not restart the fade.
  if (visible->Picture() == sprite) return;
  if (!copy) {
    engine::Object* o = base->Owner()->CreateChild("BackgroundCopy");
    o->Transform().Stretch();
    copy = o->AddComponent<engine::Image>();
    // The copy covers the base image, so it must not catch the taps meant for what lies beneath.
    copy->raycastTarget = false;
    backgroundCopy = copy;
  } else {
    // Has to happen before the copy gets its new picture, or the old one would be gone and there
    // would be nothing to fade from.
    base->SetPicture(copy->Picture());
  }
  engine::Tweens::Kill(copy);
  copy->SetPicture(sprite);
  copy->SetColor({255, 255, 255, 0});
  engine::Tweens::ColorTo(copy, engine::Color::White(), backgroundFadeDuration).From(engine::Color{255, 255, 255, 0});
}

// Clears the marks left by an event or the daily game, so this start counts as an ordinary level.
// OnMainScreenPlay does not touch them, which lets it start a daily game when IsDailyGame is
// already set.
void UIController::OnMainScreenPlayClicked() {
  EventThurdayPopup::IsOpenGameFromThisPopup = false;
  MiniQuest1Popup::IsOpenGameFromThisPopup = false;
  GameController::IsDailyGame = false;
  OnMainScreenPlay();
}

void UIController::OnMainScreenPlay() {
  GameController* gc = GameController::Instance();
  if (!gc) return;
  // The next level is one past the last completed: with 7 completed, level 8 is started. The
  // catalogue test below is skipped for the daily game, which does not depend on that level
  // existing.
  const int level = gc->LastCompletedLevelNumber + 1;
  // Past the last level there is nothing to start: the level browser opens instead of an empty board.
  if (!GameController::IsDailyGame && !gc->Catalogue().FindLevelByGameNumber(level).levelData) {
    engine::Log::Info("[UIController] Every level is solved; opening the level browser");
    if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(AllLevelCompletePopup::kPopupId);
    return;
  }
  gc->IsGamePlay = true;
  // The level is started before the game screen is shown, because the switch runs ShowTextLevel,
  // which reads the number from the current active level.
  gc->StartLevel(level);
  if (Vesk::ScreenManager* s = Screens()) s->Show(Vesk::ScreenManager::kGameScreenId);
  CheckButtonReward();
  // Daily games are left out of the level statistics, since the number here belongs to the
  // ordinary level sequence.
  if (!GameController::IsDailyGame) {
    GameAnalytics::LogEventWithParamLevel("LEVEL", level);
    GameAnalytics::SetProperties("Level_unlocked", std::to_string(level));
  }
}

void UIController::CheckButtonReward() {
  if (engine::Object* holder = btnAdToReward.Get())
    if (RewardAdButton* button = holder->GetComponent<RewardAdButton>()) button->CheckButtonReward();
}

void UIController::UpdatePlayerSelectingHint() {
  const GameController* gc = GameController::Instance();
  // Without a game controller the icon and the overlay fall back to the state for no selection.
  const bool selecting = gc && gc->PlayerSelectingHint;
  if (engine::Image* icon = hintSelectIcon.Get())
    icon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
  if (engine::Object* overlay = hintSelectOverlay.Get()) overlay->SetActive(selecting);
}

// An index outside the pack is logged and ignored. With 4 categories, 0 to 3 are accepted; -1 and
// 4 are refused before anything is changed.
void UIController::OnCategorySelected(HouseBuilding* pack, int categoryIndex) {
  if (!pack || categoryIndex < 0 || categoryIndex >= int(pack->categoryInfos.size())) {
    engine::Log::Warning("[UIController] No category " + std::to_string(categoryIndex) + " to show");
    return;
  }
  selectedPackInfo = pack;
  selectedCategoryInfo = &pack->categoryInfos[size_t(categoryIndex)];
  selectedCategoryInfo->IndexCategory = categoryIndex;
  // A pack without a background of its own keeps the picture already showing.
  if (!pack->background.empty()) SetBackground(LevelData::BackgroundPath(pack->background) + ".png");
  // The rows are filled from the selection just stored, and before the page is asked for, so it
  // does not open with the previous category's levels.
  UpdateLevelListItems();
  if (Vesk::ScreenManager* s = Screens()) s->Show(kLevelScreenId);
}

void UIController::UpdateLevelListItems() {
  if (!levelItemUIPool_ || !selectedCategoryInfo) return;
  const GameController* gc = GameController::Instance();
  // All rows go back to the pool before any is taken, so rows left over from a longer category do
  // not stay in the list.
  levelItemUIPool_->ReturnAllObjectsToPool();
  engine::Object* container = levelListContainer.Get();
  const engine::Color color = selectedPackInfo ? selectedPackInfo->color : HouseBuilding::kPackGreen;
  std::vector<LevelData>& levels = selectedCategoryInfo->LevelDatas;
  for (size_t i = 0; i < levels.size(); ++i) {
    auto* item = levelItemUIPool_->GetObject<LevelItemUI>(container);
    if (!item) break;
    // Completed levels and the next one to play open; the ones after it stay locked.
    const int last = gc ? gc->LastCompletedLevelNumber : 0;
    // With 7 levels completed, levels up to 7 are done, 8 is open but not done, and 9 onwards are
    // locked.
    const bool locked = gc && gc->Catalogue().IsLevelLockedIgnoreDebug(levels[i], last + 1);
    const bool done = gc && gc->Catalogue().IsLevelCompleted(levels[i], last);
    item->Owner()->SetName("LevelItem" + std::to_string(levels[i].GameLevelNumber));
    // The row receives a pointer into the category's own vector, so that vector must not be
    // resized while rows are in use.
    item->Setup(int(i), &levels[i], color, locked, done);
    // The handler is assigned, not added, so a row reused from the pool does not call its earlier
    // handler as well.
    item->onClick = [this](int index, LevelData* data) { OnLevelSelected(index, data); };
  }
}

void UIController::UpdateHouseListItems() {
  GameController* gc = GameController::Instance();
  if (!houseItemUIPool_ || !gc) return;
  houseItemUIPool_->ReturnAllObjectsToPool();
  engine::Object* container = houseListContainer.Get();
  std::vector<HouseBuilding>& packs = gc->PackInfos();
  // The player stands at the next level to play, or at the very last one once all are solved.
  const int last = gc->LastCompletedLevelNumber;
  // With 200 levels all solved, level 201 is not found and level 200 is looked up instead, so the
  // player still has a place in the list.
  ActiveLevel here = gc->Catalogue().FindLevelByGameNumber(last + 1);
  if (!here.levelData) here = gc->Catalogue().FindLevelByGameNumber(last);
  engine::Object* playerItem = nullptr;
  // Runs from the last pack to the first: with three packs k is 2, 1, 0. The test compares before
  // it decrements, so the unsigned index does not wrap and an empty list gives no passes.
  for (size_t k = packs.size(); k-- > 0;) {
    HouseBuilding* pack = &packs[k];
    auto* item = houseItemUIPool_->GetObject<HouseItemUI>(container);
    if (!item) break;
    item->Owner()->SetName("HouseItem" + std::to_string(k));
    auto category = [pack](int i) -> CategoryInfo& { return pack->categoryInfos[size_t(i)]; };
    // Packs are compared by address, so the catalogue has to return pointers into this same vector
    // for the player's row to be found.
    const bool playersPack = here.packInfo == pack;
    // The callbacks hold the completed level as it was when the list was built, so the list must
    // be rebuilt after progress changes. The last argument is the player's category, or -1 for a
    // pack the player is not in.
    item->Setup(
        pack,
        [gc, category, last](int i) {
          // A category opens once its first level is completed or is the next to play.
          const CategoryInfo& c = category(i);
          // The test for emptiness comes first, so a category without levels does not count as
          // open.
          return !c.LevelDatas.empty() && !gc->Catalogue().IsCategoryLockedIgnoreDebug(c, last + 1);
        },
        [gc, category](int i) { return gc->IsCategoryCompleted(category(i)); },
        playersPack && here.levelData ? here.levelData->CategoryIndex : -1);
    item->onCategory = [this](HouseBuilding* p, int i) { OnCategorySelected(p, i); };
    if (playersPack) playerItem = item->Owner();
  }
  // The list opens at the player's pack, not at the far end.
  if (engine::Object* view = container ? container->Parent() : nullptr)
    if (auto* scroll = view->GetComponent<engine::ScrollRect>()) scroll->ScrollTo(playerItem);
}

// Needs the selection made by OnCategorySelected or OnNewLevelStarted and does nothing without it.
// The level is started from its data when the row supplies it, and otherwise by its position in
// the category.
void UIController::OnLevelSelected(int index, LevelData* data) {
  GameController* gc = GameController::Instance();
  if (!gc || !selectedPackInfo || !selectedCategoryInfo) return;
  GameController::IsDailyGame = false;
  gc->IsGamePlay = true;
  if (data)
    gc->StartLevel(selectedPackInfo, selectedCategoryInfo, data);
  else
    gc->StartLevel(selectedPackInfo, selectedCategoryInfo, index);
  if (Vesk::ScreenManager* s = Screens()) s->Show(Vesk::ScreenManager::kGameScreenId);
}

void UIController::OnScreenShowing(const std::string& screenId) {
  // Only the home and pack pages return to the main background. The level page and the game keep
  // the picture set for the chosen category or the started level.
  if (!IsHome(screenId) && screenId != kPackScreenId) return;
  SetBackground(mainBackgroundSprite);
  const GameController* gc = GameController::Instance();
  if (engine::Text* t = gamePointsText.Get(); t && gc) t->SetText(MainGrid::FormatNumber(gc->GamePoints));
}

// Fades an object through its CanvasGroup if it has one, otherwise through its Text; an object
// with neither is left alone. Null is accepted, which callers use when a top bar part is not set.
void UIController::FadeTo(engine::Object* target, float from, float to) {
  if (!target) return;
  auto apply = [&](auto* g) {
    engine::Tweens::Kill(g);
    // The start value is forced after the old fade is stopped, so a fade interrupted halfway does
    // not decide where the new one begins.
    g->SetAlpha(from);
    engine::Tweens::Fade(g, to, topBarAnimDuration).SetEase(engine::Ease::OutQuad);
  };
  if (auto* group = target->GetComponent<engine::CanvasGroup>()) {
    apply(group);
    // Input switches at the start of the fade, not at its end: a button fading out takes no more
    // taps, and one fading in can be tapped at once.
    group->interactable = group->blocksRaycasts = to > 0;
  } else if (auto* text = target->GetComponent<engine::Text>()) {
    apply(text);
  }
}

void UIController::OnSwitchingScreens(const std::string& from, const std::string& to) {
  engine::Object* back = topBarBackButton ? topBarBackButton->Owner() : nullptr;
  // The back button fades only when one side of the switch is home. From home to the pack page it
  // fades in; from the pack page to the level page it stays as it is.
  if (IsHome(to)) {
    if (engine::Object* r = rankingButton.Get()) r->SetActive(true);
    FadeTo(back, 1, 0);
  } else if (IsHome(from)) {
    FadeTo(back, 0, 1);
  }
  engine::Object* pack = topBarPackText ? topBarPackText->Owner() : nullptr;
  engine::Object* category = topBarCategoryText ? topBarCategoryText->Owner() : nullptr;
  // The captions are written before they fade in. On leaving the level page they keep their text,
  // so the old names stay readable during the fade.
  if (to == kLevelScreenId) {
    if (engine::Text* t = topBarPackText.Get()) t->SetText(selectedPackInfo ? selectedPackInfo->name : "");
    if (engine::Text* t = topBarCategoryText.Get())
      t->SetText(selectedCategoryInfo ? selectedCategoryInfo->displayName : "");
    FadeTo(pack, 0, 1);
    FadeTo(category, 0, 1);
  } else if (from == kLevelScreenId) {
    FadeTo(pack, 1, 0);
    FadeTo(category, 1, 0);
  }
  // Tested apart from the pages above because one switch can need both: going from the level page
  // to the game fades out the pack captions and fades in the level caption.
  if (to == Vesk::ScreenManager::kGameScreenId)
    ShowTextLevel();
  else if (from == Vesk::ScreenManager::kGameScreenId && topBarLevelText)
    FadeTo(LevelCaptionOf(topBarLevelText.Get()), 1, 0);
}

// The text must not be null; each caller tests it first.
engine::Object* UIController::LevelCaptionOf(engine::Text* text) {
  // The caption text sits in a pill with its own opacity group; the pill is what fades.
  engine::Object* o = text->Owner();
  engine::Object* parent = o->Parent();
  return parent && parent->GetComponent<engine::CanvasGroup>() ? parent : o;
}

void UIController::ShowTextLevel() {
  const GameController* gc = GameController::Instance();
  engine::Text* t = topBarLevelText.Get();
  if (!t || !gc || !gc->CurrentActiveLevel.levelData) return;
  t->Owner()->SetActive(!GameController::IsDailyGame);
  t->SetText(LanguagesManager::Text("Key.TextLevel", {MainGrid::FormatNumber(gc->CurrentActiveLevel.levelData->GameLevelNumber)}));
  FadeTo(LevelCaptionOf(t), 0, 1);
}

void UIController::ShowBackButtonContainer() {
  if (engine::CanvasGroup* back = topBarBackButton.Get()) FadeTo(back->Owner(), 0, 1);
}

// Works in both directions, so it must be called with false after a daily game to bring back the
// level caption, the ranking button and the video button.
void UIController::ShowUIDailyGamePlay(bool isDailyGame) {
  if (engine::Text* t = topBarLevelText.Get()) {
    t->Owner()->SetActive(!isDailyGame);
    LevelCaptionOf(t)->SetActive(!isDailyGame);  // the daily top bar takes the caption's place
  }
  if (engine::Object* r = rankingButton.Get()) r->SetActive(!isDailyGame);
  // No coins are earned in the daily game, so the coins-for-a-video button leaves the board.
  if (engine::Object* ad = btnAdToReward.Get()) ad->SetActive(!isDailyGame);
  if (DailyEventUIGamePlay* bar = DailyEventUIGamePlay::instance) bar->Prepare(isDailyGame);
}

void UIController::SetAutoHighlightButton() {
  // The hint buttons start their idle highlight once the hint buttons exist.
}

void UIController::ShowRateApp() {
  const GameController* gc = GameController::Instance();
  // On any other level the panel is left as it is and CanShowRate is not asked.
  if (!gc || !IsRateLevel(gc->LastCompletedLevelNumber)) return;
  const bool show = PanelAppRating::CanShowRate();
  if (engine::Object* panel = popupRateApp.Get()) panel->SetActive(show);
  // Stored after CanShowRate has answered, and also when the panel stays hidden, because it
  // records the check and not the display.
  PanelAppRating::LastEvaluatedLevel = gc->LastCompletedLevelNumber;
}

void UIController::OnCloned(const engine::CloneMap& map) {
  for (auto* r : {&gamePointsText, &playButtonText, &topBarPackText, &topBarCategoryText, &topBarLevelText,
                  &coinsPerHintText, &coinsPerMultiHintText, &coinsPerTargetHintText})
    r->Remap(map);
  for (auto* r : {&difficultyImage, &veryDifficultyImage, &chestRewardIcon, &houseItemTemplate, &levelItemTemplate,
                  &packListContainer, &categoryItemUI, &houseListContainer, &levelListContainer, &btnHint,
                  &coinsIconHint, &btnHintMulti, &btnHintTarget, &coinsTargetHintIcon, &btnAdToReward,
                  &hintSelectOverlay, &coinContainer, &topbarContainer, &rankingButton, &popupRateApp, &dailyGameUI})
    r->Remap(map);
  // A pool pointer taken over from the source object would hand out rows made for that object, so
  // it is dropped here; Awake is where pools are made from a controller's own template and
  // container.
  houseItemUIPool_.reset();
  levelItemUIPool_.reset();
  playButton.Remap(map);
  backgroundImage.Remap(map);
  backgroundCopy.Remap(map);
  hintSelectIcon.Remap(map);
  topBarBackButton.Remap(map);
}

}  // namespace Quillo
