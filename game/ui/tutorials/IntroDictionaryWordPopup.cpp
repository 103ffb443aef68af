#include "game/ui/tutorials/IntroDictionaryWordPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/puzzle/controller/GameController.h"

namespace Quillo {

IntroDictionaryWordPopup* IntroDictionaryWordPopup::Build(engine::Object* parent) {
  auto* popup = CreateRoot(parent, kPopupId)->AddComponent<IntroDictionaryWordPopup>();
  popup->BuildLook(false);
  popup->messageKey = "Key.IntroDictionaryWord.Content";
  popup->autoCloseSeconds = kBonusWordIntroSeconds;
  // In this mode the bonus-word display stays hidden: the dictionary button, shown with the first
  // bonus word, is what the player can tap.
  popup->findTarget = []() -> engine::Object* {
    GameController* gc = GameController::Instance();
    engine::Button* button = gc ? gc->dictionaryButton.Get() : nullptr;
    return button ? button->Owner() : nullptr;
  };
  return popup;
}

}  // namespace Quillo
