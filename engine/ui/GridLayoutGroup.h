#pragma once
// Places children in a grid of equal cells, filling rows first from the start corner. The
// column count follows the width (Flexible) or is fixed, or the row count is fixed.
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  GridCorner startCorner = GridCorner::UpperLeft;
  GridConstraint constraint = GridConstraint::Flexible;
  /// Columns (FixedColumnCount) or rows (FixedRowCount).
  int constraintCount = 2;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  size_t SettingsSignature() const override;

 private:
  /// Columns and rows the children occupy at the current size.
  void CellCounts(int& columns, int& rows) const;
};

}  // namespace engine
