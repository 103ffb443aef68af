/*
 * Connects the per-frame systems to the runtime and clears their state again.
 */
#include "engine/platform/FrameSystems.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UiSystem.h"

namespace engine::FrameSystems {

void Install() {
  Runtime::AddHook(FramePhase::AfterUpdate, &Tweens::Update);
  UiSystem::Install();
}

void ResetAll() {
  SceneManager::Reset();
  Tweens::Clear();
  UiSystem::Reset();
  // This also removes what Install added, so Install must run again before tweens advance.
  Runtime::ClearHooks();
  Coroutines::Clear();
  Time::Reset();
  Time::SetScale(1);
}

}  // namespace engine::FrameSystems
