/*
 * Tracks the enabled toggles of a group and turns the others off when one turns on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle) {
  auto copy = toggles_;  // switching off may run callbacks that change the group
  // SetIsOn(false) does not itself call NotifyToggleOn, so this pass does not recurse on its own.
  for (Toggle* t : copy)
    if (t != toggle) t->SetIsOn(false);
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) { std::erase(toggles_, toggle); }

}  // namespace engine
