#pragma once
// The daily game's win popup: the reward (one free hint, one free target hint), the trophy panel
// (which unlocks the trophies the items pay for), OK to take the reward and a close button.
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillo {

class DailyEventUICompleteModeV2;

class DailyEventGameWinPopup : public Vesk::Popup {
  ENGINE_COMPONENT(DailyEventGameWinPopup)
 public:
  static constexpr const char* kPopupId = "DailyEventGameWinPopup";

  engine::UiRef<DailyEventUICompleteModeV2> panel;
  engine::UiRef<engine::Text> textHint;
  engine::UiRef<engine::Text> textHintTarget;
  engine::UiRef<engine::Button> btnOK;
  engine::UiRef<engine::Button> btnClose;

  static DailyEventGameWinPopup* Build(engine::Object* parent);

  void OnShowing(const Vesk::ValueList& inData) override;
  /// OK: pays the reward and closes with "play_next".
  void OnClickOK();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
