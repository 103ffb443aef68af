/*
 * Runs a component's enable and disable hooks and ties its coroutines to its lifetime, starting
 * them with its life watch and its address as key.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!owner_ || !owner_->ActiveInHierarchy() || destroyed_) return;
  if (enabled) {
    // Each flag is set before its hook, so a nested SetEnabled doesn't run it twice. Awake may
    // disable the component, hence the second look at enabled_.
    if (!awoken_) { awoken_ = true; Awake(); }
    if (enabled_ && !enabledHooked_) { enabledHooked_ = true; OnEnable(); }
  } else if (enabledHooked_) {
    enabledHooked_ = false;
    // Sequences stop before OnDisable runs, and enabled_ is already false, so StartCoroutine
    // called from there returns an empty handle.
    Coroutines::StopAll(this);
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->ActiveInHierarchy();
}

CoroutineHandle Component::StartCoroutine(Task task) {
  if (!IsActiveAndEnabled()) return {};  // an inactive component cannot run sequences
  return Coroutines::Start(std::move(task), life_.Watch(), this);
}

void Component::StopCoroutine(CoroutineHandle h) { Coroutines::Stop(h); }
void Component::StopAllCoroutines() { Coroutines::StopAll(this); }

CoroutineHandle Component::Invoke(std::function<void()> fn, float seconds, bool unscaled) {
  if (!IsActiveAndEnabled()) return {};
  return Coroutines::Delay(seconds, std::move(fn), life_.Watch(), this, unscaled);
}

}  // namespace engine
