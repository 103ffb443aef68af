#pragma once
// The engine systems every running game ticks besides its components, and a clean restart of
// the whole runtime. The app installs them at start; tests install them around each case.

namespace engine::FrameSystems {

/// Adds the frame hooks: tweens after Update, the UI layout pass and the end-of-frame input reset.
void Install();
/// Back to a clean start: scenes freed (their destroy hooks run first), no hooks, sequences or
/// tweens, UI pointer and focus state cleared, time at zero with scale 1.
void ResetAll();

}  // namespace engine::FrameSystems
