/*
 * Loads a level's JSON file on first access, keeps the parsed result in mutable members, and
 * answers questions about its words and board. The accessors go through `ParseLevelFile`, which
 * reads the text once and hands it to `ParseLevelText`. That step fills the fields, sorts the
 * words and ends with `KeepPlayableWords`, which drops what the board or wheel cannot hold. The
 * lookups search the finished list in its sorted order, so the shortest matching word wins.
 * Failures are logged, never returned: a level that could not be read looks like one without
 * words.
 */
#include "game/puzzle/catalogue/LevelData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "game/puzzle/catalogue/CatalogueJson.h"
#include "game/puzzle/wheel/LetterText.h"

namespace Quillo {

using nlohmann::json;

const std::string& LevelData::Id() const {
  ParseLevelFile();
  return id;
}
LevelData::Type LevelData::LevelType() const {
  ParseLevelFile();
  return levelType;
}
const std::string& LevelData::Letters() const {
  ParseLevelFile();
  return letters;
}
std::u32string LevelData::LettersU32() const { return LetterText::ToU32(Letters()); }
const std::vector<WordData>& LevelData::Words() const {
  ParseLevelFile();
  return words;
}
int LevelData::BoardRows() const {
  ParseLevelFile();
  return boardRows;
}
int LevelData::BoardCols() const {
  ParseLevelFile();
  return boardCols;
}

// The flag is set before any check, so an empty name or a missing asset is logged once and later
// accessor calls return the default fields.
void LevelData::ParseLevelFile() const {
  if (isLoaded) return;
  engine::Log::Info("Load Json");
  isLoaded = true;  // a broken file is not retried every frame
  const std::string path = "Levels/" + levelFileContents;
  if (levelFileContents.empty()) {
    engine::Log::Error("Level without a level file (game level " + std::to_string(GameLevelNumber) + ")");
    return;
  }
  std::optional<std::string> text = engine::Assets::ReadText(path);
  if (!text) {
    engine::Log::Error("Missing level file: " + path);
    return;
  }
  ParseLevelText(*text);
}

using CatalogueJson::Read;

// Setting the flag here as well lets text be supplied directly: a later accessor then keeps this
// result instead of loading the file over it.
void LevelData::ParseLevelText(const std::string& text) const {
  isLoaded = true;
  const std::string file = "Levels/" + levelFileContents;
  const CatalogueJson::Where where{file.c_str()};
  // With exceptions turned off, malformed text yields a discarded value, which the next check
  // catches together with valid JSON that is not an object.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine::Log::Error("Level file " + file + " is not a JSON object");
    return;
  }
  Read(doc, "id", id, where);
  int type = 0;
  Read(doc, "type", type, where);
  // Only 1 selects a list; a missing type or another number gives a grid. This has to be settled
  // before the words are read, because it decides whether their positions are read at all.
  levelType = type == 1 ? Type::List : Type::Grid;
  Read(doc, "letters", letters, where);

  // Parsing a second text replaces the earlier words instead of adding to them.
  words.clear();
  auto ws = doc.find("words");
  if (ws != doc.end() && ws->is_array()) {
    words.reserve(ws->size());
    for (const json& w : *ws) {
      if (!w.is_object()) {
        engine::Log::Error("Level file " + file + ": a word entry is not an object");
        continue;
      }
      WordData d;
      Read(w, "word", d.Word, where);
      Read(w, "awardCoins", d.AwardCoins, where);
      if (levelType == Type::Grid) {
        Read(w, "vertical", d.IsVerticalOnBoard, where);
        Read(w, "rowIndex", d.BoardRowStartIndex, where);
        Read(w, "colIndex", d.BoardColStartIndex, where);
        // The end cell is inclusive, hence the minus one. A four-letter horizontal word starting
        // at column 2 has `last` 3 and ends at column 5, its row unchanged. An empty word would
        // give -1, so the clamp keeps its end on its start until it is dropped later.
        const int last = std::max(0, LetterText::LetterCount(d.Word) - 1);
        d.BoardRowEndIndex = d.BoardRowStartIndex + (d.IsVerticalOnBoard ? last : 0);
        d.BoardColEndIndex = d.BoardColStartIndex + (d.IsVerticalOnBoard ? 0 : last);
        auto coins = w.find("coinIndices");
        if (coins != w.end() && coins->is_array()) {
          for (const json& c : *coins)
            if (c.is_number()) d.CoinIndices.push_back(c.get<int>());
        }
      }
      words.push_back(std::move(d));
    }
  } else if (ws != doc.end()) {
    engine::Log::Error("Level file " + file + ": \"words\" is not an array");
  }
  // Shorter words first, equal lengths in dictionary order: the board, hints and tutorial rely on it.
  std::stable_sort(words.begin(), words.end(), [](const WordData& a, const WordData& b) {
    int la = LetterText::LetterCount(a.Word), lb = LetterText::LetterCount(b.Word);
    if (la != lb) return la < lb;
    return LetterText::CompareAlphabetical(a.Word, b.Word) < 0;
  });

