/*
 * Keeps the frame clocks in one State that BeginFrame advances and the getters read, so the deltas
 * hold still within a frame.
 */
#include "engine/core/Time.h"

namespace engine::Time {
namespace {
struct State {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double elapsed = 0, unscaledElapsed = 0;
  int64_t frames = 0;
};
State s;
}  // namespace

float Delta() { return s.delta; }
float UnscaledDelta() { return s.unscaledDelta; }
float Scale() { return s.scale; }
void SetScale(float scale) { s.scale = scale < 0 ? 0 : scale; }
double Elapsed() { return s.elapsed; }
double UnscaledElapsed() { return s.unscaledElapsed; }
int64_t FrameCount() { return s.frames; }

void BeginFrame(float dt) {
  s.unscaledDelta = dt;
  // A scale set mid-frame counts from the next one: 0.02 s at 0.5 gives 0.01.
  s.delta = dt * s.scale;
  s.unscaledElapsed += dt;
  s.elapsed += s.delta;
  s.frames++;
}

void Reset() { s = State{}; }

}  // namespace engine::Time
