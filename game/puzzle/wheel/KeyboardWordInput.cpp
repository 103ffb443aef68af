#include "game/puzzle/wheel/KeyboardWordInput.h"

#include <algorithm>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/wheel/LetterUI.h"
#include "game/puzzle/wheel/LetterWheel.h"

namespace Quillo {

namespace {
constexpr char32_t kSharpS = U'\u00DF', kCapitalSharpS = U'\u1E9E';

bool IsWithin(const engine::Object* o, const engine::Object* root) {
  for (; o; o = o->Parent())
    if (o == root) return true;
  return false;
}
}  // namespace

std::u32string KeyboardWordInput::LettersFor(char32_t typed) {
  if (typed == kSharpS || typed == kCapitalSharpS) return U"SS";
  const char32_t up = LetterText::ToUpper(typed);
  const bool letter = (up >= U'A' && up <= U'Z') || up == U'Ä' || up == U'Ö' || up == U'Ü';
  return letter ? std::u32string(1, up) : std::u32string();
}

LetterWheel* KeyboardWordInput::Wheel() const { return Owner()->GetComponent<LetterWheel>(); }

void KeyboardWordInput::OnEnable() {
  if (!handler_)
    handler_ = engine::Keyboard::AddHandler([this](const engine::KeyPress& k) { return HandleKey(k); });
}

void KeyboardWordInput::OnDisable() {
  if (handler_) engine::Keyboard::RemoveHandler(handler_);
  handler_ = 0;
  pending_.clear();
}

bool KeyboardWordInput::Reachable() const {
  LetterWheel* wheel = Wheel();
  if (!wheel || !wheel->IsActiveAndEnabled() || wheel->letterUIs.empty()) return false;
  for (const LetterUI* l : wheel->letterUIs)
    if (IsWithin(engine::EventSystem::Raycast(wheel->LetterCanvasPosition(l)), wheel->Owner())) return true;
  return false;
}

// While a swipe runs the keyboard waits; while letters move, keys queue up.
bool KeyboardWordInput::Busy() const {
  LetterWheel* wheel = Wheel();
  return wheel && wheel->isAnimatingLetters;
}

bool KeyboardWordInput::HandleKey(const engine::KeyPress& key) {
  LetterWheel* wheel = Wheel();
  if (!wheel || !Reachable()) return false;
  const bool swiping = wheel->state == LetterWheel::State::Selecting && !wheel->IsTypedSelection();
  if (swiping) {
    // Typing waits for the swipe to end; Escape drops the swipe (the release then reports nothing).
    if (key.command == engine::KeyCommand::Escape) wheel->CancelSelection();
    return true;
  }
  // Escape is the wheel's only while there is a typed word to drop.
  if (key.command == engine::KeyCommand::Escape && !wheel->IsTypedSelection() && pending_.empty()) return false;
  if (key.command == engine::KeyCommand::Text) {
    // One entry a character, so a shuffle in the middle of a text holds back what follows it.
    for (char32_t c : LetterText::ToU32(key.text))
      pending_.push_back({engine::KeyCommand::Text, LetterText::ToUtf8(std::u32string(1, c))});
  } else {
    pending_.push_back(key);
  }
  Drain();
  return true;
}

void KeyboardWordInput::Update() {
  if (!pending_.empty()) Drain();
}

void KeyboardWordInput::Drain() {
  while (!pending_.empty() && !Busy()) {
    const engine::KeyPress key = pending_.front();
    pending_.pop_front();
    Apply(key);
  }
}

void KeyboardWordInput::Apply(const engine::KeyPress& key) {
  LetterWheel* wheel = Wheel();
  if (!wheel) return;
  switch (key.command) {
    case engine::KeyCommand::Text:
      for (char32_t c : LetterText::ToU32(key.text)) TypeCharacter(c);
      break;
    case engine::KeyCommand::Backspace: wheel->RemoveLastTypedLetter(); break;
    case engine::KeyCommand::Enter:
      if (wheel->IsTypedSelection()) wheel->SubmitSelection();
      break;
    case engine::KeyCommand::Escape: wheel->CancelSelection(); break;
  }
}

LetterUI* KeyboardWordInput::FreeLetter(const std::string& text, const std::vector<LetterUI*>& taken) const {
  for (LetterUI* l : Wheel()->letterUIs)
    if (l->Letter() == text && !Wheel()->IsSelected(l) && std::find(taken.begin(), taken.end(), l) == taken.end())
      return l;
  return nullptr;
}

void KeyboardWordInput::TypeCharacter(char32_t c) {
  LetterWheel* wheel = Wheel();
  if (c == U' ') {
    // Space is the shuffle button's key, and works only where that button is shown.
    if (wheel->btnSuffle && wheel->btnSuffle->Owner()->ActiveInHierarchy() && wheel->btnSuffle->IsInteractable())
      wheel->Scramble();
    return;
  }
  const std::u32string letters = LettersFor(c);
  // Every letter a character stands for must be free, or none is taken.
  std::vector<LetterUI*> picks;
  for (char32_t l : letters) {
    LetterUI* free = FreeLetter(LetterText::ToUtf8(std::u32string(1, l)), picks);
    if (!free) break;
    picks.push_back(free);
  }
  if (letters.empty() || picks.size() != letters.size()) {
    Reject(c);
    return;
  }
  for (LetterUI* l : picks) wheel->SelectTypedLetter(l);
}

void KeyboardWordInput::Reject(char32_t c) {
  engine::Tweens::PunchPosition(Owner(), {kShakeUnits, 0}, kShakeSeconds, 20, 0.6f);
  OnLetterRejected.Emit(LetterText::ToUtf8(std::u32string(1, c)));
}

}  // namespace Quillo
