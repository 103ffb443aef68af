/*
 * Runs the reward step after a level: shows a transparent popup, loads the box scene over the game
 * and passes the reward to the controller found there. When the controller reports its end, or the
 * player presses the fallback button, the popup closes, the reward is counted and the scene is
 * unloaded. Loading is asynchronous, so the popup may be closed, reopened or destroyed before the
 * scene arrives; an opening number and a life watch sort out such late results.
 */
#include "game/ui/endlevel/RewardLevelPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/time/GameData.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/endlevel/ShowBoxRewardLevelController.h"

namespace Quillo {
namespace Look = EndLevelLook;

RewardLevelPopup* RewardLevelPopup::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  root->Transform().Stretch();
  root->SetActive(false);
  // The box scene draws the dim and the box; the popup only keeps the game below from input.
  auto* blocker = root->AddComponent<engine::Image>();
  // Invisible but still a target for input, so presses do not reach the game while the scene
  // loads.
  blocker->SetColor({0, 0, 0, 0});
  auto* popup = root->AddComponent<RewardLevelPopup>();
  popup->animType = AnimType::Fade;
  popup->canAndroidBackClosePopup = false;  // the box cannot be skipped

  // The reward strip of the dialog; the box scene shows the reward, so it stays hidden.
  engine::Object* details = root->CreateChild("Details");
  details->Transform().Place({0.5f, 0.8f}, {860, 300});
  details->SetActive(false);
  Look::AddRounded(details, "Card", {0.5f, 0.5f}, {860, 300}, engine::Color::White(), 56);
  popup->iconEventCoinCoinMarker = Look::AddEmoji(details, "IconCoinMarker", "🪙", {0.14f, 0.3f}, 110);
  popup->textReward = Look::AddText(details, "TextReward", "", 64, {0.5f, 0.3f}, {420, 100}, Look::kInk);
  popup->slide = Look::AddBar(details, "Slide", {0.5f, 0.62f}, {700, 48});
  popup->textPercent = Look::AddText(details, "TextPercent", "", 40, {0.5f, 0.62f}, {300, 48},
                                     engine::Color::White());
  popup->textContent = Look::AddText(details, "TextContent", "", 40, {0.5f, 0.85f}, {780, 60},
                                     Look::kSoftInk, false);
  // The button hangs on the root and not on "Details", so it can be shown while the strip stays
  // hidden.
  popup->nextButton = Look::AddButton(root, "NextButton", "Key.UI.Continue", {0.5f, 0.93f}, {460, 140});
  popup->nextButton->Owner()->SetActive(false);
  return popup;
}

void RewardLevelPopup::Awake() {
  // The connection is tied to this object's life watch. The button takes the same path as a normal
  // end of the box.
  if (engine::Button* b = nextButton.Get()) b->onClick.Connect(LifeWatch(), [this] { UnloadSceneEffect(); });
}

void RewardLevelPopup::OnShowing(const Vesk::ValueList& inData) {
  const Vesk::Value& kind = inData.size() > 0 ? inData[0] : Vesk::Value::None();
  // Accepts the kind either as the enum or as a plain integer. A missing kind counts as 0 and a
  // missing quantity as 0, so an empty list is valid input.
  if (const TypeRewardLevel* t = kind.As<TypeRewardLevel>()) type_ = *t;
  else type_ = TypeRewardLevel(kind.AsInt(0));
  quantity_ = inData.size() > 1 ? inData[1].AsInt(0) : 0;
  // Resets what an earlier failed opening may have left visible.
  if (engine::Button* b = nextButton.Get()) b->Owner()->SetActive(false);
  if (engine::Object* details = Owner()->Find("Details")) details->SetActive(false);

  // Each load remembers its own number. If the popup is opened, closed and opened again, the first
  // load carries 1 while `opening_` is already 2, so its scene is unloaded instead of starting a
  // second box.
  const int opening = ++opening_;
  auto load = engine::SceneManager::LoadAsync(scene, engine::LoadSceneMode::Additive);
  auto watch = LifeWatch();
  load->onCompleted = [this, watch, opening](engine::Scene* loaded) {
    // This test has to come first, since the members read further down no longer exist once the
    // popup is gone.
    if (watch.expired()) {
      if (loaded) engine::SceneManager::Unload(loaded);  // the game scene went away meanwhile
      return;
    }
    if (opening != opening_ || !isShowing) {
      if (loaded) engine::SceneManager::Unload(loaded);
      return;
    }
    OnSceneLoaded(loaded);
  };
}

void RewardLevelPopup::OnSceneLoaded(engine::Scene* loaded) {
  ShowBoxRewardLevelController* box = nullptr;
  // Takes the first controller found under the scene's top objects, including inactive ones. A
  // failed load arrives as null, leaves `box` null and ends in the same fallback as a scene
  // without a controller.
  if (loaded)
    for (size_t i = 0; i < loaded->Root()->ChildCount() && !box; ++i)
      box = loaded->Root()->Child(i)->GetComponentInChildren<ShowBoxRewardLevelController>(true);
  if (!box) {
    // Without its controller the box never ends; the way-out button lets the player go on.
    engine::Log::Error("[RewardLevelPopup] The scene " + scene + " holds no ShowBoxRewardLevelController");
    if (engine::Button* b = nextButton.Get()) b->Owner()->SetActive(true);
    return;
  }
  auto watch = LifeWatch();
  // Set before StartEffect so that the end is reported however soon it comes. The watch covers a
  // popup destroyed while the box is still playing.
  box->OnEndCloseEffect = [this, watch] {
    if (!watch.expired()) UnloadSceneEffect();
  };
  box->StartEffect(type_, quantity_);
}

void RewardLevelPopup::UnloadSceneEffect() {
  // The popup closes before the scene goes. The unload sits outside the guard in OnExitClick, so
  // it is requested even if the popup is no longer showing.
  OnExitClick();
  engine::SceneManager::Unload(scene);
}

void RewardLevelPopup::OnExitClick() {
  if (!isShowing) return;  // the box's end and the way-out button close it once
  Hide(false);
  // The count rises on each closing, whether or not an ad follows. Counts 2, 3, 4 and 6 are due,
  // 1, 5 and 7 are not; a due ad is dropped if one was already shown at the end of this level.
  const int count = ++GameData::CountReward;
  if (IsRewardAdDue(count) && !MyAdsManager::IsShowAdsFullAtEndLevel) MyAdsManager::ShowAdsInterstitialImmediate();
}

// After copying, the references still name the template's widgets; Remap turns them to the
// matching widgets of the copy. A new UiRef field needs its own line here, or the copy would drive
// the template.
void RewardLevelPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  slide.Remap(map);
  textPercent.Remap(map);
  textReward.Remap(map);
  iconEventCoinCoinMarker.Remap(map);
  nextButton.Remap(map);
  textContent.Remap(map);
}

}  // namespace Quillo
