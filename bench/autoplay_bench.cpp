// The headless player over a new player's first 1,000 levels: levels per second and the peak
// memory of the process (ru_maxrss) as counters.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

#include "app/Autoplay.h"
#include "app/GameStartup.h"
#include "engine/platform/App.h"

namespace {

// Plays from an empty data directory in a headless App and lets Autoplay run for the level count
// given as the benchmark argument. Start-up and clean-up fall inside the benchmark's own time,
// whereas levels_per_second divides by the seconds that Autoplay reports.
void BM_Autoplay1000Levels(benchmark::State& state) {
  namespace fs = std::filesystem;
  for (auto _ : state) {
    // The process id in the name keeps two benchmark processes running at once out of each other's
    // saves.
    const fs::path dir = fs::temp_directory_path() / ("lettrova-autoplay-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::AppOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    auto app = std::make_unique<engine::App>(o);
    if (!app->Init() || !lettrova::StartGame({})) {
      state.SkipWithError("the game did not start");
      return;
    }
    const lettrova::AutoplayResult r = lettrova::Autoplay(*app, int(state.range(0)), nullptr);
    if (!r.Ok()) state.SkipWithError(r.error.c_str());
    state.counters["levels_per_second"] = r.seconds > 0 ? r.levelsCompleted / r.seconds : 0;
    app.reset();
    fs::remove_all(dir);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in KiB, so 204800 becomes 200 MiB.
  state.counters["peak_rss_mib"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_Autoplay1000Levels)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
