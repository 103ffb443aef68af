#pragma once
// Builders of the boards' object trees with their authored look (rounded cells, soft white hidden
// cells, found cells in the pack colour with bold white letters, coin marks, item marks), inside
// an area the caller provides. The board fills the area and centres itself in it.
namespace engine {
class Object;
}

namespace Quillo {

class WordBoardGrid;
class WordBoardList;

/// Builds the crossword board under `area` and initializes it; ready for Setup(level).
WordBoardGrid* BuildWordBoardGrid(engine::Object* area);
/// Builds the list board under `area` and initializes it; ready for Setup(level).
WordBoardList* BuildWordBoardList(engine::Object* area);

}  // namespace Quillo
