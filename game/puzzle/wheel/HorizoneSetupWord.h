#pragma once
// The letter row of the weekday word events: a grid of event letter cells sized to the widest
// row, each cell showing one letter of a quote word with a staggered delay.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiRef.h"

namespace engine {
class GridLayoutGroup;
class Object;
}  // namespace engine

namespace Quillo {

/// One letter cell of an event's quote layout (implemented by the weekend and Tuesday events).
class IEventLetterCell {
 public:
  virtual ~IEventLetterCell() = default;
  /// The cell's object (shown or hidden by the row).
  virtual engine::Object* CellObject() = 0;
  /// Displays `letter` after `delay` seconds; returns the cell's value for the row's sum.
  virtual int ShowLetter(const std::string& letter, float delay, bool isAlwaysShow) = 0;
};

class HorizoneSetupWord : public engine::Component {
  ENGINE_COMPONENT(HorizoneSetupWord)
 public:
  static constexpr int cellFor11Col = 58;
  static constexpr int cellMaxForCol = 90;
  static constexpr int colOrigin = 11;
  /// Width the row's cells share.
  static constexpr int kRowWidth = 638;

  engine::UiRef<engine::GridLayoutGroup> gridLayoutGroup;
  std::vector<IEventLetterCell*> listCells;

  /// The quote layout's shared delay values (the weekend event owns them).
  static inline float TimeDelayAddMore = 0;
  static inline int IndexRowHaveNewLetter = 0;
  /// Whether letter `i` of word `index` is newly unlocked in the weekend and Tuesday events
  /// (set by those events; none means no letter is new).
  static inline std::function<bool(const std::string& letter, int index, int i)> IsNewLetterWeekend;
  static inline std::function<bool(const std::string& letter, int index, int i)> IsNewLetterTuesday;

  /// Cell side for a row of `maxCol` cells: min(638 / maxCol, 90), 0 for no columns.
  static int CellSize(int maxCol);
  /// Sizes the grid's cells for `maxCol` columns.
  void SetupCell(int maxCol);
  /// Shows `word` in the first cells (weekend event); returns the sum of the cells' values.
  int SetupWord(const std::string& word, int index, bool isAlwaysShow);
  /// The same with the Tuesday event's new-letter test.
  int SetupWordTuesday(const std::string& word, int index);

 private:
  int Setup(const std::string& word, int index, bool isAlwaysShow,
            const std::function<bool(const std::string&, int, int)>& isNew);
};

}  // namespace Quillo
