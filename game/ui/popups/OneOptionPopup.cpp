/*
 * Shows a message with a single OK button, both texts taken from the input list at each opening.
 * Build makes the hidden root and hands the layout to BuildCard, OnShowing fills the texts, and
 * Awake connects OK to OnClickOk, which closes with the "OK" action.
 */
#include "game/ui/popups/OneOptionPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/text/LanguagesManager.h"

namespace Quillo {

OneOptionPopup* OneOptionPopup::Build(engine::Object* parent, const char* id) {
  engine::Object* root = parent->CreateChild(id);
  root->SetActive(false);  // popups start hidden
  auto* popup = root->AddComponent<OneOptionPopup>();
  popup->BuildCard(root, {0, -50});
  return popup;
}

// Fills this instance's references as well as creating the objects, so the component must exist
// before the call. The card is returned so that a caller can add to it.
engine::Object* OneOptionPopup::BuildCard(engine::Object* root, engine::Vec2 okOffset) {
  Vesk::DialogLook::MakeBackdrop(root);
  engine::Object* card = Vesk::DialogLook::AddCard(root, {860, 620});
  animContainer = card;
  engine::Text* content = Vesk::DialogLook::AddBody(card, "");
  content->Owner()->Transform().Place({0.5f, 0}, {760, 360}, {0, 60}, {0.5f, 0});
  textContent = content;
  engine::Button* ok = Vesk::DialogLook::AddButton(card, "ButtonOK", LanguagesManager::Text("Key.UI.Ok"), okOffset);
  btnOK = ok;
  textButtonOk = Vesk::DialogLook::ButtonLabel(ok);
  return card;
}

std::string OneOptionPopup::LabelOr(const Vesk::ValueList& inData, size_t index, const char* key) {
  // With ["Saved", "Fine"], index 1 gives "Fine". With ["Saved"] the index is past the end, and
  // with ["Saved", 5] the entry is no text, so both use the sheet's text.
  if (index < inData.size() && inData[index].IsString()) return inData[index].AsString();
  return LanguagesManager::Text(key);
}

void OneOptionPopup::OnShowing(const Vesk::ValueList& inData) {
  // An empty input clears the message, so a reused popup doesn't show the previous one.
  if (engine::Text* t = textContent.Get()) t->SetText(inData.empty() ? "" : inData[0].AsString(""));
  // A reused popup puts its own label back when this opening brings none.
  if (engine::Text* t = textButtonOk.Get()) t->SetText(LabelOr(inData, 1, "Key.UI.Ok"));
}

void OneOptionPopup::Awake() {
  if (engine::Button* b = btnOK.Get()) b->onClick.Connect(LifeWatch(), [this] { OnClickOk(); });
}

void OneOptionPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  textContent.Remap(map);
  textButtonOk.Remap(map);
  btnOK.Remap(map);
}

}  // namespace Quillo
