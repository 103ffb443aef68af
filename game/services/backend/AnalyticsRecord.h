#pragma once
// One analytics entry as the back-end keeps it: an event with its parameters, or a user property.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Quillo {

/// A parameter value: a whole number or a text.
using AnalyticsValue = std::variant<int64_t, std::string>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

struct AnalyticsRecord {
  enum class Kind { Event, Property };

  Kind kind = Kind::Event;
  std::string name;
  /// The event's parameters in order; a property holds one, "value".
  std::vector<AnalyticsParameter> parameters;
  /// When it was recorded, UTC: "YYYY-MM-DDTHH:MM:SS.mmmZ".
  std::string time;
  /// The run it was recorded in.
  std::string session;
  /// The analytics user id; empty before one is set.
  std::string user;

  /// "event" or "property".
  static const char* KindName(Kind kind) { return kind == Kind::Event ? "event" : "property"; }
};

}  // namespace Quillo
