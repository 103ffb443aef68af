// The offscreen backend: SDL's software renderer on a memory surface, needing no display.
#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/render/SdlLifetime.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {
class OffscreenRenderer : public SdlRenderer {
 public:
  OffscreenRenderer(SDL_Renderer* r, SDL_Surface* surface) : SdlRenderer(r), surface_(surface) {}
  ~OffscreenRenderer() override {
    Shutdown();  // the renderer draws into the surface, so it goes first
    SDL_FreeSurface(surface_);
  }

 private:
  SDL_Surface* surface_;
};
}  // namespace

std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height) {
  if (width <= 0 || height <= 0 || !sdl::InitCore()) {
    Log::Error("Offscreen renderer not created: bad size or SDL unavailable");
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!r) {
    Log::Error(std::string("Offscreen renderer not created: ") + SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::make_unique<OffscreenRenderer>(r, surface);
}

}  // namespace engine
