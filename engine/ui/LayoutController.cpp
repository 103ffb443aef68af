#include "engine/ui/LayoutController.h"

#include "engine/core/Object.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void LayoutController::OnEnable() {
  forceDirty = true;
  UiLayout::Register(this);
}

void LayoutController::OnDisable() {
  UiLayout::Unregister(this);
  // The parent's layout may depend on this element's size: have it redone.
  if (Object* p = Owner()->Parent()) UiLayout::MarkDirty(p);
}

}  // namespace engine
