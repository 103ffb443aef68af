#pragma once
// The daily game's start popup ([bool playable]): the trophy panel, what today's game asks, and
// the play button, which is greyed out until 30 levels are done.
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillo {

class DailyEventUIModeV2;

class DailyEventGamePopup : public Vesk::Popup {
  ENGINE_COMPONENT(DailyEventGamePopup)
 public:
  static constexpr const char* kPopupId = "DailyEventGamePopup";

  engine::UiRef<DailyEventUIModeV2> panel;
  engine::UiRef<engine::Text> textContent;
  engine::UiRef<engine::Button> btnOK;
  engine::UiRef<engine::Button> btnClose;

  static DailyEventGamePopup* Build(engine::Object* parent);

  void OnShowing(const Vesk::ValueList& inData) override;
  /// OK: closes and starts today's daily game.
  void OnClickOK();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
