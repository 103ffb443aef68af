#pragma once
// The gear of the top bar that opens the settings popup. It shows on the home screen (in the back
// arrow's place, which the home screen has none of) and on the game screen (beside the arrow), and
// hides on the list pages, whose captions use that room, and while a completed level winds down.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Object;
}

namespace Quillo {

class SettingsButton : public engine::Component {
  ENGINE_COMPONENT(SettingsButton)
 public:
  /// Horizontal anchor of the gear on the home screen and on the game screen.
  float homeAnchorX = 0.09f;
  float gameAnchorX = 0.215f;
  /// The gear itself (this component sits on the top bar, so it keeps watching while the gear hides).
  engine::UiRef<engine::Object> gear;

  /// Builds the gear in `topBar`.
  static SettingsButton* Build(engine::Object* topBar);
  /// Opens the settings popup.
  static void OpenSettings();

  void LateUpdate() override;
  void OnCloned(const engine::CloneMap& map) override { gear.Remap(map); }

 private:
  void Place(const std::string& screenId);
  std::string placedFor_ = "?";
};

}  // namespace Quillo
