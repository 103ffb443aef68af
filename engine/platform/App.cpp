/*
 * Wires the engine's services together and drives its frames, in real time with a window or in
 * fixed steps without one. Init must succeed before Run, since it opens the preferences, sets the
 * clock and audio and adds the per-frame hooks. Game frames go through Frame into Runtime::Tick,
 * and drawing is kept apart from them, so the window loop can hash a frame first and leave it to
 * FramePacer whether to draw it. Pointer input from the window and from driver commands meets in
 * Pointer.
 */
#include "engine/platform/App.h"
#include "engine/platform/AppServices.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>
#include <nlohmann/json.hpp>

#include "engine/anim/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Coroutine.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Dispatcher.h"
#include "engine/platform/Driver.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Network.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiRenderer.h"

namespace engine {
namespace {
App* gCurrent = nullptr;
constexpr Color kClearColor = Color::Hex(0x1d2433);
constexpr float kMaxWindowStep = 0.25f;  // seconds of game time one window frame may advance

double NowSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// atoi yields 0 where it finds no digits, so "540x960" gives 540 and 960, while "540x" fails the
// check for positive sizes. On failure w and h may hold leftovers and must not be used.
bool ParseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  w = std::atoi(s.substr(0, x).c_str());
  h = std::atoi(s.substr(x + 1).c_str());
  return w > 0 && h > 0;
}
}  // namespace

AppOptions ParseAppOptions(int argc, char** argv) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i past the value so the loop does not take it for an option. At the end of the list it
    // sets the error and returns empty text.
    auto next = [&](const char* what) -> std::string {
      if (i + 1 >= argc) {
        o.error = std::string(what) + " needs a value";
        return {};
      }
      return argv[++i];
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--driver") {
      o.driver = true;
    } else if (a == "--data-dir") {
      o.dataDir = next("--data-dir");
    } else if (a == "--seed") {
      std::string v = next("--seed");
      o.seedGiven = !v.empty();
      o.seed = std::strtoull(v.c_str(), nullptr, 10);
    } else if (a == "--size") {
      std::string v = next("--size");
      int w, h;
      if (!ParseSize(v, w, h)) {
        o.error = "--size wants WIDTHxHEIGHT";
      } else {
        o.sizeGiven = true;
        o.windowWidth = o.shotWidth = w;
        o.windowHeight = o.shotHeight = h;
      }
    } else {
      o.rest.push_back(a);
    }
  }
  // Done after the loop so that the order of the arguments does not matter.
  if (o.driver) o.headless = true;
  return o;
}


App::App(AppOptions options) : options_(std::move(options)), services_(std::make_unique<Services>()) {
  startSeconds_ = NowSeconds();
  gCurrent = this;
}

App::~App() {
  // The BeforeUpdate hook captures this app, so the hooks must be gone before its services are.
  for (int id : services_->hooks) Runtime::RemoveHook(id);
  UiSystem::Uninstall();
  SceneManager::Reset();
  Coroutines::Clear();
  // Flushed after the scenes are torn down, so a value they set on the way out is still stored.
  services_->prefs.Flush();
  // Withdrawn only while it is still ours; preferences that someone else has made current since
  // then stay in place.
  if (&Prefs::Current() == &services_->prefs) Prefs::SetCurrent(nullptr);
  if (virtualClock_ && &Clock::Current() == virtualClock_.get()) Clock::SetCurrent(nullptr);
  SetCurrentAudio(nullptr);
  if (gCurrent == this) gCurrent = nullptr;
}

App* App::Current() { return gCurrent; }

