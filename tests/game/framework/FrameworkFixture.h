#pragma once
// Shared fixture of the framework tests: a fresh runtime with the UI hooks, a silent audio device
// advanced every frame, an in-memory preference store, a private data folder, cleared game hooks
// and a log capture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/FrameSystems.h"
#include "engine/audio/Audio.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/SaveManager.h"
#include "game/framework/ScreenManager.h"

namespace framework_test {

class FrameworkTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1 / 60.f;

  void SetUp() override {
    engine::FrameSystems::ResetAll();
    engine::UiSystem::Install();
    engine::SetCurrentAudio(&audio);
    engine::Runtime::AddHook(engine::FramePhase::BeforeUpdate,
                             [this] { audio.Update(engine::Time::UnscaledDelta()); });
    engine::Prefs::SetCurrent(&prefs);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    dataDir = (std::filesystem::temp_directory_path() /
               ("lettrova_fw_" + name + "_" + std::to_string(::getpid())))
                  .string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Paths::SetDataDir(dataDir);
    Vesk::ScreenManager::ClearHooks();
    Vesk::SaveManager::isDailyGame = nullptr;
    savedDailyMode = Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode;
    Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode = 1;
  }

  void TearDown() override {
    engine::FrameSystems::ResetAll();  // scenes first: destroy hooks may still save into the data folder
    engine::SetCurrentAudio(nullptr);
    engine::Prefs::SetCurrent(nullptr);
    engine::Paths::SetDataDir("");
    Vesk::ScreenManager::ClearHooks();
    Vesk::SaveManager::isDailyGame = nullptr;
    Quillo::MyRemoteConfigGame::TestDailyGameNewMode.indexMode = savedDailyMode;
    std::filesystem::remove_all(dataDir);
  }

  /// Loads a scene made by `build` (its Awake/OnEnable run); no frame has run yet.
  engine::Scene* Load(std::function<void(engine::Scene&)> build) {
    engine::SceneManager::Register("framework_test", std::move(build));
    return engine::SceneManager::Load("framework_test");
  }
  static void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Runtime::Tick(kDt);
  }
  /// Runs frames for `seconds` of game time.
  static void Run(float seconds) { Frame(int(seconds / kDt + 0.5f)); }
  /// Presses the device back key and runs the frame that handles it.
  static void PressBack() {
    engine::Input::PressBack();
    Frame();
  }
  /// Presses and releases the pointer at the centre of `o` on the canvas.
  static void Tap(const engine::Object* o) {
    const engine::Vec2 p = o->Transform().WorldBounds().Center();
    engine::EventSystem::PointerDown(p);
    engine::EventSystem::PointerUp(p);
  }
  std::string SavePath() const { return dataDir + "/save.json"; }

  engine::SilentAudio audio{0.5f};
  engine::Prefs prefs;
  engine::Log::Capture log;
  std::string dataDir;
  int savedDailyMode = 0;
};

}  // namespace framework_test
