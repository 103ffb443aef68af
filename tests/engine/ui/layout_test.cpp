/*
 * Checks the rectangles that row, column and grid layouts give their children, and how nested
 * layouts pass sizes to each other. The table cases build one group with three children, adjust it
 * through a callback and compare each child's rectangle with the expected one. The nested tests
 * build rows inside a column that fits its own height, then change a cell, a row or the list and
 * measure again. After such a change they run a frame or force a rebuild before reading sizes.
 * Expected numbers follow from the padding, spacing and sizes set in the scene, so changing one
 * means recomputing them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "UiTestScene.h"

namespace engine::uitest {
namespace {

// Child rectangles relative to the group's top-left corner.
Rect RelRect(const Object* group, const Object* child) {
  // Subtracting the group's corner keeps the expected numbers free of where the group stands: a
  // group placed at (100, 100) still expects its first child at (10, 20).
  Rect g = group->Transform().WorldBounds(), c = child->Transform().WorldBounds();
  return {c.x - g.x, c.y - g.y, c.w, c.h};
}

// Each side is checked on its own, so a failure shows which one is off, and `what` names the
// child. The tolerance absorbs float rounding in shares such as 340 / 3 = 113.3333.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3) << what;
  EXPECT_NEAR(got.w, want.w, 1e-3) << what;
  EXPECT_NEAR(got.h, want.h, 1e-3) << what;
}

// One entry of the table below. `want` lists the children in creation order, not in visual order,
// and needs a rectangle for each of the three.
struct LineCase {
  // Becomes part of the generated test name, so it must be unique and hold just letters, digits
  // and underscores.
  const char* name;
  bool vertical;
  Vec2 groupSize;
  std::function<void(HorizontalOrVerticalLayoutGroup&, std::vector<LayoutElement*>&)> configure;
  std::vector<Rect> want;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the struct's namespace. Without it a failure would show the raw bytes of the case.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// Three children of 50x40, 80x60 and 30x20; padding left 10, top 20, right 30, bottom 40.
class LineLayout : public UiTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineLayout, PlacesChildren) {
  const LineCase& c = GetParam();
  Object* groupObj = nullptr;
  std::vector<Object*> kids;
  Load([&](Scene& s) {
    groupObj = Box(s.Root(), "group", {100, 100}, c.groupSize);
    // The base type lets rows and columns share the set-up below and the same `configure`
    // signature.
    HorizontalOrVerticalLayoutGroup* g;
    if (c.vertical)
      g = groupObj->AddComponent<VerticalLayoutGroup>();
    else
      g = groupObj->AddComponent<HorizontalLayoutGroup>();
    g->padding = {10, 20, 30, 40};
    g->spacing = 10;
    std::vector<LayoutElement*> les;
    Vec2 sizes[3] = {{50, 40}, {80, 60}, {30, 20}};
    for (int i = 0; i < 3; ++i) {
      kids.push_back(Box(groupObj, Numbered("k", i), {0, 0}, sizes[i]));
      // Each child gets a LayoutElement, even where a case leaves it untouched, so that
      // `configure` can index all three.
      les.push_back(kids.back()->AddComponent<LayoutElement>());
    }
    // Runs last, when the group has its defaults and the children exist, so a case can override
    // whatever was set above.
    c.configure(*g, les);
  });
  for (size_t i = 0; i < kids.size(); ++i) ExpectRect(RelRect(groupObj, kids[i]), c.want[i], kids[i]->Name());
}

using H = HorizontalOrVerticalLayoutGroup;
using LEs = std::vector<LayoutElement*>;

// In a 400 x 300 group the padding leaves 360 x 240. The row itself takes 50 + 80 + 30 plus two
// gaps of 10, so 180. Centring therefore starts at 10 + (360 - 180) / 2 = 100, and right alignment
// at 10 + 180 = 190. Across the row each child is aligned by its own height: the first, 40 high,
// is centred at 20 + (240 - 40) / 2 = 120.
INSTANTIATE_TEST_SUITE_P(
    Settings, LineLayout,
    ::testing::Values(
        LineCase{"row_keeps_sizes", false, {400, 300}, [](H&, LEs&) {},
                 {{10, 20, 50, 40}, {70, 20, 80, 60}, {160, 20, 30, 20}}},
        LineCase{"row_centred", false, {400, 300}, [](H& g, LEs&) { g.childAlignment = ChildAlignment::MiddleCenter; },
                 {{100, 120, 50, 40}, {160, 110, 80, 60}, {250, 130, 30, 20}}},
        LineCase{"row_lower_right", false, {400, 300}, [](H& g, LEs&) { g.childAlignment = ChildAlignment::LowerRight; },
                 {{190, 220, 50, 40}, {250, 200, 80, 60}, {340, 240, 30, 20}}},
        LineCase{"row_reversed", false, {400, 300}, [](H& g, LEs&) { g.reverseArrangement = true; },
                 {{140, 20, 50, 40}, {50, 20, 80, 60}, {10, 20, 30, 20}}},
        LineCase{"row_controls_width_flexible_share",
                 false,
                 {400, 300},
                 [](H& g, LEs& le) {
                   // Just the width is controlled here, so the heights stay at the children's own
                   // 40, 60 and 20.
                   g.childControlWidth = true;
                   float pref[3] = {100, 50, 70}, flex[3] = {0, 1, 1};
                   for (int i = 0; i < 3; ++i) {
                     le[i]->preferredWidth = pref[i];
                     le[i]->flexibleWidth = flex[i];
                   }
                 },
                 // 240 preferred of 360 inner: 120 left, 60 to each flexible child.
                 {{10, 20, 100, 40}, {120, 20, 110, 60}, {240, 20, 130, 20}}},
        LineCase{"row_short_of_space_shrinks_towards_min",
                 false,
                 {180, 300},
                 [](H& g, LEs& le) {
                   g.childControlWidth = true;
                   for (auto* e : le) {
                     e->minWidth = 20;
                     e->preferredWidth = 100;
                   }
                 },
                 // With padding and spacing: min 120, preferred 360, 180 available: a quarter of the way.
                 {{10, 20, 40, 40}, {60, 20, 40, 60}, {110, 20, 40, 20}}},
        LineCase{"row_expands_height",
                 false,
                 {400, 300},
                 [](H& g, LEs&) {
                   // Each child gets the full inner height, 300 - 20 - 40 = 240, while the widths
                   // stay their own.
                   g.childControlHeight = true;
                   g.childForceExpandHeight = true;
                 },
                 {{10, 20, 50, 240}, {70, 20, 80, 240}, {160, 20, 30, 240}}},
        LineCase{"row_force_expand_width_spreads_children",
                 false,
                 {400, 300},
                 [](H& g, LEs&) {
                   g.childControlWidth = true;
                   g.childForceExpandWidth = true;
                 },
                 // No preferred widths: the 340 left after spacing is shared equally.
                 {{10, 20, 113.3333f, 40}, {133.3333f, 20, 113.3333f, 60}, {256.6667f, 20, 113.3333f, 20}}},
        LineCase{"column_keeps_sizes", true, {400, 300}, [](H&, LEs&) {},
                 {{10, 20, 50, 40}, {10, 70, 80, 60}, {10, 140, 30, 20}}},
        LineCase{"column_centred_and_ignoring_one",
                 true,
                 {400, 300},
                 [](H& g, LEs& le) {
                   // Centres each child by its own width: 10 + (360 - 50) / 2 = 165 for the first
                   // and 10 + (360 - 30) / 2 = 175 for the third.
                   g.childAlignment = ChildAlignment::UpperCenter;
                   // The ignored child takes neither room nor a gap, so the third one follows the
                   // first directly at 20 + 40 + 10 = 70.
                   le[1]->ignoreLayout = true;  // keeps its own placement
                 },
                 {{165, 20, 50, 40}, {0, 0, 80, 60}, {175, 70, 30, 20}}},
        LineCase{"column_controls_width", true, {400, 300},
                 [](H& g, LEs& le) {
                   g.childControlWidth = true;
                   g.childForceExpandWidth = true;
                 },
                 {{10, 20, 360, 40}, {10, 70, 360, 60}, {10, 140, 360, 20}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, GridFillsRowsWithFixedOrFlexibleColumns) {
  Object* gridObj = nullptr;
  GridLayoutGroup* grid = nullptr;
  std::vector<Object*> cells;
  Load([&](Scene& s) {
    gridObj = Box(s.Root(), "grid", {0, 0}, {350, 400});
    grid = gridObj->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    for (int i = 0; i < 5; ++i) cells.push_back(Box(gridObj, Numbered("c", i), {0, 0}, {10, 10}));
  });
  // The cells were created 10 x 10, yet each is expected at the cell size. Steps are cell plus
  // spacing: 110 across and 55 down.
  Vec2 fixed[5] = {{0, 0}, {110, 0}, {0, 55}, {110, 55}, {0, 110}};
  for (int i = 0; i < 5; ++i) ExpectRect(RelRect(gridObj, cells[i]), {fixed[i].x, fixed[i].y, 100, 50}, "fixed");
  grid->constraint = GridConstraint::Flexible;  // 350 wide: three columns fit
  // The new constraint is applied by the frame pass. Three columns need 3 * 100 + 2 * 10 = 320 of
  // the 350, while a fourth would need 430.
  Frame();
  Vec2 flex[5] = {{0, 0}, {110, 0}, {220, 0}, {0, 55}, {110, 55}};
  for (int i = 0; i < 5; ++i) ExpectRect(RelRect(gridObj, cells[i]), {flex[i].x, flex[i].y, 100, 50}, "flexible");
  // A fitter makes the grid exactly as tall as its rows.
  gridObj->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  Frame();
  // Five cells in three columns make two rows: 2 * 50 + 5 = 105, down from the 400 it was created
  // with.
  EXPECT_FLOAT_EQ(gridObj->Transform().Size().y, 105);
}

// A list (vertical group + fitter) of rows (horizontal groups) of cells with preferred widths.
class NestedLayout : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load([this](Scene& s) {
      // The height starts at 0 because the fitter below sets it from the rows.
      list = Box(s.Root(), "list", {0, 0}, {600, 0});
      auto* v = list->AddComponent<VerticalLayoutGroup>();
      v->spacing = 10;
      // Controlling the height gives the rows their preferred heights in place of the 10 they are
      // created with.
      v->childControlWidth = v->childControlHeight = true;
      v->childForceExpandWidth = true;
      auto* fit = list->AddComponent<ContentSizeFitter>();
      fit->verticalFit = FitMode::PreferredSize;
      for (int r = 0; r < 4; ++r) {
        Object* row = Box(list, Numbered("row", r), {0, 0}, {10, 10});
        auto* h = row->AddComponent<HorizontalLayoutGroup>();
        h->childControlWidth = h->childControlHeight = true;
        h->padding = {5, 5, 5, 5};
        for (int c = 0; c < 3; ++c) {
          Object* cell = Box(row, "cell", {0, 0}, {10, 10});
          auto* le = cell->AddComponent<LayoutElement>();
          le->preferredWidth = 100;
          le->preferredHeight = 40 + 10 * r;  // rows grow taller down the list
          // Stored row by row, so the cell in row r and column c is at index 3 * r + c.
          cellLE.push_back(le);
        }
        rows.push_back(row);
      }
    });
  }
  Object* list;
  std::vector<Object*> rows;
  std::vector<LayoutElement*> cellLE;
};

TEST_F(NestedLayout, InnerSizesFeedTheOuterList) {
  // Row heights: 50, 60, 70, 80 (cells plus padding), spacing 10.
  float y = 0;
  for (int r = 0; r < 4; ++r) {
    Rect rr = RelRect(list, rows[r]);
    EXPECT_NEAR(rr.y, y, 1e-3) << r;
    EXPECT_NEAR(rr.h, 50 + 10 * r, 1e-3) << r;
    EXPECT_NEAR(rr.w, 600, 1e-3) << r;
    y += rr.h + 10;
  }
  EXPECT_NEAR(list->Transform().Size().y, 50 + 60 + 70 + 80 + 30, 1e-3);
  // The second cell starts after the left padding and one cell, 5 + 100 = 105. The cells keep
  // their preferred 100 although the row is 600 wide, since the row does not expand them.
  Rect cell = RelRect(rows[2], rows[2]->Child(1));
  EXPECT_NEAR(cell.x, 105, 1e-3);
  EXPECT_NEAR(cell.h, 60, 1e-3);
}

TEST_F(NestedLayout, OnlyChangesTriggerWorkAndTheyPropagateOutwards) {
  Frame();
  EXPECT_EQ(UiLayout::Stats().rebuilt, 0);  // nothing changed
  cellLE[0]->preferredHeight = 140;         // first row grows by 100
  Frame();
  // The row and the list around it both change size, yet they count as one rebuild.
  EXPECT_EQ(UiLayout::Stats().rebuilt, 1);
  EXPECT_NEAR(RelRect(list, rows[0]).h, 150, 1e-3);
  EXPECT_NEAR(RelRect(list, rows[1]).y, 160, 1e-3);
  EXPECT_NEAR(list->Transform().Size().y, 390, 1e-3);
  Frame();
  EXPECT_EQ(UiLayout::Stats().rebuilt, 0);

  rows[1]->SetActive(false);  // later rows close the gap
  Frame();
  EXPECT_NEAR(RelRect(list, rows[2]).y, 160, 1e-3);
  // The hidden row takes its 60 and one gap of 10 with it.
  EXPECT_NEAR(list->Transform().Size().y, 390 - 70, 1e-3);

  Object* extra = Object::Instantiate(*rows[3], list);  // a new row joins at the end
  Frame();
  // Row 0, now 150 high, and rows 2 and 3 with 70 and 80 lie above the copy, each followed by a
  // gap, which puts it at 330.
  EXPECT_NEAR(RelRect(list, extra).y, 150 + 10 + 70 + 10 + 80 + 10, 1e-3);
  EXPECT_NEAR(list->Transform().Size().y, 150 + 70 + 80 + 80 + 30, 1e-3);
}

TEST_F(NestedLayout, SeparateNestInsideAResizedCellFollowsInTheSameFrame) {
  // A panel stretched over a cell (which has no group), holding its own column: a nest of its
  // own, sized by the row's layout only through its anchors.
  Object* cell = rows[0]->Child(0);
  Object* panel = Box(cell, "panel", {0, 0}, {10, 10});
  panel->Transform().Stretch();
  auto* col = panel->AddComponent<VerticalLayoutGroup>();
  // Alignment to the bottom makes the dot's position depend on the panel's height, so a stale
  // panel size would show up as a wrong y.
  col->childAlignment = ChildAlignment::LowerLeft;
  Object* dot = Box(panel, "dot", {0, 0}, {10, 10});
  Frame();
  EXPECT_NEAR(RelRect(cell, dot).y, 30, 1e-3);  // bottom of a 40-high cell
  cellLE[0]->preferredHeight = 100;
  // A single frame has to resize the cell, stretch the panel and then place the dot at 100 - 10 =
  // 90.
  Frame();
  EXPECT_NEAR(RelRect(cell, dot).y, 90, 1e-3);
}

// The rebuild is requested on a cell, two levels below the list, and still has to reach the list's
// own height. No frame runs in between, so the sizes come from the call alone.
TEST_F(NestedLayout, RebuildNowGivesSizesBeforeTheFramePass) {
  cellLE[0]->preferredHeight = 90;
  UiLayout::RebuildNow(rows[0]->Child(0));
  EXPECT_NEAR(RelRect(list, rows[0]).h, 100, 1e-3);
  EXPECT_NEAR(list->Transform().Size().y, 100 + 60 + 70 + 80 + 30, 1e-3);
}

}  // namespace
}  // namespace engine::uitest
