/*
 * Runs the game's advertising from one component: consent first, then the ad network, then the
 * banner, full-screen ads and rewarded videos. The static methods look the manager up anew, so
 * callers need no pointer, and full-screen requests return false while there is none. The
 * end-of-level path goes from ShowInterstitialV3 to ShowInterstitial, which share canShowAds with
 * the cool-down that Update counts down. Rewarded videos take a separate path through
 * ShowRewardedVideo, which does not touch that cool-down and reports its end through callbacks.
 */
#include "game/services/ads/MyAdsManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UiRef.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/PopupManager.h"
#include "game/puzzle/controller/CoinController.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/ads/AdRevenueTracker.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ads/AdLayer.h"
#include "game/services/ads/AdNetwork.h"
#include "game/time/GameData.h"
#include "game/ui/popups/AskViewAdsToGetCoinPopup.h"
#include "game/ui/popups/PromotionPopup.h"

namespace Quillo {
namespace {

using Ads::AdNetwork;

MyAdsManager* Manager() { return MyAdsManager::TryInstance(); }

int LastCompletedLevel() {
  const GameController* gc = GameController::Instance();
  return gc ? gc->LastCompletedLevelNumber : 0;
}

int CountLevelComplete() {
  const GameController* gc = GameController::Instance();
  return gc ? gc->CountLevelComplete : 0;
}

// Counts a successful rewarded video and reports it to analytics.
void CountRewardedVideo() {
  const int count = AskViewAdsToGetCoinPopup::CountGetReward() + 1;
  AskViewAdsToGetCoinPopup::SetCountGetReward(count);
  GameAnalytics::SetProperties("RewardedAds", std::to_string(count));
  GameAnalytics::LogEventMultiParam("RewardedAdsEvent", {{"CountAllReward", std::to_string(count)}});
  // Four counts also send an event of their own, so the tenth video sends "RewardedAd_10" beside
  // the general event; after 40 only the general one remains.
  if (count == 10 || count == 20 || count == 30 || count == 40)
    GameAnalytics::LogEvent("RewardedAd_" + std::to_string(count));
}

}  // namespace

MyAdsManager* MyAdsManager::Build(engine::Scene& scene) {
  engine::Object* o = scene.CreateObject("MyAdsManager");
  o->Transform().Stretch();
  auto* manager = o->AddComponent<MyAdsManager>();
  // The ad layer hangs on the manager's own object, so it is carried along when Start keeps that
  // object across scene changes.
  Ads::AdLayer::Build(o);
  return manager;
}

void MyAdsManager::Awake() {
  Vesk::SingletonBehaviour<MyAdsManager>::Awake();
  // A duplicate must stop here, or the revenue reports would be set up a second time.
  if (!IsInstance()) return;
  // The network's paid-impression reports of every ad kind go to the revenue totals.
  AdRevenueTracker::SetupBanner();
  AdRevenueTracker::SetupInterstitial();
  AdRevenueTracker::SetupRewarded();
}

void MyAdsManager::Start() {
  if (!IsInstance()) return;
  engine::SceneManager::DontDestroyOnLoad(Owner());
  // The player answers the consent question before the first ad; the answer is stored.
  AdNetwork::RequestConsent([watch = LifeWatch(), this] {
    // The answer may come after the manager is gone, so the watch is tested before anything
    // touches `this`. The network start is nested in the answer because no ad may be requested
    // before consent is settled; it can end late too and tests the watch again.
    if (watch.expired()) return;
    AdNetwork::Initialize([watch, this] {
      if (!watch.expired()) OnNetworkStarted();
    });
  });
}

void MyAdsManager::OnNetworkStarted() {
  isReady = true;
  // Update compares against this value, so it is taken before the first ShowBanner to keep the
  // next frame from seeing a false turn.
  wasTall_ = IsTallScreen();
  engine::Log::Info("------------ Ads Init Done ------ ");
  ShowBanner();
}

void MyAdsManager::Update() {
  // A window turned between tall and wide shows or hides the banner.
  if (isReady && IsTallScreen() != wasTall_) {
    // The two values were just found to differ, so flipping the flag gives the present state.
    // ShowBanner then handles both directions, as it hides the banner on a wide screen.
    wasTall_ = !wasTall_;
    ShowBanner();
  }
  if (!coolDownRunning_) return;
  // Unscaled time keeps the cool-down running while the game's time scale is zero or slowed.
  coolDownLeft_ -= engine::Time::UnscaledDelta();
  if (coolDownLeft_ > 0) return;
  coolDownRunning_ = false;
  canShowAds = true;
}

void MyAdsManager::OnDestroy() {
  // Read before the base's OnDestroy, so the answer cannot depend on what the base does with the
  // registration. A duplicate that is destroyed must not remove the reports or reset the network
  // used by the living manager.
  const bool wasInstance = IsInstance();
  Vesk::SingletonBehaviour<MyAdsManager>::OnDestroy();
  if (!wasInstance) return;
  AdRevenueTracker::RemoveBanner();
  AdRevenueTracker::RemoveInterstitial();
  AdRevenueTracker::RemoveRewarded();
  AdNetwork::Reset();
}

// --- rules ---

int MyAdsManager::MaxLevelToStartShowAds() { return MyRemoteConfigGame::FirstTimeToShowAdsByLevel.IsModeB() ? 11 : 6; }
float MyAdsManager::MaxToShowAds() { return MyRemoteConfigGame::TestFullAdsRuleVer2.IsModeB() ? 180.f : 120.f; }

bool MyAdsManager::IsTallScreen() {
  const engine::Vec2 screen = Ads::AdLayer::ScreenSize();
  // A 1080 x 1920 screen gives 1.78 and passes 1.7, while 1536 x 2048 gives 1.33 and does not. The
  // width test comes first to avoid a division by zero before the layer has a size.
  return screen.x > 0 && screen.y / screen.x >= kBannerMinRatio;
}

void MyAdsManager::ShowBanner() {
  // This only refuses to show a banner; one already on screen when ads are bought away stays until
  // HideBanner is called.
  if (GameController::IsPurchaseRemoveAds()) return;
  MyAdsManager* m = Manager();
  if (!m || !m->isReady) return;
  if (!IsTallScreen()) {
    AdNetwork::HideBanner();
    return;
  }
  // Update and other callers may ask repeatedly, so a banner that is already up is not requested
  // again.
  if (!AdNetwork::IsBannerShown()) AdNetwork::ShowBanner();
}

void MyAdsManager::HideBanner() { AdNetwork::HideBanner(); }

void MyAdsManager::HideAllAdsWhenActiveUnlock() { HideBanner(); }

bool MyAdsManager::ShowInterstitialV3() {
  MyAdsManager* m = Manager();
  if (!m) return false;
  // Opening the flag does not stop the running timer, but the next counted ad restarts it. With 50
  // seconds left, completing level 12 still allows an ad, while level 13 has to meet the other
  // rules. Level 0 also divides evenly, yet ShowInterstitial turns it away by its minimum level.
  if (LastCompletedLevel() % 3 == 0) m->canShowAds = true;
  return ShowInterstitial();
}

bool MyAdsManager::ShowInterstitial() {
  MyAdsManager* m = Manager();
  if (!m) return false;
  const int level = LastCompletedLevel();
  if (level < MaxLevelToStartShowAds()) return false;
  // Two completed levels since the last reset also open the cool-down, however much time is left.
  // The count goes back to zero here, so the next opening by this rule needs two more levels.
  if (GameController* gc = GameController::Instance(); gc && gc->CountLevelComplete > 1) {
    m->canShowAds = true;
    gc->CountLevelComplete = 0;
  }
  // Until the first counted ad of the run the cool-down flag is not consulted; afterwards a closed
  // flag ends the request.
  if (m->isFirstShowAds && !m->canShowAds) {
    m->lastInterstitial = "skipped";
    return false;
  }
  // From here on the request counts, even when ads are removed or none is loaded: the counter
  // rises, the cool-down restarts and the result is true. Only lastInterstitial tells these
  // outcomes apart.
  m->isFirstShowAds = true;
  ++m->countInterstitials;
  if (GameController::IsPurchaseRemoveAds()) {
    m->lastInterstitial = "ads_removed";
  } else {
    engine::Log::Error("Show Ads Full");
    m->lastInterstitial = AdNetwork::ShowInterstitial() ? "shown" : "not_loaded";
  }
  m->RestartCoolDown();
  PromotionPopup::SetCountAdsShown(PromotionPopup::CountAdsShown() + 1);
  if (PromotionPopup::IsShowFirstTime() && level > 13 && PromotionPopup::IsBuilt)
    if (GameData* data = GameData::TryInstance()) data->ShowPopupPromotionImediateV2();
  return true;
}

// Sets all three cool-down fields together; Update relies on a positive time left whenever the
// running flag is set.
void MyAdsManager::RestartCoolDown() {
  canShowAds = false;
  coolDownRunning_ = true;
  coolDownLeft_ = MaxToShowAds();
}

void MyAdsManager::ShowAdsInterstitialImmediate() {
  if (GameController::IsPurchaseRemoveAds()) return;
  const bool shown = AdNetwork::ShowInterstitial();
  // This path leaves the counter, the cool-down and the promotion count alone, so it does not
  // delay the next end-of-level ad.
  if (MyAdsManager* m = Manager()) m->lastInterstitial = shown ? "shown" : "not_loaded";
}

// --- rewarded videos ---

bool MyAdsManager::IsRewardVideoAvailable(bool showErrorPopup) {
  if (AdNetwork::IsRewardedReady()) return true;
  if (showErrorPopup)
    if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(kPopupLoadAdsError);
  return false;
}

void MyAdsManager::ShowRewardedVideo(std::function<void()> onSuccess, std::function<void()> onError) {
  // The manager is looked up again when the video ends instead of being captured, since it may be
  // gone by then. The callbacks are held by copy for the same reason: the caller has long
  // returned.
  auto ended = [onSuccess, onError](bool success, const std::string& network) {
    if (MyAdsManager* m = Manager()) m->lastRewarded = success ? "success" : "closed_early";
    engine::Log::Info("[Ads] Rewarded video from " + network + (success ? ": success" : ": failed"));
    if (!success) {
      if (onError) onError();
      return;
    }
    // Counted before the caller's callback, so code run by onSuccess already sees the raised
    // count.
    CountRewardedVideo();
    if (onSuccess) onSuccess();
  };
  if (AdNetwork::ShowRewarded(ended)) {
    if (MyAdsManager* m = Manager()) m->lastRewarded = "showing";
    return;
  }
  if (MyAdsManager* m = Manager()) m->lastRewarded = "not_ready";
  if (onError) onError();
}

void MyAdsManager::ShowAdsAndReward(int coins, const std::vector<engine::Object*>& markers,
                                    std::function<void()> onSuccess) {
  // A free offer skips the video and raises its own count, not the rewarded-video count. As in the
  // video path, onSuccess runs before the coins are paid.
  if (GameData::IsHaveFreeRewardAds()) {
    GameData::SetCountFreeRewardAds(GameData::CountFreeRewardAds() + 1);
    if (onSuccess) onSuccess();
    Reward(coins, markers);
    return;
  }
  // Without a ready video the error popup is requested and nothing else happens: onSuccess is not
  // called and no coins are paid.
  if (!IsRewardVideoAvailable(true)) return;
  // The markers may go while the video plays; only those still there are used.
  std::vector<engine::UiRef<engine::Object>> kept(markers.begin(), markers.end());
  ShowRewardedVideo(
      [coins, kept, onSuccess] {
        if (onSuccess) onSuccess();
        std::vector<engine::Object*> live;
        for (const auto& ref : kept)
          if (engine::Object* o = ref.Get()) live.push_back(o);
        Reward(coins, live);
      },
      nullptr);
}

void MyAdsManager::Reward(int coins, const std::vector<engine::Object*>& markers) {
  GameController* gc = GameController::Instance();
  if (!gc) return;
  // The old balance has to be read before GiveCoins so the display can count up from it: with 100
  // coins and 50 paid it runs from 100 to 150. Without a display the coins are still paid, only
  // the flight is missing.
  const int before = gc->Coins();
  gc->GiveCoins(coins, false);
  if (CoinController* display = CoinController::Instance()) display->AnimateCoins(before, gc->Coins(), markers);
}

}  // namespace Quillo
