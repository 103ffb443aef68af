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
  /// Starts reading the catalogue asset `path` on a worker thread; nothing when one already runs
  /// or has finished for that path. Main thread only.
  static void Start(const std::string& path = LoadAssetLevel::kAssetPath);
  /// The catalogue read for `path` (waiting for its worker when needed), handed over once; null
  /// when no read of `path` was started. A missing or broken asset gives an empty catalogue.
  static std::shared_ptr<LevelCatalogue> Take(const std::string& path);
  /// Waits for every worker and forgets their results.
  static void Clear();
};

}  // namespace Quillo
