#pragma once
// Wires the UI into the frame: the layout pass in FramePhase::Layout and the end-of-frame reset
// of per-frame input. The app adds its own render hook that calls UiRenderer::Draw.
namespace engine {

class UiSystem {
 public:
  /// Adds the UI's frame hooks (once; again after Runtime::ClearHooks).
  static void Install();
  /// Removes them.
  static void Uninstall();
  /// Clears pointer, focus, key and canvas state (tests).
  static void Reset();
};

}  // namespace engine
