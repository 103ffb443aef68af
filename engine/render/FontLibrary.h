#pragma once
// The game's font files, opened once: a metrics font per style (for measuring without a
// renderer), a rendering font per style (resized per request) and the colour emoji font.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

struct _TTF_Font;

namespace engine {

class FontLibrary {
 public:
  /// The process-wide library; fonts open on first use.
  static FontLibrary& Get();

  /// Folder of the font files: env LETTROVA_FONT_DIR, else the built-in folder.
  static std::string FontDir();
  /// True when both text fonts opened.
  bool Available();
  /// Width and height of one line at `size`, from cached per-code-point advances (kerning off).
  Vec2 Measure(std::string_view utf8, FontStyle style, float size);
  /// Baseline-to-baseline distance at `size`.
  float LineHeight(FontStyle style, float size);

  /// The rendering font of `style` set to `pixelSize`; null when unavailable. Main thread only.
  _TTF_Font* RenderFont(FontStyle style, int pixelSize);
  /// The colour emoji font at its bitmap strike size; null when unavailable. Main thread only.
  _TTF_Font* EmojiFont();

  /// Point size at which the emoji font has its colour bitmaps.
  static constexpr int kEmojiStrike = 109;

 private:
  FontLibrary() = default;
  struct Metrics {
    _TTF_Font* font = nullptr;
    float height = 0, lineSkip = 0;        // at kReference
    std::array<float, 256> latin{};        // advances of U+0000..U+00FF, -1 until asked
    std::unordered_map<uint32_t, float> other;
  };
  static constexpr float kReference = 256;  // metrics font size; advances scale linearly
  bool OpenLocked();
  float AdvanceLocked(Metrics& m, uint32_t cp);

  std::mutex mutex_;
  bool tried_ = false, ok_ = false;
  Metrics metrics_[2];
  _TTF_Font* render_[2] = {nullptr, nullptr};
  int renderSize_[2] = {0, 0};
  bool emojiTried_ = false;
  _TTF_Font* emoji_ = nullptr;
};

}  // namespace engine
