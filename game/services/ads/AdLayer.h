#pragma once
// Draws the ad network's ads above every scene: the consent dialog, the banner strip under the
// canvas, the interstitial card (closable after a countdown) and the rewarded-video card (a
// countdown; closing early forfeits the reward). The ads are house ads for the game's own
// features. Timers run on the game's unscaled clock.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRef.h"
#include "game/services/ads/AdNetwork.h"

namespace engine {
class Button;
class EmojiImage;
class Object;
class Text;
}  // namespace engine

namespace Quillo::Ads {

class AdLayer : public engine::Component, public AdPresenter {
  ENGINE_COMPONENT(AdLayer)
 public:
  /// Seconds before an interstitial can be closed, and the length of a rewarded video.
  static constexpr float kInterstitialSeconds = 3.0f;
  static constexpr float kRewardedSeconds = 15.0f;
  /// Banner height as a share of the screen width (the adaptive full-width size).
  static constexpr float kBannerHeightPerWidth = 0.15f;

  enum class Card { None, Interstitial, Rewarded };

  engine::UiRef<engine::Object> consentDialog;
  engine::UiRef<engine::Button> consentYes;
  engine::UiRef<engine::Button> consentNo;
  engine::UiRef<engine::Object> banner;
  engine::UiRef<engine::Text> bannerTitle;
  engine::UiRef<engine::EmojiImage> bannerIcon;
  engine::UiRef<engine::Object> card;
  engine::UiRef<engine::EmojiImage> cardArt;
  engine::UiRef<engine::Text> cardTitle;
  engine::UiRef<engine::Text> cardBody;
  engine::UiRef<engine::Text> cardCountdown;
  engine::UiRef<engine::Object> cardProgress;
  engine::UiRef<engine::Button> closeButton;

  /// Builds the layer (all hidden) under `parent`.
  static AdLayer* Build(engine::Object* parent);
  /// The screen in pixels: the headless screenshot size, else the window's output.
  static engine::Vec2 ScreenSize();

  /// The card on screen.
  Card Showing() const { return showing_; }
  bool IsConsentShown() const;
  /// Whether the close button of the card takes a press now.
  bool CanClose() const;
  /// Closes the card as its close button does; false when there is none or it cannot close yet.
  bool Close();
  /// Answers the consent dialog as its buttons do; false when it is not shown.
  bool AnswerConsent(bool personalised);

  // AdPresenter
  void AskConsent(std::function<void(bool)> answered) override;
  void PresentBanner(int creative) override;
  void DismissBanner() override;
  void PresentInterstitial(int creative, std::function<void()> closed) override;
  void PresentRewarded(int creative, std::function<void(bool)> ended) override;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ShowCard(Card kind, int creative);
  void RefreshCard();
  void PlaceBanner();

  Card showing_ = Card::None;
  float elapsed_ = 0;
  std::function<void(bool)> consentAnswered_;
  std::function<void()> interstitialClosed_;
  std::function<void(bool)> rewardedEnded_;
  int backKeyHook_ = 0;
};

}  // namespace Quillo::Ads
