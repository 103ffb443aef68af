/*
 * Remembers the board that was set up last and writes its cells out as JSON text. The board is
 * held weakly and looked up again on each request. Grid and list boards are told apart by a cast,
 * and both are reduced to rows of cells that go through the same conversion.
 */
#include "game/puzzle/board/BoardDriverState.h"

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Weak.h"
#include "game/puzzle/board/WordBoard.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"

namespace Quillo {

namespace {

// Weak, so a board destroyed without a call to SetCurrentBoard reads as null instead of dangling.
engine::Weak<engine::Component> current;

const char* StateName(WordBoardCell::State s) {
  switch (s) {
    case WordBoardCell::State::Blank: return "blank";
    case WordBoardCell::State::Hint: return "hint";
    case WordBoardCell::State::Found: return "found";
  }
  return "blank";
}

nlohmann::json CellJson(const WordBoardCell* cell) {
  // A gap in the grid becomes JSON null, so column indices in the output still match the board.
  if (!cell) return nullptr;
  return {{"letter", cell->Letter()}, {"state", StateName(cell->CurrentState)}, {"coin", cell->HasCoin}};
}

nlohmann::json RowsJson(const std::vector<std::vector<WordBoardCell*>>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& row : rows) {
    nlohmann::json r = nlohmann::json::array();
    for (const WordBoardCell* cell : row) r.push_back(CellJson(cell));
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

void BoardDriverState::SetCurrentBoard(WordBoard* board) {
  current = board ? board->WeakSelf() : engine::Weak<engine::Component>();
}

WordBoard* BoardDriverState::CurrentBoard() { return static_cast<WordBoard*>(current.Get()); }

std::string BoardStateJson() {
  nlohmann::json board = nlohmann::json::array();
  WordBoard* b = BoardDriverState::CurrentBoard();
  // A board that still exists but is inactive in the hierarchy is reported like no board, as an
  // empty array.
  if (b && b->Owner()->ActiveInHierarchy()) {
    if (auto* grid = dynamic_cast<WordBoardGrid*>(b))
      board = RowsJson(grid->wordBoardCells);
    else if (auto* list = dynamic_cast<WordBoardList*>(b))
      board = RowsJson(list->CellsByWord());
  }
  return nlohmann::json{{"board", std::move(board)}}.dump();
}

}  // namespace Quillo
