// Tween costs: ticking many running tweens, creating and finishing them, and sequences.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"

using namespace engine;

namespace {

std::vector<std::unique_ptr<Object>> MakeObjects(int n) {
  std::vector<std::unique_ptr<Object>> objects;
  for (int i = 0; i < n; ++i) objects.push_back(Object::Create("o"));
  return objects;
}

// 2,000 running tweens (moves, scales, fades of position, punches) advanced by one frame.
void BM_TweenTick2000(benchmark::State& state) {
  Tweens::Clear();
  auto objects = MakeObjects(2000);
  for (int i = 0; i < 2000; ++i) {
    Object* o = objects[i].get();
    switch (i % 4) {
      case 0: Tweens::Move(o, {300, 500}, 1.f).SetLoops(-1, LoopType::Yoyo); break;
      case 1: Tweens::Scale(o, 1.3f, 0.3f).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo); break;
      case 2: Tweens::Rotate(o, 90, 2.f).SetEase(Ease::InOutSine).SetLoops(-1); break;
      case 3: Tweens::PunchScale(o, 0.3f, 0.5f).SetLoops(-1); break;
    }
  }
  Tweens::Tick(0, 0);
  for (auto _ : state) Tweens::Tick(1 / 60.f, 1 / 60.f);
  state.SetItemsProcessed(state.iterations() * 2000);
  Tweens::Clear();
}
BENCHMARK(BM_TweenTick2000);

// Steady churn: each frame 100 short tweens start and about as many finish (6,000 a second).
void BM_TweenCreateAndFinish(benchmark::State& state) {
  Tweens::Clear();
  auto objects = MakeObjects(100);
  for (auto _ : state) {
    for (auto& o : objects) Tweens::MoveX(o.get(), 50, 0.1f).OnComplete([] {});
    Tweens::Tick(1 / 60.f, 1 / 60.f);
  }
  state.SetItemsProcessed(state.iterations() * 100);
  Tweens::Clear();
}
BENCHMARK(BM_TweenCreateAndFinish);

// 500 looping sequences of four steps each, advanced by one frame.
void BM_SequenceTick500(benchmark::State& state) {
  Tweens::Clear();
  auto objects = MakeObjects(500);
  for (auto& o : objects) {
    Tweens::Sequence()
        .Append(Tweens::Scale(o.get(), 1.3f, 0.3f))
        .Join(Tweens::MoveY(o.get(), -40, 0.3f))
        .AppendInterval(0.2f)
        .Append(Tweens::Scale(o.get(), 1.f, 0.3f))
        .AppendCallback([] {})
        .SetLoops(-1);
  }
  Tweens::Tick(0, 0);
  for (auto _ : state) Tweens::Tick(1 / 60.f, 1 / 60.f);
  state.SetItemsProcessed(state.iterations() * 500);
  Tweens::Clear();
}
BENCHMARK(BM_SequenceTick500);

}  // namespace
