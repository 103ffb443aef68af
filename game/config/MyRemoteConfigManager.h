#pragma once
// The game's entry to the remote configuration: default values, fetch and activation with their
// log lines, the fetch-complete notification and typed reads of the activated values.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Signal.h"

namespace Quillo {

class MyRemoteConfigManager {
 public:
  using Defaults = std::map<std::string, std::string>;

  /// Raised on the main thread after every finished fetch attempt, successful or not.
  static inline engine::Signal<> OnFetchComplete;

  /// Sets where fetches go: an http(s):// or file:// URL or a local JSON file path (the app's
  /// "--remote-config" setting); empty leaves only defaults and cached values.
  static void SetEndpoint(const std::string& urlOrPath);

  /// The default parameter map: "Plexaro_Config" with its JSON text.
  static Defaults GetDefaultConfig();
  /// Registers `defaults` with the service; logs "Remote config ready!" and, once the service
  /// confirms, "RemoteConfig configured and ready!".
  static void RegisterDefaults(const Defaults& defaults);
  /// Starts a fetch that always asks the server (same as FetchDataAsync).
  static void Featch();
  /// Logs "Fetching data...", fetches, activates on success and then raises OnFetchComplete.
  static void FetchDataAsync();

  /// The activated (or default) value of `key`; "" when there is none.
  static std::string GetStringValue(const std::string& key);
  /// The value read as a whole number; 0 when absent or not a number.
  static int GetIntValue(const std::string& key);
  static int64_t GetLongValue(const std::string& key);
  /// The value read as a decimal number; 0 when absent or not a number.
  static float GetFloatValue(const std::string& key);
  static double GetDoubleValue(const std::string& key);
  /// True for "true", "1", "yes" or "on" (any case); false otherwise.
  static bool GetBoolValue(const std::string& key);
};

}  // namespace Quillo
