#include "MusicLoop.h"

#include <cmath>

namespace sounds {

namespace {

constexpr int kRate = 22050;
constexpr double kBeat = 60.0 / 72.0;  // 72 beats per minute
constexpr int kBeatsPerChord = 8;      // two bars of 4/4
constexpr int kChords = 4;

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

struct Chord {
  int bass;
  int pad[3];
  int arp[4];  // chord tones upwards, for the marimba figure
};

// F – Dm – Bb – C, voiced so that the pad moves by small steps.
constexpr Chord kProgression[kChords] = {
    {41, {57, 60, 65}, {65, 69, 72, 77}},
    {38, {57, 62, 65}, {62, 65, 69, 74}},
    {46, {58, 62, 65}, {58, 62, 65, 70}},
    {36, {55, 60, 64}, {60, 64, 67, 72}},
};

// The marimba figure in eighths: an index into Chord::arp, or -1 for a rest.
constexpr int kFigure[16] = {0, 2, 1, 3, 2, -1, 1, 2, 0, 2, 1, 3, 2, 1, -1, -1};

struct MelodyNote {
  double beat;
  int midi;
};

// A sparse bell melody from the F major pentatonic scale.
constexpr MelodyNote kMelody[] = {
    {0.0, 81}, {1.5, 79}, {2.0, 77}, {5.0, 72},    //
    {8.0, 74}, {9.5, 77}, {10.0, 81}, {13.0, 79},  //
    {16.0, 77}, {17.5, 74}, {18.0, 70}, {21.0, 72},  //
    {24.0, 79}, {25.5, 76}, {26.0, 72}, {29.0, 74}, {30.5, 76},
};

Note At(double start, double frequency, double amplitude, double length, double release) {
  Note note;
  note.startSeconds = start;
  note.frequency = frequency;
  note.amplitude = amplitude;
  note.lengthSeconds = length;
  note.releaseSeconds = release;
  return note;
}

}  // namespace

SoundBuffer MakeMusicLoop() {
  const double chordSeconds = kBeatsPerChord * kBeat;
  SoundBuffer b(kRate, kChords * chordSeconds, /*wrap=*/true);
  for (int c = 0; c < kChords; ++c) {
    const Chord& chord = kProgression[c];
    const double start = c * chordSeconds;
    // Pad: each chord swells in and overlaps the next one a little.
    for (int tone : chord.pad) {
      Note pad = At(start, Midi(tone), 0.16, chordSeconds + 1.6, 2.2);
      pad.vibratoHz = 0.3 + 0.05 * (tone % 3);
      pad.vibratoDepth = 0.0015;
      b.AddNote(Pad(), pad);
    }
    // Bass: a soft low note on each bar.
    for (int bar = 0; bar < 2; ++bar) {
      b.AddNote(Marimba(1.2), At(start + bar * 4 * kBeat, Midi(chord.bass), 0.42, 3.2, 0.8));
    }
    // Marimba figure in eighth notes.
    for (int step = 0; step < 16; ++step) {
      if (kFigure[step] < 0) continue;
      const double accent = step % 4 == 0 ? 1.0 : 0.75;
      b.AddNote(Marimba(3.2), At(start + step * kBeat / 2.0, Midi(chord.arp[kFigure[step]]), 0.17 * accent, 1.3, 0.3));
    }
  }
  for (const MelodyNote& m : kMelody) {
    b.AddNote(Bell(1.6), At(m.beat * kBeat, Midi(m.midi), 0.2, 2.6, 0.8));
  }
  b.Normalize(0.5);
  return b;
}

}  // namespace sounds
