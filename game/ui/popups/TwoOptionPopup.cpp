/*
 * Adds a Cancel button to the one-button message popup. The base builds the card, fills in the
 * content and the OK label and wires OK; each override here calls it first and then does the same
 * for Cancel.
 */
#include "game/ui/popups/TwoOptionPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/text/LanguagesManager.h"

namespace Quillo {

TwoOptionPopup* TwoOptionPopup::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  root->SetActive(false);  // popups start hidden
  auto* popup = root->AddComponent<TwoOptionPopup>();
  // The offset moves OK to the right of centre, making room for Cancel at the mirrored -180.
  engine::Object* card = popup->BuildCard(root, {180, -50});
  engine::Button* cancel =
      Vesk::DialogLook::AddButton(card, "ButtonCancel", LanguagesManager::Text("Key.UI.Cancel"), {-180, -50});
  // Recolours the image on the button's own object, so AddButton has to keep its image there.
  cancel->Owner()->GetComponent<engine::Image>()->SetColor({160, 154, 190, 255});
  popup->btnCancel = cancel;
  popup->textButtonCancel = Vesk::DialogLook::ButtonLabel(cancel);
  return popup;
}

void TwoOptionPopup::OnShowing(const Vesk::ValueList& inData) {
  OneOptionPopup::OnShowing(inData);
  // Index 2 follows the content at 0 and the OK label at 1; the localized key serves as the
  // fallback.
  if (engine::Text* t = textButtonCancel.Get()) t->SetText(LabelOr(inData, 2, "Key.UI.Cancel"));
}

void TwoOptionPopup::Awake() {
  OneOptionPopup::Awake();
  if (engine::Button* b = btnCancel.Get()) b->onClick.Connect(LifeWatch(), [this] { OnClickCancel(); });
}

void TwoOptionPopup::OnCloned(const engine::CloneMap& map) {
  OneOptionPopup::OnCloned(map);
  textButtonCancel.Remap(map);
  btnCancel.Remap(map);
}

}  // namespace Quillo
