/*
 * Supplies the default rectangle hit test and mixes colour, state tint, lift and inherited opacity
 * into the colour for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"

namespace engine {

bool Graphic::HitTest(Vec2 localPoint) const { return Owner()->Transform().LocalRect().Contains(localPoint); }

Color Graphic::DrawColor(float alpha) const {
  // Rounded product: 128 with a white tint gives (32640 + 127) / 255 = 128, unchanged.
  auto mul = [](uint8_t a, uint8_t b) { return uint8_t((unsigned(a) * unsigned(b) + 127) / 255); };
  Color c{mul(color_.r, stateTint_.r), mul(color_.g, stateTint_.g), mul(color_.b, stateTint_.b),
          mul(color_.a, stateTint_.a)};
  if (stateLift_ > 0) {
    auto lift = [this](uint8_t v) { return uint8_t(v + (255 - v) * stateLift_ + 0.5f); };
    c.r = lift(c.r), c.g = lift(c.g), c.b = lift(c.b);
  }
  return c.WithAlpha(alpha);
}

}  // namespace engine
