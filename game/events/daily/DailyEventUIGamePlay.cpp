/*
 * Runs the clock of a daily game and shows it in the top bar. Prepare shows or hides the bar,
 * StartCounDown sets it up for the mode, and OnTick then counts down in shared state,
 * DailyEventButton::CountTime, while AddTime raises it. At zero EndGame opens the lose popup,
 * whose answer either restarts the clock or records the loss. The flag isStartDailyGame gates
 * every tick, so pausing only means clearing it.
 */
#include "game/events/daily/DailyEventUIGamePlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Tweens.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/DailyEventButton.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/time/TimeLoopController.h"
#include "game/ui/UiKit.h"

namespace Quillo {

DailyEventUIGamePlay* DailyEventUIGamePlay::Build(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* root = parent->CreateChild("DailyTopBar");
  root->Transform().Place({0.5f, 0.055f}, {440, 100});
  root->SetActive(false);
  auto* bar = root->AddComponent<DailyEventUIGamePlay>();

  // The track and its labels share this parent, so switching the parent off hides the whole
  // countdown. Other methods reach it as the slider's owner's parent, which ties them to this
  // nesting.
  engine::Object* countDown = root->CreateChild("CountDown");
  countDown->Transform().Stretch();
  engine::Object* track = AddRounded(countDown, "SliderTime", {0.5f, 0.5f}, {440, 100}, kPanel, 50)->Owner();
  engine::Object* fillArea = track->CreateChild("FillArea");
  fillArea->Transform().Stretch(10, 10, 10, 10);
  engine::Object* fill = AddRounded(fillArea, "Fill", {0.5f, 0.5f}, {0, 0}, kGreen, 40)->Owner();
  // The fill is pinned to the left edge at full height with zero size; its visible width is left
  // to the slider.
  fill->Transform().SetAnchors({0, 0}, {0, 1});
  fill->Transform().SetSizeDelta({0, 0});
  auto* slider = track->AddComponent<engine::Slider>();
  slider->fillRect = fill;
  slider->interactable = false;
  bar->topBarSliderTime = slider;
  // The labels sit beside the bar, not in it: a bar that takes no input draws dimmed.
  engine::Object* labels = track->Parent()->CreateChild("CountDownLabels");
  labels->Transform().Stretch();
  AddEmoji(labels, "Clock", "\xE2\x8F\xB1", {0.12f, 0.5f}, {70, 70});  // stopwatch
  bar->topBarTimeCountDownText = AddText(labels, "TextCountDown", "", 54, {0.56f, 0.5f}, {300, 86}, kInk);

  engine::Object* icon = AddRounded(root, "IconTime", {0.8f, 1.15f}, {130, 70}, kGreen, 35)->Owner();
  bar->timeAddText = AddText(icon, "TimeAddText", "+10", 44, {0.5f, 0.5f}, {120, 64}, engine::Color::White());
  icon->SetActive(false);
  bar->iconTime = icon;

  engine::Object* date = AddRounded(root, "DateDaily", {0.5f, 0.5f}, {440, 100}, kPanel, 50)->Owner();
  AddEmoji(date, "Calendar", "\xF0\x9F\x93\x85", {0.14f, 0.5f}, {70, 70});  // calendar
  bar->textDaily = AddText(date, "TextDaily", "", 54, {0.58f, 0.5f}, {300, 86}, kInk);
  instance = bar;  // the object wakes only once it is first shown
  return bar;
}

void DailyEventUIGamePlay::Awake() {
  instance = this;
  // The marker's resting place is taken before AddTime first moves it; every later animation
  // starts from and returns to this point.
  if (engine::Object* icon = iconTime.Get()) iconHome_ = icon->Transform().AnchoredPosition();
  // Ticks arrive while the page is hidden too, so the clock is not paused by a popup.
  tick_ = TimeLoopController::OnTickUpdate.Connect(LifeWatch(), [this] { OnTick(); });
}

void DailyEventUIGamePlay::OnDestroy() {
  // The test keeps an old bar that is destroyed late from clearing the pointer of a newer one.
  if (instance == this) instance = nullptr;
}

// On the first daily game, activating the owner is also what wakes the component. Both displays
// are switched on here; StartCounDown later leaves just the one that suits the mode.
void DailyEventUIGamePlay::Prepare(bool isDailyGame) {
  Owner()->SetActive(isDailyGame);
  isStartDailyGame = false;
  if (engine::Slider* s = topBarSliderTime.Get()) s->Owner()->Parent()->SetActive(true);
  if (engine::Text* t = textDaily.Get()) t->Owner()->Parent()->SetActive(true);
}

// ResetCountDown runs in both modes and sets up the clock. Item mode then reverses it: the flag is
// cleared again, the date is shown and the countdown hidden.
void DailyEventUIGamePlay::StartCounDown() {
  ResetCountDown();
  if (DailyEventButton::IsItemMode()) {
    isStartDailyGame = false;
    const engine::DateTime now = engine::Clock::Current().LocalNow();
    // "dd/mm/yyyy" takes 10 characters plus the terminator, so 16 is enough; snprintf would cut a
    // longer text instead of overrunning.
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", now.Day(), now.Month(), now.Year());
    if (engine::Text* t = textDaily.Get()) {
      t->SetText(text);
      t->Owner()->Parent()->SetActive(true);
    }
    if (engine::Slider* s = topBarSliderTime.Get()) s->Owner()->Parent()->SetActive(false);
  }
}

// Also used after a rewarded video, so a refilled game gets the full time, not just a few extra
// seconds. The slider's range is set before UpdateTimeProgress writes the value, so a full clock
// gives a full bar.
void DailyEventUIGamePlay::ResetCountDown() {
  if (engine::Text* t = textDaily.Get()) t->Owner()->Parent()->SetActive(false);
  if (engine::Slider* s = topBarSliderTime.Get()) {
    s->Owner()->Parent()->SetActive(true);
    s->minValue = 0;
    s->maxValue = float(DailyEventButton::Max_Time_Complete_One_Word());
  }
  isStartDailyGame = true;
  if (!DailyEventButton::IsItemMode()) {
    DailyEventButton::CountTime = DailyEventButton::Max_Time_Complete_One_Word();
    UpdateTimeProgress();
  }
}

void DailyEventUIGamePlay::UpdateTimeProgress() {
  // CountTime is shared and could be below zero; the display stops at "0s".
  const int seconds = std::max(0, DailyEventButton::CountTime);
  if (engine::Slider* s = topBarSliderTime.Get()) s->SetValue(float(seconds), false);
  if (engine::Text* t = topBarTimeCountDownText.Get()) t->SetText(std::to_string(seconds) + "s");
}

void DailyEventUIGamePlay::AddTime() {
  if (DailyEventButton::IsItemMode()) return;
  const int added = DailyEventButton::TimeAddPerWord();
  // With a limit of 60 and 10 seconds per word, 45 becomes 55, but 55 becomes 60. The marker shows
  // the full "+10" in both cases.
  DailyEventButton::CountTime = std::min(DailyEventButton::CountTime + added, DailyEventButton::Max_Time_Complete_One_Word());
  UpdateTimeProgress();
  engine::Object* icon = iconTime.Get();
  if (!icon) return;
  if (engine::Text* t = timeAddText.Get()) t->SetText("+" + std::to_string(added));
  // A second word may be found while the marker is still rising. Ending that tween and returning
  // to the home position makes the marker start afresh instead of climbing further each time.
  engine::Tweens::Kill(icon);
  icon->Transform().SetAnchoredPosition(iconHome_);
  icon->SetActive(true);
  engine::UiRef<engine::Object> ref = icon;
  const engine::Vec2 home = iconHome_;
  // A smaller y is higher on the screen. The marker may be destroyed within that second, so the
  // completion goes through a UiRef.
  engine::Tweens::MoveY(icon, home.y - 40, 1.0f).OnComplete([ref, home] {
    if (engine::Object* o = ref.Get()) {
      o->SetActive(false);
      o->Transform().SetAnchoredPosition(home);
    }
  });
}

// Ticks keep coming for as long as the bar lives, so each one is checked against mode, game and
// flag. A tick at CountTime 1 shows "0s" and ends the game at once.
void DailyEventUIGamePlay::OnTick() {
  if (DailyEventButton::IsItemMode() || !GameController::IsDailyGame || !isStartDailyGame) return;
  --DailyEventButton::CountTime;
  UpdateTimeProgress();
  if (DailyEventButton::CountTime <= 0) EndGame();
}

void DailyEventUIGamePlay::EndGame() {
  // Stopping first keeps further ticks from counting below zero and opening a second popup while
  // this one waits for its answer.
  StopCountDown();
  engine::Log::Info("[DailyGame] Time is up");
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  if (!popups) return;
  engine::UiRef<DailyEventUIGamePlay> self = this;
  popups->Show(kLosePopupId, {}, [self](bool, const Vesk::ValueList& out) {
    // The list is checked for being empty and for its type before the string is read. Any other
    // answer counts as giving up.
    const bool refilled = !out.empty() && out[0].IsString() && out[0].AsString() == "ViewAdsSuccess";
    if (refilled) {
      if (DailyEventUIGamePlay* bar = self.Get()) bar->ResetCountDown();
      return;
    }
    // The loss is recorded before the controller leaves the puzzle, and is recorded even if there
    // is no controller.
    DailyEventButton::SetIsLose(true);
    if (GameController* gc = GameController::Instance()) gc->BackToHome(true);
  });
}

// The marker's home position needs no remapping: it is a plain value that Awake reads from the
// clone's own marker.
void DailyEventUIGamePlay::OnCloned(const engine::CloneMap& map) {
  topBarTimeCountDownText.Remap(map);
  topBarSliderTime.Remap(map);
  iconTime.Remap(map);
  timeAddText.Remap(map);
  textDaily.Remap(map);
}

}  // namespace Quillo
