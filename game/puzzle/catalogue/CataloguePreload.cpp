#include "game/puzzle/catalogue/CataloguePreload.h"

#include <future>
#include <map>

#include "game/puzzle/catalogue/LevelCatalogue.h"

namespace Quillo {
namespace {

// Workers by asset path; touched by the main thread only (the workers only fill their result).
std::map<std::string, std::future<CataloguePreload::Preloaded>>& Workers() {
  static std::map<std::string, std::future<CataloguePreload::Preloaded>> workers;
  return workers;
}

}  // namespace

void CataloguePreload::Start(bool useGroupLevelB, const std::string& path) {
  auto& workers = Workers();
  if (workers.count(path)) return;
  workers.emplace(path, std::async(std::launch::async, [path, useGroupLevelB] {
                    Preloaded p{std::make_shared<LevelCatalogue>(), useGroupLevelB};
                    p.catalogue->Load(path);  // logs on its own when missing or broken
                    p.catalogue->LoadAssetHouseInfo(useGroupLevelB);
                    p.catalogue->CreateCategoryLevelDatas();
                    return p;
                  }));
}

CataloguePreload::Preloaded CataloguePreload::Take(const std::string& path) {
  auto& workers = Workers();
  auto it = workers.find(path);
  if (it == workers.end()) return {};
  Preloaded p = it->second.get();
  workers.erase(it);
  return p;
}

void CataloguePreload::Clear() {
  for (auto& [path, worker] : Workers())
    if (worker.valid()) worker.wait();
  Workers().clear();
}

}  // namespace Quillo
