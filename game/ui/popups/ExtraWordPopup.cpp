/*
 * Shows a list of words and lets the player look one up or report it. OnShowing splits the input
 * into words and a mode and rebuilds the rows. Each row keeps its index into `words`, which the
 * tap handlers use to find the word again. A lookup opens a browser link or the meaning panel; a
 * report goes through a question panel that takes the list's place. Both panels hide the close
 * button, and their Hide methods bring it back, so each must be left before the popup can be
 * closed by that button.
 */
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
#include "game/services/GameAnalytics.h"
#include "game/puzzle/controller/GameController.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/popups/WordPopupLook.h"

namespace Quillo {
namespace {
namespace Look = EndLevelLook;
using engine::Color;
using engine::Object;

constexpr engine::Vec2 kCard{900, 1400};
constexpr engine::Vec2 kRow{740, 112};
constexpr const char* kRowName = "WordItem";
constexpr const char* kReportFlag = "\xF0\x9F\x9A\xA9";  // triangular flag
constexpr const char* kReportedTick = "\xE2\x9C\x85";    // check mark button

}  // namespace

ExtraWordPopup* ExtraWordPopup::Build(Object* parent) {
  Object* root = parent->CreateChild(kPopupId);
  auto* popup = root->AddComponent<ExtraWordPopup>();
  BuildLook(popup);
  return popup;
}

// Works on the popup's existing object, so a derived class can create its own root and component,
// call this and then add to the card. The title stays empty because OnShowing picks it by mode.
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
  // The y axis runs downward, so these anchors and the pivot hold the column to the window's top
  // edge at full width, and it grows down from there.
  column->Transform().SetAnchors({0, 0}, {1, 0});
  column->Transform().SetPivot({0.5f, 0});
  column->Transform().SetAnchoredPosition({0, 0});
  column->Transform().SetSizeDelta({0, 0});
  auto* layout = column->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = 16;
  layout->padding = {0, 10, 0, 10};
  layout->childAlignment = engine::ChildAlignment::UpperCenter;
  // The column's height follows its rows: five rows take 5 * 112 + 4 * 16 = 624, plus the padding.
  // Without the fitter it would keep the zero height set above.
  column->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::FitMode::PreferredSize;
  scroll->content = column;
  scroll->viewport = view;
  popup->content = column;
  popup->listGroup = view;

  // The meaning of a word, over the list until its OK button is pressed.
  Object* panel = frame.card->CreateChild("MeaningPanel");
  panel->Transform().Stretch(40, 130, 40, 40);
  // The white face covers the list, which stays active behind this panel.
  panel->AddComponent<engine::Image>()->SetColor(Color::White());
  Look::AddRounded(panel, "Back", {0.5f, 0.42f}, {kCard.x - 120, 760}, Look::kTrack, 48);
  popup->textMeaning = Look::AddText(panel, "TextMeaning", "", 48, {0.5f, 0.42f}, {kCard.x - 180, 700}, Look::kInk, false);
  popup->textMeaning->wrap = true;
  popup->textMeaning->bestFit = false;
  popup->buttonMeaningOk = Look::AddButton(panel, "ButtonMeaningOK", "Key.UI.Ok", {0.5f, 0.88f}, {420, 130});
  panel->SetActive(false);
  popup->meaningPanel = panel;

  // The report question: which word, then report or back to the list.
  Object* report = frame.card->CreateChild("ReportPanel");
  // Unlike the meaning panel this one gets no face of its own, so the list has to be hidden while
  // it shows.
  report->Transform().Stretch(40, 130, 40, 40);
  Look::AddEmoji(report, "Flag", kReportFlag, {0.5f, 0.2f}, 150);
  popup->textReport =
      Look::AddText(report, "TextReport", "", 50, {0.5f, 0.45f}, {kCard.x - 180, 400}, Look::kInk, false);
  popup->textReport->wrap = true;
  popup->buttonReportSend = Look::AddButton(report, "ButtonReportSend", "Key.Report.Send", {0.5f, 0.72f}, {480, 130});
  popup->buttonReportCancel = Look::AddButton(report, "ButtonReportCancel", "Key.UI.Cancel", {0.5f, 0.86f}, {480, 130});
  report->SetActive(false);
  popup->reportPanel = report;
  root->SetActive(false);
}

