#pragma once
// Stand-in for the analytics wrapper: accepts events and user properties and drops them until
// the real wrapper replaces this file.
#include <string>

namespace Quillo {

class GameAnalytics {
 public:
  /// Sends the analytics event `name` (dropped for now).
  static void LogEvent(const std::string& name) {}
  /// Sets the analytics user property `name` to `value` (dropped for now).
  static void SetUserProperty(const std::string& name, const std::string& value) {}
};

}  // namespace Quillo
