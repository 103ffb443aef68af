/*
 * Reads pixels back by casting the renderer to SdlRenderer at run time; any other kind of renderer
 * gives false or Color::Clear().
 */
#include "engine/render/Readback.h"

#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"

namespace engine {

bool ReadFrame(Renderer& renderer, std::vector<Color>& pixels, int& width, int& height) {
  if (auto* sdl = dynamic_cast<SdlRenderer*>(&renderer)) return sdl->ReadFrame(pixels, width, height);
  Log::Error("This renderer cannot be read back");
  return false;
}

Color ReadPixel(Renderer& renderer, int x, int y) {
  if (auto* sdl = dynamic_cast<SdlRenderer*>(&renderer)) return sdl->ReadFramePixel(x, y);
  return Color::Clear();
}

}  // namespace engine
