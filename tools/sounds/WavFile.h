#pragma once

#include <string>

namespace sounds {

class SoundBuffer;

// Writes `buffer` as a 16-bit PCM mono WAV file; returns false (and prints why) when the file cannot be written.
bool WriteWav(const SoundBuffer& buffer, const std::string& path);

}  // namespace sounds
