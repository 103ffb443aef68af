#pragma once
// Adds up the paid value of ad impressions in the preference store: the lifetime total and the
// totals while the player is below level 50 and below level 100. Each ad kind has its set-up and
// removal operation, which subscribe to and unsubscribe from that kind's paid-impression report.
#include <cstdint>

namespace Quillo {

class AdRevenueTracker {
 public:
  static constexpr const char* kKeyLifetime = "user_lifetime_value";
  static constexpr const char* kKeyLevel50 = "user_level_50_value";
  static constexpr const char* kKeyLevel100 = "user_level_100_value";

  static void SetupBanner();
  static void RemoveBanner();
  static void SetupInterstitial();
  static void RemoveInterstitial();
  static void SetupRewarded();
  static void RemoveRewarded();

  /// Adds one impression worth `micros` millionths of a currency unit (logged, flushed).
  static void OnPaidEvent(int64_t micros);

  static double LifetimeValue();
  static double Level50Value();
  static double Level100Value();
};

}  // namespace Quillo
