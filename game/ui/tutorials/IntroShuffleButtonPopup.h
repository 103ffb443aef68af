#pragma once
// The introduction of the shuffle button, opened when the character introduction closes.
#include "game/ui/tutorials/IntroSpotlightPopup.h"

namespace Quillo {

class IntroShuffleButtonPopup : public IntroSpotlightPopup {
  ENGINE_COMPONENT(IntroShuffleButtonPopup)
 public:
  static constexpr const char* kPopupId = "IntroShufflePopup";

  /// Builds the inactive introduction under `parent`.
  static IntroShuffleButtonPopup* Build(engine::Object* parent);
};

}  // namespace Quillo
