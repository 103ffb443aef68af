#pragma once
// One category of a pack: a run of levels and the furniture step of the house it builds.
#include <optional>
#include <string>
#include <vector>

#include "game/puzzle/catalogue/LevelData.h"

namespace Quillo {

/// A position in the house view.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

class CategoryInfo {
 public:
  std::string displayName;
  std::vector<std::string> furniture;  // furniture picture file names; the first is the step's picture
  int coinsAwarded = 0;
  std::vector<std::string> levelFiles;  // level file asset names in play order ("" = missing name)
  std::vector<int> listLevels;          // game level numbers of the levels, ascending
  std::vector<std::string> listTips;    // parallel to levelFiles
  std::vector<std::string> listDifficults;
  std::vector<std::string> listBackground;
  std::string localPosition;  // "x, y, z"; parsed by SetData
  Vec3 LocalPosition;
  std::string textBefore;
  std::string textAfter;
  std::string CurrentPackName;
  std::vector<LevelData> LevelDatas;  // built by the numbering step at start
  int IndexCategory = 0;              // position in the pack, rewritten whenever the catalogue is walked
  bool IsJustComplete = false;        // the category has just been completed

  /// Stores the owning pack's name and parses `localPosition` into `LocalPosition`.
  void SetData(const std::string& packName);
  /// First entry of `listLevels`; 0 when the list is empty.
  int LevelStart() const;
  /// Last entry of `listLevels`; 0 when the list is empty.
  int LevelEnd() const;
  /// Picture path "HouseImage/<pack lower-cased>/<first furniture without extension>";
  /// logs "null sprite furniture" and gives none when there is no furniture.
  std::optional<std::string> FurnitureSpritePath() const;
  /// Parses up to three numbers from text such as "1.5, -2, 0" or "(1.5 -2 0)"; missing ones stay 0.
  static Vec3 ParseVector3(const std::string& text);
};

}  // namespace Quillo
