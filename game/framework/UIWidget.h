#pragma once
// Common base of popups and screens: the element's rectangle and its opacity group.
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Vesk {

class UIWidget : public engine::Component {
 public:
  /// The element's rectangle.
  engine::RectTransform& RectT() const;
  /// The element's opacity group, added on first use.
  engine::CanvasGroup* CG() const;
  /// Shows or hides the element through its opacity group: opacity 1 or 0, with interaction and
  /// input blocking on or off together.
  void SetVisible(bool visible) const;
};

}  // namespace Vesk
