#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && Owner() && CanvasGroup::AllowsInteractable(Owner());
}

void Selectable::Awake() {
  if (!targetGraphic.Get()) targetGraphic = static_cast<Graphic*>(FindUi(Owner(), kUiGraphic));
}

void Selectable::OnDisable() { Release(); }

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  RectTransform& t = Owner()->Transform();
  restScale_ = t.LocalScale();
  pressedAt_ = restScale_ * pressedScale;
  if (pressedScale != 1) t.SetLocalScale(pressedAt_);
  if (Graphic* g = targetGraphic.Get()) g->SetStateTint(pressedTint);
}

void Selectable::OnPointerUp(PointerEventData&) { Release(); }

void Selectable::Release() {
  if (!pressed_) return;
  pressed_ = false;
  RectTransform& t = Owner()->Transform();
  // Something else (an animation) may have taken over the scale meanwhile: leave it then.
  if (pressedScale != 1 && t.LocalScale() == pressedAt_) t.SetLocalScale(restScale_);
  if (Graphic* g = targetGraphic.Get()) g->SetStateTint(Color::White());
}

}  // namespace engine
