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
  // SDL names no driver until video has started, so this check has to run after sdl::InitVideo.
  if (!driver) return false;
  std::string name = driver;
  if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  // With the dummy driver active, SDL_VIDEODRIVER=dummy gives true; an unset variable or a list
  // such as x11,dummy gives false.
  return wanted && name == wanted;
}

// Owns the SDL window and, through renderer_, what draws into it. fullscreen_ changes only after a
// successful switch, and windowed_ stands in for the live rectangle while SDL reports the
// screen-filling one.
class SdlWindow : public Window {
 public:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
      : window_(window), renderer_(std::make_unique<SdlWindowRenderer>(renderer)) {
    fullscreen_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // A window that starts fullscreen has no windowed rectangle to read; Create supplies one
    // through SetWindowedRect.
    if (!fullscreen_) RememberWindowedRect();
    UpdateSizes();
  }
  ~SdlWindow() override {
    renderer_.reset();  // the renderer draws into the window, so it goes first
    for (SDL_Cursor* c : cursors_)
      if (c) SDL_FreeCursor(c);
    SDL_DestroyWindow(window_);
  }

  void SetWindowedRect(const WindowPlacement& p) {
    windowed_ = p;
    windowed_.fullscreen = false;
  }

  void ToggleFullscreen() override {
    // Read before the switch, as afterwards SDL would report the fullscreen rectangle.
    if (!fullscreen_) RememberWindowedRect();
    const Uint32 flag = fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, flag) != 0) {
      Log::Warning(std::string("[Window] Fullscreen not switched: ") + SDL_GetError());
      // fullscreen_ stays as it was, so the next toggle tries the same switch again.
      return;
    }
    fullscreen_ = !fullscreen_;
    Log::Info(fullscreen_ ? "[Window] Fullscreen" : "[Window] Windowed");
    UpdateSizes();
  }

  // Reads the live rectangle while windowed and uses windowed_ while fullscreen, so a 540x960
  // window switched to fullscreen still reports 540x960, with fullscreen set.
  WindowPlacement Placement() const override {
    WindowPlacement p = windowed_;
    if (!fullscreen_) {
      GetFramePosition(p.x, p.y);
      SDL_GetWindowSize(window_, &p.width, &p.height);
      p.hasPosition = true;
    }
    p.fullscreen = fullscreen_;
    return p;
  }

  void SetCursor(CursorShape shape) override {
    const size_t i = shape == CursorShape::Hand ? 1 : 0;
    // shape_ starts as Arrow, so cursorSet_ is what lets the first Arrow request through to SDL.
    if (shape_ == shape && cursorSet_) return;
    if (!cursors_[i])
      cursors_[i] = SDL_CreateSystemCursor(i == 1 ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
    if (cursors_[i]) SDL_SetCursor(cursors_[i]);
    shape_ = shape;
    cursorSet_ = true;
  }

  Renderer& GetRenderer() override { return *renderer_; }

  void PollEvents(std::vector<InputEvent>& out) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(e, out);
  }

  void WaitEvents(std::vector<InputEvent>& out, int timeoutMs) override {
    SDL_Event e;
    // The wait takes one event off the queue, so it is handled here before PollEvents drains the
    // rest; on a timeout there is no event to handle.
    if (SDL_WaitEventTimeout(&e, timeoutMs)) Handle(e, out);
    PollEvents(out);
  }

 private:
  // Where the window manager's frame begins: a new window is placed by its frame, so keeping the
  // frame's corner (not the drawing area's) opens the next window exactly where this one was.
  void GetFramePosition(int& x, int& y) const {
    SDL_GetWindowPosition(window_, &x, &y);
    int top = 0, left = 0;
    // SDL reports the drawing area's corner: at 108,130 with a left border of 8 and a top border
    // of 30, the frame starts at 100,100. Where border sizes are unavailable, the drawing area's
    // corner is kept.
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
      x -= left;
      y -= top;
    }
  }

  void RememberWindowedRect() {
    GetFramePosition(windowed_.x, windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    windowed_.hasPosition = true;
  }

  void Handle(const SDL_Event& e, std::vector<InputEvent>& out) {
    // New sizes go in first, so this event and later ones are converted at the current scale.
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
  bool fullscreen_ = false;
  WindowPlacement windowed_;  // the rectangle to come back to from fullscreen
  // Index 0 is the arrow and 1 the hand; each is created at its first use and freed with the
  // window.
  SDL_Cursor* cursors_[2] = {nullptr, nullptr};
  CursorShape shape_ = CursorShape::Arrow;
  bool cursorSet_ = false;
};
}  // namespace

std::unique_ptr<Window> Window::Create(const std::string& title, int width, int height) {
  WindowPlacement p;
  p.width = width;
  p.height = height;
  return Create(title, p);
}

std::unique_ptr<Window> Window::Create(const std::string& title, const WindowPlacement& wanted) {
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
  std::vector<ScreenArea> screens;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    // A display whose bounds cannot be read is left out; with none left, FitToScreens returns the
    // placement unchanged.
    if (SDL_GetDisplayUsableBounds(i, &r) == 0) screens.push_back({r.x, r.y, r.w, r.h});
  }
  const WindowPlacement p = FitToScreens(wanted, screens);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (p.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), p.hasPosition ? p.x : int(SDL_WINDOWPOS_CENTERED),
                                        p.hasPosition ? p.y : int(SDL_WINDOWPOS_CENTERED), p.width, p.height, flags);
  if (!window) {
    Log::Error(std::string("Window not created: ") + SDL_GetError());
    return nullptr;
  }
  // Target textures are required because each frame is drawn into a texture before it reaches the
  // window.
  SDL_Renderer* renderer = SDL_CreateRenderer(
      window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) {
    Log::Warning(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(std::string("Window renderer not created: ") + SDL_GetError());
    // No SdlWindow owns the window yet, so it is destroyed by hand.
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    Log::Info(std::string("Window renderer: ") + info.name);
  auto result = std::make_unique<SdlWindow>(window, renderer);
  if (p.fullscreen) {
    WindowPlacement back = p;  // where the window goes when it leaves fullscreen
    // FitToScreens used the first screen for an unplaced window, so centring uses it too: 540 wide
    // on a 1920-wide screen at 0 gives x = 690.
    if (!back.hasPosition && !screens.empty()) {
      back.hasPosition = true;
      back.x = screens[0].x + (screens[0].width - back.width) / 2;
      back.y = screens[0].y + (screens[0].height - back.height) / 2;
    }
    result->SetWindowedRect(back);
  }
  return result;
}

}  // namespace engine
