#pragma once
// The board's part of the driver's "state" answer: which board was set up last and its cells.
#include <string>

namespace Quillo {

class WordBoard;

namespace BoardDriverState {
/// Remembers `board` as the one to report (each board calls this from Setup).
void SetCurrentBoard(WordBoard* board);
/// The board set up last while it lives, else null.
WordBoard* CurrentBoard();
}  // namespace BoardDriverState

/// The board's "state" fields as a JSON object text: {"board":[row,...]} where a row lists its
/// cells, null for a position without a cell, else {"letter","state","coin"} with state "blank",
/// "hint" or "found". Grid boards give rows x columns, list boards one row per word; {"board":[]}
/// without a board.
std::string BoardStateJson();

}  // namespace Quillo
