#pragma once
// Clips the drawing and the pointer hits of all descendants to this element's rectangle (its
// axis-aligned bounds on the canvas). Scroll views put one on their viewport.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectMask : public UiBehaviour {
  ENGINE_COMPONENT(RectMask)
 public:
  unsigned Kinds() const override { return kUiMask; }
};

/// The usual name in scene code.
using Mask = RectMask;

}  // namespace engine
