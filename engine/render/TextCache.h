#pragma once
// Least-recently-used index of rendered text textures, bounded by count and bytes.
// Entries used in the current frame are never evicted, so a frame's ids stay valid.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class TextCache {
 public:
  TextCache(size_t maxEntries, size_t maxBytes) : maxEntries_(maxEntries), maxBytes_(maxBytes) {}
  /// The texture stored under `key` (0 when absent); marks it used in `frame`.
  TextureId Find(const std::string& key, uint64_t frame);
  /// Stores `id`; appends to `evicted` the textures dropped to stay within bounds.
  void Insert(const std::string& key, TextureId id, size_t bytes, uint64_t frame,
              std::vector<TextureId>& evicted);
  /// Forgets everything, appending every stored texture to `all`.
  void Clear(std::vector<TextureId>& all);
  size_t Count() const { return map_.size(); }
  size_t Bytes() const { return bytes_; }

 private:
  struct Entry {
    std::string key;
    TextureId id;
    size_t bytes;
    uint64_t frame;
  };
  size_t maxEntries_, maxBytes_, bytes_ = 0;
  std::list<Entry> order_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> map_;
};

}  // namespace engine
