#pragma once
// Turns SDL events into the engine's input events: pointer positions in output pixels, one
// finger at a time, the back key, and Pause/Resume without repeats. Private to the engine.
#include <cstdint>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class SdlInput {
 public:
  /// Window size in points and output size in pixels (they differ on high-DPI screens).
  void SetOutput(Vec2 windowPoints, Vec2 outputPixels);
  /// Appends the engine events `e` stands for (none for events the game does not use).
  void Translate(const SDL_Event& e, std::vector<InputEvent>& out);

 private:
  void Pause(std::vector<InputEvent>& out);
  void Resume(std::vector<InputEvent>& out);

  Vec2 scale_{1, 1}, output_{0, 0};
  bool paused_ = false;
  bool fingerDown_ = false;
  int64_t finger_ = 0;
};

}  // namespace engine
