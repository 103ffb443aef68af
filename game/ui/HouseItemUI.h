#pragma once
// One card of the pack list: the pack (house) name, its level range and one chip per category;
// a tapped chip opens that category's levels. Chips of categories not reached yet are locked.
// The card of the player's pack is tinted and the chip of the category being played is marked.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class HouseBuilding;

class HouseItemUI : public engine::Component {
  ENGINE_COMPONENT(HouseItemUI)
 public:
  /// Chips per card; packs with more categories show their first ones.
  static constexpr int kMaxChips = 8;
  /// Width of the chip row: all kMaxChips chips fit inside it.
  static constexpr float kChipRowWidth = 900;

  /// The category marked as the player's (-1: the player is in another pack).
  int currentCategory = -1;

  engine::UiRef<engine::Text> textName;
  engine::UiRef<engine::Text> textRange;
  engine::UiRef<engine::Object> chipRow;
  engine::UiRef<engine::Object> card;
  HouseBuilding* pack = nullptr;
  /// Called with (pack, category index) when an unlocked chip is tapped.
  std::function<void(HouseBuilding*, int)> onCategory;

  /// Builds the card template (inactive) under `parent`.
  static engine::Object* BuildTemplate(engine::Object* parent);
  /// Shows `house`; `unlocked(i)` tells whether category i can be opened, `done(i)` whether it is
  /// complete; `current` is the player's category in this pack (-1 when the player is elsewhere).
  void Setup(HouseBuilding* house, const std::function<bool(int)>& unlocked, const std::function<bool(int)>& done,
             int current = -1);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Connection> clicks_;
};

}  // namespace Quillo
