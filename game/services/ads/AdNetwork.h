#pragma once
// The game's own ad network: consent, a bottom banner, interstitials and rewarded videos that
// are house ads drawn by the ad layer. Ads load on the game's clock (Tick), their fill can be set
// (fill, no fill, load error, slow fill) and every impression reports its paid value in
// micro-units. The network knows nothing of the game's rules; MyAdsManager adds those.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Signal.h"

namespace Quillo::Ads {

/// How ad requests are answered.
enum class AdFill { Fill, NoFill, Error, Slow };
enum class AdFormat { Banner = 0, Interstitial = 1, Rewarded = 2 };

/// "fill", "nofill", "error" or "slow"; false for anything else.
bool ParseFill(const std::string& text, AdFill* fill);
const char* FillName(AdFill fill);

/// What draws the ads; the ad layer of the game implements it.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  /// Asks the player for consent; `answered(personalised)` runs once with the answer.
  virtual void AskConsent(std::function<void(bool personalised)> answered) = 0;
  virtual void PresentBanner(int creative) = 0;
  virtual void DismissBanner() = 0;
  /// Shows a full-screen card; `closed` runs once when the player closed it.
  virtual void PresentInterstitial(int creative, std::function<void()> closed) = 0;
  /// Shows a rewarded card; `ended(watched)` runs once, watched false for an early close.
  virtual void PresentRewarded(int creative, std::function<void(bool watched)> ended) = 0;
};

class AdNetwork {
 public:
  /// Seconds an ad takes to load with "fill", and with "slow".
  static constexpr float kLoadSeconds = 1.0f;
  static constexpr float kSlowLoadSeconds = 8.0f;
  /// Seconds before a failed load is tried again.
  static constexpr float kRetrySeconds = 30.0f;
  /// Seconds a banner stays before the next one (a new impression).
  static constexpr float kBannerRefreshSeconds = 60.0f;
  /// The network name reported with a rewarded video.
  static constexpr const char* kNetworkName = "house";
  /// Preference key of the consent answer: 1 personalised, 0 not; absent until asked.
  static constexpr const char* kKeyConsent = "ads_consent_personalised";

  /// Sets the fill; ads already loaded are dropped and every format loads again under it.
  static void SetFill(AdFill fill);
  static AdFill Fill();
  /// The paid value each impression reports (0 for house ads).
  static void SetImpressionMicros(int64_t micros);
  static int64_t ImpressionMicros();

  /// The layer that draws the ads (null: nothing can be shown).
  static void SetPresenter(AdPresenter* presenter);
  /// Forgets `presenter` when it is the one in use (a layer going away).
  static void ClearPresenter(AdPresenter* presenter);

  static bool IsConsentSet();
  /// The stored answer (false when not asked).
  static bool IsPersonalised();
  static void SetConsent(bool personalised);
  /// Runs `then` at once when consent is set, else after the player answered the consent dialog.
  static void RequestConsent(std::function<void()> then);
  static bool IsAskingConsent();

  /// Starts loading every format; `done` runs at once (the network needs no set-up round trip).
  static void Initialize(std::function<void()> done);
  static bool IsInitialized();

  /// Requests the banner: shown as soon as one is loaded, until HideBanner.
  static void ShowBanner();
  static void HideBanner();
  static bool IsBannerShown();

  static bool IsInterstitialReady();
  /// Shows the loaded interstitial; false (logged) when none is ready.
  static bool ShowInterstitial();
  static bool IsRewardedReady();
  /// Shows the loaded rewarded video; `done(success, network)` runs when it ends. False (and no
  /// call) when none is ready.
  static bool ShowRewarded(std::function<void(bool success, const std::string& network)> done);
  /// An interstitial or a rewarded card is on screen.
  static bool IsShowingFullScreen();

  /// Paid-impression reports of each format, in micro-units.
  static engine::Signal<int64_t>& OnPaidEvent(AdFormat format);

  /// Advances loads and the banner's refresh by `seconds` of the game's clock.
  static void Tick(float seconds);
  /// Forgets every loaded ad, request and the presenter; the fill and the impression value stay.
  static void Reset();
};

}  // namespace Quillo::Ads
