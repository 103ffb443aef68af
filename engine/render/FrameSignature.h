#pragma once
// A renderer that draws nothing: it forwards texture look-ups to a real renderer and folds every
// draw call of a frame into one hash, so a loop can tell whether a frame would look exactly like
// the one on screen. It also counts the frame's draw calls.
#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class FrameSignature : public Renderer {
 public:
  /// Looks textures up through `target`, which must outlive this object.
  explicit FrameSignature(Renderer& target) : target_(target) {}

  /// Hash of everything drawn since BeginFrame (clear colour, clips, triangles and textures).
  uint64_t Hash() const { return hash_; }
  /// DrawGeometry calls since BeginFrame.
  int DrawCalls() const { return drawCalls_; }
  /// The renderer whose textures are used.
  Renderer& Target() { return target_; }

  Vec2 OutputSize() const override { return target_.OutputSize(); }
  void BeginFrame(Color clear) override;
  void EndFrame() override {}
  void SetClip(const Rect* clipPixels) override;
  void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount) override;
  TextureId LoadTexture(const std::string& path) override { return target_.LoadTexture(path); }
  TextureId TextTexture(std::string_view utf8, FontStyle style, int pixelSize) override {
    return target_.TextTexture(utf8, style, pixelSize);
  }
  TextureId EmojiTexture(std::string_view utf8) override { return target_.EmojiTexture(utf8); }
  TextureId EmojiTextureForSize(std::string_view utf8, float pixelHeight) override {
    return target_.EmojiTextureForSize(utf8, pixelHeight);
  }
  Vec2 TextureSize(TextureId texture) const override { return target_.TextureSize(texture); }
  bool SnapsVertices() const override { return target_.SnapsVertices(); }
  bool SavePng(const std::string&) override { return false; }

 private:
  void Mix(const void* data, size_t bytes);
  Renderer& target_;
  uint64_t hash_ = 0;
  int drawCalls_ = 0;
};

}  // namespace engine
