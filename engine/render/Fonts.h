#pragma once
// Text metrics for layout (wrapping, alignment, best fit) without a renderer.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine::Fonts {

/// Width and height of one line of `utf8` at font size `size` (pixels of the space it is laid out in).
Vec2 Measure(std::string_view utf8, FontStyle style, float size);
/// Distance between two baselines at `size`.
float LineHeight(FontStyle style, float size);
/// True when the font files could be opened (text then measures and draws).
bool Available();

}  // namespace engine::Fonts
