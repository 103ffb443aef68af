// Rebuilds the pack lists `assetVerA` and `assetVerB` of the catalogue asset from the house files
// ("Houses/") and the level items of both variants, and writes them back into the asset, leaving
// every other key as it is. With --check it only compares and exits 1 when the shipped lists differ.
#include <fstream>
#include <iostream>
#include <string>

#include "engine/storage/Assets.h"
#include "engine/storage/Paths.h"
#include "game/puzzle/catalogue/CatalogueAuthoring.h"
#include "game/puzzle/catalogue/LoadAssetLevel.h"

namespace {

void Usage() {
  std::cerr << "usage: lettrova_catalogue [--assets DIR] [--out FILE] [--check] [--no-level-files]\n"
               "  --assets DIR      asset folder (default: the build's assets/)\n"
               "  --out FILE        where to write the asset (default: DIR/Data/LoadAssetLevel.json)\n"
               "  --check           compare with the shipped pack lists instead of writing\n"
               "  --no-level-files  do not open every level file to look for damaged ones\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Quillo;
  std::string assets, out;
  bool check = false;
  CatalogueAuthoring::BuildOptions options;
  // An option that lacks its value fails its own test and falls through to the usage text and exit
  // code 2. The ++i inside a branch steps over the value it took, so it is not read as an option.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--assets" && i + 1 < argc) assets = argv[++i];
    else if (a == "--out" && i + 1 < argc) out = argv[++i];
    else if (a == "--check") check = true;
    else if (a == "--no-level-files") options.checkLevelFiles = false;
    else {
      Usage();
      return 2;
    }
  }
  // Must run before AssetDir() is asked for the default output path. --out moves only the output;
  // the catalogue text is still read from kAssetPath.
  if (!assets.empty()) engine::Paths::SetAssetDir(assets);
  if (out.empty()) out = engine::Paths::AssetDir() + "/" + LoadAssetLevel::kAssetPath;

  std::optional<std::string> text = engine::Assets::ReadText(LoadAssetLevel::kAssetPath);
  if (!text) {
    std::cerr << "cannot read " << LoadAssetLevel::kAssetPath << "\n";
    return 1;
  }
  CatalogueAuthoring::RebuildResult result = CatalogueAuthoring::RebuildCatalogueText(*text, options);
  if (!result.ok) return 1;
  const std::string summary = std::to_string(result.packsA) + " packs in A, " + std::to_string(result.packsB) +
                              " in B; " + std::to_string(result.errors) + " errors";

  // Prints each difference and writes nothing. Matching lists still exit with 1 when the rebuild
  // counted errors.
  if (check) {
    std::vector<std::string> diffs = CatalogueAuthoring::ComparePackListTexts(*text, result.text);
    for (const std::string& d : diffs) std::cout << d << "\n";
    std::cout << (diffs.empty() ? "pack lists match" : "pack lists differ") << " (" << summary << ")\n";
    return diffs.empty() && result.errors == 0 ? 0 : 1;
  }
  // Binary mode keeps the newlines as they are in the text, also on Windows.
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << result.text;
  // Closing flushes the buffer, so the test below also catches a write that fails late, such as on
  // a full disk.
  file.close();
  if (!file) {
    std::cerr << "cannot write " << out << "\n";
    return 1;
  }
  std::cout << "wrote " << out << " (" << summary << ")\n";
  // The asset has been written even when errors were counted; only the summary and the exit code
  // tell the caller.
  return result.errors == 0 ? 0 : 1;
}
