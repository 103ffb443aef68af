/*
 * Draws each frame into one of two target textures and looks textures up by id. BeginFrame binds
 * the current target, DrawGeometry draws into it, and EndFrame marks it finished, switches to the
 * other and calls Present, while ReadRect reads the finished one. Text, emoji and file textures
 * are registered through AddTexture, and the caches hold ids, not SDL pointers. Text evicted
 * during a frame waits in evicted_ until the next BeginFrame. After Shutdown native_ is null, and
 * drawing calls do nothing.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlLifetime.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {
// Vertices go to SDL without copying: the layout must match SDL's (position, colour, uv).
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

constexpr int kMaxTextPixels = 1024;
constexpr int kSmallestEmojiLevel = 16;

// Halves an ARGB8888 surface with a 2x2 box filter weighted by alpha, so transparent
// neighbours do not darken the edges.
SDL_Surface* HalveSurface(SDL_Surface* src) {
  // An odd last row or column is dropped: 17 pixels become 8, so reads at 2 * x + 1 stay inside
  // the source.
  int w = src->w / 2, h = src->h / 2;
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dst) return nullptr;
  for (int y = 0; y < h; ++y) {
    const auto* r0 = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(src->pixels) + 2 * y * src->pitch);
    const auto* r1 = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(src->pixels) + (2 * y + 1) * src->pitch);
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
    for (int x = 0; x < w; ++x) {
      Uint32 p[4] = {r0[2 * x], r0[2 * x + 1], r1[2 * x], r1[2 * x + 1]};
      Uint32 a = 0, r = 0, g = 0, b = 0;
      for (Uint32 v : p) {
        Uint32 pa = v >> 24;
        a += pa;
        r += ((v >> 16) & 255) * pa;
        g += ((v >> 8) & 255) * pa;
        b += (v & 255) * pa;
      }
      // One opaque red pixel among three transparent ones gives a = 255 and r = 255 * 255, so the
      // result is full red at alpha 63. The zero case avoids dividing by a.
      out[x] = a == 0 ? 0
                      : ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
    }
  }
  return dst;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : native_(renderer) {
  SDL_SetRenderDrawBlendMode(native_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // Painter reads this once, in its constructor, to choose its edge width, and DrawGeometry rounds
  // positions by it. A failed query counts as not snapping.
  snaps_ = SDL_GetRendererInfo(native_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() { Shutdown(); }

// Textures go before the renderer, because SDL_DestroyRenderer frees the textures that still
// belong to it. A second call returns at once, so a derived destructor may call this before the
// base destructor does.
void SdlRenderer::Shutdown() {
  if (!native_) return;
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  textures_.clear();
  for (auto*& f : frames_) {
    if (f) SDL_DestroyTexture(f);
    f = nullptr;
  }
  SDL_DestroyRenderer(native_);
  native_ = nullptr;
}

Vec2 SdlRenderer::OutputSize() const {
  // Within a frame the size stays that of its target, even if the window is resized meanwhile.
  if (inFrame_) return {float(frameW_), float(frameH_)};
  int w = 0, h = 0;
  if (native_) SDL_GetRendererOutputSize(native_, &w, &h);
  return {float(w), float(h)};
}

bool SdlRenderer::EnsureFrameTargets(int w, int h) {
  if (frames_[0] && w == frameW_ && h == frameH_) return true;
  for (auto*& f : frames_) {
    if (f) SDL_DestroyTexture(f);
    f = SDL_CreateTexture(native_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!f) {
      Log::Error(std::string("Render target not created: ") + SDL_GetError());
      return false;
    }
    // Copying the frame out then replaces the pixels beneath instead of blending with them.
    SDL_SetTextureBlendMode(f, SDL_BLENDMODE_NONE);
  }
  frameW_ = w;
  frameH_ = h;
  // The new textures hold no finished frame, so reading fails until the next EndFrame.
  finished_ = -1;
  return true;
}

void SdlRenderer::BeginFrame(Color clear) {
  if (!native_) return;
  // With a target bound, SDL reports the target's size, so the default target is restored before
  // asking for the real output size.
  SDL_SetRenderTarget(native_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(native_, &w, &h);
  // SDL refuses textures of zero size, so an empty output still gets a 1 x 1 target.
  inFrame_ = EnsureFrameTargets(std::max(w, 1), std::max(h, 1));
  if (inFrame_) SDL_SetRenderTarget(native_, frames_[current_]);
  ++frameNumber_;
  clipOn_ = clipEmpty_ = false;
  SDL_RenderSetClipRect(native_, nullptr);
  SDL_SetRenderDrawColor(native_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(native_);
  // These ids may have been handed out and drawn during the previous frame, so their textures
  // could not be destroyed earlier.
  for (TextureId id : evicted_) DestroyTexture(id);
  evicted_.clear();
}

void SdlRenderer::EndFrame() {
  if (!native_ || !inFrame_) return;
  SDL_SetRenderTarget(native_, nullptr);
  inFrame_ = false;
  finished_ = current_;
  // Flips between 0 and 1, so the next frame leaves the finished texture untouched.
  current_ ^= 1;
  Present(frames_[finished_]);
}

void SdlRenderer::SetClip(const Rect* clip) {
  clipOn_ = clip != nullptr;
  if (clip) {
    int x0 = int(std::lround(clip->x)), y0 = int(std::lround(clip->y));
    // Edges are rounded, not the width: x = 10.4 and w = 10.4 give edges 10 and 21, so the width
    // is 11. Neighbouring clips that share an edge therefore meet without gap or overlap.
    int x1 = int(std::lround(clip->x + clip->w)), y1 = int(std::lround(clip->y + clip->h));
    clip_[0] = x0, clip_[1] = y0, clip_[2] = x1 - x0, clip_[3] = y1 - y0;
    // SDL treats an empty clip rectangle as "no clip", so an empty one skips drawing instead.
    clipEmpty_ = clip_[2] <= 0 || clip_[3] <= 0;
  }
  ApplyClip();
}

void SdlRenderer::ApplyClip() {
  if (!native_) return;
  if (clipOn_ && !clipEmpty_) {
    SDL_Rect r{clip_[0], clip_[1], clip_[2], clip_[3]};
    SDL_RenderSetClipRect(native_, &r);
  } else {
    SDL_RenderSetClipRect(native_, nullptr);
  }
}

void SdlRenderer::DrawGeometry(TextureId texture, const Vertex* v, int vertexCount,
                               const int* indices, int indexCount) {
  if (!native_ || vertexCount <= 0 || (clipOn_ && clipEmpty_)) return;
  SDL_Texture* tex = nullptr;
  if (texture != 0) {
    auto it = textures_.find(texture);
    // An unknown or destroyed id draws nothing rather than untextured triangles.
    if (it == textures_.end()) return;
    tex = it->second.texture;
  }
  if (snaps_) {
    // SDL's software rasteriser truncates vertex positions (and rectangle sizes, separately);
    // rounding them first keeps shapes centred where they were asked for and sizes exact.
    shifted_.assign(v, v + vertexCount);
    // Halves go upwards on both sides of zero (-0.5 becomes 0, 0.5 becomes 1), so a shape keeps
    // its width when it crosses the origin; rounding away from zero would stretch it.
    for (Vertex& s : shifted_) s.pos = {std::floor(s.pos.x + 0.5f), std::floor(s.pos.y + 0.5f)};
    v = shifted_.data();
  }
  SDL_RenderGeometryRaw(native_, tex, &v[0].pos.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&v[0].color), sizeof(Vertex),
                        &v[0].uv.x, sizeof(Vertex), vertexCount, indices, indices ? indexCount : 0,
                        sizeof(int));
}

// Takes over the texture, which DestroyTexture or Shutdown later frees. Ids count up from 1,
// leaving 0 to mean none.
TextureId SdlRenderer::AddTexture(SDL_Texture* texture) {
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  TextureId id = nextId_++;
  textures_[id] = {texture, w, h};
  return id;
}

// The surface stays with the caller, who frees it afterwards.
TextureId SdlRenderer::AddSurface(SDL_Surface* surface) {
  SDL_Texture* t = SDL_CreateTextureFromSurface(native_, surface);
  if (!t) {
    Log::Error(std::string("Texture not created: ") + SDL_GetError());
    return 0;
  }
  return AddTexture(t);
}

void SdlRenderer::DestroyTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  SDL_DestroyTexture(it->second.texture);
  textures_.erase(it);
}

TextureId SdlRenderer::LoadTexture(const std::string& path) {
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  TextureId id = 0;
  if (native_ && sdl::InitImage()) {
    if (SDL_Texture* t = IMG_LoadTexture(native_, path.c_str())) id = AddTexture(t);
  }
  if (id == 0) Log::Error("Texture not loaded: " + path + " (" + IMG_GetError() + ")");
  byPath_[path] = id;  // failures are remembered too, so they are logged once
  return id;
}

TextureId SdlRenderer::TextTexture(std::string_view utf8, FontStyle style, int pixelSize) {
  if (!native_ || utf8.empty() || pixelSize <= 0) return 0;
  // Capped before the key is built, so all larger sizes share one cache entry.
  pixelSize = std::min(pixelSize, kMaxTextPixels);
  key_.assign(std::to_string(pixelSize));
  key_ += style == FontStyle::Bold ? 'b' : 'r';
  key_ += '\x1f';
  key_.append(utf8);
  // Outside a frame nothing is being drawn, so every call counts as its own "frame".
  if (!inFrame_) ++frameNumber_;
  if (TextureId id = textCache_.Find(key_, frameNumber_)) return id;

  TTF_Font* font = FontLibrary::Get().RenderFont(style, pixelSize);
  if (!font) return 0;
  std::string text(utf8);
  std::replace(text.begin(), text.end(), '\n', ' ');
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  ++rasterisedTexts_;
  if (!s) {
    Log::Error("Text not rendered: \"" + text + "\" (" + TTF_GetError() + ")");
    return 0;
  }
  // Four bytes per pixel: a 200 x 30 text is entered in the cache as 24,000 bytes.
  size_t bytes = size_t(s->w) * size_t(s->h) * 4;
  TextureId id = AddSurface(s);
  SDL_FreeSurface(s);
  if (id) textCache_.Insert(key_, id, bytes, frameNumber_, evicted_);
  // Outside a frame no drawing is pending, so evicted textures can go at once.
  if (!inFrame_) {
    for (TextureId e : evicted_) DestroyTexture(e);
    evicted_.clear();
  }
  return id;
}

// Returns the copies of one emoji, largest first, and builds them on the first request. The
// pointer stays valid as more emoji are added, because unordered_map does not move its elements
// and no entry is erased. Failures leave an empty list behind, so they are not retried or logged
// again.
std::vector<TextureId>* SdlRenderer::EmojiLevels(std::string_view utf8) {
  if (!native_ || utf8.empty()) return nullptr;
  std::string key(utf8);
  if (auto it = emoji_.find(key); it != emoji_.end())
    return it->second.empty() ? nullptr : &it->second;
  std::vector<TextureId>& levels = emoji_[key];  // stays empty when the font has no picture

  TTF_Font* font = FontLibrary::Get().EmojiFont();
  size_t i = 0;
  // Only the first code point is checked for a glyph, so a sequence passes if its first part has
  // one.
  uint32_t first = utf8::Next(utf8, i);
  if (!font || !TTF_GlyphIsProvided32(font, first)) {
    Log::Warning("No emoji picture for \"" + key + "\"");
    return nullptr;
  }
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, key.c_str(), SDL_Color{255, 255, 255, 255});
  // HalveSurface reads pixels as packed 32-bit ARGB, so the format is fixed here.
  SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (rendered) SDL_FreeSurface(rendered);
  if (!s) {
    Log::Error("Emoji not rendered: \"" + key + "\" (" + TTF_GetError() + ")");
    return nullptr;
  }
  // The font has one bitmap size; smaller pre-filtered copies keep small emoji smooth.
  while (s) {
    if (TextureId id = AddSurface(s)) levels.push_back(id);
    // A 128 x 128 picture gives copies of 64, 32 and 16, then stops because 8 is below the
    // smallest level. If halving fails, the loop ends with the copies made so far.
    SDL_Surface* half = (s->w / 2 >= kSmallestEmojiLevel && s->h / 2 >= kSmallestEmojiLevel)
                            ? HalveSurface(s) : nullptr;
    SDL_FreeSurface(s);
    s = half;
  }
  return levels.empty() ? nullptr : &levels;
}

TextureId SdlRenderer::EmojiTexture(std::string_view utf8) {
  auto* levels = EmojiLevels(utf8);
  return levels ? levels->front() : 0;
}

TextureId SdlRenderer::EmojiTextureForSize(std::string_view utf8, float pixelHeight) {
  auto* levels = EmojiLevels(utf8);
  if (!levels) return 0;
  // The smallest copy still at least as tall as asked, so drawing only ever scales down a little.
  for (auto it = levels->rbegin(); it != levels->rend(); ++it)
    if (TextureSize(*it).y >= pixelHeight) return *it;
  // Reached when even the full picture is too short: asked for 200 pixels with 128 available, it
  // is scaled up.
  return levels->front();
}

Vec2 SdlRenderer::TextureSize(TextureId texture) const {
  auto it = textures_.find(texture);
  if (it == textures_.end()) return {};
  return {float(it->second.w), float(it->second.h)};
}

// The buffer must hold w * h * 4 bytes, with rows packed without padding.
bool SdlRenderer::ReadRect(int x, int y, int w, int h, void* rgba) {
  if (!native_ || finished_ < 0) {
    Log::Error("No finished frame to read");
    return false;
  }
  // SDL reads from the bound target, so the finished frame is bound for the read and the earlier
  // target restored afterwards.
  SDL_SetRenderTarget(native_, frames_[finished_]);
  SDL_Rect r{x, y, w, h};
  bool ok = SDL_RenderReadPixels(native_, &r, SDL_PIXELFORMAT_RGBA32, rgba, w * 4) == 0;
  if (!ok) Log::Error(std::string("Frame not read: ") + SDL_GetError());
  // Switching targets resets SDL's clip, so the frame in progress gets its clip back.
  SDL_SetRenderTarget(native_, inFrame_ ? frames_[current_] : nullptr);
  if (inFrame_) ApplyClip();
  return ok;
}

bool SdlRenderer::ReadFrame(std::vector<Color>& pixels, int& width, int& height) {
  // The sizes are set before the read, so they say nothing about success; only the return value
  // does.
  width = frameW_;
  height = frameH_;
  pixels.assign(size_t(width) * size_t(height), Color::Clear());
  static_assert(sizeof(Color) == 4);
  return ReadRect(0, 0, width, height, pixels.data());
}

Color SdlRenderer::ReadFramePixel(int x, int y) {
  Color c = Color::Clear();
  // Before the first frame both sizes are 0, so every coordinate counts as outside and nothing is
  // logged.
  if (x < 0 || y < 0 || x >= frameW_ || y >= frameH_) return c;
  ReadRect(x, y, 1, 1, &c);
  return c;
}

bool SdlRenderer::SavePng(const std::string& path) {
  std::vector<Color> pixels;
  int w = 0, h = 0;
  if (!ReadFrame(pixels, w, h)) {
    Log::Error("Screenshot not saved: " + path);
    return false;
  }
  // The surface borrows the vector's memory without copying, so pixels must outlive it.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
  bool ok = s && sdl::InitImage() && IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Error("Screenshot not saved: " + path + " (" + IMG_GetError() + ")");
  if (s) SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine
