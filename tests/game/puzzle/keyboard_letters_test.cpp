#include <gtest/gtest.h>

#include "game/puzzle/wheel/KeyboardWordInput.h"

namespace {

// What a typed character stands for on the wheel: its capital, umlauts included; ß is the two
// letters S S the words are spelled with; anything else selects nothing.
TEST(KeyboardWordInput, TypedCharactersStandForWheelLetters) {
  using Quillo::KeyboardWordInput;
  const std::pair<char32_t, std::u32string> cases[] = {
      {U'a', U"A"}, {U'Z', U"Z"}, {U'ä', U"Ä"}, {U'Ö', U"Ö"}, {U'ü', U"Ü"}, {U'ß', U"SS"},
      {U'ẞ', U"SS"}, {U'é', U""},  {U'1', U""},  {U'-', U""},  {U'\n', U""},
  };
  for (const auto& [typed, letters] : cases)
    EXPECT_EQ(KeyboardWordInput::LettersFor(typed), letters) << int(typed);
}

}  // namespace
