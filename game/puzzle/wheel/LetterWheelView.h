#pragma once
// Builders of the wheel's and the selected-letters row's object trees with their authored look,
// inside an area the caller provides (the area's rectangle is filled; the wheel keeps its disc
// centred in it, the row its tiles centred).
namespace engine {
class Object;
}

namespace Quillo {

class LetterWheel;
class SelectedLetters;

/// Builds the wheel (disc, line, letter template) under `area`, and the shuffle button in the
/// area's lower left corner; call
/// Initialize() on the result before the first Setup.
LetterWheel* BuildLetterWheel(engine::Object* area);
/// Builds the selected-letters row (background, tiles, badges, effect layer) under `area`.
SelectedLetters* BuildSelectedLetters(engine::Object* area);

}  // namespace Quillo
