/*
 * Configures a spotlight introduction for the bonus-word button, with its message, a timed close
 * and a way to find the button.
 */
#include "game/ui/tutorials/IntroBonusWordPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/words/ExtraWords.h"

namespace Quillo {

IntroBonusWordPopup* IntroBonusWordPopup::Build(engine::Object* parent) {
  auto* popup = CreateRoot(parent, kPopupId)->AddComponent<IntroBonusWordPopup>();
  popup->BuildLook(false);
  popup->messageKey = "Key.IntroBonusWord.Content";
  popup->autoCloseSeconds = kBonusWordIntroSeconds;
  // The button is looked up when this runs, not at build time, so the popup can be built before a
  // game controller exists.
  popup->findTarget = []() -> engine::Object* {
    GameController* gc = GameController::Instance();
    ExtraWords* extra = gc ? gc->extraWords.Get() : nullptr;
    engine::Button* button = extra ? extra->button.Get() : nullptr;
    return button ? button->Owner() : nullptr;
  };
  return popup;
}

}  // namespace Quillo
