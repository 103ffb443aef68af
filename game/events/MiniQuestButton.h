#pragma once
// Stand-in for the mini-quest button: the quest clock the time services run. The full button
// replaces this file.
#include <algorithm>

#include "engine/storage/Prefs.h"

namespace Quillo {

class MiniQuestButton {
 public:
  static constexpr int kMaxTimeQuest = 7200;
  /// Set once the quest button is ready; the clock only runs after that.
  static inline bool IsReady = false;

  /// "Key_quest_active" (int, default 0): a quest is running.
  static bool IsQuestActive() { return engine::Prefs::Current().GetInt("Key_quest_active", 0) == 1; }
  /// "Key_quest_type" (int, default 0): kind of the current or last quest (0..3).
  static int CurrentTypeQuestActive() { return engine::Prefs::Current().GetInt("Key_quest_type", 0); }
  /// "Key_Current_Time_Quest1" (int, default 7200): seconds left, stored clamped to 0..7200.
  static int TimeEventQuest() { return engine::Prefs::Current().GetInt("Key_Current_Time_Quest1", kMaxTimeQuest); }
  static void SetTimeEventQuest(int seconds) {
    engine::Prefs::Current().SetInt("Key_Current_Time_Quest1", std::clamp(seconds, 0, kMaxTimeQuest));
    engine::Prefs::Current().Flush();
  }
  /// Handles a quest whose time ran out (nothing yet).
  static void CheckTimeQuest() {}
};

}  // namespace Quillo
