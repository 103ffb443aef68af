// The catalogue asset: any text loads into the catalogue or is refused, and a loaded one can be
// walked without a fault.
#include "fuzz/FuzzSupport.h"
#include "game/puzzle/catalogue/CategoryInfo.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LoadAssetLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  Quillo::LoadAssetLevel asset;
  if (!asset.LoadFromText(FuzzText(data, size))) return 0;
  size_t levels = 0;
  for (bool b : {false, true})
    for (const Quillo::HouseBuilding& pack : asset.PackList(b))
      for (const Quillo::CategoryInfo& category : pack.categoryInfos) levels += category.levelFiles.size();
  (void)levels;
  return 0;
}
