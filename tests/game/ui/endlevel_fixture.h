#pragma once
// Shared fixture of the end-of-level dialog and reward-box tests: the framework fixture plus the
// tween system, a fixed random seed, the popups registered in a scene with a popup manager, and
// the class-wide state those dialogs read reset before and after each test.
#include <functional>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/platform/Network.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/events/LoadAssetWeekenEvent.h"
#include "game/framework/FrameworkFixture.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/time/GameData.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/endlevel/ShowBoxController.h"
#include "game/ui/endlevel/ShowBoxRewardLevelController.h"

namespace endlevel_test {

/// Records the closed callback of a popup.
struct Closed {
  int calls = 0;
  bool cancelled = true;
  Vesk::ValueList data;
  Vesk::PopupClosed Callback() {
    return [this](bool c, const Vesk::ValueList& d) {
      ++calls;
      cancelled = c;
      data = d;
    };
  }
};

class EndLevelTest : public framework_test::FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    engine::Runtime::AddHook(engine::FramePhase::AfterUpdate, &engine::Tweens::Update);
    engine::Random::Seed(11);
    ResetShared();
    savedQuoteMode = Quillo::MyRemoteConfigGame::TestChangeGameToModeQuote.indexMode;
    savedThumbnailMode = Quillo::MyRemoteConfigGame::NotUseThumbnailHouse.indexMode;
  }
  void TearDown() override {
    Quillo::MyRemoteConfigGame::TestChangeGameToModeQuote.indexMode = savedQuoteMode;
    Quillo::MyRemoteConfigGame::NotUseThumbnailHouse.indexMode = savedThumbnailMode;
    ResetShared();
    engine::Network::SetOnline(true);
    FrameworkTest::TearDown();
    engine::Tweens::Clear();
  }
  static void ResetShared() {
    Quillo::GameData::CountReward = 0;
    Quillo::GameData::SetTypeEventComplete = Quillo::TypeEvent::None;
    Quillo::GameController::TempCountPointWordMainGame = 0;
    Quillo::LoadAssetWeekenEvent::IsComepleteCurrentQuotes = false;
    Quillo::MyAdsManager::IsShowAdsFullAtEndLevel = false;
    Quillo::ShowBoxRewardLevelController::onGrantReward = nullptr;
    Quillo::ShowBoxController::onGrantCoins = nullptr;
  }

  /// Loads a scene with a popup manager and the end-of-level popups; `extra` adds objects first
  /// (a game controller, recording popups) and runs one frame.
  void LoadPopups(const std::function<void(engine::Scene&, engine::Object* popups)>& extra = {}) {
    Load([this, extra](engine::Scene& s) {
      engine::Object* popups = s.CreateObject("Popups");
      popups->Transform().Stretch();
      manager = popups->AddComponent<Vesk::PopupManager>();
      if (extra) extra(s, popups);
      Quillo::RegisterEndLevelPopups(*manager, popups);
    });
    Frame();
  }
  template <class T>
  T* PopupOf(const std::string& id) const {
    return dynamic_cast<T*>(manager->GetPopupById(id));
  }
  /// The scene the box scene was loaded into, or null.
  static engine::Scene* Box(const char* name) { return engine::SceneManager::GetScene(name); }

  Vesk::PopupManager* manager = nullptr;
  int savedQuoteMode = 0;
  int savedThumbnailMode = 0;
};

}  // namespace endlevel_test
