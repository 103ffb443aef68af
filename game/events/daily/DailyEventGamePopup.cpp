/*
 * Presents today's daily game and starts it on request. Build creates the widgets once; OnShowing
 * then adapts them to the flag passed by the opener and to the current mode. OnClickOK hands over
 * to DailyEventButton, which does the actual start.
 */
#include "game/events/daily/DailyEventGamePopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/events/DailyEventButton.h"
#include "game/events/daily/DailyEventUIModeV2.h"
#include "game/events/daily/DailyPopupLook.h"
#include "game/text/LanguagesManager.h"

namespace Quillo {

DailyEventGamePopup* DailyEventGamePopup::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<DailyEventGamePopup>();
  engine::Object* card = DailyPopupLook::MakeCard(root, popup, {900, 1060}, LanguagesManager::Text("Key.DailyGame.Title"));
  // The template argument chooses the panel type: this popup takes the plain panel, while the win
  // popup builds the subclass that unlocks trophies.
  popup->panel = DailyEventUIModeV2::Build<DailyEventUIModeV2>(card, {0.5f, 0.36f});
  popup->textContent = DailyPopupLook::AddContent(card, "TextContent", 0.64f, 220);
  popup->btnOK = DailyPopupLook::AddButton(card, "ButtonOK", LanguagesManager::Text("Key.DailyGame.Play"), {0, -50}, 380);
  popup->btnClose = DailyPopupLook::AddCloseButton(card);
  return popup;
}

void DailyEventGamePopup::Awake() {
  if (engine::Button* b = btnOK.Get()) b->onClick.Connect(LifeWatch(), [this] { OnClickOK(); });
  if (engine::Button* b = btnClose.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(true); });
}

// The first value says whether the game may be played; an empty list counts as no. The same flag
// drives the panel, the play button and the text, so they cannot disagree.
void DailyEventGamePopup::OnShowing(const Vesk::ValueList& inData) {
  const bool reach = !inData.empty() && inData[0].AsBool();
  if (DailyEventUIModeV2* p = panel.Get()) p->Show(reach);
  DailyPopupLook::SetInteractable(btnOK.Get(), reach);
  std::string text;
  // The level requirement comes first because it overrides the mode: a player below it sees the
  // required level, not the rules of a game that cannot be started yet.
  if (!reach)
    text = LanguagesManager::Text("Key.DailyGame.ContentNotReachLevel30", {std::to_string(DailyEventButton::LevelToReach)});
  else if (DailyEventButton::IsItemMode())
    text = LanguagesManager::Text("Key.DailyGame.ContentItems");
  else
    text = LanguagesManager::Text("Key.DailyGame.Content", {std::to_string(DailyEventButton::Max_Time_Complete_One_Word())});
  if (engine::Text* t = textContent.Get()) t->SetText(text);
}

// A click that arrives while the popup is not showing is dropped, so it cannot start a game. The
// popup is told to hide before the game starts.
void DailyEventGamePopup::OnClickOK() {
  if (!isShowing) return;
  Hide(false);
  DailyEventButton::StartDailyGame();
}

void DailyEventGamePopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  panel.Remap(map);
  textContent.Remap(map);
  btnOK.Remap(map);
  btnClose.Remap(map);
}

}  // namespace Quillo
