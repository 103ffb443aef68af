#pragma once
// Shared fixture of the game-controller and save tests: a fresh runtime with the UI and tween
// hooks, an in-memory preference store, a private data folder, the fixed configuration modes and
// a log capture; it loads the game scene "Main_Grid" with the shipped catalogue and runs frames.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/FrameSystems.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Dispatcher.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/PlaceholderPopup.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SaveManager.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/HomeScreen.h"
#include "game/puzzle/catalogue/LevelCatalogue.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/scene/MainGridScene.h"
#include "game/ui/CoinRewardSpecialPopup1.h"
#include "game/ui/tutorials/IntroCharacterPopup.h"
#include "game/ui/tutorials/IntroRewardButtonInGamePopup.h"

namespace controller_test {

using Quillo::GameController;

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class ControllerTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1 / 60.f;

  void SetUp() override {
    engine::FrameSystems::ResetAll();
    engine::Dispatcher::Clear();
    engine::FrameSystems::Install();
    engine::Runtime::AddHook(engine::FramePhase::BeforeUpdate, [] { engine::Dispatcher::RunPending(); });
    engine::SetCurrentAudio(&audio);
    engine::Prefs::SetCurrent(&prefs);
    engine::Random::Seed(11);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    dataDir = (std::filesystem::temp_directory_path() / ("lettrova_ctl_" + name + "_" + std::to_string(::getpid())))
                  .string();
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    engine::Paths::SetDataDir(dataDir);
    Vesk::ScreenManager::ClearHooks();
    Quillo::MyRemoteConfigGame::BuildFixedValues();
    GameController::IsDailyGame = false;
    Quillo::CoinRewardSpecialPopup1::SetShowed(false);
    Quillo::IntroCharacterPopup::SetShowed(false);
    Quillo::IntroRewardButtonInGamePopup::SetShowed(false);
  }

  void TearDown() override {
    engine::FrameSystems::ResetAll();
    engine::Dispatcher::Clear();
    engine::SetCurrentAudio(nullptr);
    engine::Prefs::SetCurrent(nullptr);
    engine::Paths::SetDataDir("");
    Vesk::ScreenManager::ClearHooks();
    Vesk::SaveManager::isDailyGame = nullptr;
    Quillo::MyRemoteConfigGame::BuildFixedValues();
    GameController::IsDailyGame = false;
    std::filesystem::remove_all(dataDir);
  }

  /// Loads "Main_Grid" and runs its first frame (the screen manager's start-up).
  GameController* StartGame() {
    Quillo::MainGrid::Register();
    engine::SceneManager::Load(Quillo::MainGrid::kSceneName);
    Frame();
    return GameController::Instance();
  }
  /// Unloads the game scene (it saves as it goes), then starts it again.
  GameController* RestartGame() {
    engine::SceneManager::Reset();
    engine::Runtime::FlushDestroyed();
    return StartGame();
  }
  static void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Runtime::Tick(kDt);
  }
  static void Run(float seconds) { Frame(int(seconds / kDt + 0.5f)); }

  static Vesk::ScreenManager* Screens() { return Vesk::ScreenManager::Instance(); }
  static std::string ScreenId() { return Screens() ? Screens()->CurrentScreenId() : ""; }
  static Vesk::PopupManager* Popups() { return Vesk::PopupManager::Instance(); }
  /// Id of the most recently opened popup still open, "" when none is.
  static std::string TopPopup() {
    Vesk::PopupManager* m = Popups();
    if (!m || m->activePopups.empty()) return "";
    for (const Vesk::PopupInfo& info : m->popupInfos)
      if (info.popup.Get() == m->activePopups.back().Get()) return info.popupId;
    return "?";
  }
  /// Closes the top popup as its main button does ("play_next" for a placeholder's opener that
  /// expects it); false when none is open.
  static bool CloseTopPopup() {
    Vesk::PopupManager* m = Popups();
    if (!m || m->activePopups.empty()) return false;
    Vesk::Popup* top = m->activePopups.back().Get();
    if (auto* placeholder = dynamic_cast<Vesk::PlaceholderPopup*>(top))
      placeholder->Confirm();
    else
      top->HideWithAction("play_next");
    return true;
  }
  /// Runs frames, closing every popup that opens, until `done` or ten seconds have passed;
  /// returns the ids of the popups closed, in order.
  static std::vector<std::string> CloseEveryPopupUntil(const std::function<bool()>& done) {
    std::vector<std::string> closed;
    for (int i = 0; i < 600 && !done(); ++i) {
      Frame();
      if (done()) break;
      const std::string id = TopPopup();
      if (!id.empty() && CloseTopPopup()) closed.push_back(id);
    }
    return closed;
  }

  /// Starts level `number` as the home page's play button does, and runs a frame.
  static void Play(int number) {
    Quillo::HomeScreen::PlayLevel(number);
    Frame();
  }

  std::string SavePath() const { return dataDir + "/save.json"; }

  engine::SilentAudio audio{0.5f};
  engine::Prefs prefs;
  engine::Log::Capture log;
  std::string dataDir;
};

}  // namespace controller_test
