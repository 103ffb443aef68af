#pragma once
// The one drawing interface: indexed triangles in output pixels, textures, clip, screenshot.
// Backends: a window (SDL window + accelerated or software renderer) and an offscreen surface
// (SDL software renderer, no display needed). Both draw with the same code.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// One vertex in output pixels; `uv` in 0..1 of the bound texture.
struct Vertex {
  Vec2 pos;
  Color color;
  Vec2 uv;
};

/// Handle of a texture owned by the renderer; 0 means none.
using TextureId = unsigned int;

enum class FontStyle { Regular = 0, Bold = 1 };

class Renderer {
 public:
  virtual ~Renderer() = default;
  /// Size of the output in pixels.
  virtual Vec2 OutputSize() const = 0;
  /// Starts a frame by clearing to `clear`.
  virtual void BeginFrame(Color clear) = 0;
  /// Ends the frame; a window presents it.
  virtual void EndFrame() = 0;
  /// Restricts drawing to `clipPixels`, or lifts the restriction when null.
  virtual void SetClip(const Rect* clipPixels) = 0;
  /// Draws indexed triangles, textured when `texture` is not 0 (colour multiplies the texel).
  virtual void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount,
                            const int* indices, int indexCount) = 0;
  /// Loads a picture file (PNG, JPG, SVG) by full path, cached by path; 0 when it fails (logged once).
  virtual TextureId LoadTexture(const std::string& path) = 0;
  /// A white-on-transparent texture of one line of text at `pixelSize`, cached; 0 for empty text.
  /// Cached text textures may be dropped once unused for a frame: ask again each frame.
  virtual TextureId TextTexture(std::string_view utf8, FontStyle style, int pixelSize) = 0;
  /// A colour picture of one emoji (or emoji sequence), cached; 0 when the font has none.
  virtual TextureId EmojiTexture(std::string_view utf8) = 0;
  /// Like EmojiTexture, but may pick a smaller pre-filtered copy for drawing about
  /// `pixelHeight` pixels tall (sharper than scaling the full picture down).
  virtual TextureId EmojiTextureForSize(std::string_view utf8, float pixelHeight) {
    return EmojiTexture(utf8);
  }
  /// Size of a texture in pixels ({0,0} for 0 or unknown ids).
  virtual Vec2 TextureSize(TextureId texture) const = 0;
  /// True when the backend rasterises at whole-pixel vertex positions (software drawing); the
  /// painter then narrows soft edges on straight sides so pixel-aligned edges stay sharp.
  virtual bool SnapsVertices() const { return false; }
  /// Writes the last finished frame as a PNG; false (logged) when it fails.
  virtual bool SavePng(const std::string& path) = 0;
};

/// A renderer drawing into an offscreen surface of `width` x `height` pixels; needs no display.
std::unique_ptr<Renderer> CreateOffscreenRenderer(int width, int height);

}  // namespace engine
