/*
 * Opens the text and emoji fonts on demand and answers measuring and rendering requests from them.
 * Measuring uses fonts held at one reference size and scales their cached advances, while
 * rendering uses separate fonts that change size, so neither disturbs the other. One mutex covers
 * the shared state, and failed opening of the metrics or emoji fonts is remembered, not retried.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/SdlLifetime.h"
#include "engine/render/Utf8.h"

#ifndef LETTROVA_FONT_DIR
#define LETTROVA_FONT_DIR "/usr/share/fonts/truetype/noto"
#endif

namespace engine {
namespace {
const char* kFiles[2] = {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"};
constexpr const char* kEmojiFile = "NotoColorEmoji.ttf";
// Used when the font files are missing, so layout still gets plausible sizes.
constexpr float kFallbackAdvance = 0.55f, kFallbackHeight = 1.36f;

TTF_Font* OpenFont(const std::string& path, int size) {
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) Log::Error("Font not loaded: " + path + " (" + TTF_GetError() + ")");
  return f;
}
}  // namespace

FontLibrary& FontLibrary::Get() {
  static FontLibrary* lib = new FontLibrary();  // never destroyed: fonts outlive static teardown
  return *lib;
}

std::string FontLibrary::FontDir() {
  if (const char* env = std::getenv("LETTROVA_FONT_DIR"); env && *env) return env;
  return LETTROVA_FONT_DIR;
}

// The caller must hold mutex_, which is not recursive. The first call decides the result for the
// life of the process.
bool FontLibrary::OpenLocked() {
  if (tried_) return ok_;
  tried_ = true;
  if (!sdl::InitTtf()) return false;
  ok_ = true;
  for (int s = 0; s < 2; ++s) {
    Metrics& m = metrics_[s];
    m.font = OpenFont(FontDir() + "/" + kFiles[s], int(kReference));
    if (!m.font) {
      ok_ = false;
      // Goes on to the other style, so each missing file gets its own log line.
      continue;
    }
    // Unhinted outlines keep advances proportional to size; kerning is off here and when
    // rendering, so measured and drawn widths agree.
    TTF_SetFontHinting(m.font, TTF_HINTING_NONE);
    TTF_SetFontKerning(m.font, 0);
    m.height = float(TTF_FontHeight(m.font));
    m.lineSkip = float(TTF_FontLineSkip(m.font));
    // 0 is a valid advance, so -1 marks the entries not asked for yet.
    m.latin.fill(-1);
  }
  return ok_;
}

bool FontLibrary::Available() {
  std::lock_guard lock(mutex_);
  return OpenLocked();
}

float FontLibrary::AdvanceLocked(Metrics& m, uint32_t cp) {
  float* slot = nullptr;
  if (cp < 256) {
    slot = &m.latin[cp];
    if (*slot >= 0) return *slot;
  } else if (auto it = m.other.find(cp); it != m.other.end()) {
    return it->second;
  }
  int advance = 0;
  // A failed lookup counts as zero width and is cached like any other advance.
  if (TTF_GlyphMetrics32(m.font, cp, nullptr, nullptr, nullptr, nullptr, &advance) != 0) advance = 0;
  float a = float(advance);
  if (slot) *slot = a;
  else m.other.emplace(cp, a);
  return a;
}

Vec2 FontLibrary::Measure(std::string_view utf8, FontStyle style, float size) {
  std::lock_guard lock(mutex_);
  if (!OpenLocked()) {
    size_t n = 0;
    for (size_t i = 0; i < utf8.size();) utf8::Next(utf8, i), ++n;
    // Ten code points at size 20 give 10 * 20 * 0.55 = 110 wide and 27.2 high.
    return {n * size * kFallbackAdvance, size * kFallbackHeight};
  }
  Metrics& m = metrics_[int(style) & 1];
  float width = 0;
  for (size_t i = 0; i < utf8.size();) {
    uint32_t cp = utf8::Next(utf8, i);
    if (cp == '\n' || cp == '\r') continue;
    width += AdvanceLocked(m, cp);
  }
  // At size 32 the factor is 32 / 256 = 0.125, so an advance of 128 becomes 16.
  float k = size / kReference;
  return {width * k, m.height * k};
}

float FontLibrary::LineHeight(FontStyle style, float size) {
  std::lock_guard lock(mutex_);
  if (!OpenLocked()) return size * kFallbackHeight;
  return metrics_[int(style) & 1].lineSkip * size / kReference;
}

// Returns one shared font per style, so a request for another size also changes the font an
// earlier caller still holds.
_TTF_Font* FontLibrary::RenderFont(FontStyle style, int pixelSize) {
  std::lock_guard lock(mutex_);
  if (!OpenLocked()) return nullptr;
  int s = int(style) & 1;
  if (!render_[s]) {
    render_[s] = OpenFont(FontDir() + "/" + kFiles[s], pixelSize);
    if (!render_[s]) return nullptr;
    TTF_SetFontHinting(render_[s], TTF_HINTING_LIGHT_SUBPIXEL);
    TTF_SetFontKerning(render_[s], 0);
    renderSize_[s] = pixelSize;
  }
  // The size is recorded only on success, so after a failed resize the next request tries again.
  if (renderSize_[s] != pixelSize && TTF_SetFontSize(render_[s], pixelSize) == 0)
    renderSize_[s] = pixelSize;
  return render_[s];
}

_TTF_Font* FontLibrary::EmojiFont() {
  std::lock_guard lock(mutex_);
  // The flag, not the pointer, tells whether opening was tried, so a null result is also final.
  if (emojiTried_) return emoji_;
  emojiTried_ = true;
  if (!sdl::InitTtf()) return nullptr;
  emoji_ = OpenFont(FontDir() + "/" + kEmojiFile, kEmojiStrike);
  return emoji_;
}

}  // namespace engine
