#pragma once
// A test fixture that runs the whole game headless in a data folder of its own and talks to it
// through the scripted driver, as QA scripts do.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameStartup.h"
#include "engine/platform/App.h"
#include "engine/platform/Driver.h"

class HeadlessGameTest : public ::testing::Test {
 protected:
  using json = nlohmann::json;

  /// `name` keeps the data folders of parallel test binaries apart.
  explicit HeadlessGameTest(const std::string& name)
      : dir(std::filesystem::temp_directory_path() / ("lettrova-" + name + "-" + std::to_string(::getpid()))) {}

  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(dir);
  }
  /// Starts the game (fixed seed, headless, driver on) with `game`'s options.
  void Launch(const lettrova::GameOptions& game = {}) {
    app.reset();
    engine::AppOptions o;
    o.headless = o.driver = true;
    o.dataDir = dir.string();
    o.seedGiven = true;
    app = std::make_unique<engine::App>(o);
    ASSERT_TRUE(app->Init());
    ASSERT_TRUE(lettrova::StartGame(game));
  }
  json Send(const json& cmd) { return json::parse(engine::Driver::HandleLine(cmd.dump())); }

  std::filesystem::path dir;
  std::unique_ptr<engine::App> app;
};
