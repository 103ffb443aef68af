#pragma once
// The notice that today's daily game is already won, with the time until the next one
// (refreshed every second while it is open).
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillo {

class DailyPopupWhenCompleted : public Vesk::Popup {
  ENGINE_COMPONENT(DailyPopupWhenCompleted)
 public:
  static constexpr const char* kPopupId = "DailyPopupWhenCompleted";

  engine::UiRef<engine::Text> textContent;
  engine::UiRef<engine::Button> btnOK;

  static DailyPopupWhenCompleted* Build(engine::Object* parent);

  void OnShowing(const Vesk::ValueList& inData) override;
  void OnHiding() override;
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void UpdateText();
  engine::Connection tick_;
};

}  // namespace Quillo
