#pragma once
// The localization sheet: texts by key and language, read from comma-separated text whose first
// row names the columns ("Key", then one column per language). Quoted cells may hold commas,
// doubled quotes and line breaks. Lookups use the current language and fall back to "English".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"

namespace Quillo {

class LocalizationSheet {
 public:
  using Row = std::vector<std::string>;

  /// The language used when the current one is unknown or a text is empty.
  static constexpr const char* kFallbackLanguage = "English";

  /// The sheet the game reads its texts from.
  static LocalizationSheet& Current();
  /// Raised after the language or the table changed (labels re-read their texts).
  static inline engine::Signal<> OnLocalizationChanged;

  /// Loads the asset "Localization/<name>" and replaces the table; false (logged, table kept)
  /// when it is missing or does not parse.
  bool Read(const std::string& name);
  /// Replaces the table with the sheet `csv`; false (logged, table kept) when it does not parse.
  bool LoadText(std::string_view csv);
  /// Selects the column lookups use; a language the sheet lacks makes them use "English".
  void SetLanguage(const std::string& language);
  const std::string& Language() const { return language_; }
  /// Whether any sheet has been read.
  bool IsLoaded() const { return !columns_.empty(); }
  bool HasKey(const std::string& key) const { return rows_.count(key) > 0; }
  /// Every key of the sheet, in sheet order.
  const std::vector<std::string>& Keys() const { return keys_; }

  /// The text of `key` in the current language; its "English" text (with a warning) when that is
  /// empty; the key itself, with the error "Translation not found: <key>", when the sheet lacks it.
  std::string Localize(const std::string& key) const;
  /// Localize(key) with `args` put into its "{0}", "{1}" ... places.
  std::string Localize(const std::string& key, const std::vector<std::string>& args) const;

  /// Splits comma-separated text into rows; nullopt when a quoted cell is never closed.
  static std::optional<std::vector<Row>> ParseCsv(std::string_view text);
  /// Composite formatting: "{n}" (with an optional ",width" or ":format", ignored) takes args[n];
  /// "{{" and "}}" are braces. A place without an argument stays as written (logged).
  static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

 private:
  int ColumnOf(const std::string& language) const;

  std::vector<std::string> columns_;  // language names, in sheet order after "Key"
  std::map<std::string, Row> rows_;   // key -> texts by column
  std::vector<std::string> keys_;
  std::string language_ = kFallbackLanguage;
  int column_ = -1;
};

}  // namespace Quillo