  if (levelType == Type::Grid) {
    Read(doc, "rowCount", boardRows, where);
    Read(doc, "colCount", boardCols, where);
  }
  // Needs the letters, the sorted words and the board size, so it runs last, for lists as well as
  // grids.
  KeepPlayableWords(file);
}

namespace {

// Whether every letter of `word` is on the wheel often enough (case folded, umlauts single letters).
bool SpelledBy(const std::u32string& wheel, const std::string& word) {
  // Works on a copy from which each used letter is removed, so repeats count. With the wheel
  // "ANNA", the word "NANN" uses N, A and N, leaving "A", and fails on its last N. The wheel must
  // already be case folded, as only the word is folded here.
  std::u32string free = wheel;
  for (char32_t c : LetterText::FoldCase(word)) {
    const size_t at = free.find(c);
    if (at == std::u32string::npos) return false;
    free.erase(at, 1);
  }
  return true;
}

}  // namespace

void LevelData::KeepPlayableWords(const std::string& file) const {
  auto reject = [&](const std::string& why) { engine::Log::Error("Level file " + file + " " + why); };
  const std::u32string wheel = LetterText::FoldCase(letters);
  // The size is counted in folded code points, not UTF-8 bytes, so an umlaut counts once.
  if (wheel.empty() || int(wheel.size()) > kMaxLetters) {
    reject("has " + std::to_string(wheel.size()) + " wheel letters; it cannot be played");
    words.clear();
    return;
  }
  // The side limit also bounds the board allocated below. Both sides are zeroed on failure, so
  // `BoardRows` and `BoardCols` do not report a size that was refused.
  if (levelType == Type::Grid && (boardRows < 1 || boardCols < 1 || boardRows > kMaxBoardSide || boardCols > kMaxBoardSide)) {
    reject("has a board of " + std::to_string(boardRows) + " x " + std::to_string(boardCols) + "; it cannot be played");
    words.clear();
    boardRows = boardCols = 0;
    return;
  }
  // The words are sorted by length by now, so the cut removes the longest: of 70 words, the last 6
  // go.
  if (words.size() > kMaxWords) {
    reject("has " + std::to_string(words.size()) + " words; only the first " + std::to_string(kMaxWords) + " are kept");
    words.resize(kMaxWords);
  }
  // The letters placed so far on the board, to catch two words that cross with different letters.
  std::vector<std::u32string> board;
  // One string per row, with U'\0' marking a cell that no kept word has claimed. List levels leave
  // it empty and skip the placement checks.
  if (levelType == Type::Grid) board.assign(size_t(boardRows), std::u32string(size_t(boardCols), U'\0'));
  std::vector<WordData> kept;
  for (WordData& w : words) {
    const std::u32string letters32 = LetterText::FoldCase(w.Word);
    if (letters32.empty()) {
      reject("has an empty word; it is left out");
      continue;
    }
    // Such a word can still be revealed by hints, so it stays; the log shows the authoring slip.
    if (!SpelledBy(wheel, w.Word))
      engine::Log::Warning("Level file " + file + " has the word \"" + w.Word + "\", which the wheel's letters do not spell");
    if (levelType == Type::Grid) {
      // Must come before the board is indexed below. Ends are inclusive, so on a board of 5
      // columns the last allowed end column is 4.
      if (w.BoardRowStartIndex < 0 || w.BoardColStartIndex < 0 || w.BoardRowEndIndex >= boardRows ||
          w.BoardColEndIndex >= boardCols) {
        reject("places \"" + w.Word + "\" off its board; it is left out");
        continue;
      }
      // The whole word is compared before a single letter is written, so a rejected word leaves
      // nothing behind that could make later words clash. Sharing a cell is fine when the letters
      // agree.
      bool clash = false;
      for (size_t i = 0; i < letters32.size() && !clash; ++i) {
        const int r = w.BoardRowStartIndex + (w.IsVerticalOnBoard ? int(i) : 0);
        const int c = w.BoardColStartIndex + (w.IsVerticalOnBoard ? 0 : int(i));
        const char32_t there = board[size_t(r)][size_t(c)];
        clash = there != U'\0' && there != letters32[i];
      }
      if (clash) {
        reject("crosses \"" + w.Word + "\" with another word on a different letter; it is left out");
        continue;
      }
      for (size_t i = 0; i < letters32.size(); ++i) {
        const int r = w.BoardRowStartIndex + (w.IsVerticalOnBoard ? int(i) : 0);
        const int c = w.BoardColStartIndex + (w.IsVerticalOnBoard ? 0 : int(i));
        board[size_t(r)][size_t(c)] = letters32[i];
      }
      const int length = int(letters32.size());
      // Coin positions count from 0 within the word: for 4 letters, 0 to 3 stay, while -1 and 4
      // are removed.
      std::erase_if(w.CoinIndices, [length](int i) { return i < 0 || i >= length; });
    }
    kept.push_back(std::move(w));
  }
  words = std::move(kept);
}

