/*
 * Fits the canvas into the output with one scale and converts between canvas units and pixels. The
 * size and reserve setters store their input in one shared State and call Recompute, which derives
 * scale, offset and transform together. Readers of the mapping go through Current(), which
 * recomputes first if CanvasSize() has changed; the bar colour plays no part in it.
 */
#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/core/RectTransform.h"

namespace engine {
namespace {
struct State {
  Vec2 output{1080, 1920};
  Vec2 canvas{1080, 1920};  // the canvas size the mapping was made for
  float scale = 1;
  Vec2 offset{};
  float reserve = 0;  // bottom pixels kept clear of the canvas
  Affine xf;
  Color bars = Color::Black();
};
State& S() {
  static State s;
  return s;
}

void Recompute(State& s) {
  s.canvas = CanvasSize();
  float cw = std::max(1.f, s.canvas.x), ch = std::max(1.f, s.canvas.y);
  const float height = std::max(1.f, s.output.y - s.reserve);
  // The smaller ratio fits both directions. A 1080 x 1920 canvas in a 1080 x 2400 output with 100
  // reserved has height 2300: scale min(1, 1.198) = 1, offset (0, 190). The lower limit keeps
  // PixelsToCanvas from dividing by zero.
  s.scale = std::max(1e-6f, std::min(s.output.x / cw, height / ch));
  s.offset = {(s.output.x - cw * s.scale) * 0.5f, (height - ch * s.scale) * 0.5f};
  s.xf = Affine::Translate(s.offset) * Affine::Scale({s.scale, s.scale});
}

// The canvas size may be changed by tests; the mapping follows it on the next read.
State& Current() {
  State& s = S();
  if (!(s.canvas == CanvasSize())) Recompute(s);
  return s;
}
}  // namespace

void UiCanvas::SetOutputSize(float width, float height) {
  State& s = S();
  Vec2 size{std::max(1.f, width), std::max(1.f, height)};
  // An equal output size is not enough to stop here, as the canvas may have changed since the last
  // mapping.
  if (size == s.output && s.canvas == CanvasSize()) return;
  s.output = size;
  Recompute(s);
}

Vec2 UiCanvas::OutputSize() { return Current().output; }

void UiCanvas::SetBottomReserve(float pixels) {
  State& s = S();
  // At most half the output height can be reserved, which leaves room for the canvas.
  pixels = std::clamp(pixels, 0.f, s.output.y * 0.5f);
  if (pixels == s.reserve) return;
  s.reserve = pixels;
  Recompute(s);
}

float UiCanvas::BottomReserve() { return Current().reserve; }
float UiCanvas::ScaleFactor() { return Current().scale; }
Vec2 UiCanvas::Offset() { return Current().offset; }

Vec2 UiCanvas::CanvasToPixels(Vec2 p) {
  const State& s = Current();
  return s.offset + p * s.scale;
}

Vec2 UiCanvas::PixelsToCanvas(Vec2 p) {
  const State& s = Current();
  return (p - s.offset) / s.scale;
}

Rect UiCanvas::CanvasRectToPixels(const Rect& r) {
  const State& s = Current();
  return {s.offset.x + r.x * s.scale, s.offset.y + r.y * s.scale, r.w * s.scale, r.h * s.scale};
}

const Affine& UiCanvas::CanvasToPixelsTransform() { return Current().xf; }

Rect UiCanvas::CanvasPixelRect() {
  const State& s = Current();
  return {s.offset.x, s.offset.y, s.canvas.x * s.scale, s.canvas.y * s.scale};
}

std::vector<Rect> UiCanvas::Bars() {
  const State& s = Current();
  std::vector<Rect> out;
  Rect c = CanvasPixelRect();
  const float height = s.output.y - s.reserve;
  // The scale fills one direction, so one pair of bars is enough, and the 0.01 pixel margin
  // ignores rounding leftovers. With offset 190, height 2300 and a canvas 1920 pixels high, the
  // lower bar starts at 2110 and is 190 high.
  if (c.x > 0.01f) {  // pillarbox: left and right
    out.push_back({0, 0, c.x, height});
    out.push_back({c.x + c.w, 0, s.output.x - (c.x + c.w), height});
  } else if (c.y > 0.01f) {  // letterbox: top and bottom
    out.push_back({0, 0, s.output.x, c.y});
    out.push_back({0, c.y + c.h, s.output.x, height - (c.y + c.h)});
  }
  return out;
}

Color UiCanvas::BarColor() { return S().bars; }
void UiCanvas::SetBarColor(Color c) { S().bars = c; }

void UiCanvas::Reset() {
  State& s = S();
  s.bars = Color::Black();
  s.reserve = 0;
  Vec2 c = CanvasSize();
  s.output = c;
  Recompute(s);
}

}  // namespace engine
