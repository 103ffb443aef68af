/*
 * Entries live in a list ordered by last use, and a map finds them by key; both change together
 * with the byte total. Evicted ids are handed to the caller, not released here.
 */
#include "engine/render/TextCache.h"

namespace engine {

TextureId TextCache::Find(const std::string& key, uint64_t frame) {
  auto it = map_.find(key);
  if (it == map_.end()) return 0;
  it->second->frame = frame;
  // Splicing moves the node without invalidating the iterator held in the map.
  order_.splice(order_.begin(), order_, it->second);
  return it->second->id;
}

void TextCache::Insert(const std::string& key, TextureId id, size_t bytes, uint64_t frame,
                       std::vector<TextureId>& evicted) {
  if (auto it = map_.find(key); it != map_.end()) {
    bytes_ -= it->second->bytes;
    evicted.push_back(it->second->id);
    order_.erase(it->second);
    map_.erase(it);
  }
  order_.push_front({key, id, bytes, frame});
  map_[key] = order_.begin();
  bytes_ += bytes;
  // The new entry carries `frame`, so the loop stops before the list empties, even if that entry
  // alone exceeds maxBytes_.
  while ((map_.size() > maxEntries_ || bytes_ > maxBytes_) && order_.back().frame != frame) {
    Entry& old = order_.back();
    bytes_ -= old.bytes;
    evicted.push_back(old.id);
    map_.erase(old.key);
    order_.pop_back();
  }
}

void TextCache::Clear(std::vector<TextureId>& all) {
  for (auto& e : order_) all.push_back(e.id);
  order_.clear();
  map_.clear();
  bytes_ = 0;
}

}  // namespace engine
