#pragma once
// Base of the components the layout pass runs: layout groups and size fitters. Each registers
// while enabled, and tells the pass by a signature whether what it depends on changed.
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class LayoutController : public UiBehaviour {
 public:
  /// A hash of everything this controller's result depends on; a change means it must be redone.
  virtual size_t ComputeSignature() const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // Bookkeeping of the layout pass: the signature after the last layout, whether it must be redone
  // regardless, and the rebuild that marked it for recomputing along each axis.
  size_t storedSignature = 0;
  Vec2 storedSize{-1, -1};
  bool forceDirty = true;
  unsigned pathStamp[2] = {0, 0};
  unsigned runStamp = 0;  // the pass that last laid it out
};

}  // namespace engine
