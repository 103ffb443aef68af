/*
 * Forwards each text-metric request to the process-wide FontLibrary, so callers share its opened
 * fonts and cached advances.
 */
#include "engine/render/Fonts.h"

#include "engine/render/FontLibrary.h"

namespace engine::Fonts {

Vec2 Measure(std::string_view utf8, FontStyle style, float size) {
  return FontLibrary::Get().Measure(utf8, style, size);
}

float LineHeight(FontStyle style, float size) { return FontLibrary::Get().LineHeight(style, size); }

bool Available() { return FontLibrary::Get().Available(); }

}  // namespace engine::Fonts
