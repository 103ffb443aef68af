/*
 * Hooks layout and the input reset into the frame, keeping the hook ids in one shared list for
 * removal, and clears the UI's static state on request.
 */
#include "engine/ui/UiSystem.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {
std::vector<int> gHooks;
}

void UiSystem::Install() {
  // Without this, a second Install would run the layout pass twice a frame.
  Uninstall();
  gHooks.push_back(Runtime::AddHook(FramePhase::Layout, [] { UiLayout::Run(); }));
  gHooks.push_back(Runtime::AddHook(FramePhase::EndOfFrame, [] { Input::EndFrame(); }));
}

void UiSystem::Uninstall() {
  for (int id : gHooks) Runtime::RemoveHook(id);
  gHooks.clear();
}

void UiSystem::Reset() {
  EventSystem::Reset();
  Input::Reset();
  UiCanvas::Reset();
  SafeArea::Set({});
}

}  // namespace engine
