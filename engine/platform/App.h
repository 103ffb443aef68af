#pragma once
// The app loop. In a window it runs in real time; headless it runs fixed 1/60 s steps as fast
// as the CPU allows, driven by the scripted driver or by a caller. Minimising or leaving the
// window pauses the app, returning resumes it, closing quits it: each reaches the components.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Math.h"

namespace engine {

class Renderer;
class VirtualClock;

struct AppOptions {
  bool headless = false;
  bool driver = false;
  std::string dataDir;        // empty: the XDG data folder
  bool seedGiven = false;
  uint64_t seed = 0;
  int windowWidth = 540, windowHeight = 960;  // window size in pixels
  bool sizeGiven = false;                     // --size given: it wins over the last window size
  int shotWidth = 540, shotHeight = 960;      // headless render size
  std::vector<std::string> rest;              // arguments the engine does not know, for the game
  std::string error;                          // set when the arguments do not parse
};

/// Reads the engine's own arguments; others are left in `rest`.
AppOptions ParseAppOptions(int argc, char** argv);

class App {
 public:
  static constexpr float kFixedStep = 1.0f / 60.0f;

  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  /// The running app, or null.
  static App* Current();

  /// Opens the services (data folder, log file, preferences, clock, audio, renderer).
  bool Init();
  /// Runs until quit: the window loop, or the driver reading standard input.
  int Run();

  /// Headless: runs `frames` fixed steps.
  void Step(int frames);
  /// Headless: runs as many fixed steps as `seconds` of game time take.
  void Advance(double seconds);

  /// Pointer input in canvas units (the same path the mouse takes after conversion).
  void Pointer(InputType type, Vec2 canvasPos);
  /// The device back key.
  void PressBack();
  /// One event as the window delivers it (pointer positions in output pixels): typed text and
  /// keys go through the same path as the window's, to a focused text field or the keyboard
  /// handlers.
  void HandleEvent(const InputEvent& e);
  void Pause();
  void Resume();
  bool IsPaused() const { return paused_; }
  /// Quits as a closed window does (OnApplicationQuit, then the loop ends).
  void Quit();
  bool QuitRequested() const { return quit_; }

  /// Draws the current frame and writes it as a PNG.
  bool Screenshot(const std::string& path);
  /// Hash of what the current frame would draw, without drawing it: equal hashes, equal pictures.
  /// The window loop draws only frames whose hash differs from the one on screen.
  uint64_t FrameSignatureHash();
  /// The renderer (window or offscreen), created on first use headless.
  Renderer& GetRenderer();
  /// The virtual clock headless, null in a window.
  VirtualClock* GetVirtualClock() { return virtualClock_.get(); }
  const AppOptions& Options() const { return options_; }
  /// Seconds from construction to the end of the first rendered frame (0 before it).
  double FirstFrameSeconds() const { return firstFrameSeconds_; }

 private:
  void InstallSystems();
  void RegisterDriverCommands();
  void Frame(float dt, bool render);
  void UpdateCursor();
  void RenderFrame();

  AppOptions options_;
  struct Services;
  std::unique_ptr<Services> services_;
  std::unique_ptr<VirtualClock> virtualClock_;
  bool paused_ = false;
  bool quit_ = false;
  double startSeconds_ = 0;
  double firstFrameSeconds_ = 0;
};

}  // namespace engine
