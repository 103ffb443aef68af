#pragma once
// The notice that a feature needs a connection: a short text and an OK button that closes it.
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace Quillo {

class NoInternetPopup : public Vesk::Popup {
  ENGINE_COMPONENT(NoInternetPopup)
 public:
  static constexpr const char* kPopupId = "NoInternet";

  engine::UiRef<engine::Button> buttonOk;

  /// Builds the inactive popup under `parent`.
  static NoInternetPopup* Build(engine::Object* parent);

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool wired_ = false;
};

}  // namespace Quillo
