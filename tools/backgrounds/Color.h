#pragma once

#include <cstdint>

namespace backgrounds {

// A colour with sRGB channels in 0..1.
struct Color {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

// Builds a colour from 0xRRGGBB.
constexpr Color Hex(uint32_t rgb) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

}  // namespace backgrounds
