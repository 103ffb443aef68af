/*
 * Plays the sequence that follows a finished level. Build creates a card whose content panels are
 * stacked in one area and start out inactive; OnShowing copies the completed level into the popup
 * and starts the PlaySummary coroutine. That coroutine decides which panels apply, shows each
 * through ShowEffectInOut and waits before the next, so currentObj must name the panel on display
 * at any moment. The point counter runs on the shared shownPoints_, which also serves as the key
 * for stopping its tweens. The tap and the end of the coroutine both leave through Back, and
 * OnHiding stops the coroutine.
 */
#include "game/puzzle/scene/MainGridScene.h"
#include "game/ui/endlevel/EndGamePopup.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/EventButton.h"
#include "game/events/EventMidWeekButton.h"
#include "game/events/EventMondayButton.h"
#include "game/events/EventThursdayButton.h"
#include "game/events/EventTuesdayButton.h"
#include "game/events/EventWeekendButton.h"
#include "game/events/LoadAssetWeekenEvent.h"
#include "game/events/MiniQuestButton.h"
#include "game/events/VerticalSetupAlphabet.h"
#include "game/events/VerticalSetupQuotes.h"
#include "game/puzzle/catalogue/CategoryInfo.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizationSheet.h"
#include "game/text/LocalizedLabel.h"
#include "game/time/GameData.h"
#include "game/ui/endlevel/EndLevelPopups.h"

