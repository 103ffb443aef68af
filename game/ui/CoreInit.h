#pragma once
// The object that lives through every scene load: it marks itself persistent when it first wakes.
#include "engine/core/Component.h"

namespace Quillo {

class CoreInit : public engine::Component {
  ENGINE_COMPONENT(CoreInit)
 public:
  /// Marks the owning object to survive scene loads.
  void Awake() override;
};

}  // namespace Quillo
