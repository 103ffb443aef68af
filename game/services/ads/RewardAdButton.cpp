/*
 * Offers coins for a video through a button on the puzzle page and opens the popup that asks the
 * player. Build puts the component on a holder and the visible parts on a child face, so hiding
 * the face leaves the component in place to show it again. Start sets the look and the visibility,
 * and CheckButtonReward does both again whenever the level to be played may have changed. Remote
 * settings choose the look, the label and the first level.
 */
#include "game/services/ads/RewardAdButton.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/popups/AskViewAdsToGetCoinPopup.h"
#include "game/ui/UiKit.h"

namespace Quillo {

int RewardAdButton::LevelToShow() { return MyRemoteConfigGame::LevelToShowButtonRewardAds.IsModeB() ? 7 : 6; }

RewardAdButton* RewardAdButton::Build(engine::Object* parent, engine::Vec2 anchor) {
  engine::Object* holder = parent->CreateChild("RewardAdButton");
  // The face stretches over this holder, so the holder's 200 x 200 area is also the area that
  // takes the press.
  holder->Transform().Place(anchor, {200, 200});
  auto* component = holder->AddComponent<RewardAdButton>();
  engine::Object* face = holder->CreateChild("ButtonRewardAd");
  face->Transform().Stretch();
  component->button = face->AddComponent<engine::Button>();
  face->AddComponent<engine::Image>()->SetColor({255, 255, 255, 1});  // takes the press

  // The small look: a round badge with a clapper board.
  engine::Image* small = UiKit::AddRounded(face, "GroupA", {0.5f, 0.5f}, {130, 130}, UiKit::kPanel, 65);
  UiKit::AddEmoji(small->Owner(), "Icon", "\xF0\x9F\x8E\xAC", {0.5f, 0.45f}, {80, 80});
  // Both looks are built and kept, and ApplyLook switches between them, so a changed setting needs
  // no rebuilding.
  component->groupA = small->Owner();
  // The large look: a bigger badge with a film camera and a coin.
  engine::Image* large = UiKit::AddRounded(face, "GroupB", {0.5f, 0.44f}, {180, 160}, UiKit::kPanel, 44);
  UiKit::AddEmoji(large->Owner(), "Icon", "\xF0\x9F\x8E\xA5", {0.38f, 0.45f}, {100, 100});
  UiKit::AddEmoji(large->Owner(), "Coin", "\xF0\x9F\xAA\x99", {0.78f, 0.62f}, {60, 60});
  component->groupB = large->Owner();
  engine::Image* pill = UiKit::AddRounded(face, "Label", {0.5f, 0.9f}, {190, 60}, UiKit::kGreen, 30);
  component->textFree = UiKit::AddText(pill->Owner(), "TextFree", "", 40, {0.5f, 0.5f}, {180, 56},
                                       engine::Color::White());
  // The button starts hidden, as the level is not checked until CheckButtonReward runs.
  face->SetActive(false);
  return component;
}

void RewardAdButton::Awake() {
  // The connection is tied to the component's life, because the handler uses `this`.
  if (engine::Button* b = button.Get()) b->onClick.Connect(LifeWatch(), [this] { OnClick(); });
  if (testMode)
    if (engine::Button* b = button.Get()) b->Owner()->SetActive(true);
}

void RewardAdButton::Start() {
  ApplyLook();
  CheckButtonReward();
}

// A clone first holds the original's references. Without remapping, its looks, label and
// visibility changes would act on the original's objects; a newly added reference must be remapped
// here too.
void RewardAdButton::OnCloned(const engine::CloneMap& map) {
  groupA.Remap(map);
  groupB.Remap(map);
  textFree.Remap(map);
  button.Remap(map);
}

void RewardAdButton::ApplyLook() {
  const bool bigger = MyRemoteConfigGame::IconRewardAdsBigger.IsModeB();
  // Exactly one look is active at a time, as both are set from the same flag with opposite values.
  if (engine::Object* a = groupA.Get()) a->SetActive(!bigger);
  if (engine::Object* b = groupB.Get()) b->SetActive(bigger);
  if (engine::Text* t = textFree.Get())
    t->SetText(MyRemoteConfigGame::ButtonRewardAdsInGameShowTextFree.IsModeA()
                   ? std::string("FREE")
                   : "+" + std::to_string(AskViewAdsToGetCoinPopup::coinReward()));
}

void RewardAdButton::CheckButtonReward() {
  // The look is refreshed first, so the button does not appear with an old label or badge.
  ApplyLook();
  const GameController* gc = GameController::Instance();
  // The level to be played is the one after the last completed. With level 5 completed this is 6,
  // which shows the button at a limit of 6 and hides it at 7. Without a controller it counts as 1,
  // so the button stays hidden.
  const int next = gc ? gc->LastCompletedLevelNumber + 1 : 1;
  if (engine::Button* b = button.Get()) b->Owner()->SetActive(next >= LevelToShow());
}

void RewardAdButton::OnClick() {
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(AskViewAdsToGetCoinPopup::kPopupId);
}

}  // namespace Quillo
