/*
 * Builds a simple working dialog whose OK button reports a preset result. Build creates the hidden
 * elements and stores the result, Awake connects the button, and Confirm passes the result to
 * Hide, which gives it to the opener's callback.
 */
#include "game/framework/PlaceholderPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"

namespace Vesk {

PlaceholderPopup* PlaceholderPopup::Build(engine::Object* parent, const std::string& id,
                                          PopupResult result) {
  engine::Object* root = parent->CreateChild(id);
  root->SetActive(false);  // popups start hidden
  DialogLook::MakeBackdrop(root);
  engine::Object* card = DialogLook::AddCard(root, {820, 560});
  auto* popup = root->AddComponent<PlaceholderPopup>();
  popup->popupId = id;
  popup->result = std::move(result);
  popup->animContainer = card;
  popup->title = DialogLook::AddTitle(card, id);
  DialogLook::AddBody(card, "(Platzhalter)");
  popup->okButton = DialogLook::AddButton(card, "ButtonOK", "OK", {0, -50});
  return popup;
}

void PlaceholderPopup::OnShowing(const ValueList&) {
  engine::Log::Error("[PopupController] " + popupId + " is not built yet; a placeholder card stands in");
}

// The result is passed on without being changed, so the popup can be opened again and close the
// same way.
void PlaceholderPopup::Confirm() { Hide(result.cancelled, result.outData); }

void PlaceholderPopup::Awake() {
  // okButton must be set before Awake runs; with a null reference no click is connected.
  if (engine::Button* b = okButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Confirm(); });
}

void PlaceholderPopup::OnCloned(const engine::CloneMap& map) {
  // The base remaps animContainer; the lines after it do the same for this class's references, so
  // a clone uses its own elements rather than the source's.
  Popup::OnCloned(map);
  title.Remap(map);
  okButton.Remap(map);
}

}  // namespace Vesk
