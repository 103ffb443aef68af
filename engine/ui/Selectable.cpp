/*
 * Gives a widget its pressed and hovered looks and makes sure both are undone. A press shrinks and
 * tints it until Release, reached from pointer up or disabling. Hover is shared state: gHovered
 * names at most one widget, and Unhover restores the graphics that widget lifted.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {
bool gHoverLook = false;
Selectable* gHovered = nullptr;  // cleared before the widget goes away
}  // namespace

void Selectable::SetHoverLook(bool on) {
  gHoverLook = on;
  if (!on && gHovered) gHovered->Unhover();
}

Selectable* Selectable::UnderPointer() { return gHovered && gHovered->IsInteractable() ? gHovered : nullptr; }

Selectable::~Selectable() {
  if (gHovered == this) gHovered = nullptr;
}

void Selectable::OnPointerEnter(PointerEventData&) {
  if (!gHoverLook) return;
  if (gHovered && gHovered != this) gHovered->Unhover();  // the innermost widget wins
  // Recorded even when not interactable; UnderPointer checks that at the time it is asked.
  gHovered = this;
  if (!IsInteractable()) return;
  for (Graphic* g : Owner()->GetComponentsInChildren<Graphic>()) {
    g->SetStateLift(kHoverLift);
    lifted_.emplace_back(g);
  }
}

void Selectable::OnPointerExit(PointerEventData&) { Unhover(); }

void Selectable::Unhover() {
  if (gHovered != this) return;
  gHovered = nullptr;
  // Graphics may have gone since they were lifted, so each reference is resolved again.
  for (UiRef<Graphic>& g : lifted_)
    if (Graphic* live = g.Get()) live->SetStateLift(0);
  lifted_.clear();
}

bool Selectable::IsInteractable() const {
  return interactable && Owner() && CanvasGroup::AllowsInteractable(Owner());
}

void Selectable::Awake() {
  // A target assigned beforehand is kept.
  if (!targetGraphic.Get()) targetGraphic = static_cast<Graphic*>(FindUi(Owner(), kUiGraphic));
}

void Selectable::OnDisable() {
  Release();
  Unhover();
}

void Selectable::OnPointerDown(PointerEventData&) {
  // A second press without a release would save the already pressed scale as the rest scale.
  if (!IsInteractable() || pressed_) return;
  pressed_ = true;
  RectTransform& t = Owner()->Transform();
  restScale_ = t.LocalScale();
  // Remembered so Release can tell whether the scale is still its own: rest 2 with pressedScale
  // 0.9 gives 1.8.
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
