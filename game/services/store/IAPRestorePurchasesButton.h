#pragma once
// "Käufe wiederherstellen": asks the purchase service to re-send the products the player owns,
// so a reinstalled game gets its ad-free state back.
#include "engine/core/Component.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Button;
}

namespace Quillo {

class IAPRestorePurchasesButton : public engine::Component {
  ENGINE_COMPONENT(IAPRestorePurchasesButton)
 public:
  engine::UiRef<engine::Button> button;

  void Restore();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override { button.Remap(map); }
};

}  // namespace Quillo
