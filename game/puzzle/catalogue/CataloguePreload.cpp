#include "game/puzzle/catalogue/CataloguePreload.h"

#include <future>
#include <map>

#include "game/puzzle/catalogue/LevelCatalogue.h"

namespace Quillo {
namespace {

// Workers by asset path; touched by the main thread only (the workers only fill their result).
std::map<std::string, std::future<std::shared_ptr<LevelCatalogue>>>& Workers() {
  static std::map<std::string, std::future<std::shared_ptr<LevelCatalogue>>> workers;
  return workers;
}

}  // namespace

void CataloguePreload::Start(const std::string& path) {
  auto& workers = Workers();
  if (workers.count(path)) return;
  workers.emplace(path, std::async(std::launch::async, [path] {
                    auto catalogue = std::make_shared<LevelCatalogue>();
                    catalogue->Load(path);  // logs on its own when missing or broken
                    return catalogue;
                  }));
}

std::shared_ptr<LevelCatalogue> CataloguePreload::Take(const std::string& path) {
  auto& workers = Workers();
  auto it = workers.find(path);
  if (it == workers.end()) return nullptr;
  std::shared_ptr<LevelCatalogue> catalogue = it->second.get();
  workers.erase(it);
  return catalogue;
}

void CataloguePreload::Clear() {
  for (auto& [path, worker] : Workers())
    if (worker.valid()) worker.wait();
  Workers().clear();
}

}  // namespace Quillo
