#pragma once
// Routes the one pointer to the UI. Presses go to the topmost element that takes input (later
// siblings and deeper elements are on top; an element takes input when it has an active
// raycast-target Graphic under the point, lies inside every ancestor mask and no canvas group
// above it turns raycasts off), and from there to the first handler on it or its ancestors.
// The element that took the press gets the release wherever the pointer is then; a drag starts
// once the pointer moves past the threshold, and a drag cancels the click. Text typed on the
// keyboard goes to the focused InputField, else to the Keyboard handlers (so does Escape, which
// is the back key when none takes it).
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
class Graphic;
class InputField;

struct RaycastHit {
  Object* object = nullptr;
  Graphic* graphic = nullptr;
};

class EventSystem {
 public:
  /// Every element taking input at `canvasPoint`, topmost first.
  static std::vector<RaycastHit> RaycastAll(Vec2 canvasPoint);
  /// The topmost element taking input at `canvasPoint`, or null.
  static Object* Raycast(Vec2 canvasPoint);

  /// Pointer pressed at a canvas position.
  static void PointerDown(Vec2 canvasPoint);
  /// Pointer moved (pressed or not) to a canvas position.
  static void PointerMove(Vec2 canvasPoint);
  /// Pointer released at a canvas position.
  static void PointerUp(Vec2 canvasPoint);
  /// Whether the pointer is held down.
  static bool IsPointerDown();
  /// The object that took the current press, or null.
  static Object* PressedObject();
  /// Whether a drag is running.
  static bool IsDragging();

  /// Feeds one window event: pointer positions in output pixels, back key, typed text, the new
  /// output size.
  static void HandleInput(const InputEvent& event);

  /// Distance in canvas units the pointer must move from the press before a drag starts.
  static void SetDragThreshold(float canvasUnits);
  static float DragThreshold();

  /// The text field receiving typed text, or null.
  static InputField* Focused();
  /// Moves the keyboard focus; the field losing it ends its edit. Null clears the focus.
  static void SetFocus(InputField* field);

  /// Forgets the pointer and focus state (tests, scene resets).
  static void Reset();
};

}  // namespace engine
