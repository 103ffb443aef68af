// Checks the shipped localization sheet: shape, required keys, German texts and
// their "{n}" places. The CSV reader here is deliberately tiny and private to the
// test, so a fault in the game's own loader cannot hide a fault in the sheet.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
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
  // Cells collect in row and move into rows only at a line break or at the end of the text.
  std::vector<Row> rows;
  Row row;
  std::string cell;
  bool quoted = false;
  // Tells a text that ends in a line break from one that stops inside a row. Both "a,b\n" and
  // "a,b" give one row, because after the final break nothing has started a new one.
  bool rowStarted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        cell += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        // Inside quotes a doubled quote stands for one quote character, so the second is skipped;
        // a single one ends the quoted part.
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
      // A moved-from string holds an unspecified value, so it is cleared before the next cell is
      // collected.
      cell.clear();
    } else if (c == '\n') {
      // A line break always ends a cell first, so even a blank line gives a row with one empty
      // cell. That is why the sheet checks can read cell 0 of any row.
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
  // Stores the last row when the text does not end in a line break.
  if (rowStarted) {
    row.push_back(std::move(cell));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The argument indexes of the "{n}" places in a composite format text ("{0}", "{1:N0}", "{2,5}"),
// or nothing when a brace is unbalanced (which would make formatting fail).
std::optional<std::set<int>> FormatPlaces(std::string_view text) {
  // A set drops order and repeats, so "{1} von {0}" and "{0} of {1}, {0}" compare as equal.
  std::set<int> places;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '}') {
      // A doubled closing brace is a literal brace and is skipped as a pair. A single one met here
      // has no opening partner, since the branch for places jumps past its own.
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
    // The index must come first and be followed by the end, a comma or a colon: "{2,4}" gives 2,
    // while "{}", "{a}" and "{0x}" are refused.
    if (digits == 0 || (digits < inner.size() && inner[digits] != ',' && inner[digits] != ':')) {
      return std::nullopt;
    }
    places.insert(std::stoi(std::string(inner.substr(0, digits))));
    // Moves to the closing brace, so that the next pass does not take it for a stray one.
    i = close;
  }
  return places;
}

// True when `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    // char may be signed, and the comparisons below need the byte as a value from 0 to 255.
    const auto b = static_cast<unsigned char>(text[i]);
    // The number of continuation bytes the lead byte announces: Ä is C3 84, so C3 sets this to 1.
    // Lead bytes C0 and C1 could only start overlong forms, and those above F4 would pass the end
    // of Unicode.
    size_t extra = 0;
    if (b < 0x80) extra = 0;
    else if ((b & 0xE0) == 0xC0 && b >= 0xC2) extra = 1;
    else if ((b & 0xF0) == 0xE0) extra = 2;
    else if ((b & 0xF8) == 0xF0 && b <= 0xF4) extra = 3;
    else return false;
    // The last announced byte must still lie inside the text, or the loop below would read past
    // its end.
    if (i + extra >= text.size()) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += extra + 1;
  }
  return true;
}

// Binary mode keeps the bytes as they are on disk, which the checks for "\r" and for the byte
// order mark rely on. A file that cannot be opened gives an empty string, and SetUp turns that
// into a failure.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// --- The code's format calls --------------------------------------------------------------

// One place in the game's code that puts values into a sheet text.
struct FormatCall {
  // For a member that MemberKeys did not find, this holds a "<no key for ...>" note instead of a
  // key.
  std::string key;
  int values = 0;  // how many values the call passes, i.e. places {0} .. {values - 1}
  std::string where;
};

// The cast matters because isalnum is undefined for negative values, which the bytes of an umlaut
// can be.
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Index of the quote closing the string or character literal that opens at `open`.
size_t LiteralEnd(std::string_view s, size_t open) {
  // A backslash skips the character after it, so an escaped quote does not end the literal. For an
  // unclosed literal the result is at or past the end of the text, which also ends the loop in
  // MatchingClose.
  size_t i = open + 1;
  while (i < s.size() && s[i] != s[open]) i += s[i] == '\\' ? 2 : 1;
  return i;
}

