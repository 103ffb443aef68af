#pragma once
// The driver's "swipe" command and the wheel's fields of the "state" answer.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class App;
}

namespace Quillo {

class LetterWheel;

/// What typing on the wheel did.
struct TypeResult {
  std::string selected;               // the word the wheel reported ("" when none)
  bool raised = false;                // whether it reported one
  std::string typed;                  // the typed word still in progress afterwards
  std::vector<std::string> rejected;  // characters that matched no free letter, in order
};

/// Sends `text` one character a frame through the app's keyboard path (as the window's text
/// events), then each of `keys` ("backspace", "enter", "escape", "space"), then Enter when
/// `enter`, and runs frames until keys held back by a shuffle are taken. False with `error` set
/// for an unknown key name (nothing is sent then).
bool TypeOnWheel(engine::App& app, const std::string& text, const std::vector<std::string>& keys, bool enter,
                 TypeResult& result, std::string* error);

/// Registers {"cmd":"type","text":"...","keys":[...],"enter":B} (TypeOnWheel; answers "selected",
/// "raised", "typed" and "rejected") and {"cmd":"swipe","word":"..."}: presses on the wheel letter of the first character,
/// drags through the rest (the first unselected letter with that text each time) and releases,
/// stepping a frame after every pointer event; answers {"selected":"<word the wheel reported>"}.
void RegisterWheelDriverCommands();

/// The canvas points of a swipe spelling `word` on `wheel`: the first letter's centre, then
/// points at most 20 units apart to each next letter, detouring through the wheel's centre when
/// the straight way would brush another letter. Empty, with `error` naming the character, when
/// a character has no free letter.
std::vector<engine::Vec2> SwipePathFor(const LetterWheel& wheel, const std::string& word, std::string* error);

/// The wheel's "state" fields as JSON object text: {"wheel":[{"letter":"A","x":..,"y":..},...]}
/// in slot order with canvas positions; {"wheel":[]} when no wheel is loaded.
std::string WheelStateJson();

}  // namespace Quillo
