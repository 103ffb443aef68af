/*
 * Rewards a won quest and leads the player on to the chest scene. Build lays the dialog out with
 * empty texts; OnShowing fills them from the stored quest, grants the ranking points and coins,
 * and starts the delay that reveals the button. A click loads the chest scene, OnSceneLoaded hooks
 * the end of the chest, and that hook closes the popup and unloads the scene. Scene loads and
 * chest callbacks can outlive the popup, so each carries a LifeWatch token and checks it before
 * touching the object.
 */
#include "game/events/MiniQuest1CompletePopup.h"

#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/MiniQuestButton.h"
#include "game/events/quests/QuestLook.h"
#include "game/framework/DialogLook.h"
#include "game/puzzle/controller/GameController.h"
#include "game/rankings/LoadAssetUserFakeRanking.h"
#include "game/rankings/LoadAssetUserWeeklyRanking.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/endlevel/ShowBoxController.h"
#include "game/ui/UiKit.h"

namespace Quillo {

MiniQuest1CompletePopup* MiniQuest1CompletePopup::Build(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* card = nullptr;
  auto* popup = QuestLook::MakeDialog<MiniQuest1CompletePopup>(parent, kPopupId, {900, 1000}, &card);
  popup->canAndroidBackClosePopup = false;  // the chest is the way on
  Vesk::DialogLook::AddTitle(card, LanguagesManager::Text("Key.MiniQuestComplete.Title"));
  AddRounded(card, "IconHalo", {0.5f, 0.28f}, {230, 230}, kTrack, 115);
  popup->icon = AddEmoji(card, "Icon", "", {0.5f, 0.28f}, {150, 150});
  QuestLook::Bar bar = QuestLook::AddProgressBar(card, {0.5f, 0.47f});
  popup->slider = bar.slider;
  popup->textProgress = bar.label;
  popup->textContent = AddText(card, "TextContent", "", 46, {0.5f, 0.61f}, {780, 150}, kInk, engine::FontStyle::Regular);
  popup->textCoin = AddText(card, "TextCoin", "", 56, {0.5f, 0.74f}, {400, 80}, {230, 150, 20, 255});
  engine::Button* next = Vesk::DialogLook::AddButton(card, "ButtonOK", LanguagesManager::Text("Key.UI.Continue"), {0, -50});
  popup->nextButton = next;
  // Starts hidden; ShowNextLater reveals it one second after the popup shows.
  next->Owner()->SetActive(false);
  return popup;
}

// Kinds 1 and 2 share one text. Only the coin amount is filled in, so the text can't mention the
// target or letter.
std::string MiniQuest1CompletePopup::ContentText(int kind) {
  const std::string coins = std::to_string(MiniQuestButton::Coin_Per_Dash);
  if (kind == 0) return LanguagesManager::Text("Key.MiniQuest1Complete.Content", {coins});
  if (kind == 3) return LanguagesManager::Text("Key.MiniQuest4Complete.Content", {coins});
  return LanguagesManager::Text("Key.MiniQuest2Complete.Content", {coins});
}

void MiniQuest1CompletePopup::Awake() {
  if (engine::Button* b = nextButton.Get()) b->onClick.Connect(LifeWatch(), [this] { OnNextClick(); });
}

// The rewards are granted on every showing, with no check for an earlier one, so a won quest must
// show this popup once.
void MiniQuest1CompletePopup::OnShowing(const Vesk::ValueList&) {
  const int kind = MiniQuestButton::CurrentTypeQuestActive();
  const int target = MiniQuestButton::Target(kind);
  const int points = MiniQuestButton::CoutPointComplete();
  if (engine::EmojiImage* i = icon.Get()) i->emoji = MiniQuestButton::IconOfKind(kind);
  if (engine::Text* t = textProgress.Get()) t->SetText(std::to_string(points) + "/" + std::to_string(target));
  QuestLook::FillBar(slider.Get(), target, points, LifeWatch());
  if (engine::Text* t = textContent.Get()) t->SetText(ContentText(kind));
  if (engine::Text* t = textCoin.Get()) t->SetText("+" + std::to_string(MiniQuestButton::Coin_Per_Dash));
  if (engine::Button* b = nextButton.Get()) b->Owner()->SetActive(false);

  // Both totals rise by the same 25, for example from 40 to 65, and each is stored before its
  // ranking is updated.
  GameController::SetCountPointForWeeklyRanking(GameController::CountPointForWeeklyRanking() + kRankingPoints);
  LoadAssetUserWeeklyRanking::UpdateMyRank();
  GameController::SetCountPointMainAndBonusWordInGame(GameController::CountPointMainAndBonusWordInGame() +
                                                      kRankingPoints);
  LoadAssetUserFakeRanking::UpdateMyRank(false);
  if (GameController* gc = GameController::Instance()) gc->GiveRewardQuest(MiniQuestButton::Coin_Per_Dash);
  engine::Log::Info("[MiniQuest] Quest kind " + std::to_string(kind) + " won with " + std::to_string(points) + "/" +
                    std::to_string(target) + " points");
  StartCoroutine(ShowNextLater());
}

engine::Task MiniQuest1CompletePopup::ShowNextLater() {
  co_await engine::WaitSeconds(1.0f);
  // Passing isShowing keeps the button hidden when the popup closed during the wait.
  if (engine::Button* b = nextButton.Get()) b->Owner()->SetActive(isShowing);
}

void MiniQuest1CompletePopup::OnNextClick() {
  if (!isShowing) return;
  // Hidden before the load starts, so a second tap can't load the chest scene twice.
  if (engine::Button* b = nextButton.Get()) b->Owner()->SetActive(false);
  // Numbers this load. The callback keeps its own copy, so if load 1 finishes after load 2 has
  // begun, 1 no longer equals opening_ and its scene is dropped.
  const int opening = ++opening_;
  auto load = engine::SceneManager::LoadAsync(scene, engine::LoadSceneMode::Additive);
  auto watch = LifeWatch();
  load->onCompleted = [this, watch, opening](engine::Scene* loaded) {
    // The expiry test must stay first: once the popup is destroyed, reading opening_ or isShowing
    // would touch freed memory. A scene that arrives too late is unloaded, or it would stay on top
    // of the game.
    if (watch.expired() || opening != opening_ || !isShowing) {
      if (loaded) engine::SceneManager::Unload(loaded);
      return;
    }
    OnSceneLoaded(loaded);
  };
}

void MiniQuest1CompletePopup::OnSceneLoaded(engine::Scene* loaded) {
  ShowBoxController* chest = nullptr;
  // A failed load passes null, which skips the search and ends in the same error path as a scene
  // without a chest. Otherwise the first controller found under the root's children wins.
  if (loaded)
    for (size_t i = 0; i < loaded->Root()->ChildCount() && !chest; ++i)
      chest = loaded->Root()->Child(i)->GetComponentInChildren<ShowBoxController>(true);
  if (!chest) {
    // Without its controller the chest never ends; the button stays the way on.
    engine::Log::Error("[MiniQuest] The scene " + scene + " holds no ShowBoxController");
    if (loaded) engine::SceneManager::Unload(loaded);
    Hide(false);
    return;
  }
  chest->IsGiftAvatar = false;
  auto watch = LifeWatch();
  chest->OnEndCloseEffect = [this, watch] {
    if (!watch.expired()) UnloadSceneEffect();
  };
}

void MiniQuest1CompletePopup::UnloadSceneEffect() {
  // The popup may already be closed when the chest ends; the scene is unloaded by name either way.
  if (isShowing) Hide(false);
  engine::SceneManager::Unload(scene);
}

void MiniQuest1CompletePopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  icon.Remap(map);
  slider.Remap(map);
  textProgress.Remap(map);
  textContent.Remap(map);
  textCoin.Remap(map);
  nextButton.Remap(map);
}

}  // namespace Quillo
