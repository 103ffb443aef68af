#pragma once
// Stand-in for the event button of the Thursday event: the level goal and the levels completed
// towards it. The full button replaces this file.
#include "game/events/EventThursdayButton.h"

namespace Quillo {

class EventButton {
 public:
  /// Levels the Thursday goal needs.
  static int MaxLevelNeedCompleteEvent() { return 10; }
  /// Levels completed towards the goal (the Thursday button's counter).
  static int CoutLevelComplete() { return EventThursdayButton::CountLevelComplete(); }
};

}  // namespace Quillo