bool App::Init() {
  if (!options_.error.empty()) {
    Log::Error("[App] " + options_.error);
    return false;
  }
  // Must come before DataDir is read, as the log file and the preferences are both placed under
  // that folder.
  if (!options_.dataDir.empty()) Paths::SetDataDir(options_.dataDir);
  std::string data = Paths::DataDir();
  Log::SetFile(data + "/lettrova.log");
  if (options_.driver) services_->driverLog = std::make_unique<Log::Capture>();
  Log::Info("[App] Data folder: " + data);

  // Without --seed the steady clock in milliseconds is used, so runs differ; give a seed to repeat
  // one.
  Random::Seed(options_.seedGiven ? options_.seed : uint64_t(NowSeconds() * 1000));
  Time::Reset();

  if (!services_->prefs.Open(data + "/prefs.sqlite")) Log::Error("[App] Preferences run in memory only");
  Prefs::SetCurrent(&services_->prefs);

  if (options_.headless) {
    SystemClock system;  // the virtual day starts at the real one; the driver may set it
    virtualClock_ = std::make_unique<VirtualClock>(system.LocalNow(), system.UtcOffsetMinutes());
    Clock::SetCurrent(virtualClock_.get());
    SetCurrentAudio(&services_->silent);
  } else {
    WindowPlacement wanted;
    wanted.width = options_.windowWidth;
    wanted.height = options_.windowHeight;
    WindowPlacement placement = LoadWindowPlacement(services_->prefs, wanted);
    // An explicit --size replaces only the width and height; the rest of the loaded placement is
    // kept.
    if (options_.sizeGiven) {
      placement.width = wanted.width;
      placement.height = wanted.height;
    }
    services_->window = Window::Create("Lettrova", placement);
    if (!services_->window) return false;
    Selectable::SetHoverLook(true);  // a mouse hovers; touches and the driver do not
    services_->audio = CreateSdlAudio();
    // If no audio device could be created, the silent one stands in, so CurrentAudio has a target
    // either way.
    SetCurrentAudio(services_->audio ? services_->audio.get() : &services_->silent);
  }
  InstallSystems();
  if (options_.driver) RegisterDriverCommands();
  return true;
}

void App::InstallSystems() {
  auto& h = services_->hooks;
  h.push_back(Runtime::AddHook(FramePhase::BeforeUpdate, [this] {
    // Uses the unscaled delta, so slowing or freezing game time does not slow the virtual day.
    if (virtualClock_) virtualClock_->Advance(Time::UnscaledDelta());
    Dispatcher::RunPending();
    CurrentAudio().Update(Time::UnscaledDelta());
  }));
  h.push_back(Runtime::AddHook(FramePhase::AfterUpdate, &Tweens::Update));
  UiSystem::Install();  // layout pass and end-of-frame input reset
}

Renderer& App::GetRenderer() {
  if (services_->window) return services_->window->GetRenderer();
  // Made once, at the size the options hold at that moment; later calls return the same renderer.
  if (!services_->offscreen) services_->offscreen = CreateOffscreenRenderer(options_.shotWidth, options_.shotHeight);
  return *services_->offscreen;
}

void App::RenderFrame() {
  Renderer& r = GetRenderer();
  // A painter is tied to one backend, so it is rebuilt if the renderer is a different one.
  if (!services_->painter || &services_->painter->Backend() != &r) services_->painter = std::make_unique<Painter>(r);
  Vec2 size = r.OutputSize();
  UiCanvas::SetOutputSize(size.x, size.y);
  r.BeginFrame(kClearColor);
  UiRenderer::Draw(*services_->painter);
  r.EndFrame();
  // Zero means that nothing has been drawn yet. Adding 0.5 rounds the logged time: 41.6 ms becomes
  // 42.1 and is cut to 42.
  if (firstFrameSeconds_ == 0) {
    firstFrameSeconds_ = NowSeconds() - startSeconds_;
    Log::Info("[App] First frame after " + std::to_string(int(firstFrameSeconds_ * 1000 + 0.5)) + " ms");
  }
}

// Takes the same steps as RenderFrame, but against a FrameSignature in place of the real target.
// Change the clear colour or the drawing in one and the other must follow, or the window loop
// would compare something other than what it draws.
uint64_t App::FrameSignatureHash() {
  Renderer& r = GetRenderer();
  if (!services_->signature || &services_->signature->Target() != &r) {
    services_->signature = std::make_unique<FrameSignature>(r);
    services_->signaturePainter = std::make_unique<Painter>(*services_->signature);
  }
  FrameSignature& s = *services_->signature;
  Vec2 size = s.OutputSize();
  UiCanvas::SetOutputSize(size.x, size.y);
  s.BeginFrame(kClearColor);
  UiRenderer::Draw(*services_->signaturePainter);
  s.EndFrame();
  return s.Hash();
}

void App::Frame(float dt, bool render) {
  Runtime::Tick(dt);
  if (render) RenderFrame();
}

void App::UpdateCursor() {
  if (!services_->window) return;
  services_->window->SetCursor(Selectable::UnderPointer() ? CursorShape::Hand : CursorShape::Arrow);
}

void App::Step(int frames) {
  // quit_ is looked at before each step, so a quit raised by the game in the middle of a long run
  // ends it there.
  for (int i = 0; i < frames && !quit_; ++i) {
    if (paused_) {
      // In the background no frame runs, but the device's time goes on.
      if (virtualClock_) virtualClock_->Advance(kFixedStep);
      continue;
    }
    Frame(kFixedStep, false);
  }
}

