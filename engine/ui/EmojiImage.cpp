/*
 * Passes the emoji and its tint to the painter, skipping empty text, a fully transparent colour
 * and a rectangle without area.
 */
#include "engine/ui/EmojiImage.h"

#include "engine/core/Object.h"
#include "engine/render/Painter.h"

namespace engine {

void EmojiImage::Draw(Painter& painter, const Affine& xf, float alpha) {
  if (emoji.empty()) return;
  Color c = DrawColor(alpha);
  if (c.a == 0) return;
  Rect r = Owner()->Transform().LocalRect();
  if (r.w <= 0 || r.h <= 0) return;
  painter.Emoji(xf, r, emoji, c);
}

}  // namespace engine
