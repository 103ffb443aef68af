#pragma once
// A single-line text entry: a click focuses it, typed text (from the window's text events) is
// appended up to `characterLimit` letters, backspace deletes the last letter, enter or a press
// elsewhere ends the edit. Shows `placeholder` while empty and a blinking caret while focused.
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(InputField)
 public:
  /// Shows the entered text.
  UiRef<Text> textComponent;
  /// Shown (its component enabled) only while the text is empty.
  UiRef<Graphic> placeholder;
  /// Maximum number of letters (code points); 0 for no limit.
  int characterLimit = 0;
  Color caretColor = Color::Black();
  float caretWidth = 4;
  /// Seconds of one on/off cycle of the caret.
  float caretBlinkPeriod = 1.f;
  /// Raised with the whole text after each change.
  Signal<std::string> onValueChanged;
  /// Raised with the text when the edit ends (enter, focus lost).
  Signal<std::string> onEndEdit;

  const std::string& GetText() const { return text_; }
  /// Replaces the text (cut to the limit, control characters dropped); raises onValueChanged.
  void SetText(std::string_view utf8);
  void SetTextWithoutNotify(std::string_view utf8);

  bool IsFocused() const;
  void Focus();
  void Unfocus();
  /// Appends typed text when focused.
  void AppendText(std::string_view utf8);
  /// Deletes the last letter when focused.
  void Backspace();
  /// Ends the edit (enter key).
  void Submit();

  /// Whether the caret is drawn now (focused and in the visible half of the blink).
  bool CaretVisible() const;

  /// Called by the event system when the focus arrives or leaves.
  void OnFocusGained();
  void OnFocusLost();

  void Awake() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnCloned(const CloneMap& map) override;

 private:
  std::string Clean(std::string_view utf8) const;
  bool AcceptsKeys() const;
  void EnsureCaret();
  void ShowText();
  std::string text_;
  double focusedAt_ = 0;
};

}  // namespace engine
