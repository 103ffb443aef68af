#pragma once
// A plain snapshot of the active UI for the test driver: each element's name, canvas rectangle,
// text, whether it shows and whether it can be used. Also finds elements to tap by name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Object;

struct UiNode {
  std::string name;
  /// Axis-aligned bounds on the canvas.
  Rect rect;
  /// The text of the element's Text, when it has one.
  bool hasText = false;
  std::string text;
  /// Active with an effective canvas-group opacity above zero.
  bool visible = false;
  /// Canvas groups above allow interaction, and its widget (if any) is interactable.
  bool interactable = false;
  std::vector<UiNode> children;
};

class UiTree {
 public:
  /// The active tree: a root named "Canvas" holding one node per loaded scene (named after it),
  /// which hold the scenes' active objects.
  static UiNode Snapshot();
  /// The first active, visible element named `name` in tree order, or null.
  static Object* FindVisibleByName(std::string_view name);
  /// The canvas centre of an element's bounds (where a tap on it lands).
  static Vec2 CanvasCenter(const Object* obj);
};

}  // namespace engine
