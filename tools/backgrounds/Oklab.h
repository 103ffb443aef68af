#pragma once

#include "Color.h"

namespace backgrounds {

// Mixes two sRGB colours through a perceptual colour space, so pastel gradients stay clean instead of going grey.
Color MixPerceptual(const Color& a, const Color& b, double t);

}  // namespace backgrounds
