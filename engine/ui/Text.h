#pragma once
// A block of UTF-8 text in the element's rectangle: style, size, colour, horizontal and vertical
// alignment, word wrapping (long words break between letters), best fit between a minimum and
// maximum size, line spacing and vertical overflow. Sizes are canvas units.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
/// What happens to lines below the rectangle: drawn anyway, or left out.
enum class VerticalOverflow { Overflow, Truncate };

/// The text broken into lines for one rectangle.
struct TextLayout {
  struct Line {
    std::string text;
    float width = 0;
  };
  float fontSize = 0;
  float lineHeight = 0;   // height of one line
  float lineAdvance = 0;  // distance between the tops of two lines
  float width = 0;        // widest line
  float height = 0;       // all lines
  std::vector<Line> lines;
};

class Text : public Graphic {
  ENGINE_COMPONENT(Text)
 public:
  Text() { raycastTarget = false; }

  FontStyle fontStyle = FontStyle::Regular;
  float fontSize = 40;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  /// Breaks lines at word boundaries to fit the width; off keeps each line whole.
  bool wrap = true;
  /// Picks the largest whole size from `minSize` to `maxSize` at which the text fits.
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 40;
  /// Multiplies the distance between lines.
  float lineSpacing = 1;
  VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;

  void SetText(std::string utf8);
  const std::string& GetText() const { return text_; }

  /// The lines for the current rectangle and settings (cached).
  const TextLayout& Layout() const;
  /// Width of the widest line at `fontSize` without wrapping.
  float PreferredWidth() const;
  /// Height of all lines at `fontSize`, wrapped to the current width.
  float PreferredHeight() const;

  void Draw(Painter& painter, const Affine& localToPixels, float alpha) override;
  unsigned Kinds() const override { return kUiGraphic | kUiText; }
  bool DrawsInsideRect() const override { return false; }
  size_t LayoutSignature() const override;

  /// Breaks `utf8` into lines no wider than `maxWidth` (unbounded when <= 0); `brokeWord` tells
  /// whether a word had to be split between letters.
  static std::vector<TextLayout::Line> BreakLines(const std::string& utf8, FontStyle style, float size,
                                                  float maxWidth, bool* brokeWord = nullptr);

 private:
  TextLayout Compute(Vec2 box) const;
  size_t SettingsKey() const;

  std::string text_;
  unsigned version_ = 0;
  mutable TextLayout layout_;
  mutable size_t layoutKey_ = 0;
  mutable bool layoutValid_ = false;
  mutable size_t prefWKey_ = 0, prefHKey_ = 0;
  mutable float prefW_ = 0, prefH_ = 0;
  mutable bool prefWValid_ = false, prefHValid_ = false;
};

}  // namespace engine
