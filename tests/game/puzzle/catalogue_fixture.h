#pragma once
// A small catalogue written into a temporary asset folder: two packs (one starting with an empty
// category), eight levels, both pack-list variants, house files and level files.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/storage/Paths.h"
#include "game/puzzle/catalogue/CatalogueJson.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/catalogue/LoadAssetLevel.h"

namespace catalogue_test {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

/// A temporary asset folder used as the engine's asset folder while alive.
class TempAssets {
 public:
  TempAssets() {
    static std::atomic<int> counter{0};
    dir_ = fs::temp_directory_path() /
           ("lettrova_catalogue_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::Paths::SetAssetDir(dir_.string());
  }
  ~TempAssets() {
    engine::Paths::SetAssetDir("");
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  /// Writes `text` at `relative` inside the folder.
  void Write(const std::string& relative, const std::string& text) const {
    fs::path p = dir_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  const fs::path& Dir() const { return dir_; }

 private:
  fs::path dir_;
};

/// Level file text for a simple grid level with one horizontal word per entry.
inline std::string SimpleLevel(const std::string& id, const std::vector<std::string>& words) {
  ordered_json ws = ordered_json::array();
  int row = 0;
  for (const auto& w : words)
    ws.push_back({{"word", w}, {"awardCoins", false}, {"vertical", false}, {"rowIndex", row++}, {"colIndex", 0},
                  {"coinIndices", ordered_json::array()}});
  return ordered_json{{"id", id}, {"type", 0}, {"letters", "ABC"}, {"words", ws}, {"rowCount", 5}, {"colCount", 5}}
      .dump();
}

inline Quillo::LevelsItem Item(const std::string& name, const std::string& bg, const std::string& tip = "",
                               const std::string& difficulty = "", const std::string& rewarding = "") {
  Quillo::LevelsItem i;
  i.File = name + ".json";
  i.TextFile = name;
  i.backgroundIndex = bg;
  i.Tip = tip;
  i.Difficulty = difficulty;
  i.Rewarding = rewarding;
  return i;
}

inline Quillo::CategoryInfo Category(const std::string& name, std::vector<int> numbers) {
  Quillo::CategoryInfo c;
  c.displayName = name;
  c.furniture = {name + ".png"};
  c.coinsAwarded = 10;
  c.listLevels = std::move(numbers);
  c.localPosition = "1.5, -2, 0";
  c.textBefore = "Vorher " + name;
  c.textAfter = "Nachher " + name;
  return c;
}

// Level names in game order; levels 1–5 live in the first pack, 6–8 in the second.
inline const std::vector<std::string> kNames = {"k1", "k2", "k3", "k4", "k5", "b1", "b2", "b3"};

/// Fills the categories' parallel lists from the level items, as the authoring step does.
inline void FillFromItems(std::vector<Quillo::HouseBuilding>& packs, const std::vector<Quillo::LevelsItem>& items) {
  for (auto& p : packs) {
    p.LoadData();
    for (auto& c : p.categoryInfos) {
      for (int n : c.listLevels) {
        const auto& item = items[size_t(n - 1)];
        c.levelFiles.push_back(item.TextFile);
        c.listBackground.push_back(item.backgroundIndex);
        c.listTips.push_back(item.Tip);
        c.listDifficults.push_back(item.Difficulty);
      }
      c.SetData(p.packName);
    }
  }
}

/// The fixture catalogue in memory, before any numbering.
inline Quillo::LoadAssetLevel MakeCatalogue() {
  Quillo::LoadAssetLevel asset;
  auto& a = asset.plexaroAssetA;
  a.Level_1_3000 = {Item("k1", "bg_1.png", "Tipp eins", "", "5 coins"), Item("k2", "bg_2"), Item("k3", "", "", "Hard"),
                    Item("k4", "bg_4.jpg"), Item("k5", "bg_5", "", "Very Hard", "2 booster random")};
  a.Level_3001_6000 = {Item("b1", "bg_6"), Item("b2", "bg_7", "", "", "1 booster target"), Item("b3", "bg_8")};
  a.Daily = {Item("daily_0001", "bg_3", "Tagestipp", "Hard")};
  a.DailyB = {Item("daily_b_0001", "bg_9")};
  Quillo::ItemDataBase k, b, kb, bb;
  k.File = "kueche.json";
  b.File = "bad.json";
  kb.File = "kueche_gruppe_b.json";
  bb.File = "bad_gruppe_b.json";
  a.Houses = {k, b};
  // The B variant holds the same levels with another reward on the first one.
  asset.plexaroAssetB_1.Level_1_3000 = a.Level_1_3000;
  asset.plexaroAssetB_1.Level_3001_6000 = a.Level_3001_6000;
  asset.plexaroAssetB_1.Level_1_3000[0].Rewarding = "50 coins";
  asset.plexaroAssetB_1.Houses = {kb, bb};

  Quillo::HouseBuilding kitchen, bath;
  kitchen.packName = "Küche";
  kitchen.name = "Die Küche";
  kitchen.Land = "land_kueche.png";
  kitchen.categoryInfos = {Category("Leer", {}), Category("Tisch", {1, 2, 3}), Category("Stuhl", {4, 5})};
  bath.packName = "Bad";
  bath.name = "Das Bad";
  bath.categoryInfos = {Category("Wanne", {6, 7}), Category("Spiegel", {8})};
  asset.assetVerA = {kitchen, bath};
  // Variant B groups the same levels differently: all kitchen levels in one category.
  Quillo::HouseBuilding kitchenB = kitchen, bathB = bath;
  kitchenB.categoryInfos = {Category("Alles", {1, 2, 3, 4, 5})};
  bathB.categoryInfos = {Category("Wanne", {6, 7, 8})};
  asset.assetVerB = {kitchenB, bathB};
  a.ConcatenateRanges();
  asset.plexaroAssetB_1.ConcatenateRanges();
  FillFromItems(asset.assetVerA, a.allLevels);
  FillFromItems(asset.assetVerB, asset.plexaroAssetB_1.allLevels);
  return asset;
}

/// Writes the fixture (root asset with `allLevels` left empty, house files, level files) to `assets`.
inline void WriteCatalogue(const TempAssets& assets, const Quillo::LoadAssetLevel& asset) {
  using Quillo::CatalogueJson::ToJson;
  auto levelAsset = [](const Quillo::PlexaroAssetLevel& p) {
    ordered_json j = ToJson(p);
    j["allLevels"] = ordered_json::array();
    return j;
  };
  ordered_json root;
  root["plexaroAssetA"] = levelAsset(asset.plexaroAssetA);
  root["plexaroAssetB_1"] = levelAsset(asset.plexaroAssetB_1);
  root["assetVerA"] = ToJson(asset.assetVerA);
  root["assetVerB"] = ToJson(asset.assetVerB);
  assets.Write("Data/LoadAssetLevel.json", root.dump());
  // House files hold the authored fields only: no level lists, white colour.
  auto writeHouses = [&](const std::vector<Quillo::HouseBuilding>& packs, const Quillo::PlexaroAssetLevel& p) {
    for (size_t i = 0; i < packs.size(); ++i) {
      Quillo::HouseBuilding h = packs[i];
      h.color = engine::Color::White();
      for (auto& c : h.categoryInfos) {
        c.levelFiles.clear();
        c.listBackground.clear();
        c.listTips.clear();
        c.listDifficults.clear();
      }
      assets.Write("Houses/" + p.Houses[i].File, ToJson(h, false).dump());
    }
  };
  writeHouses(asset.assetVerA, asset.plexaroAssetA);
  writeHouses(asset.assetVerB, asset.plexaroAssetB_1);
  for (const auto& name : kNames) assets.Write("Levels/" + name + ".json", SimpleLevel("id_" + name, {"ABC"}));
  assets.Write("Levels/daily_0001.json", SimpleLevel("id_daily_0001", {"TAG"}));
}

}  // namespace catalogue_test

namespace catalogue_test {

/// The fixture catalogue on disk, loaded and numbered with variant A.
class CatalogueFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteCatalogue(assets, MakeCatalogue());
    ASSERT_TRUE(catalogue.Load());
    catalogue.LoadAssetHouseInfo(false);
    catalogue.CreateCategoryLevelDatas();
  }
  /// The level with game number `n` (must exist).
  Quillo::LevelData& Level(int n) {
    Quillo::LevelData* l = catalogue.FindLevelByGameNumber(n).levelData;
    EXPECT_NE(l, nullptr) << "level " << n;
    return *l;
  }
  int PackIndexOf(const Quillo::HouseBuilding* p) const {
    return p ? int(p - catalogue.PackInfos().data()) : -1;
  }

  TempAssets assets;
  Quillo::LevelCatalogue catalogue;
};

}  // namespace catalogue_test
