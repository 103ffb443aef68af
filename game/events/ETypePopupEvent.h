#pragma once
// Views of the Tuesday and weekend event popups; stored and passed as integers.
namespace Quillo {

enum class ETypePopupEvent : int {
  HOME = 0,             ///< progress view from the main screen
  COMPLETE_REWARD = 1,  ///< reward view after the goal was reached
  HOME_COMPLETE = 2,    ///< progress view after the event is complete
};

}  // namespace Quillo
