#include "PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "Canvas.h"

namespace backgrounds {

bool WritePng(const Canvas& canvas, const std::string& path) {
  std::vector<uint8_t> rgb = canvas.ToRgb8();
  // A software surface over our own pixels: no window or video driver is needed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), canvas.Width(), canvas.Height(), 24,
                                                            canvas.Width() * 3, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) {
    std::fprintf(stderr, "cannot create surface: %s\n", SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace backgrounds