// Index of the bracket closing the one at `open`, skipping string and character literals;
// npos when it never closes.
size_t MatchingClose(std::string_view s, size_t open) {
  // One counter serves all three kinds of bracket. In "(a, {b})" it goes 1, 2, 1, 0, and the place
  // where it reaches 0 is the answer.
  int depth = 0;
  for (size_t i = open; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '"' || c == '\'') {
      i = LiteralEnd(s, i);
    } else if (c == '(' || c == '{' || c == '[') {
      ++depth;
    } else if ((c == ')' || c == '}' || c == ']') && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

// The top-level comma-separated pieces of s[begin, end), trimmed; none for blank text.
std::vector<std::string_view> SplitTopLevel(std::string_view s, size_t begin, size_t end) {
  std::vector<std::string_view> parts;
  size_t start = begin;
  // The loop includes end itself, so that the last piece, which no comma follows, is stored too.
  for (size_t i = begin; i <= end; ++i) {
    if (i < end && (s[i] == '(' || s[i] == '{' || s[i] == '[' || s[i] == '"' || s[i] == '\'')) {
      // Jumps to the end of a nested bracket or literal, so its commas do not split: "f(a, b), c"
      // gives two pieces.
      i = s[i] == '"' || s[i] == '\'' ? LiteralEnd(s, i) : MatchingClose(s, i);
      // An unclosed bracket yields npos. Stepping back to the last character lets the next pass
      // reach end and still store the final piece.
      if (i >= end) i = end - 1;
      continue;
    }
    if (i == end || s[i] == ',') {
      std::string_view part = s.substr(start, i - start);
      while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
      while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
      // An empty piece counts when a comma follows it but not at the end, so blank text gives none
      // and a trailing comma adds no value.
      if (!part.empty() || i < end) parts.push_back(part);
      start = i + 1;
    }
  }
  return parts;
}

// The sheet key of each simple text member of LanguagesManager ("TEXT_LOADING" -> "Key.LoadingText").
std::map<std::string, std::string> MemberKeys(const std::string& header) {
  std::map<std::string, std::string> keys;
  // Matches only members without parameters that are written on one line in exactly this form. A
  // change of that style in the header makes them vanish from the map, which the size check in
  // EveryTextTheCodeFormatsHasThePlacesItFills is there to notice.
  const std::regex member(R"re(static std::string (\w+)\(\) \{ return Text\("([^"]+)"\); \})re");
  for (auto it = std::sregex_iterator(header.begin(), header.end(), member); it != std::sregex_iterator(); ++it)
    keys[(*it)[1]] = (*it)[2];
  return keys;
}

// Every call in `source` that formats a sheet text with a brace list of values:
// Text("key", {...}) and Localize("key", {...}) by key, Format(LanguagesManager::MEMBER(), {...})
// by the member's key (each member named in a conditional first argument counts).
std::vector<FormatCall> FindFormatCalls(std::string_view source, const std::map<std::string, std::string>& memberKeys,
                                        const std::string& file) {
  std::vector<FormatCall> calls;
  // The whole first argument must be one string literal; calls whose key is worked out at run time
  // are passed over.
  const std::regex literalKey(R"re(^"([^"]+)"$)re");
  const std::regex member(R"re(LanguagesManager::(\w+)\(\))re");
  for (const std::string_view name : {"Text(", "Localize(", "Format("}) {
    for (size_t at = source.find(name); at != std::string_view::npos; at = source.find(name, at + 1)) {
      // Skips names that merely end in the searched one: the "Text(" inside "SetText(" follows a
      // letter, while the one in "LanguagesManager::Text(" follows a colon and counts.
      if (at > 0 && IsIdentChar(source[at - 1])) continue;
      const size_t open = at + name.size() - 1;
      const size_t close = MatchingClose(source, open);
      if (close == std::string_view::npos) continue;
      const auto args = SplitTopLevel(source, open + 1, close);
      // Only calls with two arguments, the second a brace list, fill places. Text("Key.Plain") has
      // one argument and drops out here.
      if (args.size() != 2 || args[1].empty() || args[1].front() != '{') continue;
      // The pieces are views into source, so subtracting the data pointers gives the offset of the
      // list. This would break if SplitTopLevel returned copies.
      const size_t listOpen = size_t(args[1].data() - source.data());
      // Counts the pieces strictly between the braces: {f(a, b), "x, y"} passes 2 values.
      const int values = int(SplitTopLevel(source, listOpen + 1, listOpen + args[1].size() - 1).size());
      const std::string first(args[0]);
      // Counting the line breaks before the call and adding 1 gives a line number that starts at
      // 1.
      const std::string where = file + ":" + std::to_string(1 + std::count(source.begin(), source.begin() + at, '\n'));
      std::smatch m;
      if (name != "Format(") {
        if (std::regex_match(first, m, literalKey)) calls.push_back({m[1], values, where});
        continue;
      }
      // A conditional argument may name two members, and each text must then have the places, so
      // each becomes a call of its own.
      for (auto it = std::sregex_iterator(first.begin(), first.end(), member); it != std::sregex_iterator(); ++it) {
        const auto key = memberKeys.find((*it)[1]);
        // An unknown member is kept under a name the sheet cannot contain, so PlaceProblems
        // reports it instead of the call silently going unchecked.
        calls.push_back({key == memberKeys.end() ? "<no key for " + std::string((*it)[1]) + ">" : key->second,
                         values, where});
      }
    }
  }
  return calls;
}

// One line per call whose German text lacks a place it fills or has a place no value fills.
std::vector<std::string> PlaceProblems(const std::vector<FormatCall>& calls,
                                       const std::map<std::string, std::string>& germanByKey) {
  std::vector<std::string> problems;
  for (const FormatCall& call : calls) {
    const auto text = germanByKey.find(call.key);
    if (text == germanByKey.end()) {
      problems.push_back(call.where + ": " + call.key + " is not in the sheet");
      continue;
    }
    // Two values need exactly the places {0, 1}. A text with {0} and {2} fails even though the
    // number of places is right.
    std::set<int> wanted;
    for (int i = 0; i < call.values; ++i) wanted.insert(i);
    // FormatPlaces returns nothing for broken braces, and an empty optional never equals a set, so
    // such a text is reported as well.
    if (FormatPlaces(text->second) != wanted)
      problems.push_back(call.where + ": " + call.key + " fills " + std::to_string(call.values) +
                         " place(s) but reads \"" + text->second + "\"");
  }
  return problems;
}

const std::string kDir = std::string(LETTROVA_SOURCE_DIR) + "/assets/Localization/";

TEST(LocalizationCsvReader, SplitsCellsAndRows) {
  struct Case {
    const char* text;
    std::vector<Row> rows;
  };
  // The case "k,,\n" fixes that a comma always opens another cell: two commas make three cells,
  // the last two empty.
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
  // The result must be an empty set, meaning a readable text without places, and not the empty
  // optional that stands for broken braces.
  EXPECT_EQ(FormatPlaces("{{0}} ist kein Platz"), std::set<int>{});
  for (const char* broken : {"Level {0", "Level 0}", "{}", "{a}", "{0x}"}) {
    EXPECT_FALSE(FormatPlaces(broken).has_value()) << broken;
  }
}

TEST(LocalizationFormatCalls, FindsEveryFormattedKeyAndCatchesMissingPlaces) {
  const std::map<std::string, std::string> members = {{"TEXT_STEP_HOUSE_BUILDING", "Key.TextStepHouseBuild"},
                                                      {"Text_IdleEventReward", "Key.IdleEventReward"},
                                                      {"Text_StandardAvatarReward", "Key.StandardAvatarReward"}};
  const std::string source = R"src(
    t->SetText(LanguagesManager::Text("Key.TextLevel", {MainGrid::FormatNumber(n + 1)}));
    step->SetText(LocalizationSheet::Format(LanguagesManager::TEXT_STEP_HOUSE_BUILDING(),
                                            {std::to_string(index + 1)}));
    g->SetText(LocalizationSheet::Format(themed ? LanguagesManager::Text_IdleEventReward()
                                                : LanguagesManager::Text_StandardAvatarReward(),
                                         {name.empty() ? "" : "\n" + name}));
    return Text("Key.Pair", {f(a, b), "x, y"});
    AddText(o, "Label", "", 40, {0.5f, 0.5f});
    label->SetText(LanguagesManager::Text("Key.Plain"));
  )src";
  const auto calls = FindFormatCalls(source, members, "fixture.cpp");
  std::map<std::string, int> found;
  for (const FormatCall& c : calls) found[c.key] = c.values;
  EXPECT_EQ(found, (std::map<std::string, int>{{"Key.TextLevel", 1},
                                              {"Key.TextStepHouseBuild", 1},
                                              {"Key.IdleEventReward", 1},
                                              {"Key.StandardAvatarReward", 1},
                                              {"Key.Pair", 2}}));

  const std::map<std::string, std::string> german = {{"Key.TextLevel", "Level {0}"},
                                                     {"Key.TextStepHouseBuild", "Richte dein Haus ein."},
                                                     {"Key.IdleEventReward", "Belohnung{0}"},
                                                     {"Key.StandardAvatarReward", "Avatar{0}"},
                                                     {"Key.Pair", "{0} und {2}"}};
  const auto problems = PlaceProblems(calls, german);
  // Calls are gathered name by name, with "Text(" before "Format(", so the Key.Pair problem comes
  // first although its call is further down in the sample.
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("Key.Pair"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("fixture.cpp:3: Key.TextStepHouseBuild"), std::string::npos) << problems[1];
}

// Loads the sheet and the required-key list once for all sheet checks.
class LocalizationSheet : public ::testing::Test {
 protected:
  // Runs once before the first check of this fixture. It only records what it read; judging that
  // is left to SetUp, and the checks treat the stored data as read-only.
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

  // A failed ASSERT in SetUp keeps the test body from running, so the checks may use rows_[0] and
  // the required keys without testing for empty lists.
  void SetUp() override {
    ASSERT_FALSE(raw_.empty()) << "sheet missing or empty in " << kDir;
    ASSERT_TRUE(parsed_) << "sheet has an unclosed quoted cell";
    ASSERT_FALSE(rows_.empty());
    ASSERT_FALSE(required_.empty()) << "required_keys.txt missing or empty";
  }

  // Rows after the header, by key (the first row wins if a key repeats).
  static std::map<std::string, Row> ByKey() {
    std::map<std::string, Row> byKey;
    // emplace leaves an existing entry alone, and starting at 1 passes over the header. In the
    // stored rows, cell 1 is the English text and cell 2 the German one.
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

TEST_F(LocalizationSheet, IsExactlyWhatItsBuildScriptWrites) {
  // The sheet is made by tools/localization/build_sheet.py; a row typed into the CSV alone would
  // vanish the next time anyone runs the script.
  const std::string out = (std::filesystem::temp_directory_path() / ("lettrova-sheet-" + std::to_string(::getpid()) + ".csv")).string();
  // The quotes keep paths with spaces in one piece. Only standard output is discarded, so an error
  // message from the script still reaches the test log. python3 has to be on the search path.
  const std::string command = "python3 '" + std::string(LETTROVA_SOURCE_DIR) + "/tools/localization/build_sheet.py' '" + out + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(out, std::ios::binary);
  std::stringstream built;
  built << in.rdbuf();
  // The result is already in memory, so the temporary file can go before the comparison and is not
  // left behind when the sheets differ.
  std::filesystem::remove(out);
  // A plain comparison inside EXPECT_TRUE keeps a mismatch from printing both sheets in full, as
  // EXPECT_EQ would.
  EXPECT_TRUE(built.str() == raw_) << "assets/Localization/NewLocalization.csv differs from what "
                                      "tools/localization/build_sheet.py writes: add the rows to the script and run it";
}

TEST_F(LocalizationSheet, HoldsNoKeyTwice) {
  std::map<std::string, int> seen;
  // Counts over the raw rows, because ByKey has already dropped the repeats this test looks for.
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
      // Records the failure and goes on, so that one run lists all the missing keys.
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
    // Both optionals were asserted just above, so they can be dereferenced. The languages may
    // order or repeat the places differently, as long as they use the same ones.
    EXPECT_EQ(*german, *english) << row[0];
  }
}

TEST_F(LocalizationSheet, GermanTextsShowValuesWhereCodeSuppliesThem) {
  const auto byKey = ByKey();
  for (const char* key : {"Key.TextLevel", "Key.PopupEventTuesday.TextButtonReward",
                          "Key.PopupEventWeekend.TextButtonReward", "Key.PopupEventWeekend.CountQuotes"}) {
    const auto it = byKey.find(key);
    ASSERT_NE(it, byKey.end()) << key;
    // The set must be exactly {0}: a text without the place fails, and so does one with a further
    // place.
    EXPECT_EQ(FormatPlaces(it->second[2]), (std::set<int>{0})) << key;
  }
}

TEST_F(LocalizationSheet, EveryTextTheCodeFormatsHasThePlacesItFills) {
  const std::filesystem::path root = LETTROVA_SOURCE_DIR;
  const auto members = MemberKeys(ReadFile((root / "game/text/LanguagesManager.h").string()));
  // If the pattern stopped matching the header, calls through members would lose their keys. This
  // stops the test early with the real cause.
  ASSERT_GT(members.size(), 50u) << "could not read the text members of LanguagesManager.h";
  std::vector<FormatCall> calls;
  for (const char* dir : {"game", "app"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
      const auto ext = entry.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      // Paths relative to the source root keep the reported places short and the same on every
      // machine.
      const auto found = FindFormatCalls(ReadFile(entry.path().string()), members,
                                         std::filesystem::relative(entry.path(), root).string());
      calls.insert(calls.end(), found.begin(), found.end());
    }
  }
  std::set<std::string> keys;
  for (const FormatCall& c : calls) keys.insert(c.key);
  // Guards the scan itself: if it found no calls at all, there would be no problems to report and
  // the test would pass without checking anything.
  for (const char* known : {"Key.TextLevel", "Key.TextStepHouseBuild", "Key.RewardingLevelEffect.content",
                            "Key.QuestWaitingOpen.textContent"})
    EXPECT_TRUE(keys.count(known)) << "the scan no longer finds the format call of " << known;

  std::map<std::string, std::string> german;
  for (const auto& [key, row] : ByKey()) german[key] = row[2];
  // Each problem becomes a failure of its own, with the file, the line and the key in its text.
  for (const std::string& problem : PlaceProblems(calls, german)) ADD_FAILURE() << problem;
}

}  // namespace
