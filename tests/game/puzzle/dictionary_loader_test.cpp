// The dictionary loader thread, its stop flags, damaged texts and the word lookups.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/puzzle/words/LoadAllWordsDictionaryWorker.h"
#include "game/puzzle/words/WordDictionary.h"

namespace {

using Quillo::LoadAllWordsDictionaryWorker;
using Quillo::WordDictionary;

// Polls the worker as the game does once a frame, yielding between polls; a bounded loop so a
// broken worker fails the test instead of hanging it.
bool PollUntilTaken(LoadAllWordsDictionaryWorker& worker, WordDictionary& out) {
  // The limit counts polls, not time, so how long a stuck worker is waited for depends on what
  // each yield costs.
  for (long i = 0; i < 200'000'000; ++i) {
    if (worker.TakeIfStopped(out)) return true;
    std::this_thread::yield();
  }
  return false;
}

// The path set on the worker is fixed to version B, so the word count and the lookup don't depend
// on the config mode; the result of ChosenFile is only checked for being non-empty.
TEST(DictionaryLoader, ShippedFileLoadsOnItsThreadAndIsPickedUpByPolling) {
  engine::Log::Capture log;
  const std::string path = LoadAllWordsDictionaryWorker::ChosenFile("Dictionary/wordsFile.json",
                                                                    "Dictionary/wordsFileVersionB.json");
  const auto mainThread = std::this_thread::get_id();
  // Atomic because OnStopped writes it on the worker thread while this thread spins on it; 0 means
  // the callback has not run yet.
  std::atomic<int> stoppedOn{0};  // 1: the worker thread, 2: the main thread
  auto worker = std::make_shared<LoadAllWordsDictionaryWorker>();
  worker->wordFilePath = "Dictionary/wordsFileVersionB.json";
  // Set before StartThread so the thread finds it in place. It captures stoppedOn and mainThread
  // by reference, so the test waits for it after the pick-up, before those locals go out of scope.
  worker->OnStopped = [&] { stoppedOn = std::this_thread::get_id() != mainThread ? 1 : 2; };
  LoadAllWordsDictionaryWorker::StartThread(worker);

  WordDictionary words;
  ASSERT_TRUE(PollUntilTaken(*worker, words));
  // OnStopped runs just after the flag is set, so it may trail the pick-up by a moment.
  for (long i = 0; i < 200'000'000 && stoppedOn == 0; ++i) std::this_thread::yield();
  EXPECT_EQ(stoppedOn, 1);
  // A lower bound rather than an exact count, so words can be added to the shipped list without
  // touching the test.
  EXPECT_GT(words.Size(), 20000u);
  EXPECT_TRUE(words.Contains("AAL"));
  EXPECT_FLOAT_EQ(worker->Progress(), 1.0f);
  EXPECT_TRUE(log.Contains("[Dictionary] Loaded"));
  EXPECT_FALSE(path.empty());
}

TEST(DictionaryLoader, ConfigPicksTheFile) {
  auto& cfg = Quillo::MyRemoteConfigGame::UseAnotherExtraWordFile;
  // The config is static and shared with other tests, so its mode is put back at the end. The
  // checks between are EXPECTs, which carry on after a failure and so still reach that line.
  const int saved = cfg.indexMode;
  cfg.indexMode = 0;
  EXPECT_EQ(LoadAllWordsDictionaryWorker::ChosenFile("a", "b"), "a");
  cfg.indexMode = 1;
  EXPECT_EQ(LoadAllWordsDictionaryWorker::ChosenFile("a", "b"), "b");
  cfg.indexMode = saved;
}

// A job that runs until it is told to stop, to check the flags from the main thread.
class CountingWorker : public Quillo::Worker {
 public:
  // Both fields are written on the worker thread and polled from the test thread, hence atomics.
  std::atomic<int> steps{0};
  std::atomic<bool> began{false};

