// The text texture cache stays bounded and never drops what the current frame uses.
#include <gtest/gtest.h>

#include "engine/render/TextCache.h"

using namespace engine;

TEST(TextCache, EvictsLeastRecentlyUsedWithinBounds) {
  TextCache cache(3, 1000);
  std::vector<TextureId> evicted;
  cache.Insert("a", 1, 10, 1, evicted);
  cache.Insert("b", 2, 10, 2, evicted);
  cache.Insert("c", 3, 10, 3, evicted);
  EXPECT_EQ(cache.Find("a", 4), 1u);  // "a" is now the most recent
  cache.Insert("d", 4, 10, 5, evicted);
  EXPECT_EQ(evicted, std::vector<TextureId>{2});
  EXPECT_EQ(cache.Find("b", 6), 0u);
  EXPECT_EQ(cache.Count(), 3u);

  // The byte bound applies too.
  evicted.clear();
  cache.Insert("big", 5, 995, 7, evicted);
  EXPECT_EQ(cache.Bytes(), 995u);
  EXPECT_EQ(evicted.size(), 3u);
  EXPECT_EQ(cache.Find("big", 8), 5u);
}

TEST(TextCache, KeepsEntriesOfTheCurrentFrame) {
  TextCache cache(2, 1000);
  std::vector<TextureId> evicted;
  for (TextureId id = 1; id <= 5; ++id) cache.Insert(std::to_string(id), id, 10, 9, evicted);
  EXPECT_TRUE(evicted.empty());  // all drawn in frame 9: may exceed the bound for now
  cache.Insert("next", 6, 10, 10, evicted);
  EXPECT_EQ(cache.Count(), 2u);
  EXPECT_EQ(evicted.size(), 4u);

  std::vector<TextureId> all;
  cache.Clear(all);
  EXPECT_EQ(all.size(), 2u);
  EXPECT_EQ(cache.Count(), 0u);
}
