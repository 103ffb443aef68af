/*
 * Builds the settings card, refreshes it on each opening and routes its switches and buttons.
 * Build creates every button without a final position; OnShowing reads the switch states and lets
 * LayOutButtons decide which buttons appear, stack them and size the card. Awake wires the
 * handlers once: switches go to the sound manager and request a save, while buttons open other
 * popups, log an event or lead home.
 */
#include "game/ui/settings/SettingsPopup.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/EventMidWeekButton.h"
#include "game/events/EventMondayButton.h"
#include "game/framework/DialogLook.h"
#include "game/framework/PlaceholderPopup.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SaveManager.h"
#include "game/framework/SoundManager.h"
#include "game/profile/LoadResourcesData.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/GameAnalytics.h"
#include "game/services/PanelAppRating.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizedLabel.h"
#include "game/time/GameData.h"
#include "game/ui/UiKit.h"
#include "game/ui/settings/ToggleSlider.h"

namespace Quillo {
namespace {

using engine::Object;
using engine::Vec2;
using namespace UiKit;

constexpr float kCardWidth = 900;
constexpr float kCardHeight = 1480;  // with every button shown
constexpr float kFirstButtonY = 510;  // from the card's top
constexpr float kButtonStep = 130;

// The texts passed in are created empty; the attached component holds the key for their wording.
void Localize(engine::Text* text, const char* key) {
  text->Owner()->AddComponent<LocalizedLabel>()->localizationKey = key;
}

// One switch row: an icon in a coloured disc, the label and the switch on the right.
ToggleSlider* AddSwitchRow(Object* card, const char* name, const char* emoji, const char* labelKey, float y) {
  // The row gets a "Row" suffix because the switch inside carries the plain name, and that is the
  // one driver scripts tap.
  Object* row = card->CreateChild(name + std::string("Row"));
  // The pivot is the row's top edge, so y is its distance from the card's top. Rows at 190 and 330
  // are 120 high and end at 310 and 450, clear of the first button at 510.
  row->Transform().Place({0.5f, 0}, {760, 120}, {0, y}, {0.5f, 0});
  AddRounded(row, "IconDisc", {0.07f, 0.5f}, {104, 104}, {124, 112, 196, 255}, 52);
  engine::EmojiImage* icon = AddEmoji(row, "Icon", emoji, {0.07f, 0.5f}, {64, 64});
  engine::Text* label = AddText(row, "Label", "", 50, {0.45f, 0.5f}, {420, 90}, kInk);
  label->hAlign = engine::HAlign::Left;
  Localize(label, labelKey);
  ToggleSlider* toggle = ToggleSlider::Build(row, name, {0.88f, 0.5f});
  toggle->icon = icon;
  return toggle;
}

engine::Button* AddShortcut(Object* card, const char* name, const char* labelKey,
                            engine::Color face = {124, 112, 196, 255}, engine::Color base = {88, 78, 150, 255}) {
  engine::Text* label = nullptr;
  // AddPillButton hands back its label through the pointer, which is why it is declared first. The
  // button has no row yet; LayOutButtons places it.
  engine::Button* b = AddPillButton(card, name, {0.5f, 0}, {600, 110}, &label, face, base);
  Localize(label, labelKey);
  return b;
}

bool ReachedQuestLevel() {
  const GameController* gc = GameController::Instance();
  // Mode A of the test opens the profile from level 16, any other mode from level 23. Without a
  // controller the level counts as not reached.
  const int levelToStart = MyRemoteConfigGame::TestEventReachLevelToStart.IsModeA() ? 16 : 23;
  return gc && gc->LastCompletedLevelNumber >= levelToStart;
}

}  // namespace

SettingsPopup* SettingsPopup::Build(Object* parent) {
  Object* root = parent->CreateChild(kPopupId);
  root->SetActive(false);  // popups start hidden
  Vesk::DialogLook::MakeBackdrop(root);
  Object* card = Vesk::DialogLook::AddCard(root, {kCardWidth, kCardHeight});
  auto* popup = root->AddComponent<SettingsPopup>();
  popup->animContainer = card;
  Localize(Vesk::DialogLook::AddTitle(card, ""), "Key.UI.Settings");

  Object* close = AddRounded(card, "ButtonClose", {1, 0}, {100, 100}, kTrack, 50)->Owner();
  close->Transform().SetAnchoredPosition({-80, 95});
  close->GetComponent<engine::Image>()->raycastTarget = true;
  popup->btnClose = close->AddComponent<engine::Button>();
  AddText(close, "Cross", "\xC3\x97", 70, {0.5f, 0.46f}, {90, 90}, kInk);  // ×

  popup->musicToggle = AddSwitchRow(card, "MusicToggle", "\xF0\x9F\x8E\xB5", "Key.UI.Music", 190);  // musical note
  popup->soundToggle = AddSwitchRow(card, "SoundToggle", "\xF0\x9F\x94\x8A", "Key.UI.Sound", 330);  // speaker

  // The creation order does not set the order on screen; the list in LayOutButtons does.
  popup->btnGameComplete = AddShortcut(card, "ButtonLevels", "Key.Settings.Levels");
  popup->btnTips = AddShortcut(card, "ButtonTips", "Key.Settings.Tips");
  popup->btnProfile = AddShortcut(card, "ButtonProfile", "Key.UI.Profile");
  popup->btnCollection = AddShortcut(card, "ButtonCollection", "Key.UI.Collections");
  popup->btnRate = AddShortcut(card, "ButtonRate", "Key.UI.Rate");
  popup->btnShare = AddShortcut(card, "ButtonShare", "Key.UI.Share");
  popup->btnHome = AddShortcut(card, "ButtonHome", "Key.Settings.Home", kGreen, kGreenDark);

  engine::Text* version = AddText(card, "VersionText", "", 36, {0.5f, 1}, {700, 60}, kInk,
                                  engine::FontStyle::Regular);
  // Anchored to the card's bottom edge, so the line follows when LayOutButtons changes the card's
  // height.
  version->Owner()->Transform().SetAnchoredPosition({0, -60});
  popup->versionText = version;
  return popup;
}

std::string SettingsPopup::VersionLabel() {
  return LanguagesManager::Text("Key.Settings.AppVersion", {GameData::kCurrentVersion});
}

bool SettingsPopup::IsDialogBuilt(const std::string& id) {
  Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
  Vesk::Popup* popup = popups ? popups->GetPopupById(id) : nullptr;
  // A placeholder registered under the id counts as not built, so its button stays hidden and does
  // not lead to a stub.
  return popup && !dynamic_cast<Vesk::PlaceholderPopup*>(popup);
}

void SettingsPopup::Open(const char* id) {
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(id);
}

void SettingsPopup::OnClickHome() {
  // Ignores a press when the popup is no longer showing, so the way home is not started twice.
  if (!isShowing) return;
  Hide(false);
  GameAnalytics::LogEvent("btn_Home");
  // The steps are chained: the Monday check continues into the mid-week check, and only that one's
  // callback goes home. The callbacks capture nothing and look the controller up when they run, so
  // they do not depend on this popup or on a controller found earlier.
  EventMondayButton::CheckEndGame([] {
    EventMidWeekButton::CheckEndGame([] {
      if (GameController* gc = GameController::Instance()) gc->BackToHome(false);
    });
  });
}

void SettingsPopup::ShowCollectionPopup() {
  GameAnalytics::LogEvent("btn_Collection");
  Open(kCollectionPopupId);
}

void SettingsPopup::LogButtonRateUs() { GameAnalytics::LogEvent("btn_RateUs"); }
void SettingsPopup::LogButtonShare() { GameAnalytics::LogEvent("btn_Share"); }

void SettingsPopup::LayOutButtons() {
  const GameController* gc = GameController::Instance();
  // Each condition is evaluated anew on every showing, since config, progress and the running game
  // can change in between.
  const bool tips = IsDialogBuilt(kAllTipsPopupId) && !MyRemoteConfigGame::UseAnotherExtraWordFile.IsModeB();
  const bool profile = IsDialogBuilt(kProfilePopupId) && LoadResourcesData::IsCheckAvatarActive() && ReachedQuestLevel();
  const bool collection = IsDialogBuilt(kCollectionPopupId);
  // The order of this list is the order on the card, from top to bottom. Home is offered only
  // during play.
  const std::vector<std::pair<engine::Button*, bool>> buttons = {
      {btnGameComplete.Get(), true},
      {btnTips.Get(), tips},
      {btnProfile.Get(), profile},
      {btnCollection.Get(), collection},
      {btnRate.Get(), PanelAppRating::IsBuilt},
      {btnShare.Get(), PanelAppRating::IsBuilt},
      {btnHome.Get(), gc && gc->IsGamePlay},
  };
  // Hidden buttons take no room. With three shown they start at 510, 640 and 770; y ends at 900
  // and the card becomes 1020 high, replacing the height given in Build.
  float y = kFirstButtonY;
  for (const auto& [button, shown] : buttons) {
    if (!button) continue;
    button->Owner()->SetActive(shown);
    if (!shown) continue;
    button->Owner()->Transform().Place({0.5f, 0}, {600, 110}, {0, y}, {0.5f, 0});
    y += kButtonStep;
  }
  // The card ends below the last button, with room for the version line.
  if (engine::Object* card = animContainer.Get()) card->Transform().SetSizeDelta({kCardWidth, y + 120});
}

void SettingsPopup::OnShowing(const Vesk::ValueList&) {
  if (engine::Text* t = versionText.Get()) t->SetText(VersionLabel());
  // The switches show the sound manager's state each time (without sliding).
  if (Vesk::SoundManager* sounds = Vesk::SoundManager::Instance()) {
    if (ToggleSlider* m = musicToggle.Get()) m->SetToggle(sounds->IsMusicOn(), false);
    if (ToggleSlider* s = soundToggle.Get()) s->SetToggle(sounds->IsSoundEffectsOn(), false);
  }
  // Runs on each opening because the set of visible buttons, and with it the card's height, may
  // have changed.
  LayOutButtons();
  GameAnalytics::LogEvent("popup_Settings");
}

void SettingsPopup::Awake() {
  // A second pass would connect every button again, and one press would then act twice.
  if (wired_) return;
  wired_ = true;
  // Makes a handler for one sound type. It captures only the type and finds the sound manager at
  // the time of the change, so it holds no pointer that could go stale.
  auto switchTo = [](Vesk::SoundType type) {
    return [type](bool isOn) {
      Vesk::SoundManager* sounds = Vesk::SoundManager::Instance();
      // Stops when the manager already has the wanted state, so setting a switch to its current
      // value causes neither a change nor a save.
      if (!sounds || (type == Vesk::SoundType::Music ? sounds->IsMusicOn() : sounds->IsSoundEffectsOn()) == isOn)
        return;
      sounds->SetSoundTypeOnOff(type, isOn);
      // Kept at once, so the choice survives an app that is killed rather than paused.
      Vesk::SaveManager::RequestSaveIfAny();
    };
  };
  if (ToggleSlider* m = musicToggle.Get()) m->OnValueChanged = switchTo(Vesk::SoundType::Music);
  if (ToggleSlider* s = soundToggle.Get()) s->OnValueChanged = switchTo(Vesk::SoundType::SoundEffect);
  // Skips an empty reference, so a popup without one of the buttons still gets the others wired.
  auto onClick = [this](engine::UiRef<engine::Button>& ref, auto action) {
    if (engine::Button* b = ref.Get()) b->onClick.Connect(LifeWatch(), action);
  };
  onClick(btnGameComplete, [this] { Open("AllLevelComplete"); });
  onClick(btnTips, [this] { Open(kAllTipsPopupId); });
  onClick(btnProfile, [this] { Open(kProfilePopupId); });
  onClick(btnCollection, [this] { ShowCollectionPopup(); });
  onClick(btnRate, [this] { LogButtonRateUs(); });
  onClick(btnShare, [this] { LogButtonShare(); });
  onClick(btnHome, [this] { OnClickHome(); });
  // The cross closes as cancelled, whereas Home closes as not cancelled.
  onClick(btnClose, [this] { Hide(true); });
}

void SettingsPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  // A new button must be added to this list, or a clone would keep pointing at the source's
  // button.
  for (auto* ref : {&btnGameComplete, &btnTips, &btnHome, &btnProfile, &btnCollection, &btnRate, &btnShare, &btnClose})
    ref->Remap(map);
  versionText.Remap(map);
  musicToggle.Remap(map);
  soundToggle.Remap(map);
  // Lets the clone's Awake attach handlers that capture the clone and not the source.
  wired_ = false;
}

}  // namespace Quillo
