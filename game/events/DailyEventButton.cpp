/*
 * Keeps the daily game's saved record and drives the main-screen button that shows it. The record
 * lives as JSON text in the prefs: reads go through DataDaily, and the setters load a copy, alter
 * it and save it through Change. A new day clears the result and refreshes the button through the
 * shared instance pointer, which Build sets before the object is first active. While shown, the
 * button redraws its countdown on each tick; a click opens a popup, and StartDailyGame hands over
 * to the game and UI controllers.
 */
#include "game/events/DailyEventButton.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/EmojiImage.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/PopupData.h"
#include "game/framework/PlaceholderPopup.h"
#include "game/framework/PopupManager.h"
#include "game/profile/LoadResourcesData.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/GameAnalytics.h"
#include "game/text/LanguagesManager.h"
#include "game/time/TimeController.h"
#include "game/time/TimeLoopController.h"
#include "game/ui/UIController.h"
#include "game/ui/UiKit.h"
#include "game/util/MyUtils.h"

namespace Quillo {
namespace {

using G = MyRemoteConfigGame;

int CompletedLevels() {
  const GameController* gc = GameController::Instance();
  return gc ? gc->LastCompletedLevelNumber : 0;
}

// Loads the whole record, changes the copy and writes it all back. The change must not call
// another setter of the record, since the outer save would overwrite the inner one.
template <class F>
void Change(F&& change) {
  SaveDataDailyEvent data = DailyEventButton::DataDaily();
  change(data);
  DailyEventButton::SaveData(data);
}

Vesk::PopupManager* Popups() { return Vesk::PopupManager::Instance(); }

// The local date as YYYY-MM-DD of the day now beginning: midnight is announced a second early.
std::string Today() { return engine::Clock::Current().LocalNow().AddSeconds(2).Date().ToIso().substr(0, 10); }

}  // namespace

SaveDataDailyEvent DailyEventButton::DataDaily() {
  engine::Prefs& prefs = engine::Prefs::Current();
  SaveDataDailyEvent data;
  if (!prefs.HasKey(kKeySaveData)) {
    prefs.SetString(kKeyLastNewDay, Today());  // the first daily day is the one the record starts on
    SaveData(data);
    return data;
  }
  // The last text read and its record: the record is read often (every tick on screen).
  static std::string lastText;
  static SaveDataDailyEvent lastData;
  // The stored text is fetched on each call but parsed only when it differs from the last one, so
  // a write to the key from elsewhere is still noticed.
  const std::string text = prefs.GetString(kKeySaveData);
  if (text == lastText) return lastData;
  std::string error;
  if (!SaveDataDailyEvent::FromJson(text, data, &error)) {
    engine::Log::Error("Parse Json False " + std::string(kKeySaveData) + " (" + error + "): the daily game starts from its defaults");
    // The defaults are remembered under the broken text too, so the error is not logged again on
    // every read; the stored text itself stays until the next save.
    data = SaveDataDailyEvent{};
  }
  lastText = text;
  lastData = data;
  return data;
}

void DailyEventButton::SaveData(const SaveDataDailyEvent& data) {
  engine::Prefs& prefs = engine::Prefs::Current();
  prefs.SetString(kKeySaveData, data.ToJson());
  prefs.Flush();
}

void DailyEventButton::SetLastNumberLevel(int index) {
  Change([&](SaveDataDailyEvent& d) { d.LastNumberLevel = std::max(0, index); });
}
void DailyEventButton::SetIsComplete(bool complete) {
  Change([&](SaveDataDailyEvent& d) { d.IsComplete = complete; });
}
void DailyEventButton::SetIsLose(bool lose) {
  Change([&](SaveDataDailyEvent& d) { d.IsLose = lose; });
  // Runs after the first change has been saved, so the loss is counted on a record that already
  // holds IsLose. Setting true twice counts two losses.
  if (lose) SetPropertyLose();
}
void DailyEventButton::SetCountItem(int count) {
  Change([&](SaveDataDailyEvent& d) { d.CountItem = std::max(0, count); });
}

bool DailyEventButton::IsReachLevelShowButton() { return CompletedLevels() > 9; }
bool DailyEventButton::IsReachLevelToPlay() { return CompletedLevels() > 30; }
int DailyEventButton::Max_Time_Complete_One_Word() { return G::MaxTimeToFoundOneWord.IsModeB() ? 40 : 30; }
int DailyEventButton::TimeAddPerWord() { return G::TimeAddDailyReward.IsModeB() ? 15 : 10; }
bool DailyEventButton::IsItemMode() { return G::TestDailyGameNewMode.IsModeB(); }

void DailyEventButton::SetPropertyWin() {
  if (IsItemMode()) {
    int count = 0;
    Change([&](SaveDataDailyEvent& d) { count = ++d.CountCompleteLevel; });
    GameAnalytics::SetProperties("Daily_Complete_Count ", std::to_string(count));
  } else {
    Change([](SaveDataDailyEvent& d) { ++d.CountAllWin; });
  }
}

void DailyEventButton::SetPropertyLose() {
  Change([](SaveDataDailyEvent& d) { ++d.CountAllLose; });
}

int DailyEventButton::CurrentIndexTrophy() {
  const int n = int(DataDaily().ListTrophyUnlock.size());
  const int pictures = int(LoadResourcesData::ListSpriteDailytrophies().size());
  const int candidate = n == 0 ? 0 : n + 1;
  if (candidate < pictures) return candidate;
  // Past the last picture the index falls back to a low one: with 10 pictures and 9 unlocked, 10 %
  // 9 + 1 gives 2, which is already held, so AddListTrophyUnlock adds nothing and the list stops
  // growing.
  return candidate % n + 1;
}

void DailyEventButton::AddListTrophyUnlock() {
  const int index = CurrentIndexTrophy();
  Change([&](SaveDataDailyEvent& d) {
    if (std::find(d.ListTrophyUnlock.begin(), d.ListTrophyUnlock.end(), index) == d.ListTrophyUnlock.end())
      d.ListTrophyUnlock.push_back(index);
  });
}

void DailyEventButton::AddFoundItem() {
  if (IsItemMode()) SetCountItem(CountItem() + 1);
}

void DailyEventButton::GiveDailyEvent(int hints, int targetHints) {
  GameController::SetCountingKeyHint1(GameController::CountingKeyHint1() + hints);
  GameController::SetCountingKeyHintTarget(GameController::CountingKeyHintTarget() + targetHints);
  engine::Log::Info("[DailyGame] Reward: " + std::to_string(hints) + " hint, " + std::to_string(targetHints) +
                    " target hint");
}

void DailyEventButton::ResetWhenNewDay() {
  // A day is a daily game's only once: a clock set back and run past midnight again opens none.
  engine::Prefs& prefs = engine::Prefs::Current();
  const std::string today = Today();
  const std::string last = prefs.GetString(kKeyLastNewDay, "");
  // Year, month and day in fixed width sort as text in calendar order, so comparing strings is
  // enough. An equal date is refused as well, so a second call on the same day leaves the record
  // alone.
  if (!last.empty() && today <= last) {
    engine::Log::Warning("[DailyGame] New day " + today + " is not after " + last + " (clock set back): today's daily game stays");
    return;
  }
  // No flush is needed here: the save inside the change below flushes the prefs after both the
  // date and the record are set.
  prefs.SetString(kKeyLastNewDay, today);
  Change([](SaveDataDailyEvent& d) {
    d.IsComplete = false;
    d.IsLose = false;
    // The index moves on whether or not the last game was won; items, trophies and win counts
    // carry over.
    ++d.LastNumberLevel;
  });
  CountTime = 0;
  engine::Log::Info("[DailyGame] New day: daily level index " + std::to_string(LastNumberLevel()));
  if (instance) instance->CheckActive();
}

void DailyEventButton::ConfirmLeaveDailyGame(const std::function<void()>& leave, const std::function<void()>& stay) {
  Vesk::PopupManager* popups = Popups();
  if (!popups) {
    if (stay) stay();
    return;
  }
  const bool placeholder = dynamic_cast<Vesk::PlaceholderPopup*>(popups->GetPopupById("TwoOptionPopup")) != nullptr;
  popups->Show("TwoOptionPopup",
               {Vesk::Value(LanguagesManager::TEXT_DAILY_POPUP_QUIT()),
                Vesk::Value(LanguagesManager::TEXT_DAILY_POPUP_QUIT_BUTTON_OK()),
                Vesk::Value(LanguagesManager::TEXT_DAILY_POPUP_QUIT_BUTTON_CANCEL())},
               [leave, stay, placeholder](bool cancelled, const Vesk::ValueList& out) {
                 // The stand-in dialog has only an OK button, which closes with no answer.
                 const bool ok = (!out.empty() && out[0].IsString() && out[0].AsString() == "OK") ||
                                 (placeholder && !cancelled && out.empty());
                 if (ok) {
                   if (leave) leave();
                 } else if (stay) {
                   stay();
                 }
               });
}

// --- the button ---

DailyEventButton* DailyEventButton::Build(engine::Object* parent, engine::Vec2 anchor) {
  using namespace UiKit;
  engine::Object* o = AddRounded(parent, "DailyGameButton", anchor, {140, 140}, kPanel, 70)->Owner();
  // Made inactive before the component is added, so Awake and OnEnable wait until CheckActive
  // first shows the object, when the references below are set.
  o->SetActive(false);
  o->GetComponent<engine::Image>()->raycastTarget = true;
  auto* b = o->AddComponent<engine::Button>();
  AddEmoji(o, "Icon", "\xF0\x9F\x93\x85", {0.5f, 0.55f}, {86, 86});  // calendar
  engine::Object* time = AddRounded(o, "TimeGroup", {0.5f, 1.05f}, {190, 54}, kGreen, 27)->Owner();
  engine::Text* label = AddText(time, "TextTime", "", 34, {0.5f, 0.5f}, {176, 48}, engine::Color::White());
  engine::Object* tick = AddEmoji(o, "TickDone", "\xE2\x9C\x85", {0.85f, 0.85f}, {64, 64})->Owner();  // check mark
  tick->SetActive(false);
  auto* button = o->AddComponent<DailyEventButton>();
  button->button = b;
  button->textTime = label;
  button->objTime = time;
  button->tickDone = tick;
  instance = button;  // the object wakes only once it is first shown
  return button;
}

void DailyEventButton::Awake() {
  instance = this;
  if (engine::Button* b = button.Get()) b->onClick.Connect(LifeWatch(), [this] { OnButtonClick(); });
}

void DailyEventButton::OnDestroy() {
  // Only the current holder clears the pointer, so destroying an older button leaves a newer one
  // registered.
  if (instance == this) instance = nullptr;
}

void DailyEventButton::OnEnable() {
  UpdateTime();
  tick_ = TimeLoopController::OnTickUpdate.Connect(LifeWatch(), [this] { UpdateTime(); });
}

void DailyEventButton::OnDisable() { tick_.Disconnect(); }

void DailyEventButton::UpdateTime() {
  const TimeController* time = TimeController::TryInstance();
  if (engine::Text* t = textTime.Get())
    t->SetText(MyUtils::ConvertSecoundToTimeSpecial(time ? time->TimeToEndDayLocal : 0));
}

void DailyEventButton::CheckActive() {
  Owner()->SetActive(IsReachLevelShowButton());
  const bool complete = IsComplete();
  if (engine::Object* t = tickDone.Get()) t->SetActive(complete);
  if (engine::Object* t = objTime.Get()) t->SetActive(!complete);
  UpdateTime();
  engine::Prefs& prefs = engine::Prefs::Current();
  // The handle stops a second intro from being queued when CheckActive runs again within the 0.7
  // seconds; the stored flag stops it from then on.
  if (IsReachLevelToPlay() && prefs.GetInt(kKeyShowIntro, 0) != 1 && !intro_) {
    intro_ = Invoke(
        [this] {
          intro_ = {};
          engine::Prefs& p = engine::Prefs::Current();
          // Marked as shown before the popup is asked for, so the one showing is used up even when
          // there is no popup manager.
          p.SetInt(kKeyShowIntro, 1);
          p.Flush();
          if (Vesk::PopupManager* popups = Popups()) popups->Show("IntroDailyGamePopup");
        },
        0.7f);
  }
}

void DailyEventButton::OnButtonClick() {
  Vesk::PopupManager* popups = Popups();
  if (!popups) return;
  // The start popup also opens when the game is visible but not yet playable, at 10 to 30
  // completed levels, and learns this from its argument.
  if (IsComplete())
    popups->Show("DailyPopupWhenCompleted");
  else
    popups->Show("DailyEventGamePopup", {Vesk::Value(IsReachLevelToPlay())});
}

bool DailyEventButton::StartDailyGame() {
  if (!IsReachLevelToPlay() || IsComplete()) return false;
  UIController* ui = UIController::Instance();
  GameController* gc = GameController::Instance();
  if (!ui || !gc) return false;
  // The flag is up while the level is prepared and is taken back if that fails, so a failed start
  // does not leave later play marked as daily.
  GameController::IsDailyGame = true;
  if (!gc->PrepareDailyLevel()) {
    GameController::IsDailyGame = false;
    return false;
  }
  ui->OnMainScreenPlay();
  // Returns the flag as it stands after the call, not plain true, so a start that dropped daily
  // mode on the way reports false.
  return GameController::IsDailyGame;
}

void DailyEventButton::RefreshOnMainScreen() {
  if (instance) instance->CheckActive();
}

void DailyEventButton::OnCloned(const engine::CloneMap& map) {
  // A cloned button must point at its own children, not at those of the button it was copied from.
  button.Remap(map);
  textTime.Remap(map);
  objTime.Remap(map);
  tickDone.Remap(map);
}

}  // namespace Quillo
