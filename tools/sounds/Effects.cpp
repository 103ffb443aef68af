#include "Effects.h"

#include <cstdint>

namespace sounds {

namespace {

constexpr int kRate = 44100;

// Pitches in Hz (equal temperament, A4 = 440).
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.26, G5 = 783.99, A5 = 880.00, B5 = 987.77;
constexpr double C6 = 1046.50, D6 = 1174.66, E6 = 1318.51, Fs6 = 1479.98, G6 = 1567.98, A6 = 1760.00,
                 B6 = 1975.53;
constexpr double C7 = 2093.00, D7 = 2349.32, E7 = 2637.02, G7 = 3135.96;

// Small deterministic generator for slight detuning (same numbers on every machine).
class Lcg {
 public:
  explicit Lcg(uint32_t seed) : state_(seed) {}
  // A value in [-1, 1).
  double Signed() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 8388608.0 - 1.0;
  }

 private:
  uint32_t state_;
};

Note At(double start, double frequency, double amplitude, double length, double release = 0.03) {
  Note note;
  note.startSeconds = start;
  note.frequency = frequency;
  note.amplitude = amplitude;
  note.lengthSeconds = length;
  note.releaseSeconds = release;
  return note;
}

// A short soft pluck for each letter touched on the wheel.
SoundBuffer LetterSelected() {
  SoundBuffer b(kRate, 0.16);
  b.AddNote(Marimba(24.0), At(0.0, G5, 1.0, 0.16, 0.04));
  b.AddNote(Pluck(34.0), At(0.0, G5 * 2.0, 0.18, 0.10, 0.03));
  b.Normalize(0.45);
  return b;
}

// Rising major arpeggio, ending on a bell-coloured octave.
SoundBuffer WordCorrect() {
  SoundBuffer b(kRate, 0.72);
  const double notes[] = {C5, E5, G5, C6};
  for (int i = 0; i < 4; ++i) {
    const double start = 0.07 * i;
    b.AddNote(Marimba(8.0), At(start, notes[i], 0.8 + 0.05 * i, 0.72 - start, 0.12));
  }
  b.AddNote(Bell(6.0), At(0.21, C6 * 2.0, 0.18, 0.51, 0.12));
  b.Normalize(0.68);
  return b;
}

// A sparkle of quick high bell notes falling into a shimmer.
SoundBuffer WordExtra() {
  SoundBuffer b(kRate, 0.62);
  const double notes[] = {E6, G6, A6, C7, D7, E7, G7};
  Lcg lcg(7);
  for (int i = 0; i < 7; ++i) {
    const double start = 0.04 * i;
    Note note = At(start, notes[i] * (1.0 + 0.002 * lcg.Signed()), 0.9 - 0.09 * i, 0.62 - start, 0.15);
    b.AddNote(Bell(9.0), note);
  }
  b.AddNote(Marimba(6.0), At(0.0, E5, 0.45, 0.5, 0.15));
  b.Normalize(0.6);
  return b;
}

// A soft, low, slightly buzzing thud: the word does not fit.
SoundBuffer WordInvalid() {
  SoundBuffer b(kRate, 0.34);
  Note first = At(0.0, 146.83, 1.0, 0.2, 0.06);  // D3
  first.glide = 0.18;
  first.glideSeconds = 0.04;
  first.tremoloHz = 28.0;
  first.tremoloDepth = 0.25;
  b.AddNote(Thud(14.0), first);
  Note second = At(0.13, 123.47, 0.9, 0.21, 0.08);  // B2
  second.glide = 0.15;
  second.glideSeconds = 0.04;
  second.tremoloHz = 28.0;
  second.tremoloDepth = 0.25;
  b.AddNote(Thud(12.0), second);
  b.Normalize(0.55);
  return b;
}

// Two gentle wooden ticks: that word was found already.
SoundBuffer WordAlreadyFound() {
  SoundBuffer b(kRate, 0.24);
  b.AddNote(Marimba(40.0), At(0.0, A5, 1.0, 0.12, 0.04));
  b.AddNote(Marimba(40.0), At(0.11, A5, 0.8, 0.13, 0.05));
  b.Normalize(0.45);
  return b;
}

// A magic shimmer: a fast rising lydian run over a softly trembling chord.
SoundBuffer HintUsed() {
  SoundBuffer b(kRate, 0.8);
  const double run[] = {C6, D6, E6, Fs6, G6, A6, B6, D7};
  for (int i = 0; i < 8; ++i) {
    const double start = 0.035 * i;
    b.AddNote(Bell(7.0), At(start, run[i], 0.55 + 0.03 * i, 0.8 - start, 0.2));
  }
  for (double f : {C5, E5, G5, B5}) {
    Note pad = At(0.0, f, 0.28, 0.8, 0.35);
    pad.tremoloHz = 9.0;
    pad.tremoloDepth = 0.35;
    pad.vibratoHz = 5.5;
    pad.vibratoDepth = 0.003;
    Voice voice = Pad();
    voice.attackSeconds = 0.12;
    b.AddNote(voice, pad);
  }
  b.Normalize(0.62);
  return b;
}

// A bright two-note coin chime with a little jingle after it.
SoundBuffer CoinsAwarded() {
  SoundBuffer b(kRate, 0.6);
  b.AddNote(Coin(14.0), At(0.0, B5, 0.8, 0.12, 0.02));
  b.AddNote(Coin(6.0), At(0.075, E6, 1.0, 0.525, 0.15));
  const double jingle[] = {E7, G7, E7 * 1.12, G7 * 1.06};
  for (int i = 0; i < 4; ++i) {
    b.AddNote(Bell(16.0), At(0.15 + 0.055 * i, jingle[i], 0.22 - 0.03 * i, 0.2, 0.06));
  }
  b.Normalize(0.62);
  return b;
}

// A quiet soft tap for ordinary buttons.
SoundBuffer ButtonClick() {
  SoundBuffer b(kRate, 0.1);
  b.AddNote(Marimba(45.0), At(0.0, D6, 1.0, 0.1, 0.03));
  b.Normalize(0.35);
  return b;
}

}  // namespace

std::vector<Effect> MakeEffects() {
  std::vector<Effect> effects;
  effects.push_back({"letter-selected", LetterSelected()});
  effects.push_back({"word-correct", WordCorrect()});
  effects.push_back({"word-extra", WordExtra()});
  effects.push_back({"word-invalid", WordInvalid()});
  effects.push_back({"word-already-found", WordAlreadyFound()});
  effects.push_back({"hint-used", HintUsed()});
  effects.push_back({"coins-awarded", CoinsAwarded()});
  effects.push_back({"button-click", ButtonClick()});
  return effects;
}

}  // namespace sounds
