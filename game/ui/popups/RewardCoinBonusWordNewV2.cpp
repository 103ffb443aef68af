/*
 * Extends the base bonus-word payout popup with a bar, a caption over it and a second pair of
 * claim buttons. Build creates the widgets and keeps them in references, and Awake connects the
 * second pair to the inherited OnCollect and OnCollectDouble, so both pairs pay out the same way.
 * On showing, the base runs first, then its amounts are written to the labels and remote config
 * picks the visible pair.
 */
#include "game/ui/popups/RewardCoinBonusWordNewV2.h"

#include <tuple>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/popups/WordPopupLook.h"

namespace Quillo {
namespace {
namespace Look = EndLevelLook;

void SetText(engine::Text* t, const std::string& text) {
  if (t) t->SetText(text);
}
void SetShown(engine::Button* b, bool show) {
  if (b) b->Owner()->SetActive(show);
}
}  // namespace

RewardCoinBonusWordNewV2* RewardCoinBonusWordNewV2::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<RewardCoinBonusWordNewV2>();
  BuildLook(popup);
  // mainGroup is read only after BuildLook has run on the popup; the bar, the caption and both V2
  // buttons become its children.
  engine::Object* main = popup->mainGroup.Get();
  // The jar's bar sits just under the coin amount.
  popup->slider = Look::AddBar(main, "Slider", {0.5f, 0.67f}, {620, 56});
  popup->textSlider = Look::AddText(main, "TextSlider", "", 36, {0.5f, 0.67f}, {600, 52}, engine::Color::White());
  // The tuples carry the addresses of the reference fields, so one loop body can fill both pairs.
  // Both must deduce to the same tuple type, because the braces form an initializer list.
  for (auto [field, label, name, y] :
       {std::tuple{&popup->buttonCollectV2, &popup->textCollectV2, "ButtonCollectV2", 0.765f},
        std::tuple{&popup->buttonCollectDoubleV2, &popup->textCollectDoubleV2, "ButtonCollectDoubleV2", 0.905f}}) {
    engine::Button* b = Look::AddButton(main, name, "", {0.5f, y}, {620, 130});
    *field = b;
    *label = b->Owner()->Find("Label")->GetComponent<engine::Text>();
  }
  WordPopupLook::AddVideoMark(popup->buttonCollectDoubleV2.Get());
  return popup;
}

void RewardCoinBonusWordNewV2::Awake() {
  RewardCoinBonusWordNew::Awake();
  // The base Awake has run by now; this flag covers just the two connections below, so a repeated
  // Awake cannot make one press collect twice.
  if (wiredV2_) return;
  wiredV2_ = true;
  if (engine::Button* b = buttonCollectV2.Get()) b->onClick.Connect(LifeWatch(), [this] { OnCollect(); });
  if (engine::Button* b = buttonCollectDoubleV2.Get()) b->onClick.Connect(LifeWatch(), [this] { OnCollectDouble(); });
}

void RewardCoinBonusWordNewV2::OnShowing(const Vesk::ValueList& inData) {
  RewardCoinBonusWordNew::OnShowing(inData);
  // The escape is the UTF-8 form of Ü, so 50 coins read "50 MÜNZEN". It may run straight into the
  // N because N is no hex digit; a letter from A to F there would be swallowed by the escape.
  SetText(textCoin.Get(), std::to_string(coinReward) + " M\xC3\x9CNZEN");
  if (engine::Slider* s = slider.Get()) {
    s->minValue = 0;
    s->maxValue = 1;
    // The value equals the maximum, so the bar is full whatever countBonusWord is; the number
    // appears in the caption alone.
    s->SetValue(1, false);
  }
  SetText(textSlider.Get(), std::to_string(countBonusWord) + " Bonus Word");
  const bool amountsOnButtons = MyRemoteConfigGame::BonusWordV2ShowCoinRewardOnButton.IsModeB();
  // The two pairs get opposite flags, so one choice is never offered twice. The V2 labels are
  // filled below in either mode.
  SetShown(buttonCollect.Get(), !amountsOnButtons);
  SetShown(buttonCollectDouble.Get(), !amountsOnButtons);
  SetShown(buttonCollectV2.Get(), amountsOnButtons);
  SetShown(buttonCollectDoubleV2.Get(), amountsOnButtons);
  const std::string claim = LanguagesManager::TEXT_PopupBonusWordV2_Claim();
  SetText(textCollectV2.Get(), claim + " +" + std::to_string(coinReward));
  SetText(textCollectDoubleV2.Get(), claim + " +" + std::to_string(coinRewardDouble));
  SetButtonsUsable(buttonCollectV2.Get(), buttonCollectDoubleV2.Get());
}

void RewardCoinBonusWordNewV2::OnCloned(const engine::CloneMap& map) {
  RewardCoinBonusWordNew::OnCloned(map);
  slider.Remap(map);
  textSlider.Remap(map);
  buttonCollectV2.Remap(map);
  buttonCollectDoubleV2.Remap(map);
  textCollectV2.Remap(map);
  textCollectDoubleV2.Remap(map);
  // The clone needs its own connections, since the handlers made by the source's Awake capture the
  // source's this.
  wiredV2_ = false;
}

}  // namespace Quillo
