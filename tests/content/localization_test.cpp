// Checks the shipped localization sheet: shape, required keys, German texts and
// their "{n}" places. The CSV reader here is deliberately tiny and private to the
// test, so a fault in the game's own loader cannot hide a fault in the sheet.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// Splits comma-separated text into rows; quoted cells may hold commas, doubled quotes and "\n".
// Returns nothing when a quoted cell is never closed.
std::optional<std::vector<Row>> ParseCsv(std::string_view text) {
  std::vector<Row> rows;
  Row row;
  std::string cell;
  bool quoted = false;
  bool rowStarted = false;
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
    rowStarted = true;
    if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(std::move(cell));
      cell.clear();
    } else if (c == '\n') {
      row.push_back(std::move(cell));
      cell.clear();
      rows.push_back(std::move(row));
      row.clear();
      rowStarted = false;
    } else {
      cell += c;
    }
  }
  if (quoted) return std::nullopt;
  if (rowStarted) {
    row.push_back(std::move(cell));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The argument indexes of the "{n}" places in a composite format text ("{0}", "{1:N0}", "{2,5}"),
// or nothing when a brace is unbalanced (which would make formatting fail).
std::optional<std::set<int>> FormatPlaces(std::string_view text) {
  std::set<int> places;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '}') {
      if (i + 1 < text.size() && text[i + 1] == '}') {
        ++i;
        continue;
      }
      return std::nullopt;
    }
    if (text[i] != '{') continue;
    if (i + 1 < text.size() && text[i + 1] == '{') {
      ++i;
      continue;
    }
    const size_t close = text.find('}', i);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view inner = text.substr(i + 1, close - i - 1);
    size_t digits = 0;
    while (digits < inner.size() && inner[digits] >= '0' && inner[digits] <= '9') ++digits;
    if (digits == 0 || (digits < inner.size() && inner[digits] != ',' && inner[digits] != ':')) {
      return std::nullopt;
    }
    places.insert(std::stoi(std::string(inner.substr(0, digits))));
    i = close;
  }
  return places;
}

// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    if (b < 0x80) extra = 0;
    else if ((b & 0xE0) == 0xC0 && b >= 0xC2) extra = 1;
    else if ((b & 0xF0) == 0xE0) extra = 2;
    else if ((b & 0xF8) == 0xF0 && b <= 0xF4) extra = 3;
    else return false;
    if (i + extra >= text.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

const std::string kDir = std::string(LETTROVA_SOURCE_DIR) + "/assets/Localization/";

TEST(LocalizationCsvReader, SplitsCellsAndRows) {
  struct Case {
    const char* text;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {"a,b,c\n", {{"a", "b", "c"}}},
      {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"k,\"x, y\",z\n", {{"k", "x, y", "z"}}},
      {"k,\"say \"\"hi\"\"\",z\n", {{"k", "say \"hi\"", "z"}}},
      {"k,\"line1\nline2\",z\nn,e,g\n", {{"k", "line1\nline2", "z"}, {"n", "e", "g"}}},
      {"k,,\n", {{"k", "", ""}}},
      {"k,\"\",z\n", {{"k", "", "z"}}},
  };
  for (const Case& c : cases) {
    const auto rows = ParseCsv(c.text);
    ASSERT_TRUE(rows.has_value()) << c.text;
    EXPECT_EQ(*rows, c.rows) << c.text;
  }
  EXPECT_FALSE(ParseCsv("k,\"never closed\n").has_value());
}

TEST(LocalizationCsvReader, FindsFormatPlacesAndRejectsBrokenBraces) {
  EXPECT_EQ(FormatPlaces("Level {0}"), (std::set<int>{0}));
  EXPECT_EQ(FormatPlaces("{1} von {0:N0} und {2,4}"), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(FormatPlaces("{{0}} ist kein Platz"), std::set<int>{});
  for (const char* broken : {"Level {0", "Level 0}", "{}", "{a}", "{0x}"}) {
    EXPECT_FALSE(FormatPlaces(broken).has_value()) << broken;
  }
}

// Loads the sheet and the required-key list once for all sheet checks.
class LocalizationSheet : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    raw_ = ReadFile(kDir + "NewLocalization.csv");
    auto rows = ParseCsv(raw_);
    parsed_ = rows.has_value();
    if (rows) rows_ = std::move(*rows);
    std::istringstream keys(ReadFile(kDir + "required_keys.txt"));
    for (std::string line; std::getline(keys, line);) {
      if (!line.empty()) required_.push_back(line);
    }
  }

  void SetUp() override {
    ASSERT_FALSE(raw_.empty()) << "sheet missing or empty in " << kDir;
    ASSERT_TRUE(parsed_) << "sheet has an unclosed quoted cell";
    ASSERT_FALSE(rows_.empty());
    ASSERT_FALSE(required_.empty()) << "required_keys.txt missing or empty";
  }

  // Rows after the header, by key (the first row wins if a key repeats).
  static std::map<std::string, Row> ByKey() {
    std::map<std::string, Row> byKey;
    for (size_t i = 1; i < rows_.size(); ++i) byKey.emplace(rows_[i][0], rows_[i]);
    return byKey;
  }

  static inline std::string raw_;
  static inline bool parsed_ = false;
  static inline std::vector<Row> rows_;
  static inline std::vector<std::string> required_;
};

