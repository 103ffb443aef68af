#pragma once
// The window's renderer: draws each frame into a texture, then copies it to the screen and
// presents it. Private to the engine.
#include "engine/render/SdlRenderer.h"

namespace engine {

class SdlWindowRenderer : public SdlRenderer {
 public:
  /// Takes ownership of `renderer`, which draws into a window.
  explicit SdlWindowRenderer(SDL_Renderer* renderer) : SdlRenderer(renderer) {}

 protected:
  void Present(SDL_Texture* frame) override;
};

}  // namespace engine
