#include "game/config/DataCommonConfig.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Prefs.h"
#include "game/config/DataUseGroupLevelConfig.h"
#include "game/config/MyRemoteConfigManager.h"

namespace Quillo {

ENGINE_JSON_RECORD(DataCommonConfig, indexMode, description, listDescriptionByMode)
ENGINE_JSON_RECORD(DataUseGroupLevelConfig, indexMode, description, listDescriptionByMode,
                   isUseEventTestLevel15)

namespace {
const char* const kKeySendLevel15 = "Key_Is_Send_Level_15";

// Reads the remote text of `key` into `value` (which holds the defaults); false when it is
// missing or empty, with the "is null" line logged. `text` receives what was read.
bool ReadRemote(const std::string& key, std::string& text) {
  text = MyRemoteConfigManager::GetStringValue(key);
  engine::Log::Info(key + " = " + text);
  if (!text.empty()) return true;
  engine::Log::Error(key + " is null -> create default ");
  return false;
}

// A negative mode cannot be meant and keeps the default; a mode past B is kept (it switches
// neither A nor B on) but said in the log, so a typo in the console shows.
bool IsKnownMode(const std::string& key, int indexMode) {
  if (indexMode == 0 || indexMode == 1) return true;
  if (indexMode < 0) {
    engine::Log::Error("Config " + key + ": indexMode " + std::to_string(indexMode) +
                       " is not a mode; keeping the default");
    return false;
  }
  engine::Log::Warning("Config " + key + ": indexMode " + std::to_string(indexMode) +
                       " is neither mode A nor mode B");
  return true;
}
}  // namespace

DataCommonConfig DataCommonConfig::GetData(const std::string& key, const std::string& description) {
  std::string text;
  if (!ReadRemote(key, text)) return GetDataDefault(description);
  DataCommonConfig value = GetDataDefault(description);
  if (!engine::FromJsonText(text, value)) {
    engine::Log::Error("Parse Json False " + key + "  " + text);
    return GetDataDefault(description);
  }
  if (!IsKnownMode(key, value.indexMode)) return GetDataDefault(description);
  return value;
}

DataCommonConfig DataCommonConfig::GetDataDefault(const std::string& description) {
  return Fixed(0, description);
}

DataCommonConfig DataCommonConfig::Fixed(int indexMode, const std::string& description) {
  DataCommonConfig value;
  value.indexMode = indexMode;
  value.description = description;
  return value;
}

DataUseGroupLevelConfig DataUseGroupLevelConfig::GetData(const std::string& key,
                                                         const std::string& description) {
  DataUseGroupLevelConfig value;
  value.description = description;
  std::string text;
  if (!ReadRemote(key, text)) return value;
  DataUseGroupLevelConfig parsed = value;
  if (!engine::FromJsonText(text, parsed)) {
    engine::Log::Error("Parse Json False UseGroupLevelA " + text);
    return value;
  }
  if (!IsKnownMode(key, parsed.indexMode)) return value;
  return parsed;
}

bool DataUseGroupLevelConfig::IsSendedDataLevel15() {
  return engine::Prefs::Current().GetInt(kKeySendLevel15, 0) == 1;
}

void DataUseGroupLevelConfig::SetSendedDataLevel15(bool sent) {
  auto& prefs = engine::Prefs::Current();
  prefs.SetInt(kKeySendLevel15, sent ? 1 : 0);
  prefs.Flush();
}

}  // namespace Quillo