namespace Quillo {
namespace {
using engine::Color;
using engine::Object;
using engine::Vec2;
namespace Look = EndLevelLook;

// The panels stretch over this area, so it has to be wider than their contents; the widest is the
// step text of the house panel at 780.
constexpr Vec2 kPanelSize{820, 660};
// The controller's own default goal of the first kind of quest.
constexpr int kQuest1PointsWithoutController = 20;

// Pops `o` from nothing to full size after `delay`.
void ScaleInAfter(Object* o, float delay) {
  // Callers pass null when a reference is empty, so a missing element just stays out of the
  // animation.
  if (!o) return;
  engine::Tweens::Kill(o);
  // The scale drops to zero now, not after the delay; otherwise the object would stand at full
  // size until its pop began.
  o->Transform().SetLocalScale({0, 0});
  engine::Tweens::Scale(o, 1.f, 0.3f).SetEase(engine::Ease::OutBack).SetDelay(delay);
}

// Fills `bar` from 0 to `value` of `max` after the panel has popped in.
void AnimateBar(engine::Slider* bar, float max, float value) {
  if (!bar) return;
  bar->minValue = 0;
  // A goal of 0 would leave the slider an empty range, so the range then becomes 0 to 1.
  bar->maxValue = max > 0 ? max : 1;
  engine::Tweens::Kill(bar);
  bar->SetValue(0, false);
  // The target is capped at the range, so 120 of 100 stops at 100. With the 0.7 s delay the bar
  // starts after the panel's 0.5 s pop and is full at 1.0 s, inside the D = 1.5 s a panel stays.
  // The last argument is the key that Kill(bar) uses to stop an earlier run.
  engine::Tweens::To([bar] { return bar->GetValue(); }, [bar](float v) { bar->SetValue(v, false); },
                     std::min(value, bar->maxValue), 0.3f, bar->LifeWatch(), bar)
      .SetDelay(0.7f);
}

// Accepts a null text, so the show methods need no check of their own for each label.
void SetText(engine::Text* t, const std::string& text) {
  if (t) t->SetText(text);
}

// Every panel gets a CanvasGroup because ShowEffectInOut fades through it, and starts inactive
// because the panels lie on top of each other in the same area.
Object* MakePanel(Object* area, const char* name) {
  Object* panel = area->CreateChild(name);
  panel->Transform().Stretch();
  panel->AddComponent<engine::CanvasGroup>();
  panel->SetActive(false);
  return panel;
}

// The common event panel: picture, title, progress bar, value text.
struct ProgressPanel {
  Object* panel;
  engine::EmojiImage* icon;
  engine::Text* title;
  engine::Slider* bar;
  engine::Text* value;
};
// Positions are fractions of the panel with y running downwards: picture at 0.2, title at 0.45,
// bar at 0.65 and value at 0.8. The caller copies the returned pointers into the popup's fields.
ProgressPanel MakeProgressPanel(Object* area, const char* name, const char* emoji, const std::string& title) {
  ProgressPanel p;
  p.panel = MakePanel(area, name);
  p.icon = Look::AddEmoji(p.panel, "Icon", emoji, {0.5f, 0.2f}, 210);
  p.title = Look::AddText(p.panel, "Title", title, 54, {0.5f, 0.45f}, {760, 130}, Look::kInk);
  p.bar = Look::AddBar(p.panel, "Bar", {0.5f, 0.65f}, {700, 64});
  p.value = Look::AddText(p.panel, "Value", "0%", 56, {0.5f, 0.8f}, {500, 80}, Look::kGreenDark);
  return p;
}
}  // namespace

// Maps the completed share onto 0.095 to 1, so the bar shows some fill even at the start: 3 of 10
// gives 0.095 + 0.905 * 0.3 = 0.3665. A total of 0 counts as no progress, and more completed than
// the total clamps to 1.
float EndGamePopup::CategoryProgress(int complete, int total) {
  const float t = total > 0 ? std::clamp(float(complete) / float(total), 0.f, 1.f) : 0.f;
  return 0.095f + (1.f - 0.095f) * t;
}

// Sums letters, not words: two words with AwardCoins of 4 and 5 letters give 9. Without level data
// the result is 0, which also makes the summary leave out the bonus count.
int EndGamePopup::BonusPoints(const ActiveLevel& active) {
  if (!active.levelData) return 0;
  int bonus = 0;
  for (const WordData& w : active.levelData->Words())
    if (w.AwardCoins) bonus += LetterText::LetterCount(w.Word);
  return bonus;
}

EndGamePopup* EndGamePopup::Build(Object* parent) {
  Object* root = parent->CreateChild(kPopupId);
  root->Transform().Stretch();
  root->SetActive(false);
  auto* popup = root->AddComponent<EndGamePopup>();
  popup->canAndroidBackClosePopup = false;  // the summary closes itself; a tap skips it

  // Stretched over the whole popup and created before the card, so it lies behind everything else
  // and receives the taps the card lets through.
  Object* skip = root->CreateChild("BtnTapToSkip");
  skip->Transform().Stretch();
  skip->AddComponent<engine::Image>()->SetColor(Look::kDim);
  auto* skipButton = skip->AddComponent<engine::Button>();
  // A scale of 1 keeps the full-screen backdrop from shrinking under a press.
  skipButton->pressedScale = 1;
  skipButton->pressedTint = Color::White();
  popup->btnTapToSkip = skipButton;

  // The card lets every press through to the skip button behind it.
  Object* card = Look::AddRounded(root, "Card", {0.5f, 0.5f}, {920, 1120}, Color::White(), 64)->Owner();
  popup->animContainer = card;
  Object* ribbon = Look::AddRounded(card, "Ribbon", {0.5f, 0.f}, {780, 150}, Look::kGreen, 75)->Owner();
  // The shade has the size of the ribbon but sits 10 lower, and the face added next covers all but
  // that strip, which leaves a dark lower edge.
  Look::AddRounded(ribbon, "RibbonShade", {0.5f, 0.5f}, {780, 150}, Look::kGreenDark, 75)
      ->Owner()->Transform().SetAnchoredPosition({0, 10});
  Look::AddRounded(ribbon, "RibbonFace", {0.5f, 0.5f}, {780, 150}, Look::kGreen, 75);
  Look::AddText(ribbon, "Title", "", 72, {0.5f, 0.5f}, {700, 130}, Color::White())
      ->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.UI.LevelComplete";
  Look::AddEmoji(card, "StarLeft", "⭐", {0.24f, 0.f}, 130)->Owner()->Transform().SetAnchoredPosition({0, -120});
  Look::AddEmoji(card, "StarMiddle", "⭐", {0.5f, 0.f}, 180)->Owner()->Transform().SetAnchoredPosition({0, -150});
  Look::AddEmoji(card, "StarRight", "⭐", {0.76f, 0.f}, 130)->Owner()->Transform().SetAnchoredPosition({0, -120});
  popup->textLevel = Look::AddText(card, "TextLevel", "", 50, {0.5f, 0.125f}, {700, 80}, Look::kSoftInk);

  Object* area = card->CreateChild("PanelArea");
  // The offset of 40 moves the panels below the middle of the card, away from the ribbon and the
  // level line at its top.
  area->Transform().Place({0.5f, 0.5f}, kPanelSize, {0, 40});

  // Points.
  Object* points = MakePanel(area, "GroupPoint");
  popup->groupPoint = points;
  popup->iconPoint = Look::AddEmoji(points, "IconPoint", "⭐", {0.5f, 0.2f}, 220);
  popup->textPoint = Look::AddText(points, "TextPoint", "0", 150, {0.5f, 0.5f}, {760, 190}, Look::kInk);
  popup->textTempPoint = Look::AddText(points, "TextTempPoint", "+0", 84, {0.5f, 0.71f}, {600, 110}, Look::kGreen);
  popup->textTempPointBonus =
      Look::AddText(points, "TextTempPointBonus", "", 64, {0.5f, 0.88f}, {600, 90}, Look::kGold);

  // Events, quest and house.
  ProgressPanel monday = MakeProgressPanel(area, "EventMonday", "🏆", LanguagesManager::Key_PopupEventMonday_Content());
  popup->eventMonday = monday.panel;
  popup->slideMonday = monday.bar;
  popup->textPercentMonday = monday.value;
  ProgressPanel midWeek = MakeProgressPanel(area, "EventMidWeek", "⚡", LanguagesManager::Key_PopupEventMidWeek_Content());
  popup->eventMidWeek = midWeek.panel;
  popup->slideMidWeek = midWeek.bar;
  popup->textPercentMidWeek = midWeek.value;
  // Title and picture depend on which quest is running, so ShowQuestPanel sets them at each show;
  // the title starts empty here.
  ProgressPanel quest = MakeProgressPanel(area, "MiniQuest", "🎯", "");
  popup->miniQuest = quest.panel;
  popup->slideQuest = quest.bar;
  popup->textPercentMiniQuest = quest.value;
  popup->iconQuest = quest.icon;
  popup->textTitleMiniQuest = quest.title;
  // The order is fixed by the slot numbers in ShowQuestPanel. There are five pictures for four
  // quest types because type 2 uses slot 2 or slot 3, depending on its length.
  popup->listIcon = {"🎯", "📝", "🔠", "🔡", "🪙"};
  for (size_t i = 0; i < popup->listIcon.size(); ++i) {
    // All decorations sit on the same spot at the right end of the bar; ShowQuestPanel leaves just
    // one of them active.
    engine::EmojiImage* deco =
        Look::AddEmoji(quest.bar->Owner(), "IconSlider" + std::to_string(i), popup->listIcon[i], {1.f, 0.5f}, 96);
    popup->listIconSlider.push_back(deco->Owner());
  }
  ProgressPanel thursday = MakeProgressPanel(area, "EventThursday", "📅", LanguagesManager::TEXT_POPUP_EVENT_CONTENT());
  popup->eventThursday = thursday.panel;
  popup->slideEvent = thursday.bar;
  popup->textEvent = thursday.value;

  Object* weekend = MakePanel(area, "EventWeekend");
  popup->eventWeekend = weekend;
  Look::AddEmoji(weekend, "Icon", "📜", {0.5f, 0.17f}, 190);
  popup->textTitleWeekend = Look::AddText(weekend, "Title", "", 60, {0.5f, 0.38f}, {760, 100}, Look::kInk);
  // The quote component is added to the text's own object, and ShowWeekendPanel fills the text
  // through it rather than through SetText.
  engine::Text* quote = Look::AddText(weekend, "Quotes", "", 50, {0.5f, 0.7f}, {760, 300}, Look::kSoftInk, false);
  popup->verticalSetupQuotes = quote->Owner()->AddComponent<VerticalSetupQuotes>();

  Object* tuesday = MakePanel(area, "EventTuesday");
  popup->eventTuesday = tuesday;
  Look::AddEmoji(tuesday, "Icon", "🔤", {0.5f, 0.17f}, 190);
  Look::AddText(tuesday, "Title", LanguagesManager::GetTittleEventTueday(ETypePopupEvent::HOME), 60, {0.5f, 0.38f},
                {760, 100}, Look::kInk);
  engine::Text* alphabet = Look::AddText(tuesday, "Alphabet", "", 64, {0.5f, 0.7f}, {700, 300}, Look::kInk);
  popup->verticalSetupAlphabet = alphabet->Owner()->AddComponent<VerticalSetupAlphabet>();

  ProgressPanel house = MakeProgressPanel(area, "HouseGroup", "🏠", "");
  popup->houseGroup = house.panel;
  popup->slideHouse = house.bar;
  popup->textPercentHouse = house.value;
  popup->houseEmoji = house.icon;
  popup->textTitlehouse = house.title;
  engine::Object* picture = house.panel->CreateChild("IconHouse");
  picture->Transform().Place({0.5f, 0.2f}, {380, 250});
  auto* pictureImage = picture->AddComponent<engine::Image>();
  pictureImage->preserveAspect = true;
  // If the picture took raycasts, it would swallow taps meant for the skip button behind the card.
  pictureImage->raycastTarget = false;
  popup->iconHouse = pictureImage;
  popup->textStep = Look::AddText(house.panel, "TextStep", "", 40, {0.5f, 0.94f}, {780, 90}, Look::kSoftInk, false);

  // The tap hint at the foot of the card.
  Object* next = Look::AddRounded(card, "TapHint", {0.5f, 1.f}, {380, 110}, Look::kGreen, 55)->Owner();
  next->Transform().SetAnchoredPosition({0, -90});
  Look::AddText(next, "Label", "", 50, {0.5f, 0.5f}, {340, 90}, Color::White())
      ->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.UI.Continue";
  return popup;
}

void EndGamePopup::Awake() {
  // The connection is tied to the popup's life because the handler holds a bare `this`.
  if (engine::Button* b = btnTapToSkip.Get()) b->onClick.Connect(LifeWatch(), [this] { Back(); });
}

void EndGamePopup::OnShowing(const Vesk::ValueList& inData) {
  // A skipped summary can leave a panel active or in mid-tween, so all of them are reset before a
  // new run.
  HideAllPanels();
  engine::Tweens::Kill(&shownPoints_);  // a count left over from a skipped summary
  // With no panel on display, the first ShowEffectInOut has nothing to shrink away.
  currentObj = nullptr;
  const ActiveLevel* completed = inData.empty() ? nullptr : inData[0].As<ActiveLevel>();
  if (!completed) engine::Log::Warning("[EndGamePopup] No completed level in the data; the summary shows none");
  // The level is copied because the coroutine reads it over several seconds, long after this call
  // has returned. With no level in the data, an empty ActiveLevel takes its place and the values
  // below fall back to 0 or an empty text.
  level = completed ? *completed : ActiveLevel{};
  // The number of the level within its category doubles as the count of completed levels, so
  // finishing level 3 of 10 reads as 3 of 10.
  categoryNumberComplete = level.levelData ? level.levelData->CategoryLevelNumber : 0;
  totalLevelsInCategory = level.TotalLevel();
  indexCategory = level.categoryInfo ? level.categoryInfo->IndexCategory : 0;
  categoryProgressFromValue = 0;
  categoryProgressToValue = CategoryProgress(categoryNumberComplete, totalLevelsInCategory);
  SetText(textLevel, level.levelData ? LocalizationSheet::Format(LanguagesManager::LEVEL_TEXT(),
                                                                 {std::to_string(level.levelData->GameLevelNumber)})
                                     : "");
  // An earlier run must end before its handle is overwritten; two running summaries would both
  // switch panels.
  StopCoroutine(summary_);
  summary_ = StartCoroutine(PlaySummary());
}

engine::Task EndGamePopup::PlaySummary() {
  // The flag is read and cleared before the first wait, so a tap during the summary cannot leave
  // it set for the next level. The local copy serves the weekend decision further down.
  const bool quoteJustCompleted = LoadAssetWeekenEvent::IsComepleteCurrentQuotes;
  LoadAssetWeekenEvent::IsComepleteCurrentQuotes = false;
  co_await engine::WaitSeconds(0.35f);

  const int bonus = BonusPoints(level);
  ShowPointPanel(bonus);
  // The wait covers the counting in ShowPointPanel. Without a bonus the count ends at 0.7 + 0.5 =
  // 1.2 s of 2.1 s; with one, the second count starts 0.4 s later and ends at 2.1 s of 2.6 s.
  co_await engine::WaitSeconds(D + (bonus > 0 ? 1.1f : 0.6f));

  const TypeEvent completed = GameData::SetTypeEventComplete;
  // An event that has just been completed fails the "not complete" test, so the second arm shows
  // its panel one last time. The midweek, Thursday, weekend and Tuesday checks follow the same
  // pattern.
  if ((EventMondayButton::IsActive() && !EventMondayButton::IsComplete() && EventMondayButton::IsReachLevel()) ||
      completed == TypeEvent::Monday) {
    ShowMondayPanel();
    co_await engine::WaitSeconds(D);
  }
  if ((EventMidWeekButton::IsActive() && !EventMidWeekButton::IsComplete() && EventMidWeekButton::IsReachLevel()) ||
      completed == TypeEvent::Midweek) {
    ShowMidWeekPanel();
    co_await engine::WaitSeconds(D);
  }
  if (MiniQuestButton::IsQuestActive()) {
    ShowQuestPanel();
    co_await engine::WaitSeconds(D);
  }
  if ((EventThursdayButton::IsActive() && !EventThursdayButton::IsComplete() &&
       EventThursdayButton::IsReachLevelAtEndGame()) ||
      completed == TypeEvent::Thursday) {
    ShowThursdayPanel();
    co_await engine::WaitSeconds(D);
  }
  const bool quoteMode = MyRemoteConfigGame::TestChangeGameToModeQuote.IsModeB();
  // Quote mode shows this panel after every level. Otherwise a quote that was just completed
  // suppresses the panel, unless the weekend event itself is the one marked as completed.
  if (quoteMode || (EventWeekendButton::IsActiveNotCompleteAndReachedAtEndGame() && !quoteJustCompleted) ||
      completed == TypeEvent::Weekend) {
    const float t = ShowWeekendPanel(quoteJustCompleted);
    // The animation time is added to D, so the finished quote still stays readable for 1.5 s. The
    // Tuesday panel waits the same way.
    co_await engine::WaitSeconds(t + D);
  }
  if (EventTuesdayButton::IsActiveNotCompleteAndReachedAtEndGame() || completed == TypeEvent::Tuesday) {
    const float t = ShowTuesdayPanel();
    co_await engine::WaitSeconds(t + D);
  }
  // In quote mode the weekend panel has already been shown and the house panel is left out.
  if (!quoteMode) {
    ShowHousePanel();
    co_await engine::WaitSeconds(D);
  }
  Back();
}

void EndGamePopup::Back() { HideWithAction(PlayNextAction); }

void EndGamePopup::OnHiding() {
  StopCoroutine(summary_);  // a skipped summary shows no further panels while it fades out
  // Clearing the handle means the next OnShowing does not stop a coroutine that has already ended.
  summary_ = {};
  Popup::OnHiding();
}

void EndGamePopup::ShowEffectInOut(Object* panel) {
  Object* previous = currentObj.Get();
  // Showing the panel that is already on display skips the exit and just pops it in again.
  if (previous && previous != panel) {
    engine::Tweens::Kill(previous);
    // The exit runs alongside the new panel's entry. The fade takes 0.3 s and the shrink 0.5 s, so
    // the old panel is invisible before it is deactivated at the end of the shrink.
    engine::Tweens::Scale(previous, 0.f, 0.5f).SetEase(engine::Ease::InBack).OnComplete([previous] {
      previous->SetActive(false);
    });
    if (auto* group = previous->GetComponent<engine::CanvasGroup>()) engine::Tweens::Fade(group, 0.f, 0.3f);
  }
  // Set before the null check, so passing null simply removes the current panel and leaves none on
  // display.
  currentObj = panel;
  if (!panel) return;
  panel->SetActive(true);
  // Scale and alpha start from zero explicitly, because HideAllPanels stops tweens wherever they
  // happen to be and does not restore either value.
  panel->Transform().SetLocalScale({0, 0});
  engine::Tweens::Scale(panel, 1.f, 0.5f).SetEase(engine::Ease::OutBack);
  if (auto* group = panel->GetComponent<engine::CanvasGroup>()) {
    group->SetAlpha(0);
    engine::Tweens::Fade(group, 1.f, 0.3f);
  }
}

void EndGamePopup::SetPointText(int value) {
  // Keeps the counter equal to the number on screen, since the tween's getter reads it as the
  // starting point of the next count.
  shownPoints_ = float(value);
  SetText(textPoint, MainGrid::FormatNumber(value));
}

// Counts up in two stages. The total already contains the level's points and the bonus, so both
// are subtracted for the start: with a total of 130, 20 level points and a bonus of 10, the text
// starts at 100, counts to 120, then to 130 once the bonus label appears.
void EndGamePopup::ShowPointPanel(int bonus) {
  const int total = GameController::CountPointMainAndBonusWordInGame();
  const int levelPoints = GameController::TempCountPointWordMainGame;
  ShowEffectInOut(groupPoint);
  SetPointText(total - levelPoints - bonus);
  SetText(textTempPoint, "+" + std::to_string(levelPoints));
  // The label may still be visible from an earlier summary; it returns only if this level has a
  // bonus.
  if (engine::Text* b = textTempPointBonus.Get()) b->Owner()->SetActive(false);
  // The pops are staggered: icon at 0.3 s, gained points at 0.4 s, total at 0.5 s. The count
  // starts at 0.7 s, as the last of them is settling.
  ScaleInAfter(iconPoint.Get() ? iconPoint->Owner() : nullptr, 0.3f);
  ScaleInAfter(textTempPoint.Get() ? textTempPoint->Owner() : nullptr, 0.4f);
  ScaleInAfter(textPoint.Get() ? textPoint->Owner() : nullptr, 0.5f);

  auto getter = [this] { return shownPoints_; };
  auto setter = [this](float v) { SetPointText(int(std::lround(v))); };
  // The address of shownPoints_ is the key under which OnShowing stops both counts. The completion
  // handler holds copies of the getter and setter, because these locals are gone by the time it
  // runs.
  engine::Tweens::To(getter, setter, float(total - bonus), 0.5f, LifeWatch(), &shownPoints_)
      .SetDelay(0.7f)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this, getter, setter, total, bonus] {
        // Without a bonus the first count has already ended on the full total.
        if (bonus <= 0) return;
        if (engine::Text* b = textTempPointBonus.Get()) {
          b->SetText("Bonus: +" + std::to_string(bonus));
          b->Owner()->SetActive(true);
          ScaleInAfter(b->Owner(), 0.2f);
        }
        engine::Tweens::To(getter, setter, float(total), 0.5f, LifeWatch(), &shownPoints_)
            .SetDelay(0.4f)
            .SetEase(engine::Ease::Linear);
      });
}

