#pragma once
// The dialogs around paid hints: the two purchase questions and the not-enough-coins notice.

namespace engine {
class Object;
}

namespace Vesk {
class PopupManager;
}

namespace Quillo {

/// Builds "poupAskHint", "poupAskHintTarget" and "not_enough_coins" under `popupParent` and
/// registers them with `manager` (before its placeholders are added).
void RegisterHintDialogs(Vesk::PopupManager& manager, engine::Object* popupParent);

}  // namespace Quillo
