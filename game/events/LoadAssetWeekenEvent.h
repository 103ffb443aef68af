#pragma once
// Stand-in for the weekend event's quote data: the quote being collected, the last completed one
// and the flag set when a level completes the current quote. The full data replaces this file.
#include <string>

namespace Quillo {

class LoadAssetWeekenEvent {
 public:
  /// Set when the level just played completed the current quote; the summary clears it.
  static inline bool IsComepleteCurrentQuotes = false;

  /// The quote being collected (none yet).
  static std::string CurrentQuote() { return ""; }
  /// The quote completed last ("" when none).
  static std::string LastCompleteQuote() { return ""; }
};

}  // namespace Quillo
