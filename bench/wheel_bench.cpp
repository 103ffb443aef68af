// The letter wheel under a swipe: one drag event on an eight-letter wheel while two letters are
// selected (the pointer path: event system → wheel → letter distances → line redraw), and a
// drag event that adds a letter (events, highlight, row tile) followed by its release.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/wheel/LetterUI.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/wheel/LetterWheelView.h"
#include "game/puzzle/wheel/SelectedLetters.h"

namespace {

// Plain pointers into the scene that BuildWheel loads; the struct owns neither. Both benchmarks
// end with SceneManager::Reset, so use the pointers before that call.
struct WheelScene {
  Quillo::LetterWheel* wheel = nullptr;
  Quillo::SelectedLetters* row = nullptr;
};

WheelScene BuildWheel() {
  engine::Log::SetEcho(false);
  // Scenes, hooks and UI are reached through static calls, so both benchmarks share them. Clearing
  // them here, before the UI is installed again, keeps one benchmark's leftovers out of the next.
  engine::SceneManager::Reset();
  engine::Runtime::ClearHooks();
  engine::UiSystem::Reset();
  engine::UiSystem::Install();
  WheelScene out;
  engine::SceneManager::Register("wheel_bench", [&out](engine::Scene& s) {
    engine::Object* area = s.CreateObject("wheel_area");
    area->Transform().Stretch(0, 1100, 0, 0);
    out.wheel = Quillo::BuildLetterWheel(area);
    engine::Object* rowArea = s.CreateObject("row_area");
    rowArea->Transform().Place({0.5f, 0}, {1080, 160}, {0, 980}, {0.5f, 0});
    out.row = Quillo::BuildSelectedLetters(rowArea);
  });
  engine::SceneManager::Load("wheel_bench");
  out.wheel->Initialize();
  // Captures the row pointer by value because `out` is a local that ends with this function, while
  // the connection goes on being used during the benchmark.
  out.wheel->OnSelectedLettersUpdated.Connect(
      [row = out.row](const std::string& s) { row->SetSelectedLetters(s, Quillo::HouseBuilding::kPackGreen); });
  out.wheel->SetupLetters("STRANDEN", Quillo::HouseBuilding::kPackGreen);
  engine::Runtime::Tick(1 / 60.f);
  return out;
}

// Presses the first letter and moves to the second before the timed loop, so each timed event is a
// move within a swipe already under way.
void BM_WheelDragEvent(benchmark::State& state) {
  WheelScene s = BuildWheel();
  Quillo::LetterWheel* w = s.wheel;
  const engine::Vec2 a = w->LetterCanvasPosition(w->letterUIs[0]);
  const engine::Vec2 b = w->LetterCanvasPosition(w->letterUIs[1]);
  const engine::Vec2 c = w->Owner()->Transform().WorldPosition();
  engine::EventSystem::PointerDown(a);
  engine::EventSystem::PointerMove(b);
  // Wander between the middle and the selected letters: no new letter, the line follows.
  int i = 0;
  for (auto _ : state) {
    const float t = float(i++ % 64) / 64.f;
    // t runs from 0 to 63/64 and then starts over, so the pointer goes from 20% to about 69% of
    // the way from c to b. At i = 32, t is 0.5 and the factor 0.45.
    engine::EventSystem::PointerMove(c + (b - c) * (0.2f + 0.5f * t));
  }
  engine::EventSystem::PointerUp(c);
  state.SetLabel(std::to_string(w->letterUIs.size()) + " letters");
  engine::SceneManager::Reset();
  engine::Runtime::FlushDestroyed();
}
BENCHMARK(BM_WheelDragEvent);

void BM_WheelDragAddsLetterAndRelease(benchmark::State& state) {
  WheelScene s = BuildWheel();
  Quillo::LetterWheel* w = s.wheel;
  const engine::Vec2 a = w->LetterCanvasPosition(w->letterUIs[0]);
  const engine::Vec2 b = w->LetterCanvasPosition(w->letterUIs[1]);
  for (auto _ : state) {
    engine::EventSystem::PointerDown(a);
    engine::EventSystem::PointerMove(b);
    engine::EventSystem::PointerUp(b);
    // Emptying the row is kept off the clock, so the figure covers the press, the move and the
    // release alone.
    state.PauseTiming();
    s.row->RemoveChild();
    engine::Runtime::FlushDestroyed();
    state.ResumeTiming();
  }
  engine::SceneManager::Reset();
  engine::Runtime::FlushDestroyed();
}
BENCHMARK(BM_WheelDragAddsLetterAndRelease);

}  // namespace
