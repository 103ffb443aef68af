#pragma once
// Stand-in for the bonus-word display of the puzzle page: its counter and visibility. It draws
// nothing until the bonus words land; the full display replaces this file.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Quillo {

class ExtraWords : public engine::Component {
  ENGINE_COMPONENT(ExtraWords)
 public:
  /// Most bonus words the global counter holds.
  static inline int maxCountExtra = 5;

  /// The global bonus-word counter (kept for this run only until the display stores it).
  static int CountExtra() { return countExtra_; }
  static void SetCountExtra(int count) { countExtra_ = count; }

  /// Shows or hides the display.
  void Show(bool show) { Owner()->SetActive(show); }
  /// Shows `count` on the display (nothing yet).
  void SetNumExtraWordsFound(int count) {}

 private:
  static inline int countExtra_ = 0;
};

}  // namespace Quillo
