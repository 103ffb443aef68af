/*
 * Breaks text into measured lines, chooses a font size and draws the lines aligned in the
 * element's rectangle. BreakLines splits at newlines and, when a width is given, hands each
 * paragraph to WrapParagraph, which falls back to BreakWord for words too wide for a line. Compute
 * builds a layout from those lines, and Layout() keeps it until a hash of the text version,
 * settings and rectangle size changes. The preferred sizes have caches of their own, keyed by
 * fewer settings.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Fonts.h"
#include "engine/render/Painter.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {
float Width(std::string_view s, FontStyle style, float size) {
  return s.empty() ? 0.f : Fonts::Measure(s, style, size).x;
}

// Splits `word` between letters into pieces no wider than `maxWidth` (at least one letter each).
void BreakWord(std::string_view word, FontStyle style, float size, float maxWidth,
               std::vector<TextLayout::Line>& out) {
  std::string piece;
  float pieceW = 0;
  size_t i = 0;
  while (i < word.size()) {
    size_t start = i;
    utf8::Next(word, i);
    std::string_view ch = word.substr(start, i - start);
    float w = Width(ch, style, size);
    // An empty piece takes its letter whatever the width, so the loop moves on even when one
    // letter is wider than maxWidth.
    if (!piece.empty() && pieceW + w > maxWidth) {
      out.push_back({piece, pieceW});
      piece.clear();
      pieceW = 0;
    }
    piece.append(ch);
    pieceW += w;
  }
  if (!piece.empty()) out.push_back({piece, pieceW});
}

void WrapParagraph(std::string_view para, FontStyle style, float size, float maxWidth,
                   std::vector<TextLayout::Line>& out, bool& broke) {
  float space = Width(" ", style, size);
  std::string line;
  float lineW = 0;
  // A separate flag rather than line.empty(), because a leading space makes the first word empty
  // and must still count as the start. That keeps leading and doubled spaces.
  bool lineStarted = false;
  size_t pos = 0;
  while (true) {
    size_t sp = para.find(' ', pos);
    std::string_view word = para.substr(pos, sp == std::string_view::npos ? std::string_view::npos : sp - pos);
    float w = Width(word, style, size);
    float joined = lineStarted ? lineW + space + w : w;
    if (!lineStarted || joined <= maxWidth + 0.01f) {
      if (lineStarted) line += ' ';
      line.append(word);
      lineW = joined;
      lineStarted = true;
    } else {
      out.push_back({line, lineW});
      line.assign(word);
      lineW = w;
    }
    // Only a line holding just this word can be too wide here, since joining was refused above.
    // With letters 10 wide and maxWidth 25, "abcde" becomes "ab", "cd" and "e"; the first two are
    // pushed and "e" stays open for the next word.
    if (lineW > maxWidth + 0.01f && !word.empty()) {
      // A word wider than the whole line: split it between letters, keep the last piece going.
      broke = true;
      std::vector<TextLayout::Line> pieces;
      BreakWord(line, style, size, maxWidth, pieces);
      for (size_t k = 0; k + 1 < pieces.size(); ++k) out.push_back(pieces[k]);
      line = pieces.back().text;
      lineW = pieces.back().width;
    }
    if (sp == std::string_view::npos) break;
    pos = sp + 1;
  }
  // Reached for an empty paragraph too, so a blank line keeps its place.
  out.push_back({line, lineW});
}

// The last line adds its own height, not an advance: 3 lines of height 40 with advance 50 take 40
// + 2 * 50 = 140.
float BlockHeight(size_t lines, float lineHeight, float advance) {
  return lines == 0 ? 0.f : lineHeight + float(lines - 1) * advance;
}
}  // namespace

std::vector<TextLayout::Line> Text::BreakLines(const std::string& utf8, FontStyle style, float size,
                                               float maxWidth, bool* brokeWord) {
  std::vector<TextLayout::Line> out;
  bool broke = false;
  std::string_view all = utf8;
  size_t pos = 0;
  while (true) {
    size_t nl = all.find('\n', pos);
    std::string_view para = all.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (maxWidth <= 0)
      out.push_back({std::string(para), Width(para, style, size)});
    else
      WrapParagraph(para, style, size, maxWidth, out, broke);
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  if (brokeWord) *brokeWord = broke;
  return out;
}

void Text::SetText(std::string utf8) {
  if (utf8 == text_) return;
  text_ = std::move(utf8);
  ++version_;
}

// Covers what Compute reads apart from the rectangle size, which Layout() mixes in. Alignment is
// absent because Draw applies it afterwards. A new field that affects line breaking or size must
// be added here, or the cached layout goes stale.
size_t Text::SettingsKey() const {
  size_t h = version_;
  HashMix(h, size_t(fontStyle));
  HashMix(h, HashFloat(fontSize));
  HashMix(h, wrap);
  HashMix(h, bestFit);
  HashMix(h, HashFloat(minSize));
  HashMix(h, HashFloat(maxSize));
  HashMix(h, HashFloat(lineSpacing));
  HashMix(h, size_t(verticalOverflow));
  return h;
}

size_t Text::LayoutSignature() const { return SettingsKey(); }

TextLayout Text::Compute(Vec2 box) const {
  TextLayout out;
  if (text_.empty()) {
    out.fontSize = fontSize;
    return out;
  }
  // BreakLines takes 0 as unbounded, so a collapsed rectangle is wrapped at 1 rather than not at
  // all.
  float wrapWidth = wrap ? std::max(1.f, box.x) : 0.f;
  auto layoutAt = [&](float size, bool* broke) {
    TextLayout l;
    l.fontSize = size;
    l.lineHeight = Fonts::LineHeight(fontStyle, size);
    l.lineAdvance = l.lineHeight * lineSpacing;
    l.lines = BreakLines(text_, fontStyle, size, wrapWidth, broke);
    for (auto& line : l.lines) l.width = std::max(l.width, line.width);
    l.height = BlockHeight(l.lines.size(), l.lineHeight, l.lineAdvance);
    return l;
  };
  if (bestFit) {
    // Whole sizes inside the range: 10.5 to 40.2 searches 11 to 40.
    int lo = int(std::ceil(std::max(1.f, minSize))), hi = int(std::floor(std::max(minSize, maxSize)));
    auto fits = [&](int size, TextLayout& l) {
      bool broke = false;
      l = layoutAt(float(size), &broke);
      return !broke && l.height <= box.y + 0.01f && l.width <= box.x + 0.01f;
    };
    TextLayout best;
    bool found = false;
    // The binary search relies on smaller sizes fitting whenever a larger one does. From 10 to 40
    // it tries 25 first, then 33 if that fits or 17 if not.
    while (lo <= hi) {  // largest size that fits
      int mid = (lo + hi) / 2;
      TextLayout l;
      if (fits(mid, l)) {
        best = std::move(l);
        found = true;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    out = found ? std::move(best) : layoutAt(std::max(1.f, minSize), nullptr);
  } else {
    out = layoutAt(fontSize, nullptr);
  }
  if (verticalOverflow == VerticalOverflow::Truncate) {
    // With line height 40, advance 50 and a box 100 high, two lines take 90 and a third would need
    // 140, so two stay.
    size_t keep = 0;
    while (keep < out.lines.size() && BlockHeight(keep + 1, out.lineHeight, out.lineAdvance) <= box.y + 0.01f) ++keep;
    out.lines.resize(keep);
    out.width = 0;
    for (auto& line : out.lines) out.width = std::max(out.width, line.width);
    out.height = BlockHeight(keep, out.lineHeight, out.lineAdvance);
  }
  return out;
}

const TextLayout& Text::Layout() const {
  Vec2 box = Owner()->Transform().Size();
  size_t key = SettingsKey();
  HashMix(key, HashFloat(box.x));
  HashMix(key, HashFloat(box.y));
  if (!layoutValid_ || key != layoutKey_) {
    layout_ = Compute(box);
    layoutKey_ = key;
    layoutValid_ = true;
  }
  return layout_;
}

float Text::PreferredWidth() const {
  size_t key = version_;
  HashMix(key, size_t(fontStyle));
  HashMix(key, HashFloat(fontSize));
  if (!prefWValid_ || key != prefWKey_) {
    float w = 0;
    for (auto& line : BreakLines(text_, fontStyle, fontSize, 0)) w = std::max(w, line.width);
    prefW_ = w;
    prefWKey_ = key;
    prefWValid_ = true;
  }
  return prefW_;
}

float Text::PreferredHeight() const {
  if (text_.empty()) return 0;
  float width = Owner()->Transform().Size().x;
  size_t key = version_;
  HashMix(key, size_t(fontStyle));
  HashMix(key, HashFloat(fontSize));
  HashMix(key, HashFloat(lineSpacing));
  HashMix(key, wrap);
  // The width counts only when wrapping, so resizing unwrapped text keeps the cached height.
  HashMix(key, HashFloat(wrap ? width : 0.f));
  if (!prefHValid_ || key != prefHKey_) {
    float lh = Fonts::LineHeight(fontStyle, fontSize);
    size_t n = BreakLines(text_, fontStyle, fontSize, wrap ? std::max(1.f, width) : 0.f).size();
    prefH_ = BlockHeight(n, lh, lh * lineSpacing);
    prefHKey_ = key;
    prefHValid_ = true;
  }
  return prefH_;
}

void Text::Draw(Painter& painter, const Affine& xf, float alpha) {
  if (text_.empty()) return;
  Color c = DrawColor(alpha);
  if (c.a == 0) return;
  const TextLayout& l = Layout();
  Rect r = Owner()->Transform().LocalRect();
  // Text taller than the rectangle gets a negative offset for Middle and Bottom: a height of 140
  // in 100 starts 20 above it when centred.
  float y = r.y;
  if (vAlign == VAlign::Middle) y += (r.h - l.height) * 0.5f;
  if (vAlign == VAlign::Bottom) y += r.h - l.height;
  for (const auto& line : l.lines) {
    float x = r.x;
    if (hAlign == HAlign::Center) x += (r.w - line.width) * 0.5f;
    if (hAlign == HAlign::Right) x += r.w - line.width;
    // Best fit may have picked another size than fontSize, so the layout's own is drawn. Blank
    // lines draw nothing but still advance y.
    if (!line.text.empty()) painter.Text(xf, {x, y}, line.text, fontStyle, l.fontSize, c);
    y += l.lineAdvance;
  }
}

}  // namespace engine
