#pragma once
// Stand-in for the mini-quest button: the quest clock the time services run. The full button
// replaces this file.
#include <algorithm>
#include <string>

#include "engine/storage/Prefs.h"

namespace Quillo {

class MiniQuestButton {
 public:
  /// False until the feature lands: its buttons and popups stay hidden from players.
  static constexpr bool IsBuilt = false;
  static constexpr int kMaxTimeQuest = 7200;
  /// Set once the quest button is ready; the clock only runs after that.
  static inline bool IsReady = false;

  /// "Key_quest_active" (int, default 0): a quest is running.
  static bool IsQuestActive() { return engine::Prefs::Current().GetInt("Key_quest_active", 0) == 1; }
  /// "Key_quest_type" (int, default 0): kind of the current or last quest (0..3).
  static int CurrentTypeQuestActive() { return engine::Prefs::Current().GetInt("Key_quest_type", 0); }
  /// Points the running quest has collected (none yet).
  static int CoutPointComplete() { return 0; }
  /// Goals of the second, third and fourth kind of quest.
  static int MaxValueQuest2() { return 5; }
  static int MaxValueQuest3() { return 5; }
  static int MaxValueQuest4() { return 50; }
  /// Word length the third kind of quest asks for.
  static int Quest3Length() { return 4; }
  /// "Key_Current_Time_Quest1" (int, default 7200): seconds left, stored clamped to 0..7200.
  static int TimeEventQuest() { return engine::Prefs::Current().GetInt("Key_Current_Time_Quest1", kMaxTimeQuest); }
  static void SetTimeEventQuest(int seconds) {
    engine::Prefs::Current().SetInt("Key_Current_Time_Quest1", std::clamp(seconds, 0, kMaxTimeQuest));
    engine::Prefs::Current().Flush();
  }
  /// Handles a quest whose time ran out (nothing yet).
  static void CheckTimeQuest() {}
  /// Whether the running quest has collected all its points (never yet).
  static bool IsQuestComplete() { return false; }
  /// Ends the running quest (nothing yet).
  static void ResetQuest() {}
  /// Counts one more completed quest (nothing yet).
  static void IncreaseCountQuestComplete() {}
  /// Sends the analytics properties of a completed quest (nothing yet).
  static void SendAnalyticsQuestComplete() {}
  /// Letter the second kind of quest collects, as UTF-8 (none yet).
  static std::string QuestLetter() { return ""; }
  /// Adds `points` to the running quest (nothing yet).
  static void AddPointQuest(int points) {}
  /// Starts a new quest when one is due (nothing yet).
  static void CheckQuestActive() {}
};

}  // namespace Quillo
