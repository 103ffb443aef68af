#pragma once
// The game scene "Main_Grid": the framework managers (save file, sound, screens, popups), the
// time and text services, the game controller, and the two pages the player sees, home and
// the puzzle page with its board, selected-letters row and wheel.
#include <string>

namespace engine {
class Scene;
}

namespace Quillo::MainGrid {

inline constexpr const char* kSceneName = "Main_Grid";
/// The screen manager's home page id.
inline constexpr const char* kHomeScreenId = "home";

/// Registers the scene "Main_Grid" with the scene manager.
void Register();
/// Fills `scene` with the game scene's objects (the builder behind "Main_Grid").
void Build(engine::Scene& scene);

/// `value` as the player sees numbers: plain up to 9, with German digit grouping above ("12.345").
std::string FormatNumber(int value);

}  // namespace Quillo::MainGrid
