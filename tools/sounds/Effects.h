#pragma once

#include <string>
#include <vector>

#include "SoundBuffer.h"

namespace sounds {

// One sound effect: its id (the file name without ".wav") and its rendered samples.
struct Effect {
  std::string id;
  SoundBuffer buffer;
};

// Renders every sound effect of the game at 44.1 kHz; the same call always gives the same samples.
std::vector<Effect> MakeEffects();

}  // namespace sounds
