#pragma once
// Stand-in for the profile popup: the avatar-group questions the avatar chest asks. The full
// popup replaces this file.
#include <string>

#include "game/profile/AvatarTypeGroup.h"

namespace Quillo {

class ProfilePopup {
 public:
  /// The avatar group themed for the current month (the standard group until themes land).
  static AvatarTypeGroup CurrentAvatarGroupByMonth() { return AvatarTypeGroup::Avatar_Defaults; }
  /// The group's display name with its season, as "name (…)" (empty until groups land).
  static std::string GetFullNameAvatarGroupByType(AvatarTypeGroup type) { return ""; }
};

}  // namespace Quillo
