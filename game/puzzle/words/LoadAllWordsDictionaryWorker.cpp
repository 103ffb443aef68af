/*
 * Loads the word list without locking its own fields: access passes from one thread to the other
 * instead. The start functions fill in one input before the thread runs, Begin() turns a path into
 * text, and DoWork() parses it once and stops. Until then the map belongs to the worker;
 * afterwards TakeIfStopped() moves it out. Failures reach the caller only as an empty map plus a
 * log line.
 */
#include "game/puzzle/words/LoadAllWordsDictionaryWorker.h"

#include <simdjson.h>

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "game/config/MyRemoteConfigGame.h"

namespace Quillo {
// Index 1 is mode B; every other index falls back to `wordsFile`.
std::string LoadAllWordsDictionaryWorker::ChosenFile(const std::string& wordsFile,
                                                     const std::string& wordsFileVersionB) {
  return MyRemoteConfigGame::UseAnotherExtraWordFile.indexMode == 1 ? wordsFileVersionB : wordsFile;
}

std::shared_ptr<LoadAllWordsDictionaryWorker> LoadAllWordsDictionaryWorker::StartWithAsset(
    const std::string& assetPath) {
  auto worker = std::make_shared<LoadAllWordsDictionaryWorker>();
  // Must be set before StartThread(), as the new thread may read it at once.
  worker->wordFilePath = assetPath;
  StartThread(worker);
  return worker;
}

std::shared_ptr<LoadAllWordsDictionaryWorker> LoadAllWordsDictionaryWorker::StartWithText(std::string text) {
  auto worker = std::make_shared<LoadAllWordsDictionaryWorker>();
  worker->wordFileContents = std::move(text);
  StartThread(worker);
  return worker;
}

// Meant to succeed once: a further call that still finds the worker stopped overwrites `out` with
// an empty map.
bool LoadAllWordsDictionaryWorker::TakeIfStopped(WordDictionary& out) {
  if (!Stopped()) return false;
  out = std::move(allWordsDic);
  allWordsDic.Clear();
  return true;
}

bool LoadAllWordsDictionaryWorker::Parse(const std::string& text, WordDictionary& out) {
  namespace od = simdjson::ondemand;
  out.Clear();
  // The text is read in place when its buffer has the parser's padding behind it, else copied once.
  std::optional<simdjson::padded_string> copy;
  simdjson::padded_string_view view(text.data(), text.size(), text.capacity());
  // A text of 1000 bytes with capacity 1000 has no room for the padding and is copied. Begin()
  // requests the padding when it reads the file, which allows the in-place route. The copy is
  // declared outside this block because the view must stay valid throughout parsing.
  if (text.capacity() < text.size() + simdjson::SIMDJSON_PADDING) {
    copy.emplace(text.data(), text.size());
    view = simdjson::padded_string_view(*copy);
  }
  // About 45 bytes per entry in the shipped files; reserving avoids rehashing while filling.
  out.Reserve(text.size() / 45 + 16);
  int skipped = 0;
  std::string error;
  od::parser parser;
  od::document doc;
  od::object words;
  auto fail = [&](simdjson::error_code e) {
    error = simdjson::error_message(e);
    return false;
  };
  auto parse = [&] {
    if (auto e = parser.iterate(view).get(doc)) return fail(e);
    if (auto e = doc.get_object().get(words)) {
      if (e == simdjson::INCORRECT_TYPE) error = "the dictionary is not a JSON object";
      else error = simdjson::error_message(e);
      return false;
    }
    for (auto field : words) {
      std::string_view key, value;
      // The on-demand parser only moves forward, so the key has to be read before the value.
      if (auto e = field.unescaped_key().get(key)) return fail(e);
      od::value v;
      if (auto e = field.value().get(v)) return fail(e);
      // For {"AB": 5, "CD": "x"} the number raises `skipped` to 1 and CD is still added; any other
      // error ends the parse.
      if (auto e = v.get_string().get(value)) {
        if (e != simdjson::INCORRECT_TYPE) return fail(e);
        ++skipped;  // a value that is not a text; the parser skips it
        continue;
      }
      out.Add(std::string(key), std::string(value));
    }
    return true;
  };
  if (!parse()) {
    // Syntax errors can surface midway through the loop, after entries were added, so the partial
    // result is dropped.
    out.Clear();
    engine::Log::Error("[Dictionary] Parse Json False " + error);
    return false;
  }
  if (skipped > 0)
    engine::Log::Warning("[Dictionary] Skipped " + std::to_string(skipped) + " entries whose value is not a string");
  return true;
}

void LoadAllWordsDictionaryWorker::Begin() {
  allWordsDic.Clear();
  // A text that was handed in wins over the path. If reading fails the text stays empty, and
  // DoWork() reports it.
  if (wordFileContents.empty() && !wordFilePath.empty()) {
    // ReadText only touches lock-guarded state (the asset folder and the load counter).
    std::optional<std::string> text = engine::Assets::ReadText(wordFilePath, simdjson::SIMDJSON_PADDING);
    if (text) wordFileContents = std::move(*text);
  }
}

void LoadAllWordsDictionaryWorker::DoWork() {
  if (!wordFileContents.empty()) {
    Parse(wordFileContents, allWordsDic);
    engine::Log::Info("[Dictionary] Loaded " + std::to_string(allWordsDic.Size()) + " words");
  } else {
    engine::Log::Error("[Dictionary] No dictionary text to parse" +
                       (wordFilePath.empty() ? std::string() : ": " + wordFilePath));
  }
  // The text is not needed any more; free it on this thread.
  std::string().swap(wordFileContents);
  // Stop() comes last because the main thread may take the map as soon as it sees the worker
  // stopped.
  SetProgress(1);
  Stop();
}

}  // namespace Quillo
