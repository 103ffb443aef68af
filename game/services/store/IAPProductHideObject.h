#pragma once
// Hides its object once the player owns the product (checked when it becomes active and after
// every purchase or restore).
#include <string>

#include "engine/core/Component.h"

namespace Quillo {

class IAPProductHideObject : public engine::Component {
  ENGINE_COMPONENT(IAPProductHideObject)
 public:
  std::string productId;

  /// Hides the object when the product is owned.
  void Refresh();

  void Awake() override;
  void OnEnable() override { Refresh(); }
};

}  // namespace Quillo
