#pragma once
// One level: its place in the catalogue and, once first needed, the parsed level file.
#include <string>
#include <vector>

#include "game/puzzle/catalogue/WordData.h"

namespace Quillo {

class LevelData {
 public:
  enum class Type { Grid = 0, List = 1 };

  /// Largest board side, most words and most wheel letters a level file may have; past them the
  /// file is cut to what the game can show (with a log line).
  static constexpr int kMaxBoardSide = 32;
  static constexpr size_t kMaxWords = 64;
  static constexpr int kMaxLetters = 32;

  std::string backgroundIndex;
  std::string Tip;
  std::string Difficulty;
  std::string levelFileContents;  // asset name of the level file under "Levels/"

  // The parsed file. Filled on first use by the accessors below, which are const because parsing
  // is a cache: callers share levels by const reference.
  mutable bool isLoaded = false;
  mutable std::string id;
  mutable Type levelType = Type::Grid;
  mutable std::string letters;  // UTF-8, one wheel letter per code point
  mutable std::vector<WordData> words;
  mutable int boardRows = 0;
  mutable int boardCols = 0;

  int PackIndex = 0;
  int CategoryIndex = 0;
  int LevelIndex = 0;
  int GameLevelNumber = 0;
  int PackLevelNumber = 0;
  int CategoryLevelNumber = 0;

  /// Level id (key of the saved progress); parses the file on first use.
  const std::string& Id() const;
  /// Board kind; parses the file on first use.
  Type LevelType() const;
  /// Wheel letters as UTF-8; parses the file on first use.
  const std::string& Letters() const;
  /// Wheel letters one char32_t each (Ä, Ö, Ü are single letters); parses on first use.
  std::u32string LettersU32() const;
  /// Words sorted by length, then alphabetically; parses the file on first use.
  const std::vector<WordData>& Words() const;
  /// Board rows (Grid levels); parses the file on first use.
  int BoardRows() const;
  /// Board columns (Grid levels); parses the file on first use.
  int BoardCols() const;

  /// Loads and parses "Levels/" + `levelFileContents` once; a missing or broken file leaves it empty.
  void ParseLevelFile() const;
  /// Parses level file text (the file format of "Levels/"); used by `ParseLevelFile`. A word that
  /// cannot be played (empty, off the board, crossing another with a different letter) is left out
  /// with a log line, so every word kept can be found; a file without wheel letters or with an
  /// impossible board keeps no word.
  void ParseLevelText(const std::string& text) const;

  /// First word equal to `word` ignoring case (ä matches Ä), or null.
  const WordData* GetLevelWordData(const std::string& word) const;
  /// First word with that orientation whose range covers (row, col), or null.
  const WordData* GetLevelWordData(bool isVertical, int row, int col) const;
  /// First word covering (row, col) and the cell's letter position in it; null and 0 when none.
  const WordData* GetLevelWordData(int row, int col, int& letterIndex) const;

  /// Picture path of the level's background: "Backgrounds/" + name without ".jpg"/".png", or bg_10.
  std::string Background() const;
  /// The background rule applied to any picture name (shared with house backgrounds).
  static std::string BackgroundPath(const std::string& backgroundIndex);

 private:
  void KeepPlayableWords(const std::string& file) const;
};

}  // namespace Quillo
