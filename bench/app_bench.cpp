// Process start to the first rendered frame, headless: the whole executable is started, runs
// its first frame, draws it offscreen and exits.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

// The engine alone (the placeholder scene) and the whole game (Main_Grid with its catalogue).
static void BM_ProcessStartToFirstFrameHeadless(benchmark::State& state, const char* scene) {
  auto dir = std::filesystem::temp_directory_path() / "lettrova-bench-start";
  std::filesystem::create_directories(dir);
  std::string cmd = std::string(LETTROVA_BINARY_DIR) + "/app/lettrova --headless --seed 1 --scene " + scene +
                    " --data-dir " + dir.string() + " 2>/dev/null";
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    int rc = std::system(cmd.c_str());
    auto t1 = std::chrono::steady_clock::now();
    if (rc != 0) state.SkipWithError("lettrova failed");
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK_CAPTURE(BM_ProcessStartToFirstFrameHeadless, engine, "Placeholder")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_ProcessStartToFirstFrameHeadless, game, "Main_Grid")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
