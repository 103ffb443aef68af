#pragma once
// Stand-in for one avatar group: its kind and its avatar pictures (emoji until the profile lands).
#include <string>
#include <vector>

#include "game/profile/AvatarTypeGroup.h"

namespace Quillo {

struct AvatarGroupData {
  AvatarTypeGroup type = AvatarTypeGroup::Avatar_Defaults;
  std::vector<std::string> listSprites;
};

}  // namespace Quillo
