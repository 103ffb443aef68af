/*
 * Builds a dimmed backdrop with a white card on it and closes the notice, not cancelled, when OK
 * is pressed. Build creates the objects and keeps the button reference, Awake connects that
 * button, and OnCloned points a copy at its own button so that the copy can be wired in turn.
 */
#include "game/ui/popups/NoInternetPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/endlevel/EndLevelPopups.h"

namespace Quillo {
namespace Look = EndLevelLook;

NoInternetPopup* NoInternetPopup::Build(engine::Object* parent) {
  engine::Object* root = parent->CreateChild(kPopupId);
  root->Transform().Stretch();
  root->AddComponent<engine::Image>()->SetColor(Look::kDim);
  auto* popup = root->AddComponent<NoInternetPopup>();
  engine::Object* card = Look::AddRounded(root, "Card", {0.5f, 0.5f}, {820, 600}, engine::Color::White(), 64)->Owner();
  popup->animContainer = card;
  Look::AddEmoji(card, "Icon", "\xF0\x9F\x93\xA1", {0.5f, 0.2f}, 130);  // antenna
  engine::Text* text = Look::AddText(card, "Text", "", 48, {0.5f, 0.5f}, {700, 180}, Look::kInk, false);
  text->wrap = true;
  text->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.RankPopup.NoInternet";
  popup->buttonOk = Look::AddButton(card, "ButtonOK", "Key.UI.Ok", {0.5f, 0.8f}, {380, 130});
  root->SetActive(false);
  return popup;
}

void NoInternetPopup::Awake() {
  // A repeated Awake stops here; a second connection would run Hide twice for one press.
  if (wired_) return;
  wired_ = true;
  if (engine::Button* b = buttonOk.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(false); });
}

void NoInternetPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  buttonOk.Remap(map);
  // The remapped button has no handler from this popup yet, so the flag is cleared to let the
  // copy's own Awake connect it.
  wired_ = false;
}

}  // namespace Quillo
