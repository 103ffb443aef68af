/*
 * Gives the driver a JSON snapshot of the bonus-word counter, its display and speech bubble, and a
 * command that waits for the dictionary. The snapshot also works without a controller or display:
 * the counter values come from static ExtraWords functions, and the rest falls back to false or
 * zero.
 */
#include "game/puzzle/words/BonusDriverCommands.h"

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/Driver.h"

#include "engine/core/Object.h"
#include "engine/ui/UiTree.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/words/ExtraWords.h"

namespace Quillo {

// Not a pure read: Bubble() saves a default record when none is stored yet.
std::string BonusStateJson() {
  const GameController* gc = GameController::Instance();
  const ExtraWords* display = gc ? gc->extraWords.Get() : nullptr;
  const engine::Object* bubble = display ? display->popupBubleIntro.Get() : nullptr;
  const engine::Vec2 at = display ? engine::UiTree::CanvasCenter(display->Owner()) : engine::Vec2{};
  const int count = ExtraWords::CountExtra();
  nlohmann::json bonus{{"count", count},
                       {"max", ExtraWords::maxCountExtra()},
                       {"full", count >= ExtraWords::maxCountExtra()},
                       {"visible", display && display->Owner()->ActiveInHierarchy()},
                       {"bubble_shown", bubble && bubble->ActiveInHierarchy()},
                       {"bubble_count", ExtraWords::Bubble().CountTimeShow},
                       {"dictionary_loaded", gc && !gc->allWords.Empty()},
                       {"x", at.x},
                       {"y", at.y}};
  return nlohmann::json{{"bonus", std::move(bonus)}}.dump();
}

void RegisterBonusDriverCommands() {
  engine::Driver::Register("wait_dictionary", [](const engine::Driver::Json& cmd) {
    GameController* gc = GameController::Instance();
    if (!gc) throw engine::DriverError("no game controller is running");
    const double timeout = cmd.value("timeout", 10.0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    while (true) {
      // Polled before the deadline is checked, so a timeout of 0 still gives a finished load one
      // chance to be taken. No frames run during this loop, so it has to poll by itself.
      gc->PollWordFile();
      if (!gc->allWords.Empty() || std::chrono::steady_clock::now() >= end) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return engine::Driver::Json{{"loaded", !gc->allWords.Empty()}};
  });
}

}  // namespace Quillo
