#pragma once
// What a pointer handler is told: positions in canvas units (convert with
// Transform().WorldToLocal), the object that took the press, and whether a drag is running.
#include "engine/core/Math.h"

namespace engine {

class Object;

struct PointerEventData {
  /// Current pointer position on the canvas.
  Vec2 position;
  /// Where the press started.
  Vec2 pressPosition;
  /// Movement since the previous pointer event.
  Vec2 delta;
  /// The object that received the press (null before it or after a drag took over).
  Object* pointerPress = nullptr;
  /// The object under the pointer when the event was raised (topmost hit), or null.
  Object* pointerCurrent = nullptr;
  /// True once the pointer moved past the drag threshold with a drag handler present.
  bool dragging = false;
};

}  // namespace engine
