#pragma once
// Stand-in for the Tuesday alphabet display: shows the alphabet as plain text in the Text of its
// object and marks nothing yet. The full display replaces this file.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Quillo {

class VerticalSetupAlphabet : public engine::Component {
  ENGINE_COMPONENT(VerticalSetupAlphabet)
 public:
  /// Shows `alphabet` with the letters of `collected` marked, `step` seconds apart; returns the
  /// animation's seconds.
  float ShowAlphabet(const std::string& alphabet, const std::string& collected, float step) {
    if (auto* text = Owner()->GetComponent<engine::Text>()) text->SetText(alphabet);
    return 0;
  }
};

}  // namespace Quillo
