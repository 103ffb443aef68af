/*
 * Keeps the one running quest in Prefs and draws its button on the main screen. CheckQuestActive
 * starts a quest when enough levels are completed, AddPointQuest collects points, and ResetQuest
 * ends it and records the level from which the wait for the next one counts. Targets and time
 * limits come from tables indexed by kind and by the difficulty step in OneQuestData::CurrentMode,
 * so ValidateStored has to restore that step after a restart before either is read. The button
 * holds no quest state: each tick it reads the stored values again and shows, updates or hides
 * itself.
 */
#include "game/events/MiniQuestButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/MiniQuest1Popup.h"
#include "game/events/quests/ETypeQuestButton.h"
#include "game/events/quests/QuestData.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/GameAnalytics.h"
#include "game/time/GameData.h"
#include "game/time/TimeLoopController.h"
#include "game/ui/UiKit.h"
#include "game/util/MyUtils.h"

namespace Quillo {
namespace {

using G = MyRemoteConfigGame;
using Q = ETypeQuestButton;

constexpr const char* kKeyActive = "Key_quest_active";
constexpr const char* kKeyType = "Key_quest_type";
constexpr const char* kKeyPoints = "Key_quest_count_Level_complete";
constexpr const char* kKeyTime = "Key_Current_Time_Quest1";
constexpr const char* kKeyLevelToEnd = "key_level_to_end_quest";
constexpr const char* kKeyPlayedBefore = "key_is_played_quest";
constexpr const char* kKeyCountComplete = "Key_Count_quest_Complete";
// The difficulty step of the running quest, so a restart keeps its target and time.
constexpr const char* kKeyStep = "Key_quest_step";

engine::Prefs& P() { return engine::Prefs::Current(); }
// Flushes at once, so quest progress survives the app being killed right after the change.
void SetFlushed(const char* key, int value) {
  P().SetInt(key, value);
  P().Flush();
}
int LastCompleted() {
  const GameController* gc = GameController::Instance();
  return gc ? gc->LastCompletedLevelNumber : 0;
}
// Folds the mode into a valid column: a negative mode gives 0, and mode 4 gives 1.
int Step() { return std::max(OneQuestData::CurrentMode, 0) % 3; }

// Step tables by kind and step 0, 1, 2.
constexpr int kTargets[4][3] = {{20, 20, 20}, {14, 33, 49}, {12, 29, 40}, {30, 40, 50}};
// Seconds per kind and step. This table applies when ReduceTimeForQuest is in mode A, kTimesB
// otherwise.
constexpr int kTimesA[4][3] = {{7200, 7200, 7200}, {1800, 3000, 4500}, {3600, 4200, 5000}, {1800, 1800, 1800}};
constexpr int kTimesB[4][3] = {{5400, 5400, 5400}, {3600, 4200, 7200}, {5400, 10200, 16200}, {1800, 1800, 1800}};

void SetKind(int kind) { SetFlushed(kKeyType, kind); }

// The letters of the level after the last completed one ("" when there is none).
std::string NextLevelLetters() {
  GameController* gc = GameController::Instance();
  if (!gc) return {};
  const ActiveLevel next = gc->Catalogue().FindLevelByGameNumber(gc->LastCompletedLevelNumber + 1);
  if (!next.levelData) return {};
  // The file has to be parsed before the letters are read from it.
  next.levelData->ParseLevelFile();
  return next.levelData->Letters();
}

// Sets the current kind up; a quest that collects cells becomes a word-length quest, and so does a
// word-with-letter quest whose next level has no vowel.
void Setup(QuestData& data, bool forceLength4) {
  int kind = MiniQuestButton::CurrentTypeQuestActive();
  if (kind == int(Q::Quest1)) kind = int(Q::Quest3);
  // SetupMode fails when the letters offer nothing to ask for. The fallback kind is then set up
  // with no letters, and its result isn't checked.
  if (!data.Entry(kind).SetupMode(NextLevelLetters())) {
    engine::Log::Info("[MiniQuest] The next level has no vowel: a word-length quest instead");
    kind = int(Q::Quest3);
    data.Entry(kind).SetupMode("");
  }
  // Applied after SetupMode so that nothing set there can replace the length of 4.
  if (forceLength4) data.Entry(int(Q::Quest3)).lengthNeedFindQuest3 = 4;
  // The kind is stored last because either swap above may have changed it.
  SetKind(kind);
  SetFlushed(kKeyStep, OneQuestData::CurrentMode);
}

// Puts a new quest into its starting state. The active flag is written last: if the app dies
// midway, the quest reads as not running instead of running with old points or time.
void Activate() {
  SetFlushed(kKeyPoints, 0);
  const int kind = MiniQuestButton::CurrentTypeQuestActive();
  // Has to precede TimeLimit, which picks its column from CurrentMode through Step.
  OneQuestData::CurrentMode = QuestData::Load().Entry(kind).Mode;
  MiniQuestButton::SetTimeEventQuest(MiniQuestButton::TimeLimit(kind));
  SetFlushed(kKeyActive, 1);
}

Vesk::PopupManager* Popups() { return Vesk::PopupManager::Instance(); }

}  // namespace

// --- stored state ---

bool MiniQuestButton::IsQuestActive() { return P().GetInt(kKeyActive, 0) == 1; }
// Clamped so that the result can index the four-row tables and the names in SetProperties even
// when the stored value is damaged.
int MiniQuestButton::CurrentTypeQuestActive() { return std::clamp(P().GetInt(kKeyType, 0), 0, 3); }
int MiniQuestButton::CoutPointComplete() { return P().GetInt(kKeyPoints, 0); }
void MiniQuestButton::SetCoutPointComplete(int points) { SetFlushed(kKeyPoints, std::max(points, 0)); }
int MiniQuestButton::TimeEventQuest() { return std::clamp(P().GetInt(kKeyTime, kMaxTimeQuest), 0, kMaxTimeQuest); }
void MiniQuestButton::SetTimeEventQuest(int seconds) { SetFlushed(kKeyTime, std::clamp(seconds, 0, kMaxTimeQuest)); }
// With nothing stored, adding kLevelsBetweenQuests gives exactly levelToStart, so the first quest
// is due there.
int MiniQuestButton::LevelToEndQuest() { return P().GetInt(kKeyLevelToEnd, levelToStart() - kLevelsBetweenQuests); }
void MiniQuestButton::SetLevelToEndQuest(int level) { SetFlushed(kKeyLevelToEnd, level); }
bool MiniQuestButton::IsPlayedQuestBefore() { return P().GetInt(kKeyPlayedBefore, 0) == 1; }

// Kind 0 uses the key without a number; kind 2 uses "Key_Count_quest_Complete2".
static std::string CountKey(int kind) {
  return kind == 0 ? std::string(kKeyCountComplete) : kKeyCountComplete + std::to_string(kind);
}
int MiniQuestButton::CountquestComplete(int kind) { return P().GetInt(CountKey(kind), 0); }
int MiniQuestButton::CountAllQuestComplete() {
  int sum = 0;
  for (int kind = 0; kind < int(Q::Length); ++kind) sum += CountquestComplete(kind);
  return sum;
}

// --- rules ---

int MiniQuestButton::levelToStart() { return G::TestEventReachLevelToStart.IsModeA() ? 16 : 23; }
bool MiniQuestButton::IsReachLevelquest() { return LastCompleted() >= levelToStart(); }
// CheckQuestActive starts the next quest once LevelToEndQuest plus the gap is completed; this is
// the number of the level right after that one.
int MiniQuestButton::LevelToCreateNewQuestDisplay() { return LevelToEndQuest() + kLevelsBetweenQuests + 1; }

// The first kind takes its target from the controller, or 20 without one. The others use the
// table: kind 2 with mode 4 falls on step 1 and needs 29 points.
int MiniQuestButton::Target(int kind) {
  if (kind == int(Q::Quest1)) {
    const GameController* gc = GameController::Instance();
    return gc ? gc->maxPointNeedToCompleteQuest1 : kTargets[0][0];
  }
  return kTargets[std::clamp(kind, 0, 3)][Step()];
}

int MiniQuestButton::TimeLimit(int kind) {
  const bool modeA = G::ReduceTimeForQuest.IsModeA();
  if (kind == int(Q::Quest1)) {
    const GameController* gc = GameController::Instance();
    const int limit = gc ? gc->maxTimeToEndQuest : kMaxTimeQuest;
    // Outside mode A the limit drops by half an hour, but only when something is left: 7200
    // becomes 5400, while 1800 stays 1800.
    return !modeA && limit > 1800 ? limit - 1800 : limit;
  }
  return (modeA ? kTimesA : kTimesB)[std::clamp(kind, 0, 3)][Step()];
}

bool MiniQuestButton::IsQuest1Active() { return IsQuestActive() && CurrentTypeQuestActive() == int(Q::Quest1); }
bool MiniQuestButton::IsQuest2Active() { return IsQuestActive() && CurrentTypeQuestActive() == int(Q::Quest2); }
bool MiniQuestButton::IsQuest3Active() { return IsQuestActive() && CurrentTypeQuestActive() == int(Q::Quest3); }
bool MiniQuestButton::IsQuest4Active() { return IsQuestActive() && CurrentTypeQuestActive() == int(Q::Quest4); }
std::string MiniQuestButton::LetterQuest2() { return QuestData::Load().Entry(int(Q::Quest2)).letterQuest2; }
int MiniQuestButton::Quest3Length() { return QuestData::Load().Entry(int(Q::Quest3)).lengthNeedFindQuest3; }
// Compares with >= because one award can carry the points past the target, for example from 19 to
// 24 with a target of 20.
bool MiniQuestButton::IsComplete() { return CoutPointComplete() >= Target(CurrentTypeQuestActive()); }
// Returns a copy, so changes to it are lost unless they go back through SaveCurrentQuestData.
OneQuestData MiniQuestButton::CurrentQuestData() { return QuestData::Load().Entry(CurrentTypeQuestActive()); }
void MiniQuestButton::SaveCurrentQuestData(const OneQuestData& entry) {
  // Loads everything afresh and replaces one entry, which keeps the stored data of the other
  // kinds.
  QuestData data = QuestData::Load();
  data.Entry(CurrentTypeQuestActive()) = entry;
  data.Save();
}

// --- lifecycle ---

void MiniQuestButton::CheckQuestActive() {
  // A running quest is never replaced; it has to end through ResetQuest first.
  if (IsQuestActive()) return;
  const int last = LastCompleted();
  QuestData data = QuestData::Load();
  if (!IsPlayedQuestBefore()) {
    if (!IsReachLevelquest()) return;
    SetFlushed(kKeyPlayedBefore, 1);
    // Makes the due level equal the last completed one, so LevelToCreateNewQuestDisplay gives last
    // + 1 during the first quest.
    SetLevelToEndQuest(last - kLevelsBetweenQuests);
    SetKind(int(Q::Quest3));
    Activate();
    Setup(data, true);
  } else if (last >= LevelToEndQuest() + kLevelsBetweenQuests) {
    // At or past the due level, so a jump in completed levels never stops the quests for good.
    MiniQuest1Popup::SetIsShowPopup(false);
    // Moves on from the kind stored by the previous quest and wraps after the last one. Setup may
    // still swap the result for a word-length quest.
    SetKind((CurrentTypeQuestActive() + 1) % int(Q::Length));
    Activate();
    Setup(data, false);
  } else {
    return;
  }
  // Reached only when a quest was started; the other paths return without writing the quest data.
  data.Save();
  engine::Log::Info("[MiniQuest] Quest kind " + std::to_string(CurrentTypeQuestActive()) + " started: " +
                    std::to_string(Target(CurrentTypeQuestActive())) + " points in " +
                    std::to_string(TimeEventQuest()) + " s");
}

void MiniQuestButton::CheckTimeQuest() {
  // The clock isn't checked here, so call this only once the time has run out. The popup is
  // requested while the quest still counts as running, and the reset follows.
  if (!IsQuestActive()) return;
  engine::Log::Info("[MiniQuest] Time is up for quest kind " + std::to_string(CurrentTypeQuestActive()));
  if (GameData::CanShowPopupQuestTimeOut && G::TestRemoveFailPopup.IsModeA())
    if (Vesk::PopupManager* popups = Popups()) popups->Show("MiniQuest1EndPopup");
  ResetQuest(false);
}

// Kind and points stay stored: the next start needs the kind to move on from, and Activate clears
// the points. A second call does nothing, so the end level can't shift twice.
void MiniQuestButton::ResetQuest(bool isComplete) {
  if (!IsQuestActive()) return;
  SetFlushed(kKeyActive, 0);
  SetTimeEventQuest(0);
  // A won quest is recorded one level earlier, so the next comes one level sooner: with 30
  // completed, a win stores 29 and a timeout 30.
  SetLevelToEndQuest(LastCompleted() - (isComplete ? 1 : 0));
}

void MiniQuestButton::AddPointQuest(int points) {
  if (!IsQuestActive() || points <= 0) return;
  SetCoutPointComplete(CoutPointComplete() + points);
}

void MiniQuestButton::IncreaseCountQuestComplete() {
  const int kind = CurrentTypeQuestActive();
  SetFlushed(CountKey(kind).c_str(), CountquestComplete(kind) + 1);
}

void MiniQuestButton::SetProperties() {
  static const char* const kNames[] = {"QuestComplete_Accumulation", "QuestComplete_WordWithLetter",
                                       "QuestComplete_WordLength", "QuestComplete_CountWord"};
  const int kind = CurrentTypeQuestActive();
  // Sends the stored count, so it includes the quest just won only if IncreaseCountQuestComplete
  // ran before.
  GameAnalytics::SetProperties(kNames[kind], std::to_string(CountquestComplete(kind)));
}

void MiniQuestButton::ValidateStored() {
  OneQuestData::CurrentMode = std::max(P().GetInt(kKeyStep, 0), 0);
  if (!IsQuestActive()) return;
  // Read directly from Prefs because the accessors clamp and would hide the damage. Too large a
  // time isn't treated as damage, as TimeEventQuest limits it anyway.
  const int kind = P().GetInt(kKeyType, 0);
  const int seconds = P().GetInt(kKeyTime, kMaxTimeQuest);
  if (kind >= 0 && kind < int(Q::Length) && seconds >= 0) return;
  engine::Log::Error("[MiniQuest] The stored quest (kind " + std::to_string(kind) + ", " + std::to_string(seconds) +
                     " s left) is damaged: it ends now");
  // Repaired before the reset so the next quest moves on from a valid kind: a stored 7 becomes 3.
  SetKind(std::clamp(kind, 0, 3));
  ResetQuest(false);
}

std::string MiniQuestButton::IconOfKind(int kind) {
  switch (kind) {
    case 0: return "\xE2\xAD\x90";  // star: collect the marked cells
    case 1: return "\xF0\x9F\x94\xA4";  // letters: words with the vowel
    case 2: return Quest3Length() == 5 ? "\xF0\x9F\x93\x90" : "\xF0\x9F\x93\x8F";  // set square / ruler
    default: return "\xF0\x9F\x93\x9D";  // memo: any words
  }
}

std::string MiniQuestButton::TimeText() { return MyUtils::ConvertSecoundToTimeSpecial(TimeEventQuest()); }

// --- the main-screen button ---

MiniQuestButton* MiniQuestButton::Build(engine::Object* parent, engine::Vec2 anchor) {
  using namespace UiKit;
  engine::Image* face = AddRounded(parent, "MiniQuestButton", anchor, {140, 140}, kPanel, 70);
  engine::Object* root = face->Owner();
  face->raycastTarget = true;
  auto* quest = root->AddComponent<MiniQuestButton>();
  quest->button = root->AddComponent<engine::Button>();
  quest->icon = AddEmoji(root, "Icon", IconOfKind(3), {0.5f, 0.45f}, {86, 86});
  engine::Image* label = AddRounded(root, "TimeBadge", {0.5f, -0.05f}, {190, 56}, {59, 53, 97, 235}, 28);
  // The clock text is a child of this badge, so switching the badge off hides the time with it.
  quest->activeLook = label->Owner();
  quest->textTime = AddText(label->Owner(), "TextTime", "", 34, {0.5f, 0.5f}, {180, 50}, engine::Color::White());
  engine::Image* done = AddRounded(root, "CompleteBadge", {0.5f, -0.05f}, {190, 56}, kGreen, 28);
  quest->completeLook = done->Owner();
  AddEmoji(done->Owner(), "Check", "\xE2\x9C\x85", {0.5f, 0.5f}, {48, 48});
  done->Owner()->SetActive(false);
  // Stays hidden until CheckButtonEvent finds a running quest.
  root->SetActive(false);
  return quest;
}

void MiniQuestButton::Awake() {
  if (engine::Button* b = button.Get()) b->onClick.Connect(LifeWatch(), [this] { OnButtonClick(); });
}

void MiniQuestButton::OnEnable() {
  IsReady = true;
  tick_ = TimeLoopController::OnTickUpdate.Connect(LifeWatch(), [this] { OnTickUpdate(); });
}

// A hidden button gets no ticks and so can't show itself again; CheckButtonEvent has to do that.
void MiniQuestButton::OnDisable() { tick_.Disconnect(); }

void MiniQuestButton::CheckButtonEvent() {
  // Set here as well because OnEnable doesn't run while the button is still inactive after Build.
  IsReady = true;
  CheckQuestActive();
  if (LastCompleted() < levelToStart()) {
    // Possible when the start level rises during a quest, for example from 16 to 23 with 18
    // completed. The quest keeps its flag but has no time left, which OnTickUpdate treats as over.
    if (IsQuestActive()) SetTimeEventQuest(0);
    Owner()->SetActive(false);
    return;
  }
  Owner()->SetActive(IsQuestActive());
  OnTickUpdate();
}

void MiniQuestButton::OnButtonClick() {
  // The true value tells the popup that OK may start a level.
  if (Vesk::PopupManager* popups = Popups()) popups->Show(MiniQuest1Popup::kPopupId, {Vesk::Value(true)});
}

void MiniQuestButton::OnTickUpdate() {
  // Only reads the remaining time and never lowers it.
  if (!IsQuestActive() || TimeEventQuest() <= 0) {
    Owner()->SetActive(false);
    return;
  }
  const bool complete = IsComplete();
  if (engine::EmojiImage* i = icon.Get()) i->emoji = IconOfKind(CurrentTypeQuestActive());
  if (engine::Text* t = textTime.Get()) t->SetText(TimeText());
  if (engine::Object* o = activeLook.Get()) o->SetActive(!complete);
  if (engine::Object* o = completeLook.Get()) o->SetActive(complete);
}

// Points the copy's references at its own children; a new UiRef field needs a line here too.
void MiniQuestButton::OnCloned(const engine::CloneMap& map) {
  button.Remap(map);
  icon.Remap(map);
  textTime.Remap(map);
  activeLook.Remap(map);
  completeLook.Remap(map);
}

}  // namespace Quillo
