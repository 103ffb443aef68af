#pragma once
// A list of words (a level's words or its bonus words) in a scroll view. In the tappable mode a
// word opens its dictionary entry: a link goes to the browser, a meaning shows in a panel. Every
// row has a flag that reports its word (analytics "WordReport") after a question.
#include <set>
#include <string>
#include <vector>

#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

/// The last element of a word list's input, as its member name.
enum class ETypePopupExtra { OnlyExtra = 0, AllWord = 1 };

class ExtraWordPopup : public Vesk::Popup {
  ENGINE_COMPONENT(ExtraWordPopup)
 public:
  static constexpr const char* kPopupId = "ExtraWordPopup";
  static constexpr const char* kKeyCountClickWebview = "key_Count_Click_Webview";

  // --- authored references ---
  engine::UiRef<engine::Text> textTitle;
  /// The scroll view's content; one row per word goes in.
  engine::UiRef<engine::Object> content;
  engine::UiRef<engine::Button> buttonClose;
  /// The meaning panel and its text; its OK button hides it again.
  engine::UiRef<engine::Object> meaningPanel;
  engine::UiRef<engine::Text> textMeaning;
  engine::UiRef<engine::Button> buttonMeaningOk;
  /// The list's window, hidden while the report question shows.
  engine::UiRef<engine::Object> listGroup;
  /// The report question, its text and its two answers.
  engine::UiRef<engine::Object> reportPanel;
  engine::UiRef<engine::Text> textReport;
  engine::UiRef<engine::Button> buttonReportSend;
  engine::UiRef<engine::Button> buttonReportCancel;

  /// The words shown (the input without its last element), in order.
  std::vector<std::string> words;
  /// Whether the rows can be tapped (any last element but "OnlyExtra").
  bool isTappable = false;
  /// The word the report question is about (-1: none).
  int reportIndex = -1;
  /// Words reported during this opening; their flag shows a tick instead.
  std::set<std::string> reportedWords;

  /// Builds the inactive popup under `parent`.
  static ExtraWordPopup* Build(engine::Object* parent);
  /// The shared look of the word lists, built into `popup`'s object.
  static void BuildLook(ExtraWordPopup* popup);

  /// Reads words…, then "OnlyExtra" or "AllWord", and fills the list.
  void OnShowing(const Vesk::ValueList& inData) override;
  /// Opens the dictionary entry of the word at `index`: a link in the browser, else its meaning.
  void OnWordClick(int index);
  /// Shows "Word: " + word + "\n Meaning: " + entry and hides the close button.
  void ShowMeaning(const std::string& word, const std::string& entry);
  void HideMeaning();
  /// Hides the list and asks whether the word at `index` should be reported.
  void OnButtonReportClick(int index);
  /// Sends "WordReport" with "reported_word" for the asked word and goes back to the list.
  void ReportEvent();
  /// Goes back to the list without reporting.
  void HideReport();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  /// Whether the row of `word` carries the bonus mark; none here.
  virtual bool IsBonusWord(const std::string& word) const { return false; }

 private:
  void ClearRows();
  void AddRow(int index);
  /// Shows a tick or the report flag on the row's report button.
  static void ShowReported(engine::Button* report, bool reported);

  bool wired_ = false;
};

}  // namespace Quillo
