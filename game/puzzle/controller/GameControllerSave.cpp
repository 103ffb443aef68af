// The game controller's entry in the save file: building it, and reading it back at creation
// (the current format, older files and the legacy file of its own).
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Paths.h"
#include "game/framework/AtomicFile.h"
#include "game/framework/SaveJson.h"
#include "game/framework/SaveManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/controller/LevelSaveData.h"

namespace Quillo {

// The furniture choices as the engine's JSON serializer writes them: {"listData":[{"Key","Value"}]}.
ENGINE_JSON_RECORD(FurnitureChoice, Key, Value)
struct FurnitureChoiceList {
  std::vector<FurnitureChoice> listData;
};
ENGINE_JSON_RECORD(FurnitureChoiceList, listData)

namespace {

constexpr int kSaveVersion = 2;

// A furniture "Value" that is an integer or the text of one.
bool ReadFurnitureIndex(const Vesk::Value& v, int& out) {
  if (v.IsInt()) {
    out = v.AsInt();
    return true;
  }
  if (v.IsFloat()) {
    const double d = v.AsDouble();
    if (d != std::floor(d)) return false;
    out = int(d);
    return true;
  }
  if (!v.IsString()) return false;
  const std::string& s = v.AsString();
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

// A counter of the entry: missing or null gives 0; a whole number outside [0, max] is clamped
// with a log line; anything else (text, a truth value, a fraction) is damage, said in `damage`.
bool ReadCounter(const Vesk::Value& entry, const char* key, int64_t max, int& out, std::string& damage) {
  const Vesk::Value& v = entry[key];
  out = 0;
  if (v.IsNone()) return true;
  double d = v.IsInt() ? double(v.AsInt64()) : v.IsFloat() ? v.AsDouble() : NAN;
  if (!std::isfinite(d) || d != std::floor(d)) {
    damage = std::string(key) + " is not a whole number";
    return false;
  }
  const double clamped = std::clamp(d, 0.0, double(max));
  if (clamped != d)
    engine::Log::Error("[GameController] The saved " + std::string(key) + " " + engine::JsonText(engine::Json(d)) +
                       " is out of range; using " + std::to_string(int64_t(clamped)));
  out = int(clamped);
  return true;
}

}  // namespace

std::string GameController::SaveFilePath() const { return engine::Paths::DataDir() + "/" + saveFileName + ".json"; }

std::shared_ptr<LevelSaveData> GameController::GetLevelSaveData(const std::string& levelId) const {
  auto it = levelSaveDatas.find(levelId);
  return it == levelSaveDatas.end() ? nullptr : it->second;
}

Vesk::ValueMap GameController::Save() {
  Vesk::ValueList levels;
  levels.reserve(levelSaveDatas.size());
  for (const auto& [id, record] : levelSaveDatas)
    if (record) levels.emplace_back(Vesk::ValueMap{{"id", Vesk::Value(id)}, {"data", Vesk::Value(record->Save())}});
  FurnitureChoiceList furniture{ListIndexSpriteFurniture};
  return {{"version", Vesk::Value(kSaveVersion)},
          {"levels", Vesk::Value(std::move(levels))},
          {"coins", Vesk::Value(Coins())},
          {"game_points", Vesk::Value(GamePoints)},
          {"num_levels_till_ad_shown", Vesk::Value(NumLevelsTillAdShows)},
          {"last_completed_level_number", Vesk::Value(LastCompletedLevelNumber)},
          // JSON text: the save writer embeds it as an object.
          {"ListIndexSpriteFurniture", Vesk::Value(engine::ToJsonText(furniture))}};
}

bool GameController::LoadSave() {
  levelSaveDatas.clear();

  // A file of the controller's own from before the shared save file. With the default name it is
  // the shared file itself, which is no legacy file.
  const std::string legacy = SaveFilePath();
  std::error_code ec;
  if (legacy != Vesk::SaveManager::SaveFilePath() && std::filesystem::exists(legacy, ec)) {
    std::string text, error = "it cannot be read";
    std::optional<Vesk::Value> parsed;
    if (Vesk::AtomicFile::Read(legacy, text)) parsed = Vesk::SaveJson::Parse(text, &error);
    if (parsed && parsed->IsMap() && ParseSaveData(*parsed)) {
      std::filesystem::remove(legacy, ec);
      engine::Log::Info("[GameController] Imported the legacy save " + legacy);
      return true;
    }
    const std::string aside = Vesk::AtomicFile::KeepAside(legacy);
    engine::Log::Error("[GameController] The legacy save " + legacy + " is damaged (" +
                       (parsed ? std::string("not a whole progress record") : error) + "); kept as " + aside);
  }

  Vesk::SaveManager* saves = Vesk::SaveManager::Instance();
  if (!saves) return false;
  const Vesk::Value entry = saves->LoadSave(*this);
  if (entry.IsNone()) return false;
  if (entry.IsMap() && ParseSaveData(entry)) return true;
  // Keep the file as it was for inspection before the next save replaces this entry.
  const std::string aside = Vesk::AtomicFile::CopyAside(Vesk::SaveManager::SaveFilePath());
  engine::Log::Error("[GameController] The save entry \"" + SaveId() + "\" is damaged; " +
                     (aside.empty() ? std::string("it could not be copied aside") : "the file is kept as " + aside) +
                     "; starting anew");
  return false;
}

bool GameController::ParseSaveData(const Vesk::Value& json) {
  int points = 0, tillAd = 0, coins = 0, lastCompleted = 0;
  std::string damage;
  // Past the last level the player has finished them all (levels may leave in an update).
  const int64_t levels = catalogue_ && catalogue_->LevelCount() > 0 ? catalogue_->LevelCount() : INT32_MAX;
  if (!ReadCounter(json, "game_points", INT32_MAX, points, damage) ||
      !ReadCounter(json, "num_levels_till_ad_shown", INT32_MAX, tillAd, damage) ||
      !ReadCounter(json, "coins", INT32_MAX, coins, damage) ||
      !ReadCounter(json, "last_completed_level_number", levels, lastCompleted, damage)) {
    engine::Log::Error("[GameController] " + damage);
    return false;
  }
  GamePoints = points;
  NumLevelsTillAdShows = tillAd;
  SetCoins(coins);
  LastCompletedLevelNumber = lastCompleted;

  ListIndexSpriteFurniture.clear();
  Vesk::Value furniture = json["ListIndexSpriteFurniture"];
  if (furniture.IsString())  // written by a writer that quoted the embedded text
    furniture = Vesk::SaveJson::Parse(furniture.AsString()).value_or(Vesk::Value());
  for (const Vesk::Value& item : furniture["listData"].AsList()) {
    int index = 0;
    if (!ReadFurnitureIndex(item["Value"], index)) continue;
    const std::string key = item["Key"].AsString("");
    bool replaced = false;
    for (FurnitureChoice& f : ListIndexSpriteFurniture)
      if (f.Key == key) {
        f.Value = index;
        replaced = true;
      }
    if (!replaced) ListIndexSpriteFurniture.push_back({key, index});
  }

  const int version = json["version"].AsInt();
  std::unordered_set<std::string> completed;
  for (const Vesk::Value& level : json["levels"].AsList()) {
    const std::string id = level["id"].AsString("");
    const Vesk::Value& data = level["data"];
    auto record = std::make_shared<LevelSaveData>(data);
    if (version != kSaveVersion) {
      if (data["completed"].AsBool()) completed.insert(id);
      if (!record->HasChanged()) continue;
    }
    levelSaveDatas[id] = std::move(record);
  }
  if (version != kSaveVersion && !completed.empty())
    LastCompletedLevelNumber = catalogue_->FindLastCompletedLevelNumber(completed);
  return true;
}

}  // namespace Quillo
