/*
 * Builds the parts the daily dialogs have in common, mostly by giving the shared dialog and UI
 * helpers the sizes and colours used here. A dialog calls MakeCard first, with its popup component
 * already created, then adds text and buttons to the card it gets back. Nothing is remembered
 * between calls, so the caller stores the pointers it needs later.
 */
#include "game/events/daily/DailyPopupLook.h"

#include "engine/core/Object.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/framework/Popup.h"
#include "game/ui/UiKit.h"

namespace Quillo::DailyPopupLook {

engine::Object* MakeCard(engine::Object* root, Vesk::Popup* popup, engine::Vec2 size, const std::string& title) {
  // Switched off first, so the dialog stays hidden while its parts are added.
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  engine::Object* card = Vesk::DialogLook::AddCard(root, size);
  popup->animContainer = card;
  Vesk::DialogLook::AddTitle(card, title);
  return card;
}

engine::Text* AddContent(engine::Object* card, const char* name, float y, float height, float size) {
  // Leaves 100 units of the card's width free: a card 860 wide gets a text 760 wide.
  const float width = card->Transform().Size().x - 100;
  return UiKit::AddText(card, name, "", size, {0.5f, y}, {width, height}, UiKit::kInk, engine::FontStyle::Regular);
}

engine::Button* AddButton(engine::Object* card, const char* name, const std::string& label, engine::Vec2 offset,
                          float width) {
  engine::Button* b = Vesk::DialogLook::AddButton(card, name, label, offset);
  b->Owner()->Transform().SetSizeDelta({width, 130});
  return b;
}

engine::Button* AddCloseButton(engine::Object* card) {
  engine::Image* round = UiKit::AddRounded(card, "ButtonClose", {1, 0}, {100, 100}, UiKit::kTrack, 50);
  round->Owner()->Transform().SetAnchoredPosition({-70, 70});
  // The button component goes on this image's object, so the image has to receive the pointer hits
  // for it.
  round->raycastTarget = true;
  UiKit::AddText(round->Owner(), "X", "\xC3\x97", 70, {0.5f, 0.46f}, {90, 90}, UiKit::kInk);  // ×
  return round->Owner()->AddComponent<engine::Button>();
}

void SetInteractable(engine::Button* button, bool interactable) {
  if (!button) return;
  button->interactable = interactable;
  // The group is created on the first call and found again on later ones, so repeated calls do not
  // stack groups.
  engine::CanvasGroup* group = button->Owner()->GetComponent<engine::CanvasGroup>();
  if (!group) group = button->Owner()->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(interactable ? 1.f : 0.45f);
}

}  // namespace Quillo::DailyPopupLook
