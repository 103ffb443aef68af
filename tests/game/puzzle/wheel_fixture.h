#pragma once
// Shared fixture of the wheel and selected-letters tests: a fresh runtime with the UI and tween
// hooks, a scene holding the wheel and the selected-letters row as the view builders make them
// (wired as the game controller wires them), a seeded random source and a log capture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FrameSystems.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/SoundManager.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/wheel/LetterUI.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/wheel/LetterWheelView.h"
#include "game/puzzle/wheel/SelectedLetters.h"
#include "game/puzzle/wheel/UILine.h"
#include "game/puzzle/wheel/WheelDriverCommands.h"

namespace wheel_test {

class WheelTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1 / 60.f;

  void SetUp() override {
    engine::FrameSystems::ResetAll();
    engine::FrameSystems::Install();
    engine::Prefs::SetCurrent(&prefs);
    engine::SetCurrentAudio(&audio);
    engine::Random::Seed(7);
    savedCentre = Quillo::MyRemoteConfigGame::ButtonShuffleAtCenter.indexMode;
    savedIncrease = Quillo::MyRemoteConfigGame::IncreaseSizeSelectWord.indexMode;
    savedV3 = Quillo::MyRemoteConfigGame::RewardCoinEachMainWordFoundVersion3.indexMode;
  }

  void TearDown() override {
    engine::FrameSystems::ResetAll();
    engine::Prefs::SetCurrent(nullptr);
    engine::SetCurrentAudio(nullptr);
    Quillo::MyRemoteConfigGame::ButtonShuffleAtCenter.indexMode = savedCentre;
    Quillo::MyRemoteConfigGame::IncreaseSizeSelectWord.indexMode = savedIncrease;
    Quillo::MyRemoteConfigGame::RewardCoinEachMainWordFoundVersion3.indexMode = savedV3;
  }

  /// Loads the scene: the wheel in the lower part of the canvas, the row above it; `extra` adds
  /// more objects (a game controller) before the scene wakes.
  void Build(std::function<void(engine::Scene&)> extra = {}) {
    engine::SceneManager::Register("wheel_test", [this, extra](engine::Scene& s) {
      s.CreateObject("sounds")->AddComponent<Vesk::SoundManager>();
      if (extra) extra(s);
      engine::Object* wheelArea = s.CreateObject("wheel_area");
      wheelArea->Transform().SetAnchors({0, 1}, {1, 1});
      wheelArea->Transform().SetPivot({0.5f, 1});
      wheelArea->Transform().SetSizeDelta({0, 800});
      wheel = Quillo::BuildLetterWheel(wheelArea);
      engine::Object* rowArea = s.CreateObject("row_area");
      rowArea->Transform().Place({0.5f, 0}, {1080, 160}, {0, 1000}, {0.5f, 0});
      row = Quillo::BuildSelectedLetters(rowArea);
      effectTarget = s.CreateObject("bonus_target");
      effectTarget->Transform().Place({0, 0}, {100, 100}, {120, 1500});
    });
    engine::SceneManager::Load("wheel_test");
    wheel->Initialize();
    wheel->OnSelectedLettersUpdated.Connect(
        [this](const std::string& s) { row->SetSelectedLetters(s, Quillo::HouseBuilding::kPackGreen); });
    wheel->OnNeedRemoveAllSelected = [this] { row->RemoveChild(); };
    wheel->OnWordSelected.Connect([this](const std::string& w) { words.push_back(w); });
    Frame();
  }

  void SetLetters(const std::string& letters) {
    wheel->SetupLetters(letters, Quillo::HouseBuilding::kPackGreen);
    Frame();
  }

  static void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Runtime::Tick(kDt);
  }
  static void Run(float seconds) { Frame(int(seconds / kDt + 0.5f)); }

  /// Presses, drags through `points` one frame apart, and releases at the last one.
  static void Drag(const std::vector<engine::Vec2>& points) {
    engine::EventSystem::PointerDown(points.front());
    Frame();
    for (size_t i = 1; i < points.size(); ++i) {
      engine::EventSystem::PointerMove(points[i]);
      Frame();
    }
    engine::EventSystem::PointerUp(points.back());
    Frame();
  }
  /// Swipes `word` the way the driver does.
  void Swipe(const std::string& word) {
    std::string error;
    auto path = Quillo::SwipePathFor(*wheel, word, &error);
    ASSERT_FALSE(path.empty()) << error;
    Drag(path);
  }
  /// Canvas centre of the first wheel letter showing `letter`.
  engine::Vec2 At(const std::string& letter) const {
    for (Quillo::LetterUI* l : wheel->letterUIs)
      if (l->Letter() == letter) return wheel->LetterCanvasPosition(l);
    ADD_FAILURE() << "no letter " << letter;
    return {};
  }
  engine::Vec2 Centre() const { return wheel->Owner()->Transform().WorldPosition(); }

  engine::SilentAudio audio{0.5f};
  engine::Prefs prefs;
  engine::Log::Capture log;
  Quillo::LetterWheel* wheel = nullptr;
  Quillo::SelectedLetters* row = nullptr;
  engine::Object* effectTarget = nullptr;
  std::vector<std::string> words;
  int savedCentre = 0, savedIncrease = 0, savedV3 = 0;
};

}  // namespace wheel_test
