/*
 * Configures one of two hint introductions from a single flag, which decides the popup id, the
 * message and the button to point at, so the three cannot disagree.
 */
#include "game/ui/tutorials/IntroHintPopup.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/hints/HintButtons.h"

namespace Quillo {

IntroHintPopup* IntroHintPopup::Build(engine::Object* parent, bool isHintTarget) {
  auto* popup = CreateRoot(parent, isHintTarget ? kTargetPopupId : kPopupId)->AddComponent<IntroHintPopup>();
  popup->BuildLook(true);
  popup->isHintTarget = isHintTarget;
  // The opener's English note is replaced by the German explanation of the sheet.
  popup->messageKey = isHintTarget ? "Key.IntroHint.Target" : "Key.IntroHint.Random";
  popup->labelCopyFree = true;
  // The flag is captured by value because the lookup outlives this call. It yields null while the
  // controller, its hint buttons or the chosen button is absent.
  popup->findTarget = [isHintTarget]() -> engine::Object* {
    GameController* gc = GameController::Instance();
    HintButtons* hints = gc ? gc->hintButtons.Get() : nullptr;
    if (!hints) return nullptr;
    engine::Button* button = isHintTarget ? hints->targetButton.Get() : hints->randomButton.Get();
    return button ? button->Owner() : nullptr;
  };
  return popup;
}

}  // namespace Quillo
