#pragma once
// Renderer on an SDL_Renderer, shared by the window and the offscreen backends. Every frame is
// drawn into one of two target textures, so the last finished frame stays readable (screenshots,
// tests) while the next one is drawn. Private to the engine: includes no SDL header.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class SdlRenderer : public Renderer {
 public:
  /// Takes ownership of `renderer`.
  explicit SdlRenderer(SDL_Renderer* renderer);
  ~SdlRenderer() override;

  Vec2 OutputSize() const override;
  void BeginFrame(Color clear) override;
  void EndFrame() override;
  void SetClip(const Rect* clipPixels) override;
  void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount) override;
  TextureId LoadTexture(const std::string& path) override;
  TextureId TextTexture(std::string_view utf8, FontStyle style, int pixelSize) override;
  TextureId EmojiTexture(std::string_view utf8) override;
  TextureId EmojiTextureForSize(std::string_view utf8, float pixelHeight) override;
  Vec2 TextureSize(TextureId texture) const override;
  bool SnapsVertices() const override { return snaps_; }
  bool SavePng(const std::string& path) override;

  /// Copies the last finished frame as RGBA rows; false (logged) when there is none.
  bool ReadFrame(std::vector<Color>& pixels, int& width, int& height);
  /// One pixel of the last finished frame; Clear outside it or when there is none.
  Color ReadFramePixel(int x, int y);
  /// Number of text textures currently cached (for tests of the cache bound).
  size_t CachedTextCount() const { return textCache_.Count(); }
  /// Texts rasterised since the renderer was made (each cache miss renders its glyphs once).
  uint64_t RasterisedTextCount() const { return rasterisedTexts_; }

 protected:
  /// Shows the finished frame; the default target is bound when this runs.
  virtual void Present(SDL_Texture* frame) {}
  /// Destroys every texture and the SDL renderer; derived classes call it before freeing what
  /// the renderer draws into.
  void Shutdown();
  SDL_Renderer* native_ = nullptr;

 private:
  struct Tex {
    SDL_Texture* texture;
    int w, h;
  };
  TextureId AddTexture(SDL_Texture* texture);
  TextureId AddSurface(SDL_Surface* surface);
  void DestroyTexture(TextureId id);
  std::vector<TextureId>* EmojiLevels(std::string_view utf8);
  bool EnsureFrameTargets(int w, int h);
  void ApplyClip();
  bool ReadRect(int x, int y, int w, int h, void* rgba);

  bool snaps_ = false;
  std::vector<Vertex> shifted_;
  std::unordered_map<TextureId, Tex> textures_;
  TextureId nextId_ = 1;
  std::unordered_map<std::string, TextureId> byPath_;
  std::unordered_map<std::string, std::vector<TextureId>> emoji_;  // full size first, then halves
  TextCache textCache_{2048, size_t(48) << 20};
  std::vector<TextureId> evicted_;
  std::string key_;

  SDL_Texture* frames_[2] = {nullptr, nullptr};
  int frameW_ = 0, frameH_ = 0, current_ = 0, finished_ = -1;
  bool inFrame_ = false;
  uint64_t frameNumber_ = 0;
  uint64_t rasterisedTexts_ = 0;
  bool clipOn_ = false, clipEmpty_ = false;
  int clip_[4] = {0, 0, 0, 0};
};

}  // namespace engine
