#pragma once
// The connection panel of an event button: its active look with a connection, its inactive look
// without, and neither once the event is complete.
#include "engine/core/Component.h"
#include "game/events/ETypeEventButton.h"

namespace engine {
class Object;
}

namespace Quillo {

class UIEventCheckInternet : public engine::Component {
  ENGINE_COMPONENT(UIEventCheckInternet)
 public:
  /// Shown while connected (authored).
  engine::Object* activeLook = nullptr;
  /// Shown while offline (authored).
  engine::Object* inactiveLook = nullptr;

  /// Shows the look that matches the connection.
  void OnEnable() override;
  /// `Complete` hides both looks; other states show the look that matches the connection.
  void SetUI(ETypeEventButton state);
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ShowConnectionLook();
};

}  // namespace Quillo
