#pragma once
// The German texts of the catalogue: house names, furniture steps with their story lines, and
// the tips shown before some levels.
#include <string>
#include <vector>

namespace lettrova::levelgen {

/// One furniture step: its name and the two lines told before and after building it.
struct FurnitureStep {
  std::string displayName;  // e.g. "Sofa"
  std::string slug;         // ASCII picture name, e.g. "sofa"
  std::string textBefore;
  std::string textAfter;
};

/// Display name of house `index` (0-based); every index gets a different name.
std::string HouseName(int index);

/// The furniture steps of house `index`, `count` of them, no piece twice in one house.
std::vector<FurnitureStep> HouseSteps(int index, int count);

/// The level tips, in the order they are handed out.
const std::vector<std::string>& LevelTips();

}  // namespace lettrova::levelgen
