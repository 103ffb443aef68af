#pragma once
// Stand-in for the avatar groups: only the standard group exists until the profile lands.
namespace Quillo {

enum class AvatarTypeGroup : int { Avatar_Defaults = 0 };

}  // namespace Quillo
