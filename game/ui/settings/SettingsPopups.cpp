/*
 * Builds three popups under one shared parent and hands each to the popup manager under the id its
 * own class declares, so registering and opening use the same constant.
 */
#include "game/ui/settings/SettingsPopups.h"

#include "game/framework/PopupManager.h"
#include "game/ui/popups/OneOptionPopup.h"
#include "game/ui/popups/TwoOptionPopup.h"
#include "game/ui/settings/SettingsPopup.h"

namespace Quillo {

void RegisterSettingsPopups(Vesk::PopupManager& manager, engine::Object* popupParent) {
  manager.Register(SettingsPopup::kPopupId, SettingsPopup::Build(popupParent));
  manager.Register(OneOptionPopup::kPopupId, OneOptionPopup::Build(popupParent));
  manager.Register(TwoOptionPopup::kPopupId, TwoOptionPopup::Build(popupParent));
}

}  // namespace Quillo
