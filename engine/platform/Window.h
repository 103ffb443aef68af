#pragma once
// A desktop window with its renderer and input, on SDL2.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class CursorShape { Arrow, Hand };

class Window {
 public:
  virtual ~Window() = default;
  /// Opens a resizable window with vsync; null (logged) when no display is available.
  static std::unique_ptr<Window> Create(const std::string& title, int width, int height);
  /// Opens at `placement` (kept on a screen that is there, see FitToScreens).
  static std::unique_ptr<Window> Create(const std::string& title, const WindowPlacement& placement);
  virtual Renderer& GetRenderer() = 0;
  /// Appends the events that arrived since the last call.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  /// Switches between a window and the whole screen.
  virtual void ToggleFullscreen() = 0;
  /// The windowed size and position (also while fullscreen) and whether it is fullscreen.
  virtual WindowPlacement Placement() const = 0;
  /// The mouse cursor's look; a repeated shape costs nothing.
  virtual void SetCursor(CursorShape shape) = 0;
  /// Sleeps until an event arrives or `timeoutMs` has passed, then appends the events as PollEvents.
  virtual void WaitEvents(std::vector<InputEvent>& out, int timeoutMs) = 0;
};

}  // namespace engine
