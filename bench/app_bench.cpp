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

// A new player from process start to level 1 waiting for words on the wheel: the game is driven
// one frame at a time until its state shows level 1 with its wheel, then quits. Compare with the
// engine alone above (the placeholder scene's first frame).
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

static bool NewPlayerReachesLevel1(const std::string& dataDir) {
  int toGame[2], fromGame[2];
  if (pipe(toGame) != 0 || pipe(fromGame) != 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(toGame[0], 0);
    dup2(fromGame[1], 1);
    close(toGame[1]);
    close(fromGame[0]);
    std::freopen("/dev/null", "w", stderr);
    const std::string binary = std::string(LETTROVA_BINARY_DIR) + "/app/lettrova";
    execl(binary.c_str(), binary.c_str(), "--headless", "--driver", "--seed", "1", "--data-dir", dataDir.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toGame[0]);
  close(fromGame[1]);
  FILE* in = fdopen(toGame[1], "w");
  FILE* out = fdopen(fromGame[0], "r");
  auto ask = [&](const char* line) {
    std::fputs(line, in);
    std::fflush(in);
    std::string answer;
    for (int c; (c = std::fgetc(out)) != EOF && c != '\n';) answer += char(c);
    return nlohmann::json::parse(answer, nullptr, false);
  };
  bool reached = false;
  for (int frame = 0; frame < 600 && !reached; ++frame) {
    ask("{\"cmd\":\"step\",\"frames\":1}\n");
    const nlohmann::json s = ask("{\"cmd\":\"state\"}\n");
    reached = s.is_object() && s.value("screen", "") == "game" && s["level"].is_object() &&
              s["level"].value("game_level_number", 0) == 1 && s["wheel"].is_array() && !s["wheel"].empty();
  }
  ask("{\"cmd\":\"quit\"}\n");
  std::fclose(in);
  std::fclose(out);
  int status = 0;
  waitpid(pid, &status, 0);
  return reached && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

static void BM_NewPlayerStartToLevel1Headless(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "lettrova-bench-new-player";
  for (auto _ : state) {
    std::filesystem::remove_all(dir);  // a new player every time
    auto t0 = std::chrono::steady_clock::now();
    const bool ok = NewPlayerReachesLevel1(dir.string());
    auto t1 = std::chrono::steady_clock::now();
    if (!ok) state.SkipWithError("level 1 was not reached");
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NewPlayerStartToLevel1Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