TEST_F(LocalizationSheet, IsPlainUtf8WithHeaderAndThreeCellsPerRow) {
  EXPECT_TRUE(IsValidUtf8(raw_));
  EXPECT_NE(raw_.substr(0, 3), "\xEF\xBB\xBF") << "byte order mark would become part of the first key";
  EXPECT_EQ(raw_.find('\r'), std::string::npos) << "lines must end in \\n only";
  EXPECT_EQ(rows_[0], (Row{"Key", "English", "German"}));
  for (size_t i = 1; i < rows_.size(); ++i) {
    ASSERT_EQ(rows_[i].size(), 3u) << "row " << i << " starting with '" << rows_[i][0] << "'";
    EXPECT_FALSE(rows_[i][0].empty()) << "row " << i;
    EXPECT_EQ(rows_[i][0].find_first_of(" \t\n"), std::string::npos) << "key with blanks: " << rows_[i][0];
  }
}

TEST_F(LocalizationSheet, HoldsNoKeyTwice) {
  std::map<std::string, int> seen;
  for (size_t i = 1; i < rows_.size(); ++i) ++seen[rows_[i][0]];
  for (const auto& [key, count] : seen) EXPECT_EQ(count, 1) << key;
}

TEST_F(LocalizationSheet, HoldsEveryRequiredKeyWithGermanAndEnglishText) {
  const auto byKey = ByKey();
  std::set<std::string> unique;
  for (const std::string& key : required_) {
    EXPECT_TRUE(unique.insert(key).second) << "listed twice in required_keys.txt: " << key;
    const auto it = byKey.find(key);
    if (it == byKey.end()) {
      ADD_FAILURE() << "missing key: " << key;
      continue;
    }
    EXPECT_FALSE(it->second[2].empty()) << "German text empty: " << key;
    EXPECT_FALSE(it->second[1].empty()) << "English fallback empty: " << key;
  }
}

TEST_F(LocalizationSheet, GermanAndEnglishUseTheSameFormatPlaces) {
  for (size_t i = 1; i < rows_.size(); ++i) {
    const Row& row = rows_[i];
    const auto english = FormatPlaces(row[1]);
    const auto german = FormatPlaces(row[2]);
    ASSERT_TRUE(english.has_value()) << "broken braces in English text of " << row[0];
    ASSERT_TRUE(german.has_value()) << "broken braces in German text of " << row[0];
    EXPECT_EQ(*german, *english) << row[0];
  }
}

TEST_F(LocalizationSheet, GermanTextsShowValuesWhereCodeSuppliesThem) {
  const auto byKey = ByKey();
  for (const char* key : {"Key.TextLevel", "Key.PopupEventTuesday.TextButtonReward",
                          "Key.PopupEventWeekend.TextButtonReward", "Key.PopupEventWeekend.CountQuotes"}) {
    const auto it = byKey.find(key);
    ASSERT_NE(it, byKey.end()) << key;
    EXPECT_EQ(FormatPlaces(it->second[2]), (std::set<int>{0})) << key;
  }
}

}  // namespace
