/*
 * Keeps an on/off state, mirrors it in a graphic and reports changes. A click goes through
 * SetIsOn, which stores the state, lets the group switch the others off and then raises the
 * signal. Group membership follows enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) {
    ShowState();
    return;
  }
  isOn_ = on;
  ShowState();
  if (on && IsActiveAndEnabled())
    if (ToggleGroup* g = group_.Get()) g->NotifyToggleOn(this);
  // Comes after the group's pass, whose callbacks may have changed this toggle again, so isOn_ is
  // read rather than `on`.
  if (notify) onValueChanged.Emit(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get(); old && IsActiveAndEnabled()) old->Unregister(this);
  group_ = group;
  if (group && IsActiveAndEnabled()) {
    group->Register(this);
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.Get()) g->Register(this);
  ShowState();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  ToggleGroup* g = group_.Get();
  if (isOn_ && g && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  graphic.Remap(map);
  group_.Remap(map);
}

void Toggle::ShowState() {
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine
