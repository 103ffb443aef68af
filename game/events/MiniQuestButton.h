#pragma once
// The mini quests: one timed challenge at a time across normal levels (collect marked cells, find
// words with a vowel, words of a length, or any words). The statics keep the quest's stored state
// and rules; the component is the main-screen button with the quest's icon and countdown.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Button;
class EmojiImage;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

struct OneQuestData;

class MiniQuestButton : public engine::Component {
  ENGINE_COMPONENT(MiniQuestButton)
 public:
  static constexpr bool IsBuilt = true;
  static constexpr int kMaxTimeQuest = 7200;
  /// Coins quoted in the completion texts.
  static constexpr int Coin_Per_Dash = 10;
  /// Levels between the end of one quest and the start of the next.
  static constexpr int kLevelsBetweenQuests = 6;
  /// Set once the quest button is ready and when a level's end popup closes; the clock only runs
  /// after that.
  static inline bool IsReady = false;

  // --- stored state ---
  /// "Key_quest_active": a quest is running.
  static bool IsQuestActive();
  /// "Key_quest_type": kind of the current or last quest (ETypeQuestButton, 0..3).
  static int CurrentTypeQuestActive();
  /// "Key_quest_count_Level_complete": points of the current quest.
  static int CoutPointComplete();
  static void SetCoutPointComplete(int points);
  /// "Key_Current_Time_Quest1": seconds left, stored clamped to 0..7200.
  static int TimeEventQuest();
  static void SetTimeEventQuest(int seconds);
  /// "key_level_to_end_quest": completed levels when the last quest ended.
  static int LevelToEndQuest();
  static void SetLevelToEndQuest(int level);
  /// "key_is_played_quest": the first quest was given.
  static bool IsPlayedQuestBefore();
  /// Completed quests of `kind` ("Key_Count_quest_Complete", followed by the kind from the second).
  static int CountquestComplete(int kind);
  /// The sum of the four completion counts.
  static int CountAllQuestComplete();

  // --- rules ---
  /// Completed levels before the first quest: 16 in mode A of TestEventReachLevelToStart, else 23.
  static int levelToStart();
  static bool IsReachLevelquest();
  /// The level the waiting message names: `LevelToEndQuest` + 7.
  static int LevelToCreateNewQuestDisplay();
  /// Points `kind` needs at the difficulty step in use.
  static int Target(int kind);
  /// Seconds `kind` runs at the difficulty step in use (before the 7,200 cap).
  static int TimeLimit(int kind);
  static bool IsQuest1Active();
  static bool IsQuest2Active();
  static bool IsQuest3Active();
  static bool IsQuest4Active();
  /// The vowel of the word-with-letter quest ("" before one was drawn).
  static std::string LetterQuest2();
  static std::string QuestLetter() { return LetterQuest2(); }
  /// The word length the word-length quest asks for (4 or 5).
  static int Quest3Length();
  static int MaxValueQuest2() { return Target(1); }
  static int MaxValueQuest3() { return Target(2); }
  static int MaxValueQuest4() { return Target(3); }
  /// The running quest reached its target.
  static bool IsComplete();
  static bool IsQuestComplete() { return IsComplete(); }
  /// The stored set-up of the current kind.
  static OneQuestData CurrentQuestData();
  static void SaveCurrentQuestData(const OneQuestData& data);

  // --- lifecycle ---
  /// Starts the first quest once enough levels are done, later ones six levels after the last
  /// ended; nothing while a quest runs.
  static void CheckQuestActive();
  /// The clock reached 0: the end popup (when allowed) and the end of the quest.
  static void CheckTimeQuest();
  /// Ends the running quest: the clock stops and the six-level pause starts.
  static void ResetQuest(bool isComplete = false);
  /// Adds points to the running quest.
  static void AddPointQuest(int points);
  static void IncreaseCountQuestComplete();
  /// Sets the analytics user property of the current kind to its completion count.
  static void SetProperties();
  static void SendAnalyticsQuestComplete() { SetProperties(); }
  /// A stored quest with an unknown kind or a negative clock ends (logged); other state stays.
  static void ValidateStored();
  /// The emoji of a kind's icon (the word-length quest by its length).
  static std::string IconOfKind(int kind);
  /// The clock label "H:MM:SS"-style text of the seconds left.
  static std::string TimeText();

  // --- the main-screen button ---
  engine::UiRef<engine::Button> button;
  engine::UiRef<engine::EmojiImage> icon;
  engine::UiRef<engine::Text> textTime;
  /// Shown while the quest runs, or once it has reached its target.
  engine::UiRef<engine::Object> activeLook;
  engine::UiRef<engine::Object> completeLook;

  /// Builds the inactive button under `parent` at `anchor`.
  static MiniQuestButton* Build(engine::Object* parent, engine::Vec2 anchor);
  /// The main-screen refresh: starts a due quest and shows the button while one runs.
  void CheckButtonEvent();
  /// Opens the quest popup with play allowed.
  void OnButtonClick();
  /// Every second: hides at 0, else the clock and the active or complete look.
  void OnTickUpdate();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Connection tick_;
};

}  // namespace Quillo
