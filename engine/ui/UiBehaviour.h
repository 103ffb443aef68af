#pragma once
// Base of the UI toolkit's components. Each says what it is through a small set of kind bits, so
// the render, raycast and layout passes classify a component with one cast and no lookups.
#include "engine/core/Component.h"

namespace engine {

enum UiKind : unsigned {
  kUiGraphic = 1u << 0,
  kUiCanvasGroup = 1u << 1,
  kUiMask = 1u << 2,
  kUiSelectable = 1u << 3,
  kUiLayoutGroup = 1u << 4,
  kUiSizeFitter = 1u << 5,
  kUiLayoutElement = 1u << 6,
  kUiText = 1u << 7,
};

class UiBehaviour : public Component {
 public:
  /// Which of the UiKind roles this component plays.
  virtual unsigned Kinds() const { return 0; }
  /// A small hash of the settings that change this element's layout size (0 when none).
  virtual size_t LayoutSignature() const { return 0; }
  /// Whether this component is active and enabled and its object not being destroyed.
  bool IsLive() const;
};

/// `c` as a UI component, or null; cheaper than a dynamic_cast (the answer is cached per type).
/// Main thread only, like everything in the UI.
UiBehaviour* AsUi(Component* c);

/// The first live component of `obj` that has all of `kinds`, or null.
UiBehaviour* FindUi(const Object* obj, unsigned kinds);

/// Combines `v` into the running hash `h`.
inline void HashMix(size_t& h, size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
/// The bits of a float as a hash input.
size_t HashFloat(float f);

}  // namespace engine
