#pragma once
// Platform input and app events, as the window (or the scripted driver) delivers them.
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class InputType {
  PointerDown,  // mouse button / finger pressed at `pos`
  PointerMove,  // pointer moved to `pos`
  PointerUp,    // released at `pos`
  Back,         // the device back key (Escape; a keyboard handler may take it first)
  Pause,        // app sent to background (window minimised or left)
  Resume,       // app back in front
  Quit,         // window closed
  Resized,      // output size changed
  TextInput,    // typed text in `text` (UTF-8), for text fields
  KeyBackspace, // delete one character before the caret
  KeyEnter,     // confirm a text field
  ToggleFullscreen,  // F11 or Alt+Enter: window to fullscreen and back
};

/// One event; `pos` in output pixels for pointer events.
struct InputEvent {
  InputType type;
  Vec2 pos;
  std::string text;
};

}  // namespace engine