void EndGamePopup::ShowMondayPanel() {
  ShowEffectInOut(eventMonday);
  const int points = EventMondayButton::CountPoint();
  // The goal is a fixed 100 points. Bar and percentage are both capped, so 140 points show as a
  // full bar and a fraction of 1.
  AnimateBar(slideMonday, 100, float(points));
  SetText(textPercentMonday, Look::FormatPercent(std::min(float(points) / 100.f, 1.f)));
}

void EndGamePopup::ShowMidWeekPanel() {
  ShowEffectInOut(eventMidWeek);
  const int max = EventMidWeekButton::MaxPointToComplete();
  const int points = EventMidWeekButton::CountPoint();
  AnimateBar(slideMidWeek, float(max), float(points));
  // A goal of 0 yields 0 instead of a division by zero; AnimateBar guards its own range
  // separately.
  SetText(textPercentMidWeek, Look::FormatPercent(max > 0 ? std::min(float(points) / float(max), 1.f) : 0.f));
}

// The quest type selects the goal and an icon slot, and that slot picks both the large picture and
// the decoration on the bar.
void EndGamePopup::ShowQuestPanel() {
  ShowEffectInOut(miniQuest);
  const int type = MiniQuestButton::CurrentTypeQuestActive();
  int max = 0, slot = 0;
  switch (type) {
    case 0: {
      const GameController* game = GameController::Instance();
      // The goal of type 0 lives in the controller, which may not exist; the constant then stands
      // in.
      max = game ? game->maxPointNeedToCompleteQuest1 : kQuest1PointsWithoutController;
      slot = 0;
      break;
    }
    case 1: max = MiniQuestButton::MaxValueQuest2(); slot = 1; break;
    // A length of 4 takes slot 2 and any other length takes slot 3.
    case 2: max = MiniQuestButton::MaxValueQuest3(); slot = MiniQuestButton::Quest3Length() == 4 ? 2 : 3; break;
    // Covers type 3 and also any value outside 0 to 3.
    default: max = MiniQuestButton::MaxValueQuest4(); slot = 4; break;
  }
  const int count = MiniQuestButton::CoutPointComplete();
  if (engine::EmojiImage* icon = iconQuest.Get())
    if (size_t(slot) < listIcon.size()) icon->emoji = listIcon[size_t(slot)];
  for (size_t i = 0; i < listIconSlider.size(); ++i)
    if (Object* deco = listIconSlider[i].Get()) deco->SetActive(int(i) == slot);
  // The clamp keeps the title index within 0 to 3, whatever type is reported.
  SetText(textTitleMiniQuest, LanguagesManager::GetTitleQuest(std::clamp(type, 0, 3)));
  SetText(textPercentMiniQuest, std::to_string(count) + "/" + std::to_string(max));
  AnimateBar(slideQuest, float(max), float(count));
}

