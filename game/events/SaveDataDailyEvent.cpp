/*
 * Turns the daily event's progress into JSON text and back. Reading is lenient about single fields
 * but strict about the whole: text that isn't a JSON object fails, while a missing or mistyped
 * field keeps its default.
 */
#include "game/events/SaveDataDailyEvent.h"

#include <nlohmann/json.hpp>

namespace Quillo {
namespace {

using Json = nlohmann::ordered_json;

void ReadInt(const Json& j, const char* key, int& out) {
  // A value such as 3.0 or "3" isn't an integer in JSON terms and leaves out unchanged.
  if (auto it = j.find(key); it != j.end() && it->is_number_integer()) out = it->get<int>();
}
void ReadBool(const Json& j, const char* key, bool& out) {
  if (auto it = j.find(key); it != j.end() && it->is_boolean()) out = it->get<bool>();
}

}  // namespace

std::string SaveDataDailyEvent::ToJson() const {
  Json j;
  j["CountAllWin"] = CountAllWin;
  j["CountAllLose"] = CountAllLose;
  j["LastNumberLevel"] = LastNumberLevel;
  j["IsLose"] = IsLose;
  j["IsComplete"] = IsComplete;
  j["CountCompleteLevel"] = CountCompleteLevel;
  j["CountItem"] = CountItem;
  j["ListTrophyUnlock"] = ListTrophyUnlock;
  return j.dump();
}

bool SaveDataDailyEvent::FromJson(const std::string& text, SaveDataDailyEvent& out, std::string* error) {
  // The false argument turns exceptions off, so bad text gives a discarded value to test.
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = j.is_discarded() ? "not JSON" : "not a JSON object";
    return false;
  }
  // Filled separately and moved into out at the end, so a failed read leaves the caller's data
  // untouched.
  SaveDataDailyEvent r;
  ReadInt(j, "CountAllWin", r.CountAllWin);
  ReadInt(j, "CountAllLose", r.CountAllLose);
  ReadInt(j, "LastNumberLevel", r.LastNumberLevel);
  ReadBool(j, "IsLose", r.IsLose);
  ReadBool(j, "IsComplete", r.IsComplete);
  ReadInt(j, "CountCompleteLevel", r.CountCompleteLevel);
  ReadInt(j, "CountItem", r.CountItem);
  if (r.CountItem < 0) r.CountItem = 0;
  if (r.LastNumberLevel < 0) r.LastNumberLevel = 0;
  // Entries that aren't integers are skipped: [1, "a", 3] gives 1 and 3.
  if (auto it = j.find("ListTrophyUnlock"); it != j.end() && it->is_array())
    for (const Json& v : *it)
      if (v.is_number_integer()) r.ListTrophyUnlock.push_back(v.get<int>());
  out = std::move(r);
  return true;
}

}  // namespace Quillo
