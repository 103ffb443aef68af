/*
 * Runs a message box from its appearance to the click that ends it. Waking connects the Yes button
 * and starts the entrance animations, and the setters fill in whichever parts the template has. A
 * click goes through CloseThen, which destroys the box before the stored callback runs, so a
 * callback must not rely on the box.
 */
#include "game/framework/UIPopupBase.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/framework/Popup.h"
#include "game/framework/UIAnimation.h"

namespace Vesk {

void UIPopupBase::Awake() {
  if (engine::Button* b = buttonYes.Get()) b->onClick.Connect(LifeWatch(), [this] { OnClickYes(); });
  // Appear like every dialog: fade in while the card zooms in.
  UIAnimation* fade = UIAnimation::Alpha(Owner(), 0, 1, 0.25f);
  fade->style = UIAnimation::Style::EaseOut;
  fade->startOnFirstFrame = true;
  fade->Play();
  if (engine::Object* c = card.Get())
    for (UIAnimation* zoom : {UIAnimation::ScaleX(c, 0, 1, 0.25f), UIAnimation::ScaleY(c, 0, 1, 0.25f)}) {
      zoom->style = UIAnimation::Style::Custom;
      zoom->animationCurve = Popup::DefaultZoomCurve();
      zoom->startOnFirstFrame = true;
      zoom->Play();
    }
}

void UIPopupBase::OnCloned(const engine::CloneMap& map) {
  // A clone needs references to its own children, so each UiRef field goes through the map; a new
  // one needs a line here too.
  buttonYes.Remap(map);
  message.Remap(map);
  title.Remap(map);
  card.Remap(map);
}

void UIPopupBase::SetMessage(const std::string& text) {
  if (engine::Text* t = message.Get()) t->SetText(text);
}

void UIPopupBase::SetTitle(const std::string& text) {
  if (engine::Text* t = title.Get()) t->SetText(text);
}

void UIPopupBase::SetTextButtonYes(const std::string& text) {
  if (engine::Text* t = DialogLook::ButtonLabel(buttonYes.Get())) t->SetText(text);
}

void UIPopupBase::HideShowButtonYes(bool show) {
  if (engine::Button* b = buttonYes.Get()) b->Owner()->SetActive(show);
}

void UIPopupBase::CloseThen(const std::function<void()>& cb) {
  // `cb` usually refers to a field of this very box, so it is copied before Destroy; from there on
  // only the local copy is used.
  std::function<void()> call = cb;  // the box and its fields go away first
  engine::Object::Destroy(Owner());
  if (call) call();
}

void UIPopupBase::OnClickYes() { CloseThen(OnClickYesCB); }

}  // namespace Vesk
