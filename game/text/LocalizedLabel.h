#pragma once
// A layout's fixed label: puts the sheet's text for `localizationKey` into the Text component of
// its object when it wakes, each time it is enabled and whenever the language or sheet changes.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace Quillo {

class LocalizedLabel : public engine::Component {
  ENGINE_COMPONENT(LocalizedLabel)
 public:
  /// The sheet key of the label's text (authored).
  std::string localizationKey;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Writes the current text of `localizationKey` into the object's Text (nothing without one).
  void Refresh();

 private:
  engine::Connection changed_;
};

}  // namespace Quillo
