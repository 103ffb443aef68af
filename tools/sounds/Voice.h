#pragma once

#include <vector>

namespace sounds {

// One sine component of a voice: frequency as a multiple of the note's pitch,
// relative loudness, and how fast it fades (amplitude falls by e every 1/decay seconds).
struct Partial {
  double ratio = 1.0;
  double amplitude = 1.0;
  double decayPerSecond = 0.0;
};

// A timbre for additive synthesis: its partials and the rise time of each note.
struct Voice {
  std::vector<Partial> partials;
  double attackSeconds = 0.002;
};

// One note to render with a voice.
struct Note {
  double startSeconds = 0.0;
  double frequency = 440.0;
  double amplitude = 1.0;
  double lengthSeconds = 0.5;   // the note is rendered this long, then it is silent
  double releaseSeconds = 0.02; // smooth fade at the end of the note, avoids clicks
  double glide = 0.0;           // start pitch offset as a fraction of the pitch, fading out
  double glideSeconds = 0.03;
  double tremoloHz = 0.0;
  double tremoloDepth = 0.0;    // 0..1
  double vibratoHz = 0.0;
  double vibratoDepth = 0.0;    // fraction of the pitch
};

// Soft wooden bar: strong fundamental, quickly fading overtones.
inline Voice Marimba(double decay = 9.0) {
  return {{{1.0, 1.0, decay}, {3.93, 0.28, decay * 3.2}, {9.21, 0.06, decay * 7.0}}, 0.0015};
}

// Small bell or glockenspiel bar with inharmonic overtones.
inline Voice Bell(double decay = 5.0) {
  return {{{1.0, 1.0, decay}, {2.76, 0.35, decay * 1.8}, {5.40, 0.16, decay * 2.8}, {8.93, 0.06, decay * 4.0}},
          0.001};
}

// Short plucked string, rounded by the fast loss of the upper partials.
inline Voice Pluck(double decay = 20.0) {
  return {{{1.0, 1.0, decay}, {2.0, 0.38, decay * 1.7}, {3.0, 0.16, decay * 2.6}, {4.0, 0.06, decay * 3.5}},
          0.0025};
}

// Bright coin: near-harmonic metallic partials.
inline Voice Coin(double decay = 7.0) {
  return {{{1.0, 1.0, decay}, {2.0, 0.45, decay * 1.4}, {3.01, 0.28, decay * 2.0}, {4.23, 0.14, decay * 2.6},
           {5.42, 0.07, decay * 3.2}},
          0.0008};
}

// Muffled low thud with a little odd-harmonic buzz.
inline Voice Thud(double decay = 9.0) {
  return {{{1.0, 1.0, decay}, {3.0, 0.16, decay * 1.8}, {5.0, 0.05, decay * 2.6}}, 0.006};
}

// Warm sustained pad for the music: fundamental and soft octaves.
inline Voice Pad() {
  return {{{1.0, 1.0, 0.05}, {2.0, 0.22, 0.08}, {3.0, 0.06, 0.12}}, 1.2};
}

}  // namespace sounds
