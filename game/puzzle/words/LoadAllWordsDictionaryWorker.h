#pragma once
// The dictionary loader: on its own thread it reads the dictionary asset (or takes a given text),
// parses the JSON object of word → address/meaning into `allWordsDic`, and stops after one step.
// The main thread polls TakeIfStopped() once a frame and keeps the map it hands over.
#include <memory>
#include <string>

#include "game/puzzle/words/WordDictionary.h"
#include "game/puzzle/words/Worker.h"

namespace Quillo {

class LoadAllWordsDictionaryWorker : public Worker {
 public:
  /// The dictionary text to parse; read from `wordFilePath` on the worker thread when empty.
  std::string wordFileContents;
  /// Asset path of the dictionary (relative to the asset folder); may be empty.
  std::string wordFilePath;
  /// The parsed words; read only after Stopped() (empty when the text was missing or damaged).
  WordDictionary allWordsDic;

  /// The dictionary asset in use: `wordsFileVersionB` when config value UseAnotherExtraWordFile
  /// is in mode B, else `wordsFile`.
  static std::string ChosenFile(const std::string& wordsFile, const std::string& wordsFileVersionB);
  /// A worker that reads and parses the asset `assetPath`, already running on its thread.
  static std::shared_ptr<LoadAllWordsDictionaryWorker> StartWithAsset(const std::string& assetPath);
  /// A worker that parses `text`, already running on its thread.
  static std::shared_ptr<LoadAllWordsDictionaryWorker> StartWithText(std::string text);

  /// When the worker has stopped, moves its words into `out` and returns true; else false.
  bool TakeIfStopped(WordDictionary& out);

  /// Parses a dictionary text into `out` (cleared first); false with an error line when the text
  /// is not a JSON object. Values that are not strings are skipped with one warning.
  static bool Parse(const std::string& text, WordDictionary& out);

 protected:
  void Begin() override;
  void DoWork() override;
};

}  // namespace Quillo
