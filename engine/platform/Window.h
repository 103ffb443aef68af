#pragma once
// A desktop window with its renderer and input, on SDL2.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/render/Renderer.h"

namespace engine {

class Window {
 public:
  virtual ~Window() = default;
  /// Opens a resizable window with vsync; null (logged) when no display is available.
  static std::unique_ptr<Window> Create(const std::string& title, int width, int height);
  virtual Renderer& GetRenderer() = 0;
  /// Appends the events that arrived since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  /// Sleeps until an event arrives or `timeoutMs` has passed, then appends the events as PollEvents.
  virtual void WaitEvents(std::vector<InputEvent>& out, int timeoutMs) = 0;
};

}  // namespace engine
