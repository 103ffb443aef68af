/*
 * Shows the running quest and keeps its clock current while open. OnShowing reads the kind, target
 * and points from MiniQuestButton, fills the widgets and subscribes to the tick; OnHiding drops
 * that subscription. The flag taken from the show data decides the rest: when true, OK starts the
 * next level, and when false, OK goes on to the quest intro and Update closes the popup once the
 * level is ending. Quest state is only read here, so starting and ending a quest stays with
 * MiniQuestButton.
 */
#include "game/events/MiniQuest1Popup.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/events/MiniQuestButton.h"
#include "game/events/quests/QuestLook.h"
#include "game/framework/DialogLook.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/HomeScreen.h"
#include "game/text/LanguagesManager.h"
#include "game/time/TimeLoopController.h"
#include "game/ui/UiKit.h"

namespace Quillo {
namespace {
constexpr const char* kKeyShown = "Key_Is_Show_MiniQuest1Popup";
}  // namespace

// A missing key reads as 0, so a fresh install counts as not shown yet.
bool MiniQuest1Popup::IsShowPopup() { return engine::Prefs::Current().GetInt(kKeyShown, 0) == 1; }
void MiniQuest1Popup::SetIsShowPopup(bool shown) { engine::Prefs::Current().SetInt(kKeyShown, shown ? 1 : 0); }

MiniQuest1Popup* MiniQuest1Popup::Build(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* card = nullptr;
  auto* popup = QuestLook::MakeDialog<MiniQuest1Popup>(parent, kPopupId, {900, 1100}, &card);
  // Left empty because the title depends on the quest kind, which can differ at each showing;
  // OnShowing sets it.
  popup->textTitle = Vesk::DialogLook::AddTitle(card, "");
  AddRounded(card, "IconHalo", {0.5f, 0.27f}, {230, 230}, kTrack, 115);
  popup->icon = AddEmoji(card, "Icon", "", {0.5f, 0.27f}, {150, 150});
  QuestLook::Bar bar = QuestLook::AddProgressBar(card, {0.5f, 0.45f});
  popup->slider = bar.slider;
  popup->textProgress = bar.label;
  popup->textContent = AddText(card, "TextContent", "", 46, {0.5f, 0.6f}, {780, 190}, kInk, engine::FontStyle::Regular);
  popup->textTime = QuestLook::AddClock(card, {0.5f, 0.74f});
  engine::Button* ok = Vesk::DialogLook::AddButton(card, "ButtonOK", LanguagesManager::Text("Key.UI.Ok"), {0, -50});
  popup->okButton = ok;
  return popup;
}

std::string MiniQuest1Popup::ContentText() {
  const int kind = MiniQuestButton::CurrentTypeQuestActive();
  const std::string target = std::to_string(MiniQuestButton::Target(kind));
  // Text keys count from 1 while kinds count from 0, so kind 2 uses "Key.Quest3Popup.Content".
  const std::string key = "Key.Quest" + std::to_string(kind + 1) + "Popup.Content";
  switch (kind) {
    case 0: return LanguagesManager::Text(key);
    // The order of the arguments must match the placeholders in the text: the target first, then
    // the letter or length.
    case 1: return LanguagesManager::Text(key, {target, MiniQuestButton::LetterQuest2()});
    case 2: return LanguagesManager::Text(key, {target, std::to_string(MiniQuestButton::Quest3Length())});
    default: return LanguagesManager::Text(key, {target});
  }
}

void MiniQuest1Popup::Awake() {
  if (engine::Button* b = okButton.Get()) b->onClick.Connect(LifeWatch(), [this] { OnOkClick(); });
}

void MiniQuest1Popup::OnShowing(const Vesk::ValueList& inData) {
  // Opening without data counts as false, the level-start case.
  allowPlay_ = !inData.empty() && inData[0].AsBool();
  const int kind = MiniQuestButton::CurrentTypeQuestActive();
  const int target = MiniQuestButton::Target(kind), points = MiniQuestButton::CoutPointComplete();
  if (engine::Text* t = textTitle.Get()) t->SetText(LanguagesManager::GetTitleQuest(kind));
  if (engine::EmojiImage* i = icon.Get()) i->emoji = MiniQuestButton::IconOfKind(kind);
  if (engine::Text* t = textContent.Get()) t->SetText(ContentText());
  if (engine::Text* t = textProgress.Get()) t->SetText(std::to_string(points) + "/" + std::to_string(target));
  QuestLook::FillBar(slider.Get(), target, points, LifeWatch());
  // Run once by hand so the clock has a value before the first tick arrives.
  OnTick();
  tick_ = TimeLoopController::OnTickUpdate.Connect(LifeWatch(), [this] { OnTick(); });
}

void MiniQuest1Popup::OnHiding() {
  // The next OnShowing connects again, so a hidden popup needs no ticks.
  tick_.Disconnect();
  Popup::OnHiding();
}

void MiniQuest1Popup::Update() {
  // Opened at a level's start, it closes when that level ends under it.
  const GameController* gc = GameController::Instance();
  // Only the level-start case is checked, since a popup opened with allow-play has no level of its
  // own to follow.
  if (isShowing && !allowPlay_ && gc && gc->IsEndingLevel()) Hide(true);
}

void MiniQuest1Popup::OnTick() {
  if (engine::Text* t = textTime.Get()) t->SetText(MiniQuestButton::TimeText());
  // Covers both a quest that was ended elsewhere and a clock that reached zero while the popup was
  // open.
  if (isShowing && (!MiniQuestButton::IsQuestActive() || MiniQuestButton::TimeEventQuest() <= 0)) Hide(true);
}

void MiniQuest1Popup::OnOkClick() {
  if (!isShowing) return;
  Hide(false);
  if (allowPlay_) {
    // The level after the last completed one: with 30 completed, level 31 starts.
    if (GameController* gc = GameController::Instance()) HomeScreen::PlayLevel(gc->LastCompletedLevelNumber + 1, true);
    return;
  }
  if (GameController* gc = GameController::Instance()) gc->ShowQuestIntro1();
}

void MiniQuest1Popup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  textTitle.Remap(map);
  icon.Remap(map);
  slider.Remap(map);
  textProgress.Remap(map);
  textContent.Remap(map);
  textTime.Remap(map);
  okButton.Remap(map);
}

}  // namespace Quillo
