#pragma once
// The level list pages: "pack" lists the packs (houses) with a chip per category, "level" shows
// the levels of the chosen category. The UI controller fills both through its pools.
#include "game/framework/Screen.h"

namespace Quillo {

class MapScreen : public Vesk::Screen {
  ENGINE_COMPONENT(MapScreen)
 public:
  /// A page with `screenId` ("pack" or "level").
  explicit MapScreen(const char* screenId = "level") { id = screenId; }
};

}  // namespace Quillo
