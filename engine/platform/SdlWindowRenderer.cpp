/*
 * Puts a finished frame texture on screen, stretched over the window with clipping off.
 */
#include "engine/platform/SdlWindowRenderer.h"

#include <SDL.h>

namespace engine {

void SdlWindowRenderer::Present(SDL_Texture* frame) {
  SDL_RenderSetClipRect(native_, nullptr);
  SDL_RenderCopy(native_, frame, nullptr, nullptr);
  SDL_RenderPresent(native_);
}

}  // namespace engine
