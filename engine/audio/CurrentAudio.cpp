/*
 * Holds the device in use without owning it; null selects a built-in silent one.
 */
#include "engine/audio/Audio.h"

namespace engine {
namespace {
AudioDevice* current = nullptr;
}

AudioDevice& CurrentAudio() {
  static SilentAudio silent;
  return current ? *current : silent;
}

void SetCurrentAudio(AudioDevice* device) { current = device; }

}  // namespace engine
