#pragma once
// The one-time introduction of the daily game once it is playable: a copy of the daily button
// and a short text; the copy or OK opens the daily game as the real button does.
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
}

namespace Quillo {

class IntroDailyGamePopup : public Vesk::Popup {
  ENGINE_COMPONENT(IntroDailyGamePopup)
 public:
  static constexpr const char* kPopupId = "IntroDailyGamePopup";

  engine::UiRef<engine::Button> btnDailyCopy;
  engine::UiRef<engine::Button> btnOK;

  static IntroDailyGamePopup* Build(engine::Object* parent);

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OpenDailyGame();
};

}  // namespace Quillo
