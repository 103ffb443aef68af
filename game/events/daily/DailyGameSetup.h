#pragma once
// Puts the daily game into the game scene: its main-screen button, its top bar on the puzzle
// page and its popups.

namespace engine {
class Object;
}

namespace Vesk {
class PopupManager;
}

namespace Quillo {

class GameController;
class UIController;

/// Builds the daily button into `homeButtons`, the daily top bar onto `gamePage`, and registers
/// the daily popups under `popupParent` with `popups` (before its placeholders are added).
void BuildDailyGame(engine::Object* homeButtons, engine::Object* gamePage, GameController* gc, UIController* ui,
                    Vesk::PopupManager& popups, engine::Object* popupParent);

}  // namespace Quillo
