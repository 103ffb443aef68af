#pragma once
// The daily game's lasting record: wins, losses, today's level index, today's result, the items
// collected towards the next trophy and the trophies unlocked.
#include <string>
#include <vector>

namespace Quillo {

struct SaveDataDailyEvent {
  int CountAllWin = 0;         // daily games won against the clock
  int CountAllLose = 0;        // daily games lost or abandoned
  int LastNumberLevel = 0;     // today's level in the daily list; +1 every new day
  bool IsLose = false;         // today's game was lost or abandoned
  bool IsComplete = false;     // today's game was won
  int CountCompleteLevel = 0;  // daily games won collecting items
  int CountItem = 0;           // items towards the next trophy, never below 0
  std::vector<int> ListTrophyUnlock;  // unlocked trophy pictures, in unlock order

  /// The record as JSON text, keys in field order.
  std::string ToJson() const;
  /// Reads `text`; a field that is missing or of the wrong kind keeps its default. False (with
  /// `*error` set) when the text is no JSON object at all.
  static bool FromJson(const std::string& text, SaveDataDailyEvent& out, std::string* error);
};

}  // namespace Quillo
