/*
 * Shows one word as a row of letter cells and adds up the values those cells report. Both public
 * entry points run Setup and differ in the new-letter test they pass. The static delay values are
 * shared by all rows, so the order in which rows are set up shapes their timing.
 */
#include "game/puzzle/wheel/HorizoneSetupWord.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/puzzle/wheel/LetterText.h"

namespace Quillo {

int HorizoneSetupWord::CellSize(int maxCol) {
  if (maxCol <= 0) return 0;
  // Integer division: 11 columns give 638 / 11 = 58, while 7 give 91, capped at 90.
  return std::min(kRowWidth / maxCol, cellMaxForCol);
}

void HorizoneSetupWord::SetupCell(int maxCol) {
  const float side = float(CellSize(maxCol));
  if (gridLayoutGroup) gridLayoutGroup->cellSize = {side, side};
}

int HorizoneSetupWord::SetupWord(const std::string& word, int index, bool isAlwaysShow) {
  return Setup(word, index, isAlwaysShow, IsNewLetterWeekend);
}

int HorizoneSetupWord::SetupWordTuesday(const std::string& word, int index) {
  return Setup(word, index, false, IsNewLetterTuesday);
}

int HorizoneSetupWord::Setup(const std::string& word, int index, bool isAlwaysShow,
                             const std::function<bool(const std::string&, int, int)>& isNew) {
  for (IEventLetterCell* cell : listCells)
    if (cell && cell->CellObject()) cell->CellObject()->SetActive(false);
  const std::u32string letters = LetterText::ToU32(word);
  int sum = 0;
  bool anyNew = false;
  for (size_t i = 0; i < letters.size() && i < listCells.size(); ++i) {
    IEventLetterCell* cell = listCells[i];
    if (!cell) continue;
    const std::string letter = LetterText::ToUtf8(letters.substr(i, 1));
    if (cell->CellObject()) cell->CellObject()->SetActive(true);
    // With IndexRowHaveNewLetter at 2, letters 0, 1 and 2 wait 0, 0.2 and 0.4 s on top of
    // TimeDelayAddMore; at 0 the whole row shares one delay.
    const float delay = TimeDelayAddMore + float(IndexRowHaveNewLetter) * 0.1f * float(i);
    sum += cell->ShowLetter(letter, delay, isAlwaysShow);
    if (isNew && isNew(letter, index, int(i))) anyNew = true;
  }
  // Raised at most once a row and after the loop, so that all letters of a row use the same step.
  if (anyNew) ++IndexRowHaveNewLetter;
  return sum;
}

}  // namespace Quillo
