#pragma once
// Stand-in for the Thursday event popup ("popupEventThursday"): the flag its play button sets.
// The full popup replaces this file.
namespace Quillo {

class EventThurdayPopup {
 public:
  /// Set when the level was started from this popup.
  static inline bool IsOpenGameFromThisPopup = false;
};

}  // namespace Quillo