 protected:
  void Begin() override { began = true; }
  // Does one short step and returns; the base class calls it again until a stop is asked for. A
  // loop in here would keep the stop flag from being looked at between steps.
  void DoWork() override {
    ++steps;
    std::this_thread::yield();
  }
};

TEST(DictionaryLoader, StopFlagEndsARunningJob) {
  auto worker = std::make_shared<CountingWorker>();
  Quillo::Worker::StartThread(worker);
  // Waiting for three steps shows that DoWork is called repeatedly, and that the job is really
  // running before Stop is called.
  for (long i = 0; i < 200'000'000 && worker->steps < 3; ++i) std::this_thread::yield();
  ASSERT_GE(worker->steps, 3);
  EXPECT_FALSE(worker->Stopping());
  EXPECT_FALSE(worker->Stopped());
  // Stop only raises the request, which Stopping reports at once. Stopped is a separate flag for
  // the thread having ended, so WaitStopped has to follow.
  worker->Stop();
  EXPECT_TRUE(worker->Stopping());
  ASSERT_TRUE(worker->WaitStopped(std::chrono::seconds(10)));
  const int steps = worker->steps;
  EXPECT_TRUE(worker->began);
  EXPECT_EQ(worker->steps, steps);  // no step after stopping
}

TEST(DictionaryLoader, DamagedOrMissingTextLogsAndLeavesAnEmptyMap) {
  struct Case {
    const char* name;
    std::string text;
    std::string path;
    const char* logLine;
  };
  // The first three cases hand the worker a text directly, and the last one names a file to read.
  // The truncated text breaks off inside its second key, so even its complete first entry must not
  // survive.
  const Case cases[] = {
      {"truncated", R"({"AAL":"https://x/aal","AB)", "", "Parse Json False"},
       {"not an object", R"(["AAL","AB"])", "", "Parse Json False"},
       {"garbage", "\x01\x02 not json", "", "Parse Json False"},
       {"missing asset", "", "Dictionary/no_such_file.json", "No dictionary text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case, since three of them expect the same line and an earlier one
    // would otherwise satisfy a later check.
    engine::Log::Capture log;
    auto worker = std::make_shared<LoadAllWordsDictionaryWorker>();
    worker->wordFileContents = c.text;
    worker->wordFilePath = c.path;
    LoadAllWordsDictionaryWorker::StartThread(worker);
    ASSERT_TRUE(worker->WaitStopped(std::chrono::seconds(10)));
    WordDictionary words;
    // The stale entry shows that taking the result replaces the caller's map: were the result
    // merged in, OLD would remain and Empty would fail.
    words.Add("OLD", "stale");
    // A failed load still counts as stopped and can be taken, so a caller that polls is not left
    // waiting after a damaged file.
    ASSERT_TRUE(worker->TakeIfStopped(words));
    EXPECT_TRUE(words.Empty());
    EXPECT_TRUE(log.Contains(c.logLine));
  }
}

TEST(DictionaryLoader, NonStringValuesAreSkippedNotFatal) {
  engine::Log::Capture log;
  WordDictionary words;
  // Of five entries, AAL and HAUS hold strings and are kept; the number, the object and the array
  // make the three skipped. The key A inside NEST is not lifted to the top level.
  ASSERT_TRUE(LoadAllWordsDictionaryWorker::Parse(
      R"({"AAL":"https://x/aal","ZAHL":3,"NEST":{"A":"b"},"LISTE":["x"],"HAUS":"ein Gebäude"})", words));
  EXPECT_EQ(words.Size(), 2u);
  EXPECT_TRUE(words.Contains("HAUS"));
  EXPECT_FALSE(words.Contains("A"));
  EXPECT_TRUE(log.Contains("Skipped 3 entries"));
}

TEST(DictionaryLookup, FindsWordsInAnyCaseWithUmlautsAndSharpS) {
  WordDictionary words;
  ASSERT_TRUE(LoadAllWordsDictionaryWorker::Parse(
      R"({"ÄRGER":"https://de/ärger","STRASSE":"Weg","ÖL":"Fett","BÜGELN":"plätten"})", words));
  struct Case {
    const char* query;
    bool found;
    const char* value;
  };
  const Case cases[] = {
      {"ÄRGER", true, "https://de/ärger"}, {"ärger", true, "https://de/ärger"},
      {"Straße", true, "Weg"},             {"STRASSE", true, "Weg"},
      {"öl", true, "Fett"},                {"bügeln", true, "plätten"},
      {"ARGER", false, ""},                {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    // The lookup folds case and turns ß into SS, so "Straße" finds the key STRASSE. Umlauts are
    // not folded to plain vowels: ARGER does not find ÄRGER.
    auto hit = words.IsExistWordDictionary(c.query);
    ASSERT_EQ(hit.has_value(), c.found);
    if (hit) {
      // The hit carries the query as it was typed, not the stored key: "Straße" comes back as
      // "Straße" with the value "Weg".
      EXPECT_EQ(hit->word, c.query);
      EXPECT_EQ(hit->url, c.value);
    }
  }
  // Contains takes the swiped form only: upper case, ß already SS.
  EXPECT_TRUE(words.Contains("ÖL"));
  EXPECT_FALSE(words.Contains("öl"));
  EXPECT_FALSE(WordDictionary().IsExistWordDictionary("ÖL").has_value());
}

}  // namespace
