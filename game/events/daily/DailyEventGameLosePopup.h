#pragma once
// The daily game's popup when the countdown runs out: a rewarded video refills the countdown
// ("ViewAdsSuccess"); giving up closes with no answer. Without a video it stays open.
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillo {

class DailyEventGameLosePopup : public Vesk::Popup {
  ENGINE_COMPONENT(DailyEventGameLosePopup)
 public:
  static constexpr const char* kPopupId = "DailyEventGameLosePopup";

  engine::UiRef<engine::Text> textContent;
  engine::UiRef<engine::Button> btnWatchAds;
  engine::UiRef<engine::Button> btnGiveUp;

  static DailyEventGameLosePopup* Build(engine::Object* parent);

  void OnShowing(const Vesk::ValueList& inData) override;
  void OnClickWatchAds();
  void OnClickGiveUp();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
