#pragma once
// The daily game's main-screen button and the daily game's lasting state: today's level index,
// today's result, the items towards the next trophy, the unlocked trophies and the countdown.
// The button shows a countdown to local midnight while today's game is open and a tick once it
// is won; it is hidden until 10 levels are done and playable after 30.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/events/SaveDataDailyEvent.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class DailyEventButton : public engine::Component {
  ENGINE_COMPONENT(DailyEventButton)
 public:
  static constexpr const char* kKeySaveData = "Key_Save_Data_DailyEvent";
  static constexpr const char* kKeyShowIntro = "Key_Is_Show_IntroDailyGamenPopup";
  /// The local date (YYYY-MM-DD) of the last new day the daily game took.
  static constexpr const char* kKeyLastNewDay = "Key_Daily_Last_New_Day";
  static constexpr int Max_Reward_Hint = 1;
  static constexpr int Max_Reward_Hint_Target = 1;
  static constexpr int MaxItemToReward = 8;
  static constexpr int LevelToReach = 31;
  /// Seconds left on the countdown (memory only).
  static inline int CountTime = 0;
  /// The button on the main screen (null before it exists).
  static inline DailyEventButton* instance = nullptr;

  engine::UiRef<engine::Button> button;
  engine::UiRef<engine::Text> textTime;
  engine::UiRef<engine::Object> objTime;
  engine::UiRef<engine::Object> tickDone;

  /// Builds the inactive round button with its countdown and tick under `parent`.
  static DailyEventButton* Build(engine::Object* parent, engine::Vec2 anchor);

  // --- the record ---
  /// The stored record; a missing one is created with the defaults and saved at once, a broken
  /// one is logged and replaced by the defaults.
  static SaveDataDailyEvent DataDaily();
  /// Stores `data` as JSON and flushes.
  static void SaveData(const SaveDataDailyEvent& data);
  static int LastNumberLevel() { return DataDaily().LastNumberLevel; }
  static void SetLastNumberLevel(int index);
  static bool IsComplete() { return DataDaily().IsComplete; }
  static void SetIsComplete(bool complete);
  static bool IsLose() { return DataDaily().IsLose; }
  /// Setting true also counts a loss.
  static void SetIsLose(bool lose);
  static int CountItem() { return DataDaily().CountItem; }
  /// Negative counts are stored as 0.
  static void SetCountItem(int count);

  // --- rules ---
  /// More than 9 levels completed.
  static bool IsReachLevelShowButton();
  /// More than 30 levels completed.
  static bool IsReachLevelToPlay();
  /// Countdown length: 40 s when `MaxTimeToFoundOneWord` is mode B, else 30 s.
  static int Max_Time_Complete_One_Word();
  /// Seconds a found word adds: 15 when `TimeAddDailyReward` is mode B, else 10.
  static int TimeAddPerWord();
  /// True while the items variant (`TestDailyGameNewMode` mode B) is in force.
  static bool IsItemMode();
  /// A win: mode B counts it and sets the "Daily_Complete_Count " property; mode A counts it.
  static void SetPropertyWin();
  static void SetPropertyLose();
  /// The trophy picture the next 8 items unlock: 0, then 2, 3, … (picture 1 is skipped).
  static int CurrentIndexTrophy();
  /// Records the current trophy as unlocked (once).
  static void AddListTrophyUnlock();
  /// One item more (mode B).
  static void AddFoundItem();
  /// Pays the win: free hints and free target hints.
  static void GiveDailyEvent(int hints, int targetHints);
  /// A new day: today's result clears and the next level of the list comes up.
  static void ResetWhenNewDay();
  /// Asks whether to leave the running daily game; `leave` runs on "OK", `stay` on any other answer.
  static void ConfirmLeaveDailyGame(const std::function<void()>& leave, const std::function<void()>& stay);

  // --- the button ---
  /// Visibility, tick or countdown, and the one-time intro once the game is playable.
  void CheckActive();
  /// The completed notice when today's game is won, else the start popup.
  void OnButtonClick();
  /// Starts today's daily game as the start popup's OK does (false when it is not playable now).
  static bool StartDailyGame();
  /// The button refresh of the main screen (nothing before the button exists).
  static void RefreshOnMainScreen();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void UpdateTime();
  engine::Connection tick_;
  engine::CoroutineHandle intro_;
};

}  // namespace Quillo
