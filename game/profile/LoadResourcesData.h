#pragma once
// Stand-in for the profile resources: whether the avatar feature runs, the sizes of the
// collection lists and the avatars the avatar chest draws from. The full class replaces this file.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/profile/AvatarGroupData.h"

namespace Quillo {

class LoadResourcesData {
 public:
  /// Entries of the animal reward list (ListDataReward).
  static inline int CountListDataReward = 0;
  /// Pictures of the diamond icon list (ListSpriteIconDiamond).
  static inline int CountListSpriteIconDiamond = 0;
  /// Whether the avatar feature (and its timed gift) is active (never yet).
  static bool IsCheckAvatarActive() { return false; }

  /// The standard profile avatars (emoji pictures until the avatar art lands).
  static const std::vector<std::string>& ListSpritesAvatarProfile() {
    static const std::vector<std::string> sprites = {"🦊", "🐻", "🐼", "🐨", "🐯", "🦁", "🐸", "🐵"};
    return sprites;
  }
  /// The daily game's trophy pictures, in unlock order (emoji pictures until the trophy art lands).
  static const std::vector<std::string>& ListSpriteDailytrophies() {
    static const std::vector<std::string> sprites = {"🏆", "🥇", "🏅", "🎖️", "👑", "💎", "🌟", "🎯", "🦉", "🐉"};
    return sprites;
  }
  /// Trophy picture `index`, or "" outside the list.
  static std::string LoadSpriteTrophyByIndex(int index) {
    const auto& list = ListSpriteDailytrophies();
    return index >= 0 && size_t(index) < list.size() ? list[size_t(index)] : std::string();
  }
  /// A random unlocked group of kind `type` (the standard avatars until groups land).
  static AvatarGroupData RandomGroupUnlocked(AvatarTypeGroup type) { return {type, ListSpritesAvatarProfile()}; }
  /// Whether avatar `index` of group `type` is owned (kept for the run until the profile lands).
  static bool IsCheckAvatarUnlock(int index, AvatarTypeGroup type) { return Unlocked().count({int(type), index}) > 0; }
  /// Marks avatar `index` of group `type` owned.
  static void SetUnlockAvatar(int index, AvatarTypeGroup type) { Unlocked().insert({int(type), index}); }

 private:
  static std::set<std::pair<int, int>>& Unlocked() {
    static std::set<std::pair<int, int>> unlocked;
    return unlocked;
  }
};

}  // namespace Quillo
