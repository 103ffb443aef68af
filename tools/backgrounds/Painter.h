#pragma once

#include "Canvas.h"
#include "Styles.h"

namespace backgrounds {

// Draws `style` at `width` x `height`: gradient sky, one large glow, soft bokeh discs and rolling hills.
// The same style and size always give the same pixels.
Canvas Paint(const BackgroundStyle& style, int width, int height);

}  // namespace backgrounds
