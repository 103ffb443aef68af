#pragma once
// Stand-in for the weekend quote display: shows the quote as plain text in the Text of its object
// and plays no reveal yet. The full display replaces this file.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Quillo {

class VerticalSetupQuotes : public engine::Component {
  ENGINE_COMPONENT(VerticalSetupQuotes)
 public:
  /// Shows `quote`, revealing its new letters `step` seconds apart; returns the reveal's seconds.
  float ShowQuote(const std::string& quote, float step) {
    if (auto* text = Owner()->GetComponent<engine::Text>()) text->SetText(quote);
    return 0;
  }
};

}  // namespace Quillo
