#pragma once
// Reads the level catalogue on a worker thread from boot, so the loading screen covers the work;
// the game scene takes the result and waits only when the worker has not finished yet.
#include <memory>
#include <string>

#include "game/puzzle/catalogue/LoadAssetLevel.h"

namespace Quillo {

class LevelCatalogue;

class CataloguePreload {
 public:
  /// A catalogue read by a worker, its levels numbered for one pack-list variant.
  struct Preloaded {
    std::shared_ptr<LevelCatalogue> catalogue;  // null when no read was started
    bool useGroupLevelB = false;                // the variant its levels are numbered for
  };
  /// Starts reading the catalogue asset `path` on a worker thread, which then numbers the levels
  /// of the pack list `useGroupLevelB` chooses; nothing when one already runs or has finished for
  /// that path. Main thread only.
  static void Start(bool useGroupLevelB, const std::string& path = LoadAssetLevel::kAssetPath);
  /// The catalogue read for `path` (waiting for its worker when needed), handed over once. A
  /// missing or broken asset gives an empty catalogue.
  static Preloaded Take(const std::string& path);
  /// Waits for every worker and forgets their results.
  static void Clear();
};

}  // namespace Quillo
