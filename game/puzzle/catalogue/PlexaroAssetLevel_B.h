#pragma once
// The B variant's level-item asset: the same shape as variant A.
#include "game/puzzle/catalogue/PlexaroAssetLevel.h"

namespace Quillo {

class PlexaroAssetLevel_B : public PlexaroAssetLevel {};

}  // namespace Quillo