// Rounds to the nearest step: 0.1 s is 6 steps, while 0.005 s comes to 0.8 and is cut to none.
void App::Advance(double seconds) { Step(int(seconds * 60.0 + 0.5)); }

void App::Pointer(InputType type, Vec2 canvasPos) {
  switch (type) {
    case InputType::PointerDown: EventSystem::PointerDown(canvasPos); break;
    case InputType::PointerMove: EventSystem::PointerMove(canvasPos); break;
    case InputType::PointerUp: EventSystem::PointerUp(canvasPos); break;
    default: break;
  }
}

void App::PressBack() { Input::PressBack(); }

void App::Pause() {
  if (paused_) return;
  // Set before the broadcast, so a component that calls Pause from its handler returns at once.
  paused_ = true;
  Log::Info("[App] Paused");
  Runtime::BroadcastPause(true);
  // Comes after the broadcast, so values that components save in their pause handler reach the
  // disk.
  Prefs::Current().Flush();
}

void App::Resume() {
  if (!paused_) return;
  paused_ = false;
  Log::Info("[App] Resumed");
  Runtime::BroadcastPause(false);
}

void App::Quit() {
  if (quit_) return;
  Log::Info("[App] Quit");
  Runtime::BroadcastQuit();
  // The placement is written into the preferences, so it has to come before the flush.
  if (services_->window) SaveWindowPlacement(services_->prefs, services_->window->Placement());
  Prefs::Current().Flush();
  quit_ = true;
  Driver::RequestStop();
}

bool App::Screenshot(const std::string& path) {
  // Draws afresh, because steps do not render and the last picture may be many frames old.
  RenderFrame();
  std::error_code ec;
  auto parent = std::filesystem::path(path).parent_path();
  // The outcome in ec is not reported; the caller learns of success from SavePng alone. A bare
  // file name has no parent, so nothing is created.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return GetRenderer().SavePng(path);
}

void App::HandleEvent(const InputEvent& e) {
  switch (e.type) {
    case InputType::PointerDown:
    case InputType::PointerMove:
    case InputType::PointerUp:
      Pointer(e.type, UiCanvas::PixelsToCanvas(e.pos));
      break;
    case InputType::Pause: Pause(); break;
    case InputType::Resume: Resume(); break;
    case InputType::Quit: Quit(); break;
    case InputType::Back:
    case InputType::TextInput:
    case InputType::KeyBackspace:
    case InputType::KeyEnter:
      EventSystem::HandleInput(e);  // Escape clears a typed word first, else it is the back key
      break;
    case InputType::ToggleFullscreen:
      if (services_->window) services_->window->ToggleFullscreen();
      break;
    // Nothing to do here: Run forces a redraw, and RenderFrame asks for the output size each time.
    case InputType::Resized: break;
  }
}

int App::Run() {
  if (options_.driver) {
    Step(1);
    RenderFrame();  // the first frame is drawn so fonts and pictures are ready and timed
    Driver::RunStream(std::cin, std::cout);
    // The input may end without a quit command; components still get their quit call and the
    // preferences are flushed.
    if (!quit_) Quit();
    return 0;
  }
  if (options_.headless) {
    Step(1);
    RenderFrame();
    return 0;
  }
  std::vector<InputEvent> events;
  FramePacer pacer;
  int waitMs = 0;
  bool forced = true;  // the first frame is always drawn
  double last = NowSeconds();
  while (!quit_) {
    events.clear();
    if (waitMs > 0) services_->window->WaitEvents(events, waitMs);
    else services_->window->PollEvents(events);
    for (auto& e : events) {
      if (e.type == InputType::Resized) forced = true;
      HandleEvent(e);
    }
    double now = NowSeconds();
    float dt = float(now - last);
    // Updated before the pause check, so the time spent in the background does not arrive as one
    // big step on return. A 3 s stall while running counts as 0.25 s.
    last = now;
    // A long stall (debugger, drag of the window) is not game time; an idle wait still is.
    if (dt > kMaxWindowStep) dt = kMaxWindowStep;
    if (paused_) {  // in the background: no frames, just wait for the window to come back
      waitMs = 30;
      continue;
    }
    Frame(dt, false);
    // Input counts as movement too, even when no tween is running.
    const bool animating = Tweens::Count() > 0 || !events.empty();
    const FramePacer::Decision d =
        pacer.Next(FrameSignatureHash(), animating, Coroutines::Count() > 0, forced);
    if (d.draw) RenderFrame();
    // Cleared only after a frame has run: a resize that arrives while paused skips this line and
    // still forces the first frame after the return.
    forced = false;
    waitMs = d.waitMs;
    UpdateCursor();
  }
  return 0;
}

}  // namespace engine
