// lettrova_levelgen: makes the game's puzzle content from the German word lists.
// Writes assets/Dictionary, assets/Levels, assets/Houses and assets/Data/LoadAssetLevel.json.
// Usage: lettrova_levelgen [--seed N] [--threads N] [--assets DIR] [--words DIR]
//                          [--wordlist FILE] [--hunspell PREFIX]
//        lettrova_levelgen --layout-sets FILE [--seed N]   (lays out word sets; writes no asset)
// The same seed and inputs always give the same files.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <unordered_map>

#include "content/LevelRules.h"
#include "levelgen/BasePicker.h"
#include "levelgen/CatalogueBuilder.h"
#include "levelgen/LayoutSets.h"
#include "levelgen/LevelMaker.h"
#include "levelgen/Lexicon.h"

namespace fs = std::filesystem;
using namespace lettrova;
using levelgen::LevelShape;

namespace {

constexpr int kMainLevels = content::kMaxCatalogueLevel;
constexpr int kDailyLevels = 366;

// One level on its way from plan to board. Planning fills id and shape, the picker sets base, and
// MakeJob fills made, which stays empty when no board came out. MakeJob leaves a job with a
// negative base untouched.
struct Job {
  std::string id;
  LevelShape shape;
  int base = -1;
  uint64_t seed = 0;
  std::optional<levelgen::MadeLevel> made;
};

struct Options {
  uint32_t seed = 20240611;
  int threads = 2;
  fs::path assets = LETTROVA_ASSET_DIR;
  fs::path words = LETTROVA_WORDS_DIR;
  fs::path wordList = "/usr/share/dict/ngerman";
  std::string hunspell = "/usr/share/hunspell/de_DE";
  fs::path layoutSets;  // --layout-sets: lay out these word sets only
};

// Every option takes a value, so arguments are consumed in pairs. Options not given keep their
// defaults, and a repeated one keeps its last value.
bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) {
      std::fprintf(stderr, "missing value for %s\n", arg.c_str());
      return false;
    }
    const char* value = argv[++i];
    if (arg == "--seed" || arg == "--threads") {
      char* end = nullptr;
      const unsigned long number = std::strtoul(value, &end, 10);
      // The first test catches a value without digits, the second one with trailing text such as
      // "12x".
      if (end == value || *end != '\0') {
        std::fprintf(stderr, "%s needs a number, got %s\n", arg.c_str(), value);
        return false;
      }
      // The thread count is clamped before it is narrowed to int: 0 becomes 1, and 500 becomes 64.
      if (arg == "--seed") o.seed = static_cast<uint32_t>(number);
      else o.threads = static_cast<int>(std::clamp<unsigned long>(number, 1, 64));
    }
    else if (arg == "--assets") o.assets = value;
    else if (arg == "--words") o.words = value;
    else if (arg == "--wordlist") o.wordList = value;
    else if (arg == "--hunspell") o.hunspell = value;
    else if (arg == "--layout-sets") o.layoutSets = value;
    else {
      std::fprintf(stderr, "unknown option %s\n", arg.c_str());
      return false;
    }
  }
  return true;
}

// The upper half hashes the number with the seed and kind; salt enters only the second hash.
// Attempts at the same level and kind therefore share their upper half and differ below it.
uint64_t LevelSeed(uint32_t seed, uint32_t kind, uint32_t number, uint32_t salt) {
  return (static_cast<uint64_t>(levelgen::PlanHash(number, seed ^ (kind * 0x51ED27u))) << 32) |
         levelgen::PlanHash(number + salt * 7777u, seed + kind + salt);
}

// Makes the level of a job; when the plan cannot be met it is eased step by step.
void MakeJob(const levelgen::LevelMaker& maker, Job& job) {
  if (job.base < 0) return;
  LevelShape shape = job.shape;
  // At most three tries, ending at the first board. With maxSide 9 and minWords 5 the tries use 9
  // and 5, then 10 and 5, then 11 and 4; the rank limit is raised from the second try on. Only the
  // local copy is eased, so job.shape keeps the plan for a later remake and for the catalogue.
  for (int ease = 0; ease < 3 && !job.made; ++ease) {
    job.made = maker.Make(job.id, job.base, shape, job.seed + ease);
    shape.maxSide = std::min(12, shape.maxSide + 1);
    shape.wordRankLimit = 1 << 30;
    if (ease == 1) shape.minWords = std::max(2, shape.minWords - 1);
  }
}

// Workers draw indices from one shared atomic counter, so each job goes to exactly one thread and
// no two threads write the same element. Bases and seeds must be set before this call; which
// thread takes a job then has no bearing on its input.
void RunJobs(const levelgen::LevelMaker& maker, std::vector<Job>& jobs, int threads) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) MakeJob(maker, jobs[i]);
  };
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread works too; with one thread the pool stays
  // empty.
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
}

