#pragma once
// Keyboard play on the letter wheel, beside swiping: a typed letter selects the next free wheel
// letter that matches it (case does not matter, umlauts are typed as Ä/Ö/Ü, ß selects the two
// letters S S the words use for it), with the same line, tiles and sounds as a swipe; Backspace
// takes the last letter back, Enter reports the word on the wheel's OnWordSelected as a release
// does, Escape drops a word in progress, typed or swiped (else it stays the back key), and Space
// shuffles when the
// shuffle button is there. A letter that is not free shakes the wheel and is not selected. Keys
// reach the wheel only where a press on its letters would (no dialog over it); keys typed while
// the letters move after a shuffle wait until they stand still.
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Keyboard.h"

namespace Quillo {

class LetterWheel;
class LetterUI;

class KeyboardWordInput : public engine::Component {
  ENGINE_COMPONENT(KeyboardWordInput)
 public:
  /// Seconds and strength of the shake for a letter that is not free.
  static constexpr float kShakeSeconds = 0.3f;
  static constexpr float kShakeUnits = 18;

  /// The wheel letters a typed character stands for ("SS" for ß), upper case; empty when the
  /// character is no letter.
  static std::u32string LettersFor(char32_t typed);

  /// Raised with the typed character when no free wheel letter matches it.
  engine::Signal<std::string> OnLetterRejected;

  /// Takes one key as the keyboard delivers it; false when it is not the wheel's (the key goes
  /// on, Escape to the back key).
  bool HandleKey(const engine::KeyPress& key);
  /// Whether keys reach the wheel now: it is shown and no dialog covers its letters.
  bool Reachable() const;
  /// Keys taken but waiting for the letters to stand still.
  bool HasPendingKeys() const { return !pending_.empty(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  LetterWheel* Wheel() const;
  bool Busy() const;
  void Apply(const engine::KeyPress& key);
  void TypeCharacter(char32_t c);
  LetterUI* FreeLetter(const std::string& text, const std::vector<LetterUI*>& taken) const;
  void Reject(char32_t c);
  void Drain();

  int handler_ = 0;
  std::deque<engine::KeyPress> pending_;  // keys waiting for the letters to stand still
};

}  // namespace Quillo
