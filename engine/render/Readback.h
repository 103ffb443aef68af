#pragma once
// Reading back what a renderer drew: for tests, screenshots and pixel checks.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Copies the last finished frame of `renderer` as RGBA rows, top row first; false (logged)
/// when no frame has finished yet or the renderer cannot be read.
bool ReadFrame(Renderer& renderer, std::vector<Color>& pixels, int& width, int& height);
/// One pixel of the last finished frame; Color::Clear() outside the frame or on failure.
Color ReadPixel(Renderer& renderer, int x, int y);

}  // namespace engine
