// Cost of analytics on the main thread: recording one event (a line appended and flushed to the
// analytics file, rotation included), and reading a batch of 50 unsent lines as the uploader does.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "game/services/backend/AnalyticsService.h"
#include "game/services/backend/AnalyticsStore.h"

namespace {
namespace fs = std::filesystem;

fs::path BenchDir(const char* name) {
  fs::path dir = fs::temp_directory_path() / (std::string("lettrova-bench-") + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  return dir;
}
}  // namespace

static void BM_AnalyticsLogEvent(benchmark::State& state) {
  const fs::path dir = BenchDir("analytics-log");
  Quillo::AnalyticsService analytics;
  Quillo::AnalyticsService::Settings settings;
  settings.folder = dir.string();
  analytics.Open(settings);
  analytics.SetCollectionEnabled(true);
  analytics.SetUserId("0123456789abcdef0123456789abcdef");
  for (auto _ : state)
    analytics.LogEvent("LEVEL_END", {{"BonusWords", std::string("3")},
                                     {"BoosterCellRandom", std::string("1")},
                                     {"BoosterCellTarget", std::string("0")},
                                     {"Level", std::string("42")}});
  analytics.Close();
  fs::remove_all(dir);
}
BENCHMARK(BM_AnalyticsLogEvent);

static void BM_AnalyticsReadBatchOf50(benchmark::State& state) {
  const fs::path dir = BenchDir("analytics-batch");
  Quillo::AnalyticsStore store(dir.string());
  store.Open();
  Quillo::AnalyticsRecord record;
  record.name = "HOME";
  record.time = "2026-01-05T08:00:00.000Z";
  for (int i = 0; i < 5000; ++i) store.Append(record);
  for (auto _ : state) benchmark::DoNotOptimize(store.ReadBatch(50));
  store.Close();
  fs::remove_all(dir);
}
BENCHMARK(BM_AnalyticsReadBatchOf50);
