#pragma once
// Plays a sound whenever the Button on the same element is clicked.
#include <string>

#include "engine/core/Component.h"

namespace Vesk {

class ButtonSound : public engine::Component {
  ENGINE_COMPONENT(ButtonSound)
 public:
  /// The sound played on click.
  std::string soundId = "button-click";

  void Awake() override;
};

}  // namespace Vesk
