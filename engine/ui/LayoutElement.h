#pragma once
// Overrides the sizes layout groups read for this element: minimum, preferred and flexible (share
// of the leftover space) per axis; negative values leave the computed size. `ignoreLayout` takes
// the element out of its parent group entirely.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class LayoutElement : public UiBehaviour {
  ENGINE_COMPONENT(LayoutElement)
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  unsigned Kinds() const override { return kUiLayoutElement; }
  size_t LayoutSignature() const override;
};

}  // namespace engine
