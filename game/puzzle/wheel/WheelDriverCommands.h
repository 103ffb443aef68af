#pragma once
// The driver's "swipe" command and the wheel's fields of the "state" answer.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Quillo {

class LetterWheel;

/// Registers {"cmd":"swipe","word":"..."}: presses on the wheel letter of the first character,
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
