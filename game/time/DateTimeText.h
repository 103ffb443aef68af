#pragma once
// Stored times: the decimal text of the 64-bit date-time encoding (100-ns ticks since year 1,
// the kind in the top two bits), so times written by any earlier run read back unchanged.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace Quillo::DateTimeText {

/// The decimal text of `time.ToBinary()`, e.g. "-8585066107214775808" for a local time.
std::string Write(const engine::DateTime& time);
/// Reads Write's text; nullopt when it is not a whole 64-bit decimal number.
std::optional<engine::DateTime> Read(std::string_view text);

/// Stores `time` under `key` in the current preference store and flushes it.
void Store(const std::string& key, const engine::DateTime& time);
/// The time stored under `key`; nullopt when absent, or unreadable (logged, the value is kept).
std::optional<engine::DateTime> Load(const std::string& key);

}  // namespace Quillo::DateTimeText
