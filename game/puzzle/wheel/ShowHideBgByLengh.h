#pragma once
// A text box that picks a small or a large background by the length of its localized text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Object;
}

namespace Quillo {

class LocalizedLabel;

class ShowHideBgByLengh : public engine::Component {
  ENGINE_COMPONENT(ShowHideBgByLengh)
 public:
  /// Longest text (in letters) that fits the small background.
  static constexpr int kSmallMaxLength = 70;

  /// Raised with the label's text once it has been measured.
  engine::Signal<std::string> OnLoadDone;
  engine::UiRef<engine::Object> bgsmall;
  engine::UiRef<engine::Object> bgBig;
  engine::UiRef<LocalizedLabel> localizedText;

  /// Up to 70 letters: small background shown, large hidden; longer: the other way round.
  void CheckShowPopup(const std::string& text);

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
