// The desktop window: SDL window, accelerated renderer (software when none), input.
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlWindowRenderer.h"
#include "engine/platform/Window.h"
#include "engine/render/SdlLifetime.h"

namespace engine {
namespace {
// SDL falls back to its offscreen or dummy video driver when no display answers; those show
// nothing, so they count as a display only when asked for by name.
bool HasRealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  std::string name = driver;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted && name == wanted;
}

class SdlWindow : public Window {
 public:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
      : window_(window), renderer_(std::make_unique<SdlWindowRenderer>(renderer)) {
    UpdateSizes();
  }
  ~SdlWindow() override {
    renderer_.reset();  // the renderer draws into the window, so it goes first
    SDL_DestroyWindow(window_);
  }

  Renderer& GetRenderer() override { return *renderer_; }

  void PollEvents(std::vector<InputEvent>& out) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, out);
  }

  void WaitEvents(std::vector<InputEvent>& out, int timeoutMs) override {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, timeoutMs)) Handle(e, out);
    PollEvents(out);
  }

 private:
  void Handle(const SDL_Event& e, std::vector<InputEvent>& out) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
    input_.Translate(e, out);
  }

  void UpdateSizes() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    Vec2 output = renderer_->OutputSize();
    input_.SetOutput({float(w), float(h)}, output);
  }

  SDL_Window* window_;
  std::unique_ptr<SdlWindowRenderer> renderer_;
  SdlInput input_;
};
}  // namespace

std::unique_ptr<Window> Window::Create(const std::string& title, int width, int height) {
  // The back key arrives as a key event instead of closing the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (!sdl::InitVideo()) {
    Log::Error("Window not created: no display available");
    return nullptr;
  }
  if (!HasRealDisplay()) {
    Log::Error(std::string("Window not created: no display available (video driver ") +
               SDL_GetCurrentVideoDriver() + ")");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error(std::string("Window not created: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(
      window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(std::string("Window renderer not created: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    Log::Info(std::string("Window renderer: ") + info.name);
  return std::make_unique<SdlWindow>(window, renderer);
}

}  // namespace engine
