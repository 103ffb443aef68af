/*
 * Remembers the signature of the last frame it told the loop to draw, so an unchanged frame yields
 * only a wait.
 */
#include "engine/platform/FramePacer.h"

namespace engine {

FramePacer::Decision FramePacer::Next(uint64_t signature, bool animating, bool sequences, bool forced) {
  if (forced || !hasShown_ || signature != shown_) {
    shown_ = signature;
    hasShown_ = true;
    return {true, 0};
  }
  if (animating) return {false, kAnimatingWaitMs};
  return {false, sequences ? kSequenceWaitMs : kIdleWaitMs};
}

}  // namespace engine
