#pragma once
// Makes its toggles exclusive: switching one on switches the others off. Without
// `allowSwitchOff`, clicking the toggle that is on leaves it on.
#include <vector>

#include "engine/ui/UiBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UiBehaviour {
  ENGINE_COMPONENT(ToggleGroup)
 public:
  ToggleGroup() = default;
  /// A copy starts without members: the copied toggles register with it as they are enabled.
  ToggleGroup(const ToggleGroup& o) : UiBehaviour(o), allowSwitchOff(o.allowSwitchOff) {}

  bool allowSwitchOff = false;

  /// The first registered toggle that is on, or null.
  Toggle* ActiveToggle() const;
  bool AnyTogglesOn() const { return ActiveToggle() != nullptr; }
  /// Switches every other toggle of the group off (called by a toggle turning on).
  void NotifyToggleOn(Toggle* toggle);
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);

 private:
  std::vector<Toggle*> toggles_;  // enabled members; each leaves the list when disabled
};

}  // namespace engine
