/*
 * Reports a grid's minimum and preferred size for each axis, then places every child in an equal
 * cell. In Flexible mode the height depends on the width the object has at that moment, so the
 * width must be settled before the vertical input is calculated. Placement works out its column
 * and row counts again from the current size and turns each child index into a cell.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Object.h"

namespace engine {

size_t GridLayoutGroup::SettingsSignature() const {
  size_t h = 17;
  for (float v : {cellSize.x, cellSize.y, spacing.x, spacing.y}) HashMix(h, HashFloat(v));
  HashMix(h, size_t(startCorner));
  HashMix(h, size_t(constraint));
  HashMix(h, size_t(constraintCount));
  return h;
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
  int n = int(RectChildren().size());
  int count = std::max(1, constraintCount);
  if (axis == 0) {
    int minCols, prefCols;
    if (constraint == GridConstraint::FixedColumnCount) {
      minCols = prefCols = count;
    } else if (constraint == GridConstraint::FixedRowCount) {
      minCols = prefCols = int(std::ceil(n / float(count) - 0.001f));
    } else {
      // One column is the least it can live with; the preferred count aims at a square, so 10
      // children ask for 4 columns.
      minCols = 1;
      prefCols = int(std::ceil(std::sqrt(float(n))));
    }
    float pad = padding.left + padding.right;
    // The last column has no gap after it: 3 columns of 100 with spacing 10 need 330 - 10 = 320.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * minCols - spacing.x,
                          pad + (cellSize.x + spacing.x) * prefCols - spacing.x, -1, 0);
    return;
  }
  int rows;
  if (constraint == GridConstraint::FixedColumnCount) {
    rows = int(std::ceil(n / float(count) - 0.001f));
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = count;
  } else {
    float width = Owner()->Transform().Size().x;
    // Adding one spacing makes up for the missing last gap: a width of 320 gives 330 / 110 = 3
    // columns, not 2. The small term keeps float error from losing a column.
    int cols = std::max(1, int(std::floor((width - padding.left - padding.right + spacing.x + 0.001f) /
                                          (cellSize.x + spacing.x))));
    rows = int(std::ceil(n / float(cols)));
  }
  float h = padding.top + padding.bottom + (cellSize.y + spacing.y) * rows - spacing.y;
  SetLayoutInputForAxis(h, h, -1, 1);
}

void GridLayoutGroup::CellCounts(int& columns, int& rows) const {
  int n = int(RectChildren().size());
  Vec2 size = Owner()->Transform().Size();
  int cols = 1, rws = 1;
  int count = std::max(1, constraintCount);
  if (constraint == GridConstraint::FixedColumnCount) {
    cols = count;
    rws = n > cols ? n / cols + (n % cols > 0 ? 1 : 0) : 1;
  } else if (constraint == GridConstraint::FixedRowCount) {
    rws = count;
    cols = n > rws ? n / rws + (n % rws > 0 ? 1 : 0) : 1;
  } else {
    float cw = cellSize.x + spacing.x, ch = cellSize.y + spacing.y;
    cols = cw <= 0 ? std::numeric_limits<int>::max() : std::max(1, int(std::floor((size.x - padding.left - padding.right + spacing.x + 0.001f) / cw)));
    rws = ch <= 0 ? std::numeric_limits<int>::max() : std::max(1, int(std::floor((size.y - padding.top - padding.bottom + spacing.y + 0.001f) / ch)));
  }
  // Limits the grid to cells in use, so 2 children with room for 5 are aligned as 2 columns.
  columns = std::clamp(cols, 1, std::max(1, n));
  rows = std::clamp(rws, 1, std::max(1, int(std::ceil(n / float(columns)))));
}

void GridLayoutGroup::SetLayout(int axis) {
  const auto& kids = RectChildren();
  if (kids.empty()) return;
  int columns, rows;
  CellCounts(columns, rows);
  // Relies on the order of GridCorner: odd values start at the right, values from 2 up at the
  // bottom.
  int cornerX = int(startCorner) % 2, cornerY = int(startCorner) / 2;
  Vec2 required{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  float start = GetStartOffset(axis, axis == 0 ? required.x : required.y);
  for (size_t i = 0; i < kids.size(); ++i) {
    int x = int(i) % columns, y = int(i) / columns;
    if (cornerX == 1) x = columns - 1 - x;
    if (cornerY == 1) y = rows - 1 - y;
    if (axis == 0)
      SetChildAlongAxis(kids[i], 0, start + (cellSize.x + spacing.x) * x, cellSize.x);
    else
      SetChildAlongAxis(kids[i], 1, start + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

}  // namespace engine
