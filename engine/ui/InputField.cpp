/*
 * Keeps the text of a single-line field and passes it to the text component and placeholder. Typed
 * and programmatic changes are cleaned before they are stored. EventSystem holds the focus, so
 * this class asks it rather than keeping a flag.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputCaret.h"

namespace engine {

std::string InputField::Clean(std::string_view s) const {
  std::string out;
  int letters = 0;
  size_t i = 0;
  while (i < s.size()) {
    size_t start = i;
    uint32_t cp = utf8::Next(s, i);
    if (cp < 0x20 || cp == 0x7F) continue;  // single line: no newlines, tabs or controls
    // The limit counts code points, not bytes, and cuts off the rest.
    if (characterLimit > 0 && letters >= characterLimit) break;
    if (cp == 0xFFFD && !(i - start == 3)) continue;  // a malformed byte, not a real U+FFFD
    out.append(s.substr(start, i - start));
    ++letters;
  }
  return out;
}

void InputField::SetTextWithoutNotify(std::string_view utf8) {
  text_ = Clean(utf8);
  ShowText();
}

void InputField::SetText(std::string_view utf8) {
  // Comparing after cleaning means input that was dropped entirely raises no event.
  std::string before = text_;
  SetTextWithoutNotify(utf8);
  if (text_ != before) onValueChanged.Emit(text_);
}

bool InputField::IsFocused() const { return EventSystem::Focused() == this; }

void InputField::Focus() {
  if (IsInteractable() && IsActiveAndEnabled()) EventSystem::SetFocus(this);
}

void InputField::Unfocus() {
  if (EventSystem::Focused() == this) EventSystem::SetFocus(nullptr);
}

void InputField::AppendText(std::string_view utf8) {
  if (!AcceptsKeys()) return;
  SetText(text_ + std::string(utf8));
}

void InputField::Backspace() {
  if (!AcceptsKeys() || text_.empty()) return;
  size_t i = 0, last = 0;
  // Walks from the start to find where the last code point begins, so a multi-byte letter is
  // removed whole.
  while (i < text_.size()) {
    last = i;
    utf8::Next(text_, i);
  }
  SetText(std::string_view(text_).substr(0, last));
}

void InputField::Submit() { Unfocus(); }

bool InputField::CaretVisible() const {
  if (!IsFocused()) return false;
  if (caretBlinkPeriod <= 0) return true;
  // Counted from the moment of focus, so the caret starts visible; a period of 1 shows it for the
  // first half second.
  double t = Time::UnscaledElapsed() - focusedAt_;
  return std::fmod(t, double(caretBlinkPeriod)) < caretBlinkPeriod * 0.5;
}

bool InputField::AcceptsKeys() const { return IsFocused() && IsActiveAndEnabled() && IsInteractable(); }

void InputField::OnFocusGained() {
  focusedAt_ = Time::UnscaledElapsed();
  EnsureCaret();
}

void InputField::OnFocusLost() { onEndEdit.Emit(text_); }

void InputField::EnsureCaret() {
  Text* t = textComponent.Get();
  if (!t) return;
  Object* o = t->Owner();
  InputCaret* caret = o->GetComponent<InputCaret>();
  // Runs on Awake and on every focus gain, so an existing caret is reused.
  if (!caret) caret = o->AddComponent<InputCaret>();
  caret->field = this;
}

void InputField::Awake() {
  Selectable::Awake();
  EnsureCaret();
  ShowText();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // A disabled field must not go on holding the keyboard focus.
  Unfocus();
}

void InputField::OnPointerClick(PointerEventData&) { Focus(); }

void InputField::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  // Points the copy at its own cloned text and placeholder where the map has them.
  textComponent.Remap(map);
  placeholder.Remap(map);
}

void InputField::ShowText() {
  if (Text* t = textComponent.Get()) t->SetText(text_);
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
