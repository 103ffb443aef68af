#pragma once
// One row of the level browser's pack list: the pack's name (or its level range in the quote
// game mode) and a tap that opens its categories. A locked pack cannot be tapped.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class PackItemUI : public engine::Component {
  ENGINE_COMPONENT(PackItemUI)
 public:
  engine::UiRef<engine::Text> textName;
  engine::UiRef<engine::Button> button;
  engine::UiRef<engine::Object> lockIcon;
  /// Position of the pack in the pack list.
  int packIndex = 0;
  /// Called with `packIndex` when the row is tapped.
  std::function<void(int)> onClick;

  /// Builds the row template (inactive) under `parent`.
  static PackItemUI* BuildTemplate(engine::Object* parent);
  /// Shows pack `index` named `name`; a locked pack shows its lock and takes no taps.
  void Setup(int index, const std::string& name, bool locked);

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
