#pragma once
// A clickable element: raises onClick when pressed and released on it without a drag, while
// interactable. Shrinks to 94% and darkens while held.
#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button)
 public:
  Button() { pressedScale = 0.94f; }

  /// Raised on every click while interactable.
  Signal<> onClick;

  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace engine
