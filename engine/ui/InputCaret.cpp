/*
 * Finds the caret position from the laid-out text and fills it while the field says it is visible.
 * The position is worked out on each draw, so it follows text and alignment changes.
 */
#include "engine/ui/InputCaret.h"

#include "engine/core/Object.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/ui/InputField.h"

namespace engine {

Rect InputCaret::CaretRect() const {
  const InputField* f = field.Get();
  const Text* text = f ? f->textComponent.Get() : nullptr;
  Rect r = Owner()->Transform().LocalRect();
  if (!text) return {r.x, r.y, 0, 0};
  const TextLayout& l = text->Layout();
  // An empty text has no lines, so the font's line height keeps the caret visible.
  float lineH = l.lines.empty() ? Fonts::LineHeight(text->fontStyle, text->fontSize) : l.lineHeight;
  float lastW = l.lines.empty() ? 0.f : l.lines.back().width;
  float blockH = l.lines.empty() ? lineH : l.height;
  float x = r.x;
  // Centring a last line of 80 in a width of 200 starts it at 60, which puts the caret at 140.
  if (text->hAlign == HAlign::Center) x += (r.w - lastW) * 0.5f;
  if (text->hAlign == HAlign::Right) x += r.w - lastW;
  x += lastW;
  float y = r.y;
  if (text->vAlign == VAlign::Middle) y += (r.h - blockH) * 0.5f;
  if (text->vAlign == VAlign::Bottom) y += r.h - blockH;
  if (!l.lines.empty()) y += l.lineAdvance * float(l.lines.size() - 1);
  float w = f->caretWidth;
  return {x, y, w, lineH};
}

void InputCaret::Draw(Painter& painter, const Affine& xf, float alpha) {
  const InputField* f = field.Get();
  if (!f || !f->CaretVisible()) return;
  Rect r = CaretRect();
  if (r.h <= 0 || r.w <= 0) return;
  Color c = f->caretColor;
  painter.FillRect(xf, r, c.WithAlpha(alpha * GetAlpha()));
}

}  // namespace engine
