#pragma once
// Stand-in for the profile resources: whether the avatar feature runs and the sizes of the
// collection lists. The full class replaces this file.
namespace Quillo {

class LoadResourcesData {
 public:
  /// Entries of the animal reward list (ListDataReward).
  static inline int CountListDataReward = 0;
  /// Pictures of the diamond icon list (ListSpriteIconDiamond).
  static inline int CountListSpriteIconDiamond = 0;
  /// Whether the avatar feature (and its timed gift) is active (never yet).
  static bool IsCheckAvatarActive() { return false; }
};

}  // namespace Quillo
