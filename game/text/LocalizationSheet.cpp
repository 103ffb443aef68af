/*
 * Turns comma-separated text into a table of texts and answers lookups from it in the selected
 * language. Text passes from Read through LoadText to ParseCsv, and the new table is built in
 * locals before it replaces the members, so a refused sheet leaves the earlier one in use. The
 * selected column is cached as an index that depends on both the columns and the language.
 * LoadText and SetLanguage each work it out again before raising the change signal, so listeners
 * already read the new texts.
 */
#include "game/text/LocalizationSheet.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"

namespace Quillo {

LocalizationSheet& LocalizationSheet::Current() {
  static LocalizationSheet sheet;
  return sheet;
}

// Walks the text once, with `quoted` deciding whether commas and line breaks are content or
// separators. The line a,"x,""y""" gives two cells: a and x,"y".
std::optional<std::vector<LocalizationSheet::Row>> LocalizationSheet::ParseCsv(std::string_view text) {
  std::vector<Row> rows;
  Row row;
  std::string cell;
  bool quoted = false;
  bool rowStarted = false;
  auto endCell = [&] {
    row.push_back(std::move(cell));
    cell.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    // Lets a last line without a line break still be added after the loop, while text that ends in
    // a line break gains no extra row.
    rowStarted = true;
    if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      endCell();
    } else if (c == '\n') {
      // With CRLF line endings the CR has been collected into the last cell, so it is dropped
      // here.
      if (!cell.empty() && cell.back() == '\r') cell.pop_back();
      endCell();
      rows.push_back(std::move(row));
      row.clear();
      rowStarted = false;
    } else {
      cell += c;
    }
  }
  if (quoted) return std::nullopt;
  if (rowStarted) {
    if (!cell.empty() && cell.back() == '\r') cell.pop_back();
    endCell();
    rows.push_back(std::move(row));
  }
  return rows;
}

bool LocalizationSheet::Read(const std::string& name) {
  auto text = engine::Assets::ReadText("Localization/" + name);
  if (!text) {
    engine::Log::Error("Localization sheet " + name + " could not be read");
    return false;
  }
  return LoadText(*text);
}

bool LocalizationSheet::LoadText(std::string_view csv) {
  auto rows = ParseCsv(csv);
  if (!rows || rows->empty() || rows->front().size() < 2) {
    engine::Log::Error("Localization sheet does not parse (unclosed quote or no header row)");
    return false;
  }
  std::vector<std::string> columns(rows->front().begin() + 1, rows->front().end());
  std::map<std::string, Row> table;
  std::vector<std::string> keys;
  for (size_t r = 1; r < rows->size(); ++r) {
    Row& row = (*rows)[r];
    if (row.empty() || row[0].empty()) continue;  // blank lines
    std::string key = std::move(row[0]);
    Row texts(row.begin() + 1, row.end());
    // Gives each row exactly one text per language, which lets Localize index by column without a
    // bounds check. With three languages, a row holding one text gains two empty ones, and surplus
    // cells are cut off.
    texts.resize(columns.size());
    // A repeated key keeps its first place in the key order but takes the texts of its last row.
    if (table.count(key)) engine::Log::Warning("Localization key listed twice, keeping the last: " + key);
    else keys.push_back(key);
    table[key] = std::move(texts);
  }
  columns_ = std::move(columns);
  rows_ = std::move(table);
  keys_ = std::move(keys);
  column_ = ColumnOf(language_);
  OnLocalizationChanged.Emit();
  return true;
}

int LocalizationSheet::ColumnOf(const std::string& language) const {
  for (size_t i = 0; i < columns_.size(); ++i)
    if (columns_[i] == language) return int(i);
  return -1;
}

void LocalizationSheet::SetLanguage(const std::string& language) {
  language_ = language;
  column_ = ColumnOf(language);
  // With no sheet loaded there are no columns, so a missing language means nothing yet and is not
  // reported.
  if (column_ < 0 && IsLoaded())
    engine::Log::Warning("Language " + language + " is not in the sheet, using " + kFallbackLanguage);
  OnLocalizationChanged.Emit();
}

std::string LocalizationSheet::Localize(const std::string& key) const {
  auto it = rows_.find(key);
  if (it == rows_.end()) {
    engine::Log::Error("Translation not found: " + key);
    return key;
  }
  const Row& texts = it->second;
  const int fallback = ColumnOf(kFallbackLanguage);
  const int column = column_ >= 0 ? column_ : fallback;
  // An empty cell counts as untranslated. Without a fallback column either, the result is an empty
  // string.
  if (column >= 0 && !texts[column].empty()) return texts[column];
  engine::Log::Warning("Translation not found: " + key + " (" + language_ + ").");
  return fallback >= 0 ? texts[fallback] : std::string();
}

std::string LocalizationSheet::Localize(const std::string& key,
                                        const std::vector<std::string>& args) const {
  return Format(Localize(key), args);
}

std::string LocalizationSheet::Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Doubled braces are handled before places, so "{{0}}" gives the literal "{0}".
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = pattern.find('}', i);
    size_t digitsEnd = i + 1;
    while (digitsEnd < pattern.size() && pattern[digitsEnd] >= '0' && pattern[digitsEnd] <= '9') ++digitsEnd;
    bool wellFormed = close != std::string_view::npos && digitsEnd > i + 1 &&
                      (digitsEnd == close || pattern[digitsEnd] == ',' || pattern[digitsEnd] == ':');
    // A place number too long for any argument list is no place (and must not throw).
    size_t index = 0;
    if (wellFormed) wellFormed = std::from_chars(pattern.data() + i + 1, pattern.data() + digitsEnd, index).ec == std::errc();
    if (!wellFormed || index >= args.size()) {
      engine::Log::Error("Text format place without an argument in \"" + std::string(pattern) + "\"");
      // Only the brace is copied; the following passes copy the rest of the place as ordinary
      // text.
      out += c;
      continue;
    }
    out += args[index];
    // Skips the index and any width or format. The inserted argument is not scanned again, so
    // braces inside it stay literal.
    i = close;
  }
  return out;
}

}  // namespace Quillo
