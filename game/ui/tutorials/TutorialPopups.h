#pragma once
// The introductions and tips of the game screen.
namespace engine {
class Object;
}

namespace Vesk {
class PopupManager;
}

namespace Quillo {

/// Builds the introductions, the level tip and the tips list under `popupParent` and registers
/// them with `manager` (before its placeholders are added).
void RegisterTutorialPopups(Vesk::PopupManager& manager, engine::Object* popupParent);

}  // namespace Quillo
