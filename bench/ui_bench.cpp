// The UI toolkit on a screen of about 2,000 elements (10 columns of 40 cells, each cell an image
// with an icon, a label and a badge with its number, all in nested layout groups): one idle
// frame (update + layout), a frame in which a few texts and sizes change, and drawing the screen
// into a 540 x 960 offscreen renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {
using namespace engine;

// Builds one large screen and times three kinds of work on it: an unchanged frame, a frame with a
// few edits, and drawing alone. BuildScreen loads the scene and returns a Screen with pointers to
// the labels and cells, which the edit benchmark uses to change them. These pointers refer to
// components of the loaded scene, so they must not be used after SceneManager::Reset, which comes
// last in each completed benchmark.
struct Screen {
  int elements = 0;
  // Filled column by column in step with cells: column 3, row 5 is entry 3 * 40 + 5 = 125 in both.
  std::vector<Text*> labels;
  std::vector<LayoutElement*> cells;
};

std::string Label(int i) {
  std::string s = "Wort ";
  s += std::to_string(i);
  return s;
}

Screen BuildScreen() {
  Log::SetEcho(false);
  // Clears what an earlier benchmark left behind. UiSystem::Install is not called afterwards, so
  // layout is run explicitly with UiLayout::Run after a Tick.
  SceneManager::Reset();
  Runtime::ClearHooks();
  UiSystem::Reset();
  Screen out;
  // The builder holds a reference to the local out, so the scene has to be built before this
  // function returns; loading "ui_bench" again later without registering it anew would write
  // through a stale reference.
  SceneManager::Register("ui_bench", [&out](Scene& s) {
    Object* root = s.CreateObject("columns");
    root->Transform().Stretch();
    auto* h = root->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = h->childControlHeight = true;
    h->childForceExpandWidth = h->childForceExpandHeight = true;
    for (int c = 0; c < 10; ++c) {
      Object* col = root->CreateChild("column");
      auto* v = col->AddComponent<VerticalLayoutGroup>();
      v->childControlWidth = v->childControlHeight = true;
      v->childForceExpandWidth = true;
      for (int r = 0; r < 40; ++r) {
        Object* cell = col->CreateChild("cell");
        cell->AddComponent<Image>()->SetColor(Color{230, 230, 240, 255});
        auto* row = cell->AddComponent<HorizontalLayoutGroup>();
        row->padding = {2, 2, 2, 2};
        row->spacing = 2;
        row->childControlWidth = row->childControlHeight = true;
        auto* le = cell->AddComponent<LayoutElement>();
        le->preferredHeight = 48;
        out.cells.push_back(le);
        Object* icon = cell->CreateChild("icon");
        auto* img = icon->AddComponent<Image>();
        img->kind = ImageKind::Ellipse;
        img->SetColor(Color{240, 160, 40, 255});
        icon->AddComponent<LayoutElement>()->preferredWidth = 20;
        Object* label = cell->CreateChild("label");
        auto* t = label->AddComponent<Text>();
        t->fontSize = 16;
        t->SetColor(Color::Black());
        t->SetText(Label(c * 40 + r));
        // The label is the only child of the row with a flexible width; icon and badge ask for 20
        // and 24.
        label->AddComponent<LayoutElement>()->flexibleWidth = 1;
        out.labels.push_back(t);
        Object* badge = cell->CreateChild("badge");
        auto* bi = badge->AddComponent<Image>();
        bi->kind = ImageKind::RoundedRect;
        bi->cornerRadius = 8;
        bi->SetColor(Color{60, 120, 220, 255});
        badge->AddComponent<LayoutElement>()->preferredWidth = 24;
        Object* num = badge->CreateChild("number");
        // The badge has no layout group to place its child, so the number is stretched over it
        // instead.
        num->Transform().Stretch();
        auto* nt = num->AddComponent<Text>();
        nt->fontSize = 14;
        nt->hAlign = HAlign::Center;
        nt->SetText(std::to_string(r % 10));
        // Counts the cell, icon, label, badge and number. With one per column and one for the
        // root, the total is 10 * (40 * 5 + 1) + 1 = 2011.
        out.elements += 5;
      }
      out.elements += 1;
    }
    out.elements += 1;
  });
  SceneManager::Load("ui_bench");
  // Runs the first update and layout here, so the timed loops start from a screen that is already
  // laid out.
  Runtime::Tick(1 / 60.f);
  UiLayout::Run();
  return out;
}

void BM_UiFrameIdle(benchmark::State& state) {
  Screen screen = BuildScreen();
  for (auto _ : state) {
    Runtime::Tick(1 / 60.f);
    UiLayout::Run();
  }
  state.counters["elements"] = screen.elements;
  state.counters["rebuilt"] = UiLayout::Stats().rebuilt;
  SceneManager::Reset();
}
BENCHMARK(BM_UiFrameIdle)->Unit(benchmark::kMicrosecond);

void BM_UiFrameFewChanges(benchmark::State& state) {
  Screen screen = BuildScreen();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // The offsets 0, 131 and 262 pick three different labels out of 400: frame 1 changes entries
    // 7, 138 and 269. The modulo keeps the index in range however many iterations run.
    for (int k = 0; k < 3; ++k) screen.labels[(frame * 7 + k * 131) % screen.labels.size()]->SetText(Label(frame + k));
    // Odd frames write a height of 56 and even frames 40; frame 1 sets cell 13 to 56.
    screen.cells[(frame * 13) % screen.cells.size()]->preferredHeight = 40 + float(frame % 2) * 16;
    Runtime::Tick(1 / 60.f);
    UiLayout::Run();
  }
  state.counters["elements"] = screen.elements;
  SceneManager::Reset();
}
BENCHMARK(BM_UiFrameFewChanges)->Unit(benchmark::kMicrosecond);

void BM_UiDraw540x960(benchmark::State& state) {
  Screen screen = BuildScreen();
  std::unique_ptr<Renderer> renderer = CreateOffscreenRenderer(540, 960);
  // Checked before the Painter is built, since that dereferences the pointer.
  if (!renderer) {
    state.SkipWithError("no offscreen renderer");
    return;
  }
  Painter painter(*renderer);
  // No Tick or layout in this loop: it redraws the same screen, so only drawing is timed.
  for (auto _ : state) {
    renderer->BeginFrame(Color::White());
    UiRenderer::Draw(painter);
    renderer->EndFrame();
  }
  state.counters["elements"] = screen.elements;
  state.counters["drawn"] = UiRenderer::Stats().drawn;
  SceneManager::Reset();
}
BENCHMARK(BM_UiDraw540x960)->Unit(benchmark::kMillisecond);

}  // namespace
