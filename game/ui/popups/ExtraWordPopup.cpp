#include "game/ui/popups/ExtraWordPopup.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/puzzle/controller/GameController.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/EndLevelPopups.h"
#include "game/ui/popups/WordPopupLook.h"

namespace Quillo {
namespace {
namespace Look = EndLevelLook;
using engine::Color;
using engine::Object;

constexpr engine::Vec2 kCard{900, 1400};
constexpr engine::Vec2 kRow{740, 112};
constexpr const char* kRowName = "WordItem";

}  // namespace

ExtraWordPopup* ExtraWordPopup::Build(Object* parent) {
  Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<ExtraWordPopup>();
  BuildLook(popup);
  return popup;
}

void ExtraWordPopup::BuildLook(ExtraWordPopup* popup) {
  Object* root = popup->Owner();
  WordPopupLook::Frame frame = WordPopupLook::BuildFrame(root, kCard, "");
  popup->animContainer = frame.card;
  popup->textTitle = frame.title;
  popup->buttonClose = frame.close;

  // A plain scroll view: a masked window over a column of rows that grows with them.
  Object* view = frame.card->CreateChild("Viewport");
  view->Transform().Stretch(60, 130, 60, 60);
  view->AddComponent<engine::Image>()->SetColor({255, 255, 255, 1});
  view->AddComponent<engine::RectMask>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  Object* column = view->CreateChild("Content");
  column->Transform().SetAnchors({0, 0}, {1, 0});
  column->Transform().SetPivot({0.5f, 0});
  column->Transform().SetAnchoredPosition({0, 0});
  column->Transform().SetSizeDelta({0, 0});
  auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 16;
  layout->padding = {0, 10, 0, 10};
  layout->childAlignment = engine::ChildAlignment::UpperCenter;
  column->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
  scroll->content = column;
  scroll->viewport = view;
  popup->content = column;

  // The meaning of a word, over the list until its OK button is pressed.
  Object* panel = frame.card->CreateChild("MeaningPanel");
  panel->Transform().Stretch(40, 130, 40, 40);
  panel->AddComponent<engine::Image>()->SetColor(Color::White());
  Look::AddRounded(panel, "Back", {0.5f, 0.42f}, {kCard.x - 120, 760}, Look::kTrack, 48);
  popup->textMeaning = Look::AddText(panel, "TextMeaning", "", 48, {0.5f, 0.42f}, {kCard.x - 180, 700}, Look::kInk, false);
  popup->textMeaning->wrap = true;
  popup->textMeaning->bestFit = false;
  popup->buttonMeaningOk = Look::AddButton(panel, "ButtonMeaningOK", "Key.UI.Ok", {0.5f, 0.88f}, {420, 130});
  panel->SetActive(false);
  popup->meaningPanel = panel;
  root->SetActive(false);
}

void ExtraWordPopup::Awake() {
  if (wired_) return;
  wired_ = true;
  if (engine::Button* b = buttonClose.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(true); });
  if (engine::Button* b = buttonMeaningOk.Get()) b->onClick.Connect(LifeWatch(), [this] { HideMeaning(); });
}

void ExtraWordPopup::OnShowing(const Vesk::ValueList& inData) {
  const std::string mode = inData.empty() ? std::string() : inData.back().AsString("");
  isTappable = mode != "OnlyExtra";
  words.clear();
  for (size_t i = 0; i + 1 < inData.size(); ++i) words.push_back(inData[i].AsString(""));
  if (engine::Text* t = textTitle.Get())
    t->SetText(isTappable ? LanguagesManager::TEXT_TITLE_EXTRA_AND_MAIN_WORD_POPUP()
                          : LanguagesManager::TEXT_TITLE_EXTRA_POPUP());
  HideMeaning();
  ClearRows();
  for (int i = 0; i < int(words.size()); ++i) AddRow(i);
  if (Object* c = content.Get())
    if (auto* scroll = c->Parent() ? c->Parent()->GetComponent<engine::ScrollRect>() : nullptr)
      scroll->SetVerticalNormalizedPosition(1);
}

void ExtraWordPopup::ClearRows() {
  Object* column = content.Get();
  if (!column) return;
  for (size_t i = 0; i < column->ChildCount(); ++i) {
    Object* row = column->Child(i);
    // Hidden at once so this frame's layout already leaves them out; destroyed at its end.
    row->SetActive(false);
    engine::Object::Destroy(row);
  }
}

void ExtraWordPopup::AddRow(int index) {
  Object* column = content.Get();
  if (!column) return;
  const std::string& word = words[size_t(index)];
  Object* row = column->CreateChild(kRowName);
  row->Transform().SetSizeDelta(kRow);
  auto* face = row->AddComponent<engine::Image>();
  face->kind = engine::ImageKind::RoundedRect;
  face->cornerRadius = kRow.y / 2;
  face->SetColor(Look::kTrack);
  Look::AddText(row, "Word", word, 52, {0.4f, 0.5f}, {440, 90}, Look::kInk);

  Object* tag = Look::AddRounded(row, "TagBonus", {0.1f, 0.5f}, {120, 56}, Look::kGold, 28)->Owner();
  Look::AddText(tag, "Label", "Bonus", 30, {0.5f, 0.5f}, {110, 50}, Color::White());
  tag->SetActive(IsBonusWord(word));

  Object* look = Look::AddRounded(row, "ButtonDictionary", {0.9f, 0.5f}, {88, 88}, Color::White(), 44)->Owner();
  Look::AddEmoji(look, "Icon", "\xF0\x9F\x93\x96", {0.5f, 0.5f}, 60);  // open book
  look->SetActive(isTappable);
  if (isTappable) {
    face->raycastTarget = true;
    auto* button = row->AddComponent<engine::Button>();
    button->pressedScale = 0.97f;
    button->onClick.Connect(LifeWatch(), [this, index] { OnWordClick(index); });
  } else {
    face->raycastTarget = false;
  }
}

void ExtraWordPopup::OnWordClick(int index) {
  if (index < 0 || index >= int(words.size())) return;
  const std::string& word = words[size_t(index)];
  GameController* gc = GameController::Instance();
  const std::optional<WordsDictionaryData> entry = gc ? gc->IsExistWordDictionary(word) : std::nullopt;
  if (!entry) {
    engine::Log::Info("[ExtraWordPopup] No dictionary entry for " + word);
    return;
  }
  if (entry->url.find("http") != std::string::npos) {
    auto& prefs = engine::Prefs::Current();
    prefs.SetInt(kKeyCountClickWebview, prefs.GetInt(kKeyCountClickWebview, 0) + 1);
    prefs.Flush();
    engine::UrlOpener::Open(entry->url);
    return;
  }
  ShowMeaning(word, entry->url);
}

void ExtraWordPopup::ShowMeaning(const std::string& word, const std::string& entry) {
  if (engine::Text* t = textMeaning.Get()) t->SetText("Word: " + word + "\n Meaning: " + entry);
  if (Object* p = meaningPanel.Get()) p->SetActive(true);
  if (engine::Button* b = buttonClose.Get()) b->Owner()->SetActive(false);
}

void ExtraWordPopup::HideMeaning() {
  if (Object* p = meaningPanel.Get()) p->SetActive(false);
  if (engine::Button* b = buttonClose.Get()) b->Owner()->SetActive(true);
}

void ExtraWordPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  textTitle.Remap(map);
  content.Remap(map);
  buttonClose.Remap(map);
  meaningPanel.Remap(map);
  textMeaning.Remap(map);
  buttonMeaningOk.Remap(map);
  wired_ = false;
}

}  // namespace Quillo