void EndGamePopup::ShowThursdayPanel() {
  ShowEffectInOut(eventThursday);
  // Goal and count come from EventButton, although PlaySummary asks EventThursdayButton whether to
  // show the panel.
  const int max = EventButton::MaxLevelNeedCompleteEvent();
  const int count = EventButton::CoutLevelComplete();
  AnimateBar(slideEvent, float(max), float(count));
  SetText(textEvent, std::to_string(count) + "/" + std::to_string(max));
}

float EndGamePopup::ShowWeekendPanel(bool quoteJustCompleted) {
  ShowEffectInOut(eventWeekend);
  SetText(textTitleWeekend, LanguagesManager::GetTextTitleWeekend());
  const std::string last = LoadAssetWeekenEvent::LastCompleteQuote();
  // Once the weekend event is completed, the last finished quote is shown instead of the current
  // one; an empty last quote falls back to the current one.
  const bool showLast = GameData::SetTypeEventComplete == TypeEvent::Weekend && !last.empty();
  VerticalSetupQuotes* display = verticalSetupQuotes.Get();
  // Without a display component the time is 0, so the coroutine waits just D.
  return display ? display->ShowQuote(showLast ? last : LoadAssetWeekenEvent::CurrentQuote(), 0.5f) : 0.f;
}

