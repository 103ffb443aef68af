#pragma once
// An on/off switch: a click flips it (within a ToggleGroup only one is on), the checkmark graphic
// is shown while on, and onValueChanged reports each change.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Toggle)
 public:
  /// Shown while on (its component is enabled), hidden while off.
  UiRef<Graphic> graphic;
  Signal<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  /// Sets the state; `notify` raises onValueChanged when it changed.
  void SetIsOn(bool on, bool notify = true);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_.Get(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnCloned(const CloneMap& map) override;

 private:
  void ShowState();
  bool isOn_ = false;
  UiRef<ToggleGroup> group_;
};

}  // namespace engine
