/*
 * Builds HintPopup twice, once for each kind of hint, plus the coin notice, and registers all
 * three; a null popupParent makes the manager's own object the parent.
 */
#include "game/ui/popups/HintDialogs.h"

#include "game/framework/PopupManager.h"
#include "game/ui/popups/HintPopup.h"
#include "game/ui/popups/NotEnoughCoinsPopup.h"

namespace Quillo {

void RegisterHintDialogs(Vesk::PopupManager& manager, engine::Object* popupParent) {
  engine::Object* parent = popupParent ? popupParent : manager.Owner();
  manager.Register(HintPopup::kPopupId, HintPopup::Build(parent, false));
  manager.Register(HintPopup::kTargetPopupId, HintPopup::Build(parent, true));
  manager.Register(NotEnoughCoinsPopup::kPopupId, NotEnoughCoinsPopup::Build(parent));
}

}  // namespace Quillo
