/*
 * Hashes the override settings into one number, which LayoutGroup::ComputeSignature mixes in to
 * notice changes.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

size_t LayoutElement::LayoutSignature() const {
  size_t h = ignoreLayout ? 7 : 3;
  for (float v : {minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight})
    HashMix(h, HashFloat(v));
  return h;
}

}  // namespace engine
