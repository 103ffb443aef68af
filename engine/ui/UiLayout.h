#pragma once
// The one layout pass a frame (installed in FramePhase::Layout). Each enabled layout group and
// size fitter compares a signature of what it depends on with the one from its last layout; when
// it changed, the whole nest of groups it belongs to is redone: sizes are gathered from the
// innermost groups outwards, then applied from the outside in, widths before heights (so wrapped
// text knows its width). Nothing is recomputed when nothing changed.
namespace engine {

class Object;
class LayoutController;

struct LayoutStats {
  int controllers = 0;  // registered groups and fitters
  int rebuilt = 0;      // nests redone in the last pass
};

class UiLayout {
 public:
  /// Runs the pass over every registered controller.
  static void Run();
  /// Lays out the nest containing `obj` now (for code that needs sizes before the frame's pass).
  static void RebuildNow(Object* obj);
  /// Makes the layout controllers on `obj` (and so their nest) redo their layout in the next pass.
  static void MarkDirty(Object* obj);
  /// Numbers from the last pass (tests, benchmarks).
  static LayoutStats Stats();

  /// Called by controllers as they are enabled and disabled.
  static void Register(LayoutController* c);
  static void Unregister(LayoutController* c);
};

}  // namespace engine
