/*
 * Configures a spotlight introduction that explains the letter wheel's shuffle button and points
 * at it.
 */
#include "game/ui/tutorials/IntroShuffleButtonPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/wheel/LetterWheel.h"

namespace Quillo {

IntroShuffleButtonPopup* IntroShuffleButtonPopup::Build(engine::Object* parent) {
  auto* popup = CreateRoot(parent, kPopupId)->AddComponent<IntroShuffleButtonPopup>();
  popup->BuildLook(false);
  popup->messageKey = "Key.IntroShuffle.Content";
  // Looks the wheel up on each call, so a wheel that appears after Build is still found; null
  // means there is nothing to point at.
  popup->findTarget = []() -> engine::Object* {
    GameController* gc = GameController::Instance();
    LetterWheel* wheel = gc ? gc->letterWheel.Get() : nullptr;
    engine::Button* button = wheel ? wheel->btnSuffle.Get() : nullptr;
    return button ? button->Owner() : nullptr;
  };
  return popup;
}

}  // namespace Quillo