void ExtraWordPopup::Awake() {
  // Connecting again would run each handler twice for one tap.
  if (wired_) return;
  wired_ = true;
  if (engine::Button* b = buttonClose.Get()) b->onClick.Connect(LifeWatch(), [this] { Hide(true); });
  if (engine::Button* b = buttonMeaningOk.Get()) b->onClick.Connect(LifeWatch(), [this] { HideMeaning(); });
  if (engine::Button* b = buttonReportSend.Get()) b->onClick.Connect(LifeWatch(), [this] { ReportEvent(); });
  if (engine::Button* b = buttonReportCancel.Get()) b->onClick.Connect(LifeWatch(), [this] { HideReport(); });
}

void ExtraWordPopup::OnShowing(const Vesk::ValueList& inData) {
  // The mode is the last element. {"HAUS", "MAUS", "OnlyExtra"} gives two words and rows that
  // cannot be tapped; empty input gives no words and tappable rows.
  const std::string mode = inData.empty() ? std::string() : inData.back().AsString("");
  isTappable = mode != "OnlyExtra";
  words.clear();
  // Written as i + 1 < size because size() - 1 would wrap around on empty input.
  for (size_t i = 0; i + 1 < inData.size(); ++i) words.push_back(inData[i].AsString(""));
  if (engine::Text* t = textTitle.Get())
    t->SetText(isTappable ? LanguagesManager::TEXT_TITLE_EXTRA_AND_MAIN_WORD_POPUP()
                          : LanguagesManager::TEXT_TITLE_EXTRA_POPUP());
  // Cleared before the rows are built, since AddRow reads it to choose between flag and tick.
  reportedWords.clear();
  // Closes whichever panel the last opening left up and makes the list and the close button
  // visible again.
  HideReport();
  HideMeaning();
  ClearRows();
  for (int i = 0; i < int(words.size()); ++i) AddRow(i);
  // The scroll view sits on the content's parent. Its position is set anew so that a new list does
  // not open where the last one was left.
  if (Object* c = content.Get())
    if (auto* scroll = c->Parent() ? c->Parent()->GetComponent<engine::ScrollRect>() : nullptr)
      scroll->SetVerticalNormalizedPosition(1);
}

void ExtraWordPopup::ClearRows() {
  Object* column = content.Get();
  if (!column) return;
  // Destruction waits until the end of the frame, so the child count and the indices hold still
  // during this loop.
  for (size_t i = 0; i < column->ChildCount(); ++i) {
    Object* row = column->Child(i);
    // Hidden at once so this frame's layout already leaves them out; destroyed at its end.
    row->SetActive(false);
    engine::Object::Destroy(row);
  }
}

