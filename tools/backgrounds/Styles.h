#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Color.h"

namespace backgrounds {

// The look of one background picture.
struct BackgroundStyle {
  std::string name;           // file name without ".png"
  std::vector<Color> sky;     // gradient stops, top to bottom
  Color glow;                 // the large soft light in the upper part
  Color bokeh;                // the small floating discs
  std::vector<Color> hills;   // back to front; empty for no hills
  uint32_t seed = 1;          // places the discs and shapes the hills
  int bokehCount = 8;
};

// Every background the game ships: "bg_1" … "bg_12", "bg_menu" and "bg_loading".
std::vector<BackgroundStyle> AllStyles();

}  // namespace backgrounds