// The returned pointer points into the cached word list, so it holds only until the level is
// parsed again or destroyed. The exact comparison comes first and spares folding the entry when
// the spelling already matches.
const WordData* LevelData::GetLevelWordData(const std::string& word) const {
  const std::u32string key = LetterText::FoldCase(word);
  for (const WordData& w : Words())
    if (w.Word == word || LetterText::FoldCase(w.Word) == key) return &w;
  return nullptr;
}

// Where two words cross, the orientation tells them apart; the overload without it takes the first
// in list order.
const WordData* LevelData::GetLevelWordData(bool isVertical, int row, int col) const {
  for (const WordData& w : Words())
    if (w.IsVerticalOnBoard == isVertical && w.Covers(row, col)) return &w;
  return nullptr;
}

const WordData* LevelData::GetLevelWordData(int row, int col, int& letterIndex) const {
  for (const WordData& w : Words()) {
    if (!w.Covers(row, col)) continue;
    // The position is the distance from the start along the word's direction: a vertical word
    // starting at row 2 gives index 2 for row 4.
    letterIndex = w.IsVerticalOnBoard ? row - w.BoardRowStartIndex : col - w.BoardColStartIndex;
    return &w;
  }
  letterIndex = 0;
  return nullptr;
}

std::string LevelData::Background() const { return BackgroundPath(backgroundIndex); }

std::string LevelData::BackgroundPath(const std::string& backgroundIndex) {
  if (backgroundIndex.empty()) return "Backgrounds/bg_10";
  std::string name = backgroundIndex;
  for (std::string_view ext : {std::string_view(".jpg"), std::string_view(".png")}) {
    // Removes each occurrence wherever it stands in the name, not just at the end, and is
    // case-sensitive: "sky.png.jpg" becomes "sky", while "sky.JPG" is unchanged.
    for (size_t at; (at = name.find(ext)) != std::string::npos;) name.erase(at, ext.size());
  }
  return "Backgrounds/" + name;
}

}  // namespace Quillo
