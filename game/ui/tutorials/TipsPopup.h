#pragma once
// The short tip at a level start: a card with the level's tip that closes by itself after 2.5 s
// (or at once with its OK button).
#include "engine/core/Coroutine.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillo {

class TipsPopup : public Vesk::Popup {
  ENGINE_COMPONENT(TipsPopup)
 public:
  static constexpr const char* kPopupId = "TipsPopup";
  static constexpr float kShowSeconds = 2.5f;

  engine::UiRef<engine::Text> textTip;
  engine::UiRef<engine::Button> okButton;

  /// Builds the inactive popup under `parent`.
  static TipsPopup* Build(engine::Object* parent);

  /// Shows input 0 (the tip) and starts the closing timer.
  void OnShowing(const Vesk::ValueList& inData) override;
  /// Stops the timer.
  void OnHiding() override;
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::CoroutineHandle timer_;
};

}  // namespace Quillo
