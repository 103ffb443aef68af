/*
 * Offers the player a way back into a daily game whose countdown has run out. Build lays out the
 * card, Awake wires the two buttons, and OnShowing fills in the text. The outcome travels as the
 * popup's closing action: DailyEventUIGamePlay opened the popup and decides from that answer
 * whether to refill the countdown or record a loss.
 */
#include "game/events/daily/DailyEventGameLosePopup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/DailyEventButton.h"
#include "game/events/daily/DailyPopupLook.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/UiKit.h"

namespace Quillo {

DailyEventGameLosePopup* DailyEventGameLosePopup::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<DailyEventGameLosePopup>();
  engine::Object* card = DailyPopupLook::MakeCard(root, popup, {900, 1000}, LanguagesManager::Text("Key.DailyGame.LoseTitle"));
  UiKit::AddEmoji(card, "IconTime", "\xE2\x8C\x9B", {0.5f, 0.27f}, {150, 150});  // hourglass
  popup->textContent = DailyPopupLook::AddContent(card, "TextContent", 0.5f, 230);
  popup->btnWatchAds = DailyPopupLook::AddButton(card, "ButtonWatchVideo", LanguagesManager::Text("Key.DailyGame.ButtonWatchVideo"),
                                                 {-205, -50}, 380);
  popup->btnGiveUp = DailyPopupLook::AddButton(card, "ButtonGiveUp", LanguagesManager::Text("Key.DailyGame.ButtonGiveUp"),
                                               {205, -50}, 380);
  return popup;
}

void DailyEventGameLosePopup::Awake() {
  if (engine::Button* b = btnWatchAds.Get()) b->onClick.Connect(LifeWatch(), [this] { OnClickWatchAds(); });
  if (engine::Button* b = btnGiveUp.Get()) b->onClick.Connect(LifeWatch(), [this] { OnClickGiveUp(); });
}

// The seconds are read at each showing, not in Build, so the text follows the current limit.
void DailyEventGameLosePopup::OnShowing(const Vesk::ValueList&) {
  if (engine::Text* t = textContent.Get())
    t->SetText(LanguagesManager::Text("Key.DailyGame.LoseContent", {std::to_string(DailyEventButton::Max_Time_Complete_One_Word())}));
}

void DailyEventGameLosePopup::OnClickWatchAds() {
  if (!isShowing) return;
  // Without a video the ads tell the player so themselves; this popup stays open either way.
  if (!MyAdsManager::IsRewardVideoAvailable(true)) {
    engine::Log::Info("[DailyGame] No rewarded video to refill the countdown");
    return;
  }
  // The video can outlast the popup, so the callback holds a UiRef instead of this. If the popup
  // is gone or no longer showing when the reward arrives, nothing happens.
  engine::UiRef<DailyEventGameLosePopup> self = this;
  MyAdsManager::ShowRewardedVideo(
      [self] {
        // DailyEventUIGamePlay::EndGame compares this exact string, so both places must change
        // together.
        if (DailyEventGameLosePopup* p = self.Get(); p && p->isShowing) p->HideWithAction("ViewAdsSuccess");
      },
      [] { engine::Log::Info("[DailyGame] The rewarded video failed; the countdown stays at 0"); });
}

// Closes without the "ViewAdsSuccess" action, which makes the callback in EndGame record the loss
// and return to the home screen.
void DailyEventGameLosePopup::OnClickGiveUp() {
  if (isShowing) Hide(false);
}

// A clone's references still point at the original's widgets until they are remapped. Each new
// UiRef member needs a line here.
void DailyEventGameLosePopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  textContent.Remap(map);
  btnWatchAds.Remap(map);
  btnGiveUp.Remap(map);
}

}  // namespace Quillo
