/*
 * Follows the links from the game controller to the bonus-word display's button and returns null
 * at the first one that is absent, so callers must handle null.
 */
#include "game/ui/tutorials/BonusWordButtonTarget.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/words/ExtraWords.h"

namespace Quillo {

engine::Object* BonusWordButtonTarget() {
  GameController* gc = GameController::Instance();
  ExtraWords* extra = gc ? gc->extraWords.Get() : nullptr;
  engine::Button* button = extra ? extra->button.Get() : nullptr;
  return button ? button->Owner() : nullptr;
}

}  // namespace Quillo