// Builds one row from the popup's current state, so isTappable, `words` and reportedWords must be
// set before it is called.
void ExtraWordPopup::AddRow(int index) {
  Object* column = content.Get();
  if (!column) return;
  const std::string& word = words[size_t(index)];
  Object* row = column->CreateChild(kRowName);
  row->Transform().SetSizeDelta(kRow);
  auto* face = row->AddComponent<engine::Image>();
  face->kind = engine::ImageKind::RoundedRect;
  // Half the row's height, 112 / 2 = 56, rounds the ends into full half circles.
  face->cornerRadius = kRow.y / 2;
  face->SetColor(Look::kTrack);
  Look::AddText(row, "Word", word, 52, {0.4f, 0.5f}, {440, 90}, Look::kInk);

  Object* tag = Look::AddRounded(row, "TagBonus", {0.1f, 0.5f}, {120, 56}, Look::kGold, 28)->Owner();
  Look::AddText(tag, "Label", "Bonus", 30, {0.5f, 0.5f}, {110, 50}, Color::White());
  // The tag is built for every row and shown by the virtual IsBonusWord, which is false here and
  // overridden by the dictionary.
  tag->SetActive(IsBonusWord(word));

  Object* look = Look::AddRounded(row, "ButtonDictionary", {0.9f, 0.5f}, {88, 88}, Color::White(), 44)->Owner();
  Look::AddEmoji(look, "Icon", "\xF0\x9F\x93\x96", {0.5f, 0.5f}, 60);  // open book
  look->SetActive(isTappable);

  engine::Button* report = WordPopupLook::AddRoundButton(row, "ButtonReport", "", {0.77f, 0.5f}, {}, 88);
  // The round button comes with a text label, which gives way to the two pictures added next.
  report->Owner()->Find("Label")->SetActive(false);
  Look::AddEmoji(report->Owner(), "Icon", kReportFlag, {0.5f, 0.5f}, 56);
  Look::AddEmoji(report->Owner(), "Tick", kReportedTick, {0.5f, 0.5f}, 56);
  // Needs both "Icon" and "Tick" to exist already, as it finds them by name.
  ShowReported(report, reportedWords.count(word) > 0);
  // The handler keeps the index instead of the word, so it is valid only as long as `words` is
  // unchanged; the range check in the handler covers an index that no longer fits.
  report->onClick.Connect(LifeWatch(), [this, index] { OnButtonReportClick(index); });
  if (isTappable) {
    // The row's face must catch touches for the button on it to be tapped; in the other mode it
    // lets them pass.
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
  // Without a controller the lookup counts as no entry, so the tap is only logged.
  const std::optional<WordsDictionaryData> entry = gc ? gc->IsExistWordDictionary(word) : std::nullopt;
  if (!entry) {
    engine::Log::Info("[ExtraWordPopup] No dictionary entry for " + word);
    return;
  }
  // The url field carries either a link or the meaning itself. Text with "http" anywhere in it
  // goes to the browser; an entry such as "a small house" goes to the panel.
  if (entry->url.find("http") != std::string::npos) {
    auto& prefs = engine::Prefs::Current();
    // The click is counted and saved before the browser opens, because the app may lose the
    // foreground then.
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
  // With the close button hidden, the panel's OK button leads back to the list.
  if (engine::Button* b = buttonClose.Get()) b->Owner()->SetActive(false);
}

void ExtraWordPopup::HideMeaning() {
  if (Object* p = meaningPanel.Get()) p->SetActive(false);
  if (engine::Button* b = buttonClose.Get()) b->Owner()->SetActive(true);
}

void ExtraWordPopup::ShowReported(engine::Button* report, bool reported) {
  // A reported row also stops taking taps, so the tick and the locked button always change
  // together.
  report->interactable = !reported;
  report->Owner()->Find("Icon")->SetActive(!reported);
  report->Owner()->Find("Tick")->SetActive(reported);
}

void ExtraWordPopup::OnButtonReportClick(int index) {
  if (index < 0 || index >= int(words.size())) return;
  // Remembered for ReportEvent, which runs later from the panel's own button and gets no index.
  reportIndex = index;
  if (engine::Text* t = textReport.Get())
    t->SetText(LanguagesManager::Text("Key.Report.Content", {words[size_t(index)]}));
  if (Object* l = listGroup.Get()) l->SetActive(false);
  if (Object* p = reportPanel.Get()) p->SetActive(true);
  if (engine::Button* b = buttonClose.Get()) b->Owner()->SetActive(false);
}

void ExtraWordPopup::ReportEvent() {
  if (reportIndex < 0 || reportIndex >= int(words.size())) return;
  const std::string word = words[size_t(reportIndex)];
  GameAnalytics::LogEventMultiParam("WordReport", {{"reported_word", word}});
  engine::Log::Info("[ExtraWordPopup] Reported " + word);
  reportedWords.insert(word);
  // The row's flag becomes a tick, so the same word is not sent twice in one opening.
  if (Object* column = content.Get()) {
    // Counts active rows only, because rows of the previous list can still be children, though
    // hidden, until the frame ends. With three hidden rows in front, reportIndex 1 means the fifth
    // child, not the second.
    int shown = 0;
    for (size_t i = 0; i < column->ChildCount(); ++i) {
      Object* row = column->Child(i);
      if (!row->ActiveSelf()) continue;
      if (shown++ != reportIndex) continue;
      if (Object* b = row->Find("ButtonReport")) ShowReported(b->GetComponent<engine::Button>(), true);
    }
  }
  // Must come last, because it resets reportIndex, which the loop above still needs.
  HideReport();
}

// Serves as the cancel answer, as the end of a sent report and as the reset at each opening, so it
// has to work when no question is showing.
void ExtraWordPopup::HideReport() {
  reportIndex = -1;
  if (Object* p = reportPanel.Get()) p->SetActive(false);
  if (Object* l = listGroup.Get()) l->SetActive(true);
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
  listGroup.Remap(map);
  reportPanel.Remap(map);
  textReport.Remap(map);
  buttonReportSend.Remap(map);
  buttonReportCancel.Remap(map);
  // The copied handlers would act on the source popup, so the clone's Awake has to connect its
  // own.
  wired_ = false;
}

}  // namespace Quillo
