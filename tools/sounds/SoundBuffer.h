#pragma once

#include <vector>

#include "Voice.h"

namespace sounds {

// A mono float sample buffer that notes are mixed into.
class SoundBuffer {
 public:
  // Creates a silent buffer; with `wrap` set, sound running past the end continues at the start (seamless loops).
  SoundBuffer(int sampleRate, double seconds, bool wrap = false);

  // Mixes one note of `voice` into the buffer.
  void AddNote(const Voice& voice, const Note& note);

  // Scales the buffer so its largest absolute sample equals `peak` (0..1).
  void Normalize(double peak);

  // Fades the last `seconds` of the buffer to silence (not used on loops).
  void FadeOut(double seconds);

  // The largest absolute sample value.
  double Peak() const;

  // The samples, nominally in -1..1.
  const std::vector<float>& Samples() const { return samples_; }

  // Samples per second.
  int SampleRate() const { return sampleRate_; }

 private:
  int sampleRate_;
  bool wrap_;
  std::vector<float> samples_;
};

}  // namespace sounds
