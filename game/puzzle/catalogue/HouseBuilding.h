#pragma once
// One pack of levels, which is also one house of the house-building game.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/puzzle/catalogue/CategoryInfo.h"

namespace Quillo {

class LevelsItem;

class HouseBuilding {
 public:
  /// The colour of every built pack: wheel line, selected-letter backgrounds and board cells.
  static constexpr engine::Color kPackGreen{97, 201, 49, 255};

  std::string packName;  // internal name; also the folder of its furniture pictures
  std::string name;      // display name
  engine::Color color = engine::Color::White();
  std::string background;
  std::string screenShotFullHouse;
  std::string iconFullHouse;
  std::string iconFullHouseSprite;  // picture reference set by the authors
  std::string Land;
  std::vector<CategoryInfo> categoryInfos;

  HouseBuilding() = default;
  /// The one-level pack "Daily Game" for a daily level: one category, one level, every number 0.
  explicit HouseBuilding(const LevelsItem& dailyItem);

  /// Sets `color` to the pack green.
  void LoadData();
  /// First category's `LevelStart`; 0 for a pack without categories.
  int LevelStart() const;
  /// Last category's `LevelEnd`; 0 for a pack without categories.
  int LevelEnd() const;
};

}  // namespace Quillo
