/*
 * Keeps one process-wide state with a load slot per ad format and lets Tick move it along: a slot
 * goes from Idle to Loading, then to Ready or Failed, and a failed one loads again after a delay.
 * Nothing loads before Initialize. A banner goes to the presenter once it is wanted, loaded and
 * there is a presenter to draw it. Interstitials and rewarded videos share one full-screen claim,
 * which is taken when the ad is handed over and released by the callback the presenter runs at its
 * end. Each presentation emits the paid signal of its format.
 */
#include "game/services/ads/AdNetwork.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace Quillo::Ads {
namespace {

enum class LoadState { Idle, Loading, Ready, Failed };

struct Slot {
  LoadState state = LoadState::Idle;
  float timer = 0;  // seconds until the load answers (Loading) or is retried (Failed)
};

struct State {
  AdFill fill = AdFill::Fill;
  int64_t micros = 0;
  AdPresenter* presenter = nullptr;
  bool initialized = false;
  bool askingConsent = false;
  std::vector<std::function<void()>> afterConsent;
  // Indexed by the numeric value of AdFormat, as is `paid`, so both need an entry for each
  // enumerator.
  std::array<Slot, 3> slots;
  // The game's request, kept apart from `bannerShown` so that it outlives a dropped banner, a new
  // fill or a change of presenter.
  bool bannerWanted = false;
  bool bannerShown = false;
  float bannerAge = 0;
  bool fullScreen = false;
  // One running number for all formats; each presentation takes the next, so a banner given 0 may
  // be followed by an interstitial given 1.
  int creative = 0;
  std::array<engine::Signal<int64_t>, 3> paid;
};

State& S() {
  static State s;
  return s;
}

const char* FormatName(AdFormat f) {
  switch (f) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  return "?";
}

Slot& SlotOf(AdFormat f) { return S().slots[size_t(f)]; }

// Restarts the slot whatever its state, so a Ready ad is given up. The fill decides the delay
// here, at the start, while FinishLoad reads it again for the outcome.
void StartLoad(AdFormat f) {
  Slot& slot = SlotOf(f);
  slot.state = LoadState::Loading;
  slot.timer = S().fill == AdFill::Slow ? AdNetwork::kSlowLoadSeconds : AdNetwork::kLoadSeconds;
}

void ReportImpression(AdFormat f) {
  const int64_t micros = S().micros;
  S().paid[size_t(f)].Emit(micros);
}

// Called whenever one of its conditions may have become true, in any order; the call that finds
// them all met presents. The slot stays Ready afterwards, so hiding and showing the banner again
// presents at once, with a new creative and a new impression.
void PresentBannerIfLoaded() {
  State& s = S();
  if (!s.bannerWanted || s.bannerShown || SlotOf(AdFormat::Banner).state != LoadState::Ready || !s.presenter)
    return;
  s.bannerShown = true;
  s.bannerAge = 0;
  s.presenter->PresentBanner(s.creative++);
  ReportImpression(AdFormat::Banner);
}

// Leaves `bannerWanted` alone: after SetFill drops the banner, the next successful load brings it
// back without another ShowBanner.
void DropBanner() {
  State& s = S();
  if (!s.bannerShown) return;
  s.bannerShown = false;
  if (s.presenter) s.presenter->DismissBanner();
}

// A load answers by the fill in force when it ends.
void FinishLoad(AdFormat f) {
  Slot& slot = SlotOf(f);
  const AdFill fill = S().fill;
  if (fill == AdFill::Fill || fill == AdFill::Slow) {
    slot.state = LoadState::Ready;
    if (f == AdFormat::Banner) PresentBannerIfLoaded();
    return;
  }
  slot.state = LoadState::Failed;
  slot.timer = AdNetwork::kRetrySeconds;
  engine::Log::Warning(std::string("[Ads] The ") + FormatName(f) + " failed to load: " +
                       (fill == AdFill::NoFill ? "no fill" : "network error"));
}

// Claims the screen for a full-screen ad. After true the caller must hand the ad to the presenter,
// because only the callback passed along there clears `fullScreen` in normal play. The slot is
// Loading again on return, so readiness reads false while the next ad loads.
bool TakeReady(AdFormat f) {
  State& s = S();
  if (!s.initialized || s.fullScreen || !s.presenter || SlotOf(f).state != LoadState::Ready) return false;
  s.fullScreen = true;
  StartLoad(f);  // the next one loads while this one shows
  ReportImpression(f);
  return true;
}

}  // namespace

// Compares against FillName, so the spellings live in one place. `*fill` is left untouched when
// nothing matches.
bool ParseFill(const std::string& text, AdFill* fill) {
  for (AdFill f : {AdFill::Fill, AdFill::NoFill, AdFill::Error, AdFill::Slow})
    if (text == FillName(f)) {
      *fill = f;
      return true;
    }
  return false;
}

const char* FillName(AdFill fill) {
  switch (fill) {
    case AdFill::Fill: return "fill";
    case AdFill::NoFill: return "nofill";
    case AdFill::Error: return "error";
    case AdFill::Slow: return "slow";
  }
  return "fill";
}

// Before Initialize this only stores the value. Afterwards loads under way start over too, with
// the new delay, while a full-screen card already showing is left alone.
void AdNetwork::SetFill(AdFill fill) {
  State& s = S();
  s.fill = fill;
  if (!s.initialized) return;
  DropBanner();
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) StartLoad(f);
}

AdFill AdNetwork::Fill() { return S().fill; }
void AdNetwork::SetImpressionMicros(int64_t micros) { S().micros = micros < 0 ? 0 : micros; }
int64_t AdNetwork::ImpressionMicros() { return S().micros; }