bool WriteFile(const fs::path& path, const std::string& text) {
  // Binary mode keeps line ends as they are on every platform, so equal content gives equal bytes.
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// Removes the generated .json files of a folder so that no stale level survives a rebuild.
void ClearJsonFiles(const fs::path& dir) {
  // The folder must exist first, since directory_iterator throws on a missing one.
  fs::create_directories(dir);
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") fs::remove(entry.path());
  }
}

// Pads the number with zeros to `digits` places: "level_", 7 and 5 give "level_00007". A number
// with more digits is not cut to that width, but the whole id is limited to 31 characters.
std::string IdFor(const char* prefix, int number, int digits) {
  char id[32];
  std::snprintf(id, sizeof id, "%s%0*d", prefix, digits, number);
  return id;
}

}  // namespace

// Returns 2 for bad options, 1 when a later step fails and 0 on success. The asset folders are
// cleared and written only after every job has a unique board, so a failure while making levels
// leaves the existing assets alone.
int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return 2;
  if (!options.layoutSets.empty()) return levelgen::RunLayoutSets(options.layoutSets, options.seed, std::cout, std::cerr);
  const auto started = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };

  // Words.
  levelgen::Lexicon lexicon;
  std::string error;
  const levelgen::LexiconSources sources{options.wordList,
                                         options.hunspell + ".dic",
                                         options.hunspell + ".aff",
                                         options.words / "frequency_de.txt",
                                         options.words / "blocklist.txt",
                                         options.words / "proper_nouns.txt"};
  if (!lexicon.Build(sources, &error)) {
    std::fprintf(stderr, "word lists: %s\n", error.c_str());
    return 1;
  }
  const auto& stats = lexicon.Stats();
  std::printf("words: %zu spellings read, %zu personal names left out, %zu valid words\n", stats.spellingsRead,
              stats.personNames, lexicon.AllWords().size());
  std::printf("board words: %zu (%zu from the frequency list, %zu lemmas added; %zu blocked, %zu proper nouns left out)\n",
              lexicon.BoardWords().size(), stats.frequencyMatches, stats.lemmasAdded, stats.blocked, stats.properNouns);
  // The index holds a reference to the board words instead of a copy, so they must neither move
  // nor change while it is in use.
  const levelgen::WordIndex index(lexicon.BoardWords());
  const levelgen::LevelMaker maker(index);
  std::printf("word index ready after %.1f s\n", elapsed());

  // Plan every level in order: main levels, then the two daily lists.
  std::vector<Job> jobs;
  auto plan = [&](std::string id, const LevelShape& shape) {
    Job job;
    job.id = std::move(id);
    job.shape = shape;
    jobs.push_back(std::move(job));
  };
  // The position in jobs matters beyond this loop: it feeds the picker and LevelSeed, and the
  // write loop tells the three lists apart by position alone. Adding or reordering entries here
  // changes the levels that follow.
  for (int n = 1; n <= kMainLevels; ++n) plan(IdFor("level_", n, 5), levelgen::PlanMainLevel(n));
  // Ids count from 1 but the plan counts from 0, so i = 0 becomes daily_0001, and dailyb_0001 in
  // the next loop.
  for (int i = 0; i < kDailyLevels; ++i) plan(IdFor("daily_", i + 1, 4), levelgen::PlanDailyLevel(i, false));
  for (int i = 0; i < kDailyLevels; ++i) plan(IdFor("dailyb_", i + 1, 4), levelgen::PlanDailyLevel(i, true));
  levelgen::BasePicker picker(index, options.seed);
  for (size_t j = 0; j < jobs.size(); ++j) {
    // Bases are picked on one thread in job order, not in the workers, so thread timing cannot
    // change the sequence of calls the picker sees.
    jobs[j].base = picker.Pick(jobs[j].shape, static_cast<int>(j), static_cast<uint32_t>(j));
    jobs[j].seed = LevelSeed(options.seed, 0, static_cast<uint32_t>(j), 0);
  }
  RunJobs(maker, jobs, options.threads);
  std::printf("levels made after %.1f s\n", elapsed());

  // No two levels may share letters and words; a clash is made again with another seed, then
  // with another base word.
  std::unordered_map<std::string, size_t> signatures;
  int remade = 0;
  // Runs on one thread in job order: of two clashing levels the earlier keeps its board and the
  // later is remade, whatever the thread count.
  for (size_t j = 0; j < jobs.size(); ++j) {
    Job& job = jobs[j];
    // The test at the top also judges the board from the first pass, so a unique one leaves at
    // attempt 1 without being remade. Attempts 1 to 6 keep the base word; 7 to 12 each pick again.
    for (int attempt = 1; attempt <= 12; ++attempt) {
      if (job.made && !signatures.count(content::LevelSignature(job.made->file))) break;
      ++remade;
      if (attempt > 6) job.base = picker.Pick(job.shape, static_cast<int>(j), static_cast<uint32_t>(j * 31 + attempt));
      // Kind 1 with the attempt as salt gives LevelSeed other inputs than the first pass, which
      // used 0 for both.
      job.seed = LevelSeed(options.seed, 1, static_cast<uint32_t>(j), static_cast<uint32_t>(attempt));
      // MakeJob only works while made is empty; without the reset the clashing board would stay.
      job.made.reset();
      MakeJob(maker, job);
    }
    // The loop does not look at the result of its twelfth attempt, so the same test is needed once
    // more here.
    if (!job.made || signatures.count(content::LevelSignature(job.made->file))) {
      std::fprintf(stderr, "level %s: no board could be made\n", job.id.c_str());
      return 1;
    }
    signatures.emplace(content::LevelSignature(job.made->file), j);
  }
  std::printf("%d levels made again to keep every level unique\n", remade);

  // Write the level files, the dictionaries, the houses and the catalogue.
  ClearJsonFiles(options.assets / "Levels");
  double fill = 0;
  int grids = 0;
  levelgen::CatalogueLevels catalogueLevels;
  for (size_t j = 0; j < jobs.size(); ++j) {
    const Job& job = jobs[j];
    if (!WriteFile(options.assets / "Levels" / (job.id + ".json"), content::LevelFileToJson(job.made->file))) {
      std::fprintf(stderr, "cannot write level %s\n", job.id.c_str());
      return 1;
    }
    // With N main levels, job N is daily_0001 and job N + 366 is dailyb_0001.
    if (j < static_cast<size_t>(kMainLevels)) {
      // Both main vectors grow together, so entry i of each describes the same level. The
      // difficulty is the planned one, even if the board needed easing.
      catalogueLevels.mainFiles.push_back(job.id);
      catalogueLevels.mainDifficulties.push_back(job.shape.difficulty);
      if (job.made->file.type == content::BoardType::Grid) {
        fill += job.made->fill;
        ++grids;
      }
    } else if (j < static_cast<size_t>(kMainLevels + kDailyLevels)) {
      catalogueLevels.dailyFiles.push_back(job.id);
    } else {
      catalogueLevels.dailyBFiles.push_back(job.id);
    }
  }
  // Each fill is a fraction, hence the factor 100. Without a grid among the main levels it prints
  // 0.0 instead of dividing by zero.
  std::printf("mean grid fill of the main levels: %.1f %%\n", grids ? 100.0 * fill / grids : 0.0);

  fs::create_directories(options.assets / "Dictionary");
  // Parentheses matter: with braces nlohmann::json may wrap the value in a one-element array.
  nlohmann::json all(lexicon.AllWords());
  nlohmann::json common = nlohmann::json::object();
  // at() throws when a board word is missing from AllWords, so the board words must be a subset of
  // the valid words.
  for (const levelgen::BoardWord& w : lexicon.BoardWords()) common[w.text] = lexicon.AllWords().at(w.text);
  if (!WriteFile(options.assets / "Dictionary" / "wordsFile.json", common.dump()) ||
      !WriteFile(options.assets / "Dictionary" / "wordsFileVersionB.json", all.dump())) {
    std::fprintf(stderr, "cannot write the dictionaries\n");
    return 1;
  }

  const levelgen::BuiltCatalogue built = levelgen::BuildCatalogue(catalogueLevels);
  ClearJsonFiles(options.assets / "Houses");
  for (const auto& [name, house] : built.houseFiles) {
    if (!WriteFile(options.assets / "Houses" / (name + ".json"), content::HouseFileToJson(house))) {
      std::fprintf(stderr, "cannot write house %s\n", name.c_str());
      return 1;
    }
  }
  fs::create_directories(options.assets / "Data");
  // Written last, so a run that fails earlier leaves the previous catalogue in place.
  if (!WriteFile(options.assets / "Data" / "LoadAssetLevel.json", content::CatalogueToJson(built.catalogue))) {
    std::fprintf(stderr, "cannot write the catalogue\n");
    return 1;
  }
  std::printf("wrote %zu levels, %zu house files, dictionaries of %zu and %zu words in %.1f s\n", jobs.size(),
              built.houseFiles.size(), common.size(), all.size(), elapsed());
  return 0;
}
