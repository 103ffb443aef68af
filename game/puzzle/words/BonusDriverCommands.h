#pragma once
// The bonus words' part of the driver: their "state" fields and the wait for the dictionary.
#include <string>

namespace Quillo {

/// {"bonus":{"count","max","full","visible","bubble_shown","bubble_count","dictionary_loaded","x","y"}}:
/// the global bonus counter and its cap, whether it is full, whether the display and its speech
/// bubble are on screen, how often the bubble has shown, whether the dictionary has finished
/// loading (before that no word counts as a bonus word), and the display's canvas centre.
std::string BonusStateJson();

/// Registers {"cmd":"wait_dictionary","timeout":S}: waits up to S seconds of real time (default
/// 10) for the dictionary's loader thread without running frames, takes the dictionary as the
/// next frame would, and answers "loaded".
void RegisterBonusDriverCommands();

}  // namespace Quillo
