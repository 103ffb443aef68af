/*
 * Lets the driver control the ads and read their state. One command can set the fill and the
 * impression value, answer the consent dialog, show an ad and close a card, and it replies with a
 * snapshot taken after those steps. The same snapshot serves AdsStateJson and the "ads" part added
 * to the driver's general state.
 */
#include "game/services/ads/AdsDriverCommands.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/platform/Driver.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/PuzzleDriverCommands.h"
#include "game/services/ads/AdRevenueTracker.h"
#include "game/services/ads/MyAdsManager.h"
#include "game/services/ads/AdLayer.h"
#include "game/services/ads/AdNetwork.h"
#include "game/time/GameData.h"
#include "game/ui/popups/AskViewAdsToGetCoinPopup.h"
#include "game/ui/popups/PromotionPopup.h"

namespace Quillo {
namespace {

using Json = engine::Driver::Json;
using Ads::AdLayer;
using Ads::AdNetwork;

// Looked up afresh on each use instead of being cached, so callers must handle null when no layer
// is found.
AdLayer* Layer() { return engine::SceneManager::FindObjectOfType<AdLayer>(); }

// Works with the manager, layer or controller absent: fields that depend on them fall back to
// fixed values such as false, 0 or "none", though `canShowAds` falls back to true.
Json State() {
  const MyAdsManager* m = MyAdsManager::TryInstance();
  const AdLayer* layer = Layer();
  const GameController* gc = GameController::Instance();
  // JSON null stands for a question not yet answered, which keeps it distinct from a refusal.
  // `showing` uses null in the same way for no card.
  Json consent = nullptr;
  if (AdNetwork::IsConsentSet()) consent = AdNetwork::IsPersonalised() ? "personalised" : "not_personalised";
  Json showing = nullptr;
  if (layer && layer->Showing() == AdLayer::Card::Interstitial) showing = "interstitial";
  if (layer && layer->Showing() == AdLayer::Card::Rewarded) showing = "rewarded";
  // Used for height over width, so 1080 by 1920 gives about 1.78; a zero width gives 0 instead of
  // a division by zero.
  const engine::Vec2 screen = AdLayer::ScreenSize();
  return Json{{"consent", consent},
              {"consent_dialog", layer && layer->IsConsentShown()},
              {"fill", Ads::FillName(AdNetwork::Fill())},
              {"banner_shown", AdNetwork::IsBannerShown()},
              {"showing", showing},
              {"can_close", layer && layer->CanClose()},
              {"interstitial_ready", AdNetwork::IsInterstitialReady()},
              {"rewarded_ready", AdNetwork::IsRewardedReady()},
              {"shown_at_end_level", MyAdsManager::IsShowAdsFullAtEndLevel},
              {"last_interstitial", m ? m->lastInterstitial : "none"},
              {"last_rewarded", m ? m->lastRewarded : "none"},
              {"isReady", m && m->isReady},
              {"canShowAds", m ? m->canShowAds : true},
              {"isFirstShowAds", m && m->isFirstShowAds},
              {"cool_down_left", m ? m->CoolDownLeft() : 0.f},
              {"count_level_complete", gc ? gc->CountLevelComplete : 0},
              {"count_interstitials", m ? m->countInterstitials : 0},
              {"count_get_reward", AskViewAdsToGetCoinPopup::CountGetReward()},
              {"count_free_reward", GameData::CountFreeRewardAds()},
              {"promotion_ads", PromotionPopup::CountAdsShown()},
              {"ads_removed", GameController::IsPurchaseRemoveAds()},
              {"screen_ratio", screen.x > 0 ? screen.y / screen.x : 0.f},
              {"revenue",
               {{AdRevenueTracker::kKeyLifetime, AdRevenueTracker::LifetimeValue()},
                {AdRevenueTracker::kKeyLevel50, AdRevenueTracker::Level50Value()},
                {AdRevenueTracker::kKeyLevel100, AdRevenueTracker::Level100Value()}}}};
}

// Takes the keys in a fixed order, whatever their order in the command: fill, value, consent,
// show, close. A bad key throws at its turn, and the steps before it stay applied.
Json AdsCommand(const Json& cmd) {
  if (cmd.contains("fill")) {
    Ads::AdFill fill;
    // The type test comes first because get throws the JSON library's own error on a wrong type,
    // not the DriverError with its hint. `fill` is only read after ParseFill has set it.
    if (!cmd["fill"].is_string() || !Ads::ParseFill(cmd["fill"].get<std::string>(), &fill))
      throw engine::DriverError("\"fill\" is one of fill, nofill, error, slow");
    AdNetwork::SetFill(fill);
  }
  if (cmd.contains("value")) {
    if (!cmd["value"].is_number_integer() || cmd["value"].get<int64_t>() < 0)
      throw engine::DriverError("\"value\" is a whole number of micro-units");
    AdNetwork::SetImpressionMicros(cmd["value"].get<int64_t>());
  }
  if (cmd.contains("consent")) {
    AdLayer* layer = Layer();
    if (!cmd["consent"].is_boolean()) throw engine::DriverError("\"consent\" is true or false");
    // AnswerConsent takes the same path as the dialog's buttons, so an answer is accepted only
    // while the dialog is open.
    if (!layer || !layer->AnswerConsent(cmd["consent"].get<bool>()))
      throw engine::DriverError("the consent dialog is not shown");
  }
  if (cmd.contains("show")) {
    // Comparing JSON with a string is false for any other type, so a number or null here ends in
    // the error below without a type test.
    const Json& what = cmd["show"];
    if (what == "interstitial") MyAdsManager::ShowAdsInterstitialImmediate();
    else if (what == "rewarded") MyAdsManager::ShowRewardedVideo(nullptr, nullptr);
    else throw engine::DriverError("\"show\" is interstitial or rewarded");
  }
  // A missing key and false both mean no close. A value that is not a boolean makes the JSON
  // library throw.
  if (cmd.value("close", false)) {
    AdLayer* layer = Layer();
    if (!layer || !layer->Close()) throw engine::DriverError("no ad card can be closed now");
  }
  return State();
}

}  // namespace

std::string AdsStateJson() { return State().dump(); }

void RegisterAdsDriverCommands() {
  engine::Driver::Register("ads", AdsCommand);
  // Wrapped in an object with the key "ads", unlike AdsStateJson, which returns the bare snapshot.
  AddStateContributor("ads", [] { return Json{{"ads", State()}}.dump(); });
}

}  // namespace Quillo
