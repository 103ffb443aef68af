#include "game/ui/tutorials/IntroDictionaryWordPopup.h"

#include "engine/core/Object.h"
#include "game/ui/tutorials/BonusWordButtonTarget.h"

namespace Quillo {

IntroDictionaryWordPopup* IntroDictionaryWordPopup::Build(engine::Object* parent) {
  auto* popup = CreateRoot(parent, kPopupId)->AddComponent<IntroDictionaryWordPopup>();
  popup->BuildLook(false);
  popup->messageKey = "Key.IntroDictionaryWord.Content";
  popup->autoCloseSeconds = kBonusWordIntroSeconds;
  popup->findTarget = BonusWordButtonTarget;
  return popup;
}

}  // namespace Quillo
