/*
 * Converts date-times to decimal text and back, and keeps that text in the preference store, where
 * Load reads what Store wrote.
 */
#include "game/time/DateTimeText.h"

#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace Quillo::DateTimeText {

std::string Write(const engine::DateTime& time) { return std::to_string(time.ToBinary()); }

std::optional<engine::DateTime> Read(std::string_view text) {
  int64_t data = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, data);
  // from_chars stops at the first character that does not fit, so "12x" yields 12 with ptr at the
  // x; requiring ptr to reach the end rejects it. A number beyond 64 bits sets ec.
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return engine::DateTime::FromBinary(data);
}

void Store(const std::string& key, const engine::DateTime& time) {
  auto& prefs = engine::Prefs::Current();
  prefs.SetString(key, Write(time));
  prefs.Flush();
}

std::optional<engine::DateTime> Load(const std::string& key) {
  auto& prefs = engine::Prefs::Current();
  if (!prefs.HasKey(key)) return std::nullopt;
  const std::string text = prefs.GetString(key);
  auto time = Read(text);
  if (!time) engine::Log::Error("Stored time under " + key + " is not readable: \"" + text + "\"");
  return time;
}

}  // namespace Quillo::DateTimeText