void AdNetwork::SetPresenter(AdPresenter* presenter) {
  State& s = S();
  if (s.presenter == presenter) return;
  s.presenter = presenter;
  // These flags describe what the previous presenter had on screen. Left set, they would keep the
  // new one from getting a banner, a full-screen ad or the consent question.
  s.bannerShown = false;
  s.fullScreen = false;
  s.askingConsent = false;
  if (presenter) PresentBannerIfLoaded();
}

// The comparison lets an old layer go away after a newer one has registered without unhooking the
// newer one.
void AdNetwork::ClearPresenter(AdPresenter* presenter) {
  if (S().presenter == presenter) SetPresenter(nullptr);
}

bool AdNetwork::IsConsentSet() { return engine::Prefs::Current().HasKey(kKeyConsent); }
bool AdNetwork::IsPersonalised() { return engine::Prefs::Current().GetInt(kKeyConsent, 0) == 1; }

void AdNetwork::SetConsent(bool personalised) {
  engine::Prefs::Current().SetInt(kKeyConsent, personalised ? 1 : 0);
  engine::Prefs::Current().Flush();
  engine::Log::Info(std::string("[Ads] Consent: ") + (personalised ? "personalised" : "not personalised"));
}

// Requests made while the dialog is open share it and run in order after the answer. Without a
// presenter the callback just waits in the queue, and a later request made with one opens the
// dialog for all of them.
void AdNetwork::RequestConsent(std::function<void()> then) {
  State& s = S();
  if (IsConsentSet()) {
    if (then) then();
    return;
  }
  if (then) s.afterConsent.push_back(std::move(then));
  if (s.askingConsent || !s.presenter) return;
  s.askingConsent = true;
  s.presenter->AskConsent([](bool personalised) {
    State& st = S();
    st.askingConsent = false;
    // Stored before the callbacks run, so one that calls RequestConsent again finds the answer and
    // goes straight on.
    SetConsent(personalised);
    std::vector<std::function<void()>> waiting;
    // The queue is emptied first, so a callback that changes it, for instance through Reset, does
    // not disturb this loop.
    waiting.swap(st.afterConsent);
    for (auto& fn : waiting) fn();
  });
}

bool AdNetwork::IsAskingConsent() { return S().askingConsent; }

// Later calls start no new loads but still run `done`. The ads are only Loading at that point, not
// ready.
void AdNetwork::Initialize(std::function<void()> done) {
  State& s = S();
  if (!s.initialized) {
    s.initialized = true;
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) StartLoad(f);
    engine::Log::Info(std::string("[Ads] Initialized, fill ") + FillName(s.fill));
  }
  if (done) done();
}

bool AdNetwork::IsInitialized() { return S().initialized; }

void AdNetwork::ShowBanner() {
  S().bannerWanted = true;
  PresentBannerIfLoaded();
}

void AdNetwork::HideBanner() {
  S().bannerWanted = false;
  DropBanner();
}

bool AdNetwork::IsBannerShown() { return S().bannerShown; }

bool AdNetwork::IsInterstitialReady() { return S().initialized && SlotOf(AdFormat::Interstitial).state == LoadState::Ready; }

bool AdNetwork::ShowInterstitial() {
  if (!TakeReady(AdFormat::Interstitial)) {
    engine::Log::Info("[Ads] No interstitial ready");
    return false;
  }
  S().presenter->PresentInterstitial(S().creative++, [] { S().fullScreen = false; });
  return true;
}

bool AdNetwork::IsRewardedReady() { return S().initialized && SlotOf(AdFormat::Rewarded).state == LoadState::Ready; }

bool AdNetwork::ShowRewarded(std::function<void(bool, const std::string&)> done) {
  if (!TakeReady(AdFormat::Rewarded)) {
    engine::Log::Info("[Ads] No rewarded video ready");
    return false;
  }
  S().presenter->PresentRewarded(S().creative++, [done = std::move(done)](bool watched) {
    // Released before `done` runs, so the callback already sees the screen as free and may ask for
    // another ad.
    S().fullScreen = false;
    if (done) done(watched, kNetworkName);
  });
  return true;
}

bool AdNetwork::IsShowingFullScreen() { return S().fullScreen; }

engine::Signal<int64_t>& AdNetwork::OnPaidEvent(AdFormat format) { return S().paid[size_t(format)]; }

// Each slot changes state at most once per call, however large `seconds` is, and the overshoot is
// not carried over. With the error fill and small steps, a load begun at 0 fails at about 1
// second, is retried at 31 and answers at 32.
void AdNetwork::Tick(float seconds) {
  State& s = S();
  if (!s.initialized) return;
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
    Slot& slot = SlotOf(f);
    if (slot.state != LoadState::Loading && slot.state != LoadState::Failed) continue;
    slot.timer -= seconds;
    if (slot.timer > 0) continue;
    if (slot.state == LoadState::Loading) FinishLoad(f);
    else StartLoad(f);
  }
  if (s.bannerShown) {
    s.bannerAge += seconds;
    // The refresh presents over the current banner without dismissing it and without a new load.
    if (s.bannerAge >= kBannerRefreshSeconds) {  // the next banner: a new creative and impression
      s.bannerAge = 0;
      if (s.presenter) s.presenter->PresentBanner(s.creative++);
      ReportImpression(AdFormat::Banner);
    }
  }
}

// Subscribers to the paid signals stay connected and the stored consent answer is kept. The
// presenter is dropped without a DismissBanner call.
void AdNetwork::Reset() {
  State& s = S();
  s.presenter = nullptr;
  s.initialized = false;
  s.askingConsent = false;
  s.afterConsent.clear();
  s.slots = {};
  s.bannerWanted = s.bannerShown = s.fullScreen = false;
  s.bannerAge = 0;
  s.creative = 0;
}

}  // namespace Quillo::Ads
