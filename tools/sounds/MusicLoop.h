#pragma once

#include "SoundBuffer.h"

namespace sounds {

// Renders the calm main music loop (mono, 22.05 kHz, about 27 s); its end joins its start without a seam.
SoundBuffer MakeMusicLoop();

}  // namespace sounds
