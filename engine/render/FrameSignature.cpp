#include "engine/render/FrameSignature.h"

#include <cstring>

namespace engine {

void FrameSignature::Mix(const void* data, size_t bytes) {
  // FNV-1a over 4-byte words (every drawn value is a multiple of 4 bytes): any change of a
  // vertex, colour, clip or texture changes the hash.
  const auto* p = static_cast<const unsigned char*>(data);
  uint64_t h = hash_;
  size_t i = 0;
  for (; i + 4 <= bytes; i += 4) {
    uint32_t w;
    std::memcpy(&w, p + i, 4);
    h = (h ^ w) * 1099511628211ull;
  }
  for (; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
  hash_ = h;
}

void FrameSignature::BeginFrame(Color clear) {
  hash_ = 14695981039346656037ull;
  drawCalls_ = 0;
  const Vec2 size = OutputSize();
  Mix(&size, sizeof size);
  Mix(&clear, sizeof clear);
}

void FrameSignature::SetClip(const Rect* clipPixels) {
  const Rect none{-1, -1, -1, -1};
  Mix(clipPixels ? clipPixels : &none, sizeof(Rect));
}

void FrameSignature::DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                  int indexCount) {
  ++drawCalls_;
  Mix(&texture, sizeof texture);
  static_assert(sizeof(Vertex) == sizeof(Vec2) * 2 + sizeof(Color), "vertices carry no padding");
  Mix(vertices, sizeof(Vertex) * size_t(vertexCount));
  Mix(indices, sizeof(int) * size_t(indexCount));
}

}  // namespace engine
