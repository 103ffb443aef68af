#pragma once
// Base of everything the UI draws: a colour, whether it catches pointer input, and a tint the
// widgets set for their pressed look. Drawing happens in the UI render pass, in tree order.
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Painter;

class Graphic : public UiBehaviour {
 public:
  /// Whether pointer presses on this element's rectangle hit it.
  bool raycastTarget = true;

  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  /// The colour's alpha as 0..1.
  float GetAlpha() const { return color_.a / 255.f; }
  void SetAlpha(float a) { color_.a = uint8_t(Clamp01(a) * 255.f + 0.5f); }

  /// Multiplies the colour while drawing (widgets darken their target while pressed).
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color StateTint() const { return stateTint_; }
  /// Mixes the drawn colour towards white by `amount` (0..1; buttons brighten while hovered).
  void SetStateLift(float amount) { stateLift_ = Clamp01(amount); }
  float StateLift() const { return stateLift_; }

  /// Draws with `localToPixels` (own local space → output pixels) and the inherited opacity.
  virtual void Draw(Painter& painter, const Affine& localToPixels, float alpha) = 0;
  /// Whether a point in local space hits this graphic (its rectangle by default).
  virtual bool HitTest(Vec2 localPoint) const;
  /// Whether all drawing stays inside the rectangle, so it may be skipped when that is hidden.
  virtual bool DrawsInsideRect() const { return true; }

  unsigned Kinds() const override { return kUiGraphic; }

 protected:
  /// The colour to draw with: colour × state tint, lifted towards white, × inherited opacity.
  Color DrawColor(float alpha) const;

 private:
  Color color_ = Color::White();
  Color stateTint_ = Color::White();
  float stateLift_ = 0;
};

}  // namespace engine