float EndGamePopup::ShowTuesdayPanel() {
  ShowEffectInOut(eventTuesday);
  VerticalSetupAlphabet* display = verticalSetupAlphabet.Get();
  return display ? display->ShowAlphabet(kAlphabet, EventTuesdayButton::CollectedLetters(), 0.5f) : 0.f;
}

// Bar and text use different figures: the bar takes the value from CategoryProgress, the text the
// plain share. For 1 of 10 the bar goes to 0.1855 while the text is formatted from 0.1.
void EndGamePopup::ShowHousePanel() {
  ShowEffectInOut(houseGroup);
  AnimateBar(slideHouse, 1.f, categoryProgressToValue);
  const float done = totalLevelsInCategory > 0 ? float(categoryNumberComplete) / float(totalLevelsInCategory) : 0.f;
  SetText(textPercentHouse, Look::FormatPercent(done));
  SetText(textTitlehouse, level.packInfo ? level.packInfo->name : "");
  // This setting chooses between step text and house picture; exactly one of the two is made
  // active.
  const bool stepText = MyRemoteConfigGame::NotUseThumbnailHouse.IsModeB();
  if (engine::Text* step = textStep.Get()) {
    step->Owner()->SetActive(stepText);
    // The category index counts from 0 and the text from 1, so index 0 reads as step 1.
    step->SetText(LocalizationSheet::Format(LanguagesManager::TEXT_STEP_HOUSE_BUILDING(),
                                            {std::to_string(indexCategory + 1)}));
  }
  if (engine::Image* picture = iconHouse.Get()) {
    picture->Owner()->SetActive(!stepText);
    if (!stepText && level.packInfo && !level.packInfo->screenShotFullHouse.empty())
      picture->SetPicture("HouseImage/" + level.packInfo->packName + "/" + level.packInfo->screenShotFullHouse);
  }
}

