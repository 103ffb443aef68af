/*
 * Additive synthesis into one shared float buffer. AddNote sums decaying sine partials, shaped by
 * an envelope, onto whatever is already there, so overlapping notes can push samples beyond 1.
 * Normalize measures the finished mix with Peak and rescales it, so notes added later are not
 * covered by that scaling.
 */
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace sounds {

namespace {
constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;
constexpr double kSoftCornerHz = 7000.0;
}  // namespace

SoundBuffer::SoundBuffer(int sampleRate, double seconds, bool wrap)
    : sampleRate_(sampleRate), wrap_(wrap), samples_(static_cast<size_t>(std::lround(seconds * sampleRate)), 0.0f) {}

void SoundBuffer::AddNote(const Voice& voice, const Note& note) {
  const double dt = 1.0 / sampleRate_;
  const long first = std::lround(note.startSeconds * sampleRate_);
  const long count = std::lround(note.lengthSeconds * sampleRate_);
  const long size = static_cast<long>(samples_.size());
  // One running phase per partial. Glide and vibrato change the pitch from sample to sample, and
  // summing small steps keeps the sine continuous where pitch times t would not.
  std::vector<double> phases(voice.partials.size(), 0.0);
  for (long n = 0; n < count; ++n) {
    long index = first + n;
    if (wrap_) {
      // The remainder of a negative number is negative in C++, hence the second step: with size
      // 100, index -3 gives -3, then 97. Index 105 gives 5.
      index = ((index % size) + size) % size;
    } else if (index < 0 || index >= size) {
      continue;
    }
    const double t = n * dt;
    // Pitch: optional glide from above and slow vibrato.
    double pitch = note.frequency * (1.0 + note.glide * std::exp(-t / note.glideSeconds));
    if (note.vibratoDepth > 0.0) pitch *= 1.0 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoHz * t);
    // Envelope: sine-squared attack, cosine release at the end of the note.
    double env = 1.0;
    if (t < voice.attackSeconds) {
      const double s = std::sin(0.5 * kPi * t / voice.attackSeconds);
      env = s * s;
    }
    const double left = note.lengthSeconds - t;
    // The factor is 1 with a full release left, 0.5 halfway and 0 at the end. The max covers a
    // sample count that rounding carried just past the note's length.
    if (left < note.releaseSeconds) env *= 0.5 - 0.5 * std::cos(kPi * std::max(0.0, left) / note.releaseSeconds);
    // Starts at full level and dips to 1 - depth in mid-cycle, so depth 0.4 swings between 1.0 and
    // 0.6.
    if (note.tremoloDepth > 0.0) env *= 1.0 - note.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * note.tremoloHz * t));
    double value = 0.0;
    for (size_t p = 0; p < voice.partials.size(); ++p) {
      const Partial& partial = voice.partials[p];
      // Advanced before the Nyquist check, so a partial that glides down into range enters with
      // its phase up to date.
      phases[p] += kTwoPi * pitch * partial.ratio * dt;
      const double freq = pitch * partial.ratio;
      if (freq * 2.0 >= sampleRate_) continue;  // keep everything below the Nyquist limit
      const double rolloff = 1.0 / (1.0 + (freq / kSoftCornerHz) * (freq / kSoftCornerHz));  // keeps highs mellow
      value += partial.amplitude * rolloff * std::exp(-partial.decayPerSecond * t) * std::sin(phases[p]);
    }
    samples_[static_cast<size_t>(index)] += static_cast<float>(note.amplitude * env * value);
  }
}

void SoundBuffer::Normalize(double peak) {
  const double current = Peak();
  // A silent or empty buffer has no peak to divide by and stays as it is.
  if (current <= 0.0) return;
  const float scale = static_cast<float>(peak / current);
  for (float& s : samples_) s *= scale;
}

void SoundBuffer::FadeOut(double seconds) {
  // A fade longer than the buffer is cut to its length, which keeps start from underflowing.
  const long count = std::min<long>(std::lround(seconds * sampleRate_), static_cast<long>(samples_.size()));
  const size_t start = samples_.size() - static_cast<size_t>(count);
  for (long n = 0; n < count; ++n) {
    const double x = static_cast<double>(count - n) / count;  // 1 → 0
    samples_[start + static_cast<size_t>(n)] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * x));
  }
}

double SoundBuffer::Peak() const {
  double peak = 0.0;
  for (float s : samples_) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  return peak;
}

}  // namespace sounds
