#pragma once
// Stand-in for the analytics wrapper: events and user properties are written to the log as
// "[GameAnalytics] ..." lines and go no further until the real wrapper replaces this file.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Quillo {

class GameAnalytics {
 public:
  /// Event parameters: name and value as text, in order.
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  /// Sends the analytics event `name` (logged as "[GameAnalytics] Event <name>").
  static void LogEvent(const std::string& name) { engine::Log::Info("[GameAnalytics] Event " + name); }
  /// Sends the event `name` with one integer parameter "Level".
  static void LogEventWithParamLevel(const std::string& name, int level) {
    LogEventMultiParam(name, {{"Level", std::to_string(level)}});
  }
  /// Sends the event `name` with `parameters` (logged as "... Event <name> key=value ...").
  static void LogEventMultiParam(const std::string& name, const Parameters& parameters) {
    std::string line = "[GameAnalytics] Event " + name;
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    engine::Log::Info(line);
  }
  /// Sets the analytics user property `name` to `value` (logged).
  static void SetProperties(const std::string& name, const std::string& value) {
    engine::Log::Info("[GameAnalytics] UserProperty " + name + "=" + value);
  }
};

}  // namespace Quillo
