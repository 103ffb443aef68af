#pragma once
// A fixture for game-service tests: a virtual clock (Monday 2026-01-05 09:00, UTC+1), an
// in-memory preference store, a temporary data folder, a fixed random seed, and frames that move
// the clock, the main-thread queue and the runtime together.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "engine/core/Clock.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Dispatcher.h"
#include "engine/platform/Http.h"
#include "engine/platform/Network.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"

namespace Quillo::testing {

class GameTestFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    engine::SceneManager::Reset();
    engine::Coroutines::Clear();
    engine::Time::Reset();
    engine::Dispatcher::Clear();
    engine::Clock::SetCurrent(&clock);
    engine::Prefs::SetCurrent(&prefs);
    engine::Random::Seed(7);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir = std::filesystem::temp_directory_path() /
              ("lettrova-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Paths::SetDataDir(dataDir.string());
  }

  void TearDown() override {
    engine::SceneManager::Reset();
    engine::Coroutines::Clear();
    engine::Http::Shutdown();
    engine::Dispatcher::Clear();
    engine::Network::SetOnline(true);
    engine::Clock::SetCurrent(nullptr);
    engine::Prefs::SetCurrent(nullptr);
    engine::Paths::SetDataDir("");
    std::filesystem::remove_all(dataDir);
  }

  /// One frame of `dt` seconds: the clock moves, queued main-thread work runs, then the runtime.
  void Frame(float dt = kFrame) {
    clock.Advance(dt);
    engine::Dispatcher::RunPending();
    engine::Runtime::Tick(dt);
  }
  /// Frames for `seconds` of game time.
  void Run(double seconds) {
    const int frames = int(std::lround(seconds / kFrame));
    for (int i = 0; i < frames; ++i) Frame();
  }
  /// Runs frames (waiting for worker results without sleeping) until `done` or 10 s of real time.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine::Dispatcher::WaitForWork(std::chrono::milliseconds(20));
      Frame();
    }
    return true;
  }
  /// Builds and loads a scene named "test".
  engine::Scene* Load(std::function<void(engine::Scene&)> build) {
    engine::SceneManager::Register("test", std::move(build));
    return engine::SceneManager::Load("test");
  }

  engine::VirtualClock clock{engine::DateTime(2026, 1, 5, 9, 0, 0)};
  engine::Prefs prefs;
  std::filesystem::path dataDir;
};

}  // namespace Quillo::testing
