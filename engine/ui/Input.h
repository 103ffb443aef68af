#pragma once
// Per-frame key state the game polls: the device back key (Escape on the desktop).
namespace engine {

class Input {
 public:
  /// Records a back key press; BackPressed() is true until the end of the current frame.
  static void PressBack();
  /// True during the frame in which the back key went down.
  static bool BackPressed();
  /// Takes this frame's back key press so nothing polled after it sees the key (a modal layer
  /// above the game uses it).
  static void ConsumeBack();
  /// Clears the per-frame state; runs at the end of every frame (UiSystem installs it).
  static void EndFrame();
  static void Reset() { EndFrame(); }
};

}  // namespace engine
