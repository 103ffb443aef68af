#pragma once
// The settings popup and the one- and two-option message popups.

namespace engine {
class Object;
}

namespace Vesk {
class PopupManager;
}

namespace Quillo {

/// Builds "SettingsPopup", "OneOptionOKPopup" and "TwoOptionPopup" under `popupParent` and
/// registers them with `manager` (before its placeholders are added).
void RegisterSettingsPopups(Vesk::PopupManager& manager, engine::Object* popupParent);

}  // namespace Quillo
