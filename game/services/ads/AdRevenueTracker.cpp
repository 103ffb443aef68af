/*
 * Listens to the ad network's paid signals and adds each impression's value to running totals in
 * the preferences. There is one subscription per ad format, made and dropped separately, and all
 * of them lead to OnPaidEvent.
 */
#include "game/services/ads/AdRevenueTracker.h"

#include <array>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/storage/Prefs.h"
#include "game/puzzle/controller/GameController.h"
#include "game/services/ads/AdNetwork.h"

namespace Quillo {
namespace {

using Ads::AdFormat;

std::array<engine::Connection, 3>& Subscriptions() {
  static std::array<engine::Connection, 3> list;
  return list;
}

void Setup(AdFormat format) {
  engine::Connection& c = Subscriptions()[size_t(format)];
  // Dropping the old connection first makes repeated set-up harmless; two live connections would
  // count each impression twice.
  c.Disconnect();
  c = Ads::AdNetwork::OnPaidEvent(format).Connect([](int64_t micros) { AdRevenueTracker::OnPaidEvent(micros); });
}

void Remove(AdFormat format) { Subscriptions()[size_t(format)].Disconnect(); }

void Add(engine::Prefs& prefs, const char* key, double value) {
  prefs.SetFloat(key, float(prefs.GetFloat(key, 0) + value));
}

}  // namespace

void AdRevenueTracker::SetupBanner() { Setup(AdFormat::Banner); }
void AdRevenueTracker::RemoveBanner() { Remove(AdFormat::Banner); }
void AdRevenueTracker::SetupInterstitial() { Setup(AdFormat::Interstitial); }
void AdRevenueTracker::RemoveInterstitial() { Remove(AdFormat::Interstitial); }
void AdRevenueTracker::SetupRewarded() { Setup(AdFormat::Rewarded); }
void AdRevenueTracker::RemoveRewarded() { Remove(AdFormat::Rewarded); }

// Turns micro-units into whole units, so 2500 becomes 0.0025, and adds them to up to three totals.
// Without a game controller the level counts as 0, so all three grow.
void AdRevenueTracker::OnPaidEvent(int64_t micros) {
  const double value = double(micros) / 1000000.0;
  std::ostringstream line;
  line << "[AdRevenueTracker] Paid impression " << value;
  engine::Log::Error(line.str());
  const GameController* gc = GameController::Instance();
  const int level = gc ? gc->LastCompletedLevelNumber : 0;
  engine::Prefs& prefs = engine::Prefs::Current();
  Add(prefs, kKeyLifetime, value);
  // The limits are exclusive: at level 49 both capped totals grow, at 50 only the one below 100,
  // and from 100 on just the lifetime total.
  if (level < 50) Add(prefs, kKeyLevel50, value);
  if (level < 100) Add(prefs, kKeyLevel100, value);
  prefs.Flush();
}

double AdRevenueTracker::LifetimeValue() { return engine::Prefs::Current().GetFloat(kKeyLifetime, 0); }
double AdRevenueTracker::Level50Value() { return engine::Prefs::Current().GetFloat(kKeyLevel50, 0); }
double AdRevenueTracker::Level100Value() { return engine::Prefs::Current().GetFloat(kKeyLevel100, 0); }

}  // namespace Quillo
