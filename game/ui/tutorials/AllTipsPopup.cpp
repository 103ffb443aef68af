/*
 * Shows the numbered tips in a scrolling column and lets the player flip the stored auto-show
 * setting. Build creates the card with an empty column; the first showing fills it, and later
 * showings find it full and only refresh the title row. The switch and its label both read the
 * setting from the prefs, so no copy of it is kept here. Showing hides the game's top bar and
 * hiding brings it back.
 */
#include "game/ui/tutorials/AllTipsPopup.h"

#include "engine/core/Object.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/framework/DialogLook.h"
#include "game/puzzle/controller/GameController.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/UIController.h"
#include "game/ui/UiKit.h"

namespace Quillo {
namespace {

constexpr engine::Vec2 kCardSize{980, 1560};
constexpr engine::Vec2 kItemSize{860, 230};
constexpr float kTitleHeight = 130;

// Does nothing when there is no UIController, so the popup also opens where no top bar exists.
void ShowTopBar(bool show) {
  if (UIController* ui = UIController::Instance()) ui->ShowHideTopBarContainer(show);
}

}  // namespace

AllTipsPopup* AllTipsPopup::Build(engine::Object* parent) {
  using namespace UiKit;
  engine::Object* root = parent->CreateChild(kPopupId);
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  engine::Object* card = Vesk::DialogLook::AddCard(root, kCardSize);
  auto* popup = root->AddComponent<AllTipsPopup>();
  popup->animContainer = card;

  engine::Text* title = Vesk::DialogLook::AddTitle(card, "");
  title->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.TipsHeaderLine";
  popup->title = title->Owner();

  engine::Text* label = nullptr;
  popup->autoTipsButton = AddPillButton(card, "ButtonAutoTips", {0, 0}, {340, 90}, &label);
  popup->autoTipsButton->Owner()->Transform().Place({0, 0}, {340, 90}, {40, 60}, {0, 0});
  popup->autoTipsLabel = label;

  // The tips scroll inside the card between the title and the close button.
  engine::Object* view = card->CreateChild("Viewport");
  // The top inset of 190 is the title's offset of 40, its height of 130 and a gap of 20; change it
  // together with the title's place in CheckShowTipsAuto.
  view->Transform().Stretch(40, 40 + kTitleHeight + 20, 40, 200);
  // An alpha of 1 out of 255 is practically invisible but gives the viewport a graphic of its own,
  // so a drag can also start in the gaps between tips.
  view->AddComponent<engine::Image>()->SetColor({255, 255, 255, 1});
  view->AddComponent<engine::RectMask>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  engine::Object* content = view->CreateChild("Content");
  // Anchored along the top edge with a top pivot, the column keeps the viewport's width and grows
  // downwards as the fitter raises its height.
  content->Transform().SetAnchors({0, 0}, {1, 0});
  content->Transform().SetPivot({0.5f, 0});
  content->Transform().SetAnchoredPosition({0, 0});
  content->Transform().SetSizeDelta({0, 0});
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 20;
  column->childAlignment = engine::ChildAlignment::UpperCenter;
  scroll->content = content;
  scroll->viewport = view;
  popup->listContent = content;

  engine::Button* close = Vesk::DialogLook::AddButton(card, "ButtonOK", "", {0, -40});
  close->Owner()->Transform().SetSizeDelta({380, 120});
  Vesk::DialogLook::ButtonLabel(close)->Owner()->AddComponent<LocalizedLabel>()->localizationKey = "Key.UI.Close";
  popup->closeButton = close;
  return popup;
}

// A missing key counts as on; a stored value other than 1 counts as off.
bool AllTipsPopup::IsAutoShowTips() { return engine::Prefs::Current().GetInt(kAutoShowKey, 1) == 1; }

size_t AllTipsPopup::ItemCount() const {
  engine::Object* content = listContent.Get();
  return content ? content->ChildCount() : 0;
}

void AllTipsPopup::OnShowing(const Vesk::ValueList&) {
  ShowTopBar(false);
  // Tip texts are read when their items are created, so a filled list keeps its wording on later
  // showings.
  if (ItemCount() < size_t(LanguagesManager::CountAllTextTips)) FillList();
  CheckShowTipsAuto();
}

void AllTipsPopup::OnHiding() {
  ShowTopBar(true);
  Popup::OnHiding();
}

void AllTipsPopup::FillList() {
  using namespace UiKit;
  engine::Object* content = listContent.Get();
  if (!content) return;
  // Numbering goes on from the items already present: an empty list gets 1 to the full count, a
  // partly filled one only the rest, so no tip appears twice.
  for (int n = int(content->ChildCount()) + 1; n <= LanguagesManager::CountAllTextTips; ++n) {
    const std::string name = "Tip" + std::to_string(n);
    engine::Image* item = AddRounded(content, name.c_str(), {0.5f, 0}, kItemSize, kTrack, 30);
    AddText(item->Owner(), "Header", LanguagesManager::TEXT_TIPS_HEADER_LINE() + " " + std::to_string(n), 40,
            {0.5f, 0.2f}, {kItemSize.x - 60, 60}, kGreenDark);
    AddText(item->Owner(), "Text", LanguagesManager::GetTextTips(n), 40, {0.5f, 0.62f}, {kItemSize.x - 60, 130},
            kInk, engine::FontStyle::Regular);
  }
}

// Runs on each showing because the level number may have passed the limit since the last one: 9
// still hides the switch, 10 shows it. Without a game controller it stays hidden.
void AllTipsPopup::CheckShowTipsAuto() {
  const GameController* gc = GameController::Instance();
  const bool show = gc && gc->LastCompletedLevelNumber > kLevelsBeforeAutoTips;
  if (engine::Button* b = autoTipsButton.Get()) b->Owner()->SetActive(show);
  if (engine::Object* t = title.Get()) {
    // Beside the switch the title starts right of it; alone it is centred.
    engine::RectTransform& rt = t->Transform();
    // Alone the title is 980 - 80 = 900 wide. Beside the switch it is 900 - 394 = 506 wide and
    // centred 167 right of the middle, so it spans 404 to 910 and clears the switch, which ends at
    // 380.
    const float width = kCardSize.x - 80 - (show ? kTitleInsetWithSwitch * 2 + 60 : 0);
    rt.Place({0.5f, 0}, {width, kTitleHeight}, {show ? kTitleInsetWithSwitch : 0, 40}, {0.5f, 0});
  }
  if (show) RefreshAutoTipsLabel();
}

void AllTipsPopup::SetShowTipsAuto() {
  engine::Prefs& prefs = engine::Prefs::Current();
  // With nothing stored yet the setting reads as on, so the first press writes 0.
  prefs.SetInt(kAutoShowKey, IsAutoShowTips() ? 0 : 1);
  prefs.Flush();
  RefreshAutoTipsLabel();
}

// Reads the setting back from the prefs, so it has to run after the new value is set.
void AllTipsPopup::RefreshAutoTipsLabel() {
  if (engine::Text* t = autoTipsLabel.Get())
    t->SetText(IsAutoShowTips() ? LanguagesManager::TEXT_SHOW_TIPS_AUTO() : LanguagesManager::TEXT_HIDE_TIPS_AUTO());
}

void AllTipsPopup::Awake() {
  if (engine::Button* b = autoTipsButton.Get()) b->onClick.Connect(LifeWatch(), [this] { SetShowTipsAuto(); });
  if (engine::Button* b = closeButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(false); });
}

// Each reference to a part of the popup needs a line here, or a copy would go on pointing at the
// original's objects.
void AllTipsPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  listContent.Remap(map);
  title.Remap(map);
  autoTipsButton.Remap(map);
  autoTipsLabel.Remap(map);
  closeButton.Remap(map);
}

}  // namespace Quillo