void EndGamePopup::HideAllPanels() {
  for (Object* p : {groupPoint.Get(), eventMonday.Get(), eventMidWeek.Get(), eventWeekend.Get(), eventTuesday.Get(),
                    miniQuest.Get(), eventThursday.Get(), houseGroup.Get()})
    if (p) {
      // Scale tweens are keyed by the panel and fades by its CanvasGroup, so both need stopping. A
      // shrink left running would deactivate its panel on completion, possibly in the middle of
      // the next summary.
      engine::Tweens::Kill(p);
      if (auto* group = p->GetComponent<engine::CanvasGroup>()) engine::Tweens::Kill(group);
      p->SetActive(false);
    }
}

// A clone's references must point into its own hierarchy, or it would animate the elements of the
// popup it was copied from. A reference added to the class needs a Remap here as well.
void EndGamePopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  btnTapToSkip.Remap(map);
  // A loop over a braced list needs a single element type, which is why the references are grouped
  // by what they point to.
  for (auto* r : {&groupPoint, &eventMonday, &eventMidWeek, &eventWeekend, &eventTuesday, &miniQuest,
                  &eventThursday, &houseGroup, &currentObj})
    r->Remap(map);
  for (auto* r : {&textPoint, &textTempPoint, &textTempPointBonus, &textPercentMonday, &textPercentMidWeek,
                  &textTitleWeekend, &textPercentMiniQuest, &textTitleMiniQuest, &textEvent, &textPercentHouse,
                  &textTitlehouse, &textStep, &textLevel})
    r->Remap(map);
  for (auto* r : {&slideMonday, &slideMidWeek, &slideQuest, &slideEvent, &slideHouse}) r->Remap(map);
  for (auto& r : listIconSlider) r.Remap(map);
  iconPoint.Remap(map);
  iconQuest.Remap(map);
  houseEmoji.Remap(map);
  iconHouse.Remap(map);
  verticalSetupQuotes.Remap(map);
  verticalSetupAlphabet.Remap(map);
}

}  // namespace Quillo
