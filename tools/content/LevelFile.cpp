/*
 * Converts a level between its struct and JSON text, in both directions. Writing follows a fixed
 * key order; parsing checks the presence and JSON type of a field before reading it, and stops at
 * the first problem with one message. The board type steers both ways: a grid must state its
 * placement and coin cells, while a list may leave them out and gets defaults. Whether the values
 * make a playable board is left to the level rules.
 */
#include "content/LevelFile.h"

#include <nlohmann/json.hpp>

namespace lettrova::content {

using nlohmann::ordered_json;

// ordered_json keeps insertion order, so the sequence of assignments here is the key order of the
// output; moving a line changes the text of every level written.
std::string LevelFileToJson(const LevelFile& level) {
  ordered_json words = ordered_json::array();
  for (const LevelWord& w : level.words) {
    ordered_json o;
    o["word"] = w.word;
    o["awardCoins"] = w.awardCoins;
    o["vertical"] = w.vertical;
    o["rowIndex"] = w.rowIndex;
    o["colIndex"] = w.colIndex;
    // A list board has no coin cells, so its words carry no coin list.
    if (level.type == BoardType::Grid) o["coinIndices"] = w.coinIndices;
    words.push_back(std::move(o));
  }
  ordered_json root;
  root["id"] = level.id;
  root["type"] = static_cast<int>(level.type);
  root["letters"] = level.letters;
  root["words"] = std::move(words);
  root["rowCount"] = level.rowCount;
  root["colCount"] = level.colCount;
  return root.dump();
}

namespace {

// Always returns false, so a caller can report and leave in one return statement; a null `error`
// drops the message.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Fills `w` field by field, so after a false return it may be partly filled; ParseLevelFile then
// drops it with the whole level. The word is read first because later messages name it.
bool ReadWord(const nlohmann::json& o, bool grid, LevelWord& w, std::string* error) {
  if (!o.is_object()) return Fail(error, "word entry is not an object");
  auto word = o.find("word");
  if (word == o.end() || !word->is_string()) return Fail(error, "word entry without \"word\" string");
  w.word = word->get<std::string>();
  auto coins = o.find("awardCoins");
  if (coins == o.end() || !coins->is_boolean()) return Fail(error, w.word + ": \"awardCoins\" missing or not bool");
  w.awardCoins = coins->get<bool>();
  auto vertical = o.find("vertical");
  if (vertical != o.end()) {
    if (!vertical->is_boolean()) return Fail(error, w.word + ": \"vertical\" not bool");
    w.vertical = vertical->get<bool>();
  } else if (grid) {
    return Fail(error, w.word + ": \"vertical\" missing");
  }
  // One loop serves both coordinates; the first letter of the key, r or c, picks the target field
  // below. A list word without them ends up with 0.
  for (const char* key : {"rowIndex", "colIndex"}) {
    auto it = o.find(key);
    int value = 0;
    if (it != o.end()) {
      if (!it->is_number_integer()) return Fail(error, w.word + ": \"" + key + "\" not an integer");
      value = it->get<int>();
    } else if (grid) {
      return Fail(error, w.word + ": \"" + key + "\" missing");
    }
    (key[0] == 'r' ? w.rowIndex : w.colIndex) = value;
  }
  auto coinList = o.find("coinIndices");
  if (coinList != o.end()) {
    if (!coinList->is_array()) return Fail(error, w.word + ": \"coinIndices\" not an array");
    for (const auto& c : *coinList) {
      if (!c.is_number_integer()) return Fail(error, w.word + ": coin index not an integer");
      w.coinIndices.push_back(c.get<int>());
    }
  } else if (grid) {
    return Fail(error, w.word + ": \"coinIndices\" missing");
  }
  return true;
}

}  // namespace

std::optional<LevelFile> ParseLevelFile(std::string_view text, std::string* error) {
  // The final false turns parse exceptions off: broken JSON yields a discarded value, tested on
  // the next line, instead of a throw.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Fail(error, "not a JSON object");
    return std::nullopt;
  }
  LevelFile level;
  auto id = root.find("id");
  auto type = root.find("type");
  auto letters = root.find("letters");
  auto words = root.find("words");
  // The comma expression calls Fail for its message, then returns nullopt as the result.
  if (id == root.end() || !id->is_string()) return Fail(error, "\"id\" missing or not a string"), std::nullopt;
  if (type == root.end() || !type->is_number_integer()) return Fail(error, "\"type\" missing or not an integer"), std::nullopt;
  if (letters == root.end() || !letters->is_string()) return Fail(error, "\"letters\" missing or not a string"), std::nullopt;
  if (words == root.end() || !words->is_array()) return Fail(error, "\"words\" missing or not an array"), std::nullopt;
  level.id = id->get<std::string>();
  const int typeValue = type->get<int>();
  if (typeValue != 0 && typeValue != 1) return Fail(error, "\"type\" is neither 0 nor 1"), std::nullopt;
  level.type = static_cast<BoardType>(typeValue);
  level.letters = letters->get<std::string>();
  const bool grid = level.type == BoardType::Grid;
  for (const auto& o : *words) {
    LevelWord w;
    if (!ReadWord(o, grid, w, error)) return std::nullopt;
    level.words.push_back(std::move(w));
  }
  for (const char* key : {"rowCount", "colCount"}) {
    auto it = root.find(key);
    int value = 0;
    if (it != root.end()) {
      if (!it->is_number_integer()) return Fail(error, std::string("\"") + key + "\" not an integer"), std::nullopt;
      value = it->get<int>();
    } else if (grid) {
      return Fail(error, std::string("\"") + key + "\" missing"), std::nullopt;
    }
    (key[0] == 'r' ? level.rowCount : level.colCount) = value;
  }
  return level;
}

}  // namespace lettrova::content
