#include "game/puzzle/words/LoadAllWordsDictionaryWorker.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Assets.h"
#include "game/config/MyRemoteConfigGame.h"

namespace Quillo {
namespace {

// Streams the document straight into the map: no intermediate JSON tree is built.
class DictionarySax : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit DictionarySax(WordDictionary& out) : out_(out) {}

  bool null() override { return Skip(); }
  bool boolean(bool) override { return Skip(); }
  bool number_integer(number_integer_t) override { return Skip(); }
  bool number_unsigned(number_unsigned_t) override { return Skip(); }
  bool number_float(number_float_t, const string_t&) override { return Skip(); }
  bool binary(binary_t&) override { return Skip(); }
  bool string(string_t& value) override {
    if (depth_ == 1) {
      out_.Add(std::move(key_), std::move(value));
      return true;
    }
    return Skip();
  }
  bool start_object(std::size_t) override {
    if (depth_ == 0) isObject_ = true;
    else if (depth_ == 1) ++skipped_;
    ++depth_;
    return true;
  }
  bool key(string_t& k) override {
    if (depth_ == 1) key_ = std::move(k);
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ == 1) ++skipped_;
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    error_ = ex.what();
    return false;
  }

  bool isObject_ = false;
  int skipped_ = 0;
  std::string error_;

 private:
  // A scalar that is not a string: counted when it is a top-level value.
  bool Skip() {
    if (depth_ == 1) ++skipped_;
    return true;
  }
  WordDictionary& out_;
  std::string key_;
  int depth_ = 0;
};

}  // namespace

std::string LoadAllWordsDictionaryWorker::ChosenFile(const std::string& wordsFile,
                                                     const std::string& wordsFileVersionB) {
  return MyRemoteConfigGame::UseAnotherExtraWordFile.indexMode == 1 ? wordsFileVersionB : wordsFile;
}

std::shared_ptr<LoadAllWordsDictionaryWorker> LoadAllWordsDictionaryWorker::StartWithAsset(
    const std::string& assetPath) {
  auto worker = std::make_shared<LoadAllWordsDictionaryWorker>();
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

bool LoadAllWordsDictionaryWorker::TakeIfStopped(WordDictionary& out) {
  if (!Stopped()) return false;
  out = std::move(allWordsDic);
  allWordsDic.Clear();
  return true;
}

bool LoadAllWordsDictionaryWorker::Parse(const std::string& text, WordDictionary& out) {
  out.Clear();
  // About 45 bytes per entry in the shipped files; reserving avoids rehashing while filling.
  out.Reserve(text.size() / 45 + 16);
  DictionarySax sax(out);
  const bool ok = nlohmann::json::sax_parse(text, &sax);
  if (!ok || !sax.isObject_) {
    out.Clear();
    engine::Log::Error("[Dictionary] Parse Json False " +
                       (sax.error_.empty() ? std::string("the dictionary is not a JSON object") : sax.error_));
    return false;
  }
  if (sax.skipped_ > 0)
    engine::Log::Warning("[Dictionary] Skipped " + std::to_string(sax.skipped_) +
                         " entries whose value is not a string");
  return true;
}

void LoadAllWordsDictionaryWorker::Begin() {
  allWordsDic.Clear();
  if (wordFileContents.empty() && !wordFilePath.empty()) {
    // ReadText only touches lock-guarded state (the asset folder and the load counter).
    std::optional<std::string> text = engine::Assets::ReadText(wordFilePath);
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
  SetProgress(1);
  Stop();
}

}  // namespace Quillo
