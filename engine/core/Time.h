#pragma once
// Frame time: scaled and unscaled delta and elapsed time, advanced once a frame by the runtime.
#include <cstdint>

namespace engine::Time {

/// Scaled seconds of the current frame.
float Delta();
/// Real seconds of the current frame, ignoring the time scale.
float UnscaledDelta();
float Scale();
void SetScale(float scale);
/// Scaled seconds since start.
double Elapsed();
/// Unscaled seconds since start.
double UnscaledElapsed();
/// Frames begun since start.
int64_t FrameCount();

/// Advances the clocks by `unscaledDt`; called by the runtime at the start of a frame.
void BeginFrame(float unscaledDt);
/// Back to zero, for tests.
void Reset();

}  // namespace engine::Time
