#include "game/ui/tutorials/IntroBonusWordPopup.h"

#include "engine/core/Object.h"
#include "game/ui/tutorials/BonusWordButtonTarget.h"

namespace Quillo {

IntroBonusWordPopup* IntroBonusWordPopup::Build(engine::Object* parent) {
  auto* popup = CreateRoot(parent, kPopupId)->AddComponent<IntroBonusWordPopup>();
  popup->BuildLook(false);
  popup->messageKey = "Key.IntroBonusWord.Content";
  popup->autoCloseSeconds = kBonusWordIntroSeconds;
  popup->findTarget = BonusWordButtonTarget;
  return popup;
}

}  // namespace Quillo
