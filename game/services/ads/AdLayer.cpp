/*
 * Builds and drives the ad screens: a banner strip, a consent dialog and one full-screen card
 * shared by interstitials and rewarded videos. Build creates the objects and stores references to
 * them; Awake connects the buttons and makes the layer the presenter of AdNetwork. A Present call
 * stores its callback and fills the card, Update advances the elapsed time, and Close hides the
 * card and reports the outcome through that callback. The kind of card showing is the shared state
 * that the banner, the back key and closing depend on.
 */
#include "game/services/ads/AdLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/framework/DialogLook.h"
#include "game/ui/UiKit.h"

namespace Quillo::Ads {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// The house ads: the game's own features, shown in turn.
struct Creative {
  const char* emoji;
  const char* title;
  const char* body;
};
// Some literals are split right after a hex escape because the next letter, such as b or c, would
// otherwise be read as another hex digit.
const Creative kCreatives[] = {
    {"\xF0\x9F\x93\x85", "Das t\xC3\xA4gliche R\xC3\xA4tsel",
     "Jeden Tag ein neues R\xC3\xA4tsel mit Extra-Belohnung. Du findest es auf dem Startbildschirm."},
    {"\xF0\x9F\x8F\x86", "Die Wochen-Events",
     "Von Montag bis zum Wochenende: sammle Punkte in den Events und gewinne M\xC3\xBCnzen."},
    {"\xF0\x9F\x8F\xA1", "Dein eigenes Haus",
     "Jede geschaffte Kategorie bringt ein neues M\xC3\xB6" "belst\xC3\xBC" "ck f\xC3\xBCr dein Haus."},
};
// Wraps an index of either sign into the list. With three entries, 4 gives 1, and -1 gives (-1 +
// 3) % 3 = 2, where a plain % would leave a negative index.
const Creative& CreativeAt(int index) {
  constexpr int n = int(sizeof(kCreatives) / sizeof(kCreatives[0]));
  return kCreatives[((index % n) + n) % n];
}

constexpr Color kAdDark{28, 24, 52, 255};
constexpr Color kAdTag{243, 196, 38, 255};

// A small "Anzeige" tag in the corner of an ad.
void AddAdTag(Object* parent, Vec2 anchor) {
  engine::Image* tag = UiKit::AddRounded(parent, "AdTag", anchor, {190, 56}, kAdTag, 14);
  UiKit::AddText(tag->Owner(), "Label", "Anzeige", 34, {0.5f, 0.5f}, {180, 50}, UiKit::kInk);
}

// A full-screen layer that catches every press behind it.
Object* AddFullScreen(Object* parent, const char* name, Color color) {
  Object* o = parent->CreateChild(name);
  o->Transform().Stretch();
  o->AddComponent<engine::Image>()->SetColor(color);
  // Starts hidden; AskConsent or ShowCard activates the layer when it is needed.
  o->SetActive(false);
  return o;
}

}  // namespace

// Headless runs take the screenshot size as the screen, so the banner is laid out for the picture
// that will be drawn.
engine::Vec2 AdLayer::ScreenSize() {
  if (engine::App* app = engine::App::Current(); app && app->Options().headless)
    return {float(app->Options().shotWidth), float(app->Options().shotHeight)};
  return engine::UiCanvas::OutputSize();
}

AdLayer* AdLayer::Build(Object* parent) {
  Object* root = parent->CreateChild("AdLayer");
  root->Transform().Stretch();
  auto* layer = root->AddComponent<AdLayer>();

  // The banner: a strip under the canvas, placed every frame from the screen size.
  Object* banner = root->CreateChild("AdBanner");
  auto* strip = banner->AddComponent<engine::Image>();
  strip->SetColor({255, 250, 236, 255});
  banner->SetActive(false);
  layer->banner = banner;
  layer->bannerIcon = UiKit::AddEmoji(banner, "Icon", "", {0.09f, 0.5f}, {110, 110});
  layer->bannerTitle = UiKit::AddText(banner, "Title", "", 46, {0.5f, 0.5f}, {620, 110}, UiKit::kInk);
  AddAdTag(banner, {0.88f, 0.5f});

  // The consent dialog.
  Object* consent = AddFullScreen(root, "AdConsentDialog", {0, 0, 0, 150});
  layer->consentDialog = consent;
  Object* consentCard = Vesk::DialogLook::AddCard(consent, {900, 1000});
  Vesk::DialogLook::AddTitle(consentCard, "Werbung in Lettrova");
  UiKit::AddEmoji(consentCard, "Icon", "\xF0\x9F\x94\x92", {0.5f, 0.26f}, {150, 150});  // lock
  engine::Text* body = UiKit::AddText(
      consentCard, "Message",
      "Lettrova ist kostenlos und zeigt daf\xC3\xBCr Werbung. D\xC3\xBCrfen wir dir Werbung zeigen, "
      "die zu deinen Interessen passt? Sonst siehst du allgemeine Werbung.",
      44, {0.5f, 0.52f}, {780, 330}, UiKit::kInk, engine::FontStyle::Regular);
  body->wrap = true;
  engine::Text* yesLabel = nullptr;
  layer->consentYes = UiKit::AddPillButton(consentCard, "AdConsentYes", {0.5f, 0.74f}, {700, 130}, &yesLabel);
  yesLabel->SetText("Ja, passende Werbung");
  engine::Text* noLabel = nullptr;
  layer->consentNo = UiKit::AddPillButton(consentCard, "AdConsentNo", {0.5f, 0.89f}, {700, 130}, &noLabel,
                                          UiKit::kTrack, UiKit::kLocked);
  noLabel->SetText("Nein, allgemeine Werbung");
  noLabel->SetColor(UiKit::kInk);

  // The full-screen card shared by interstitials and rewarded videos.
  Object* card = AddFullScreen(root, "AdCard", kAdDark);
  layer->card = card;
  AddAdTag(card, {0.12f, 0.05f});
  engine::Image* panel = UiKit::AddRounded(card, "Panel", {0.5f, 0.47f}, {900, 1160}, Color::White(), 56);
  layer->cardArt = UiKit::AddEmoji(panel->Owner(), "Art", "", {0.5f, 0.27f}, {380, 380});
  layer->cardTitle = UiKit::AddText(panel->Owner(), "Title", "", 72, {0.5f, 0.56f}, {820, 110}, UiKit::kInk);
  engine::Text* cardBody = UiKit::AddText(panel->Owner(), "Message", "", 46, {0.5f, 0.72f}, {780, 220},
                                          UiKit::kInk, engine::FontStyle::Regular);
  cardBody->wrap = true;
  layer->cardBody = cardBody;
  engine::Image* track = UiKit::AddRounded(panel->Owner(), "Progress", {0.5f, 0.9f}, {760, 36}, UiKit::kTrack, 18);
  engine::Image* fill = UiKit::AddRounded(track->Owner(), "Fill", {0, 0.5f}, {0, 36}, UiKit::kGreen, 18);
  // The fill has no width of its own: with a zero size delta it spans from the track's left edge
  // to its right anchor. RefreshCard moves that anchor from 0 to 1, so 0.5 covers 380 of the
  // track's 760 units.
  fill->Owner()->Transform().SetAnchors({0, 0}, {0, 1});
  fill->Owner()->Transform().SetPivot({0, 0.5f});
  fill->Owner()->Transform().SetSizeDelta({0, 0});
  layer->cardProgress = fill->Owner();
  layer->cardCountdown = UiKit::AddText(card, "Countdown", "", 50, {0.5f, 0.93f}, {900, 90}, Color::White());

  Object* close = card->CreateChild("AdCloseButton");
  close->Transform().Place({0.9f, 0.05f}, {130, 130});
  auto* closeImage = close->AddComponent<engine::Image>();
  closeImage->kind = engine::ImageKind::Ellipse;
  closeImage->SetColor({255, 255, 255, 230});
  layer->closeButton = close->AddComponent<engine::Button>();
  UiKit::AddText(close, "Cross", "\xC3\x97", 90, {0.5f, 0.46f}, {110, 110}, UiKit::kInk);  // ×
  return layer;
}

// When this object or an ancestor is being destroyed, the early return leaves the current
// presenter in place and adds no back-key hook.
void AdLayer::Awake() {
  // The layer of a second manager (the game scene built again) goes with it and stays unused.
  for (const Object* o = Owner(); o; o = o->Parent())
    if (o->IsDestroyed()) return;
  // A button is connected only if its reference is set by now; one assigned after Awake would not
  // react to presses.
  if (engine::Button* b = consentYes.Get()) b->onClick.Connect(LifeWatch(), [this] { AnswerConsent(true); });
  if (engine::Button* b = consentNo.Get()) b->onClick.Connect(LifeWatch(), [this] { AnswerConsent(false); });
  if (engine::Button* b = closeButton.Get()) b->onClick.Connect(LifeWatch(), [this] { Close(); });
  AdNetwork::SetPresenter(this);
  // The back key belongs to an ad on screen, before the game's screens see it: it closes a card
  // that can be closed (a rewarded video early, as a failure) and does nothing else.
  backKeyHook_ = engine::Runtime::AddHook(engine::FramePhase::BeforeUpdate, [watch = LifeWatch(), this] {
    // The watch is tested first because the hook may outlive the layer, and the members read below
    // would then be gone.
    if (watch.expired() || !engine::Input::BackPressed()) return;
    if (showing_ == Card::None && !IsConsentShown()) return;
    // Consumed even when Close refuses, as during an interstitial's countdown or with just the
    // consent dialog open, so the press does not reach the game's screens.
    engine::Input::ConsumeBack();
    Close();
  });
}

void AdLayer::OnDestroy() {
  if (backKeyHook_) engine::Runtime::RemoveHook(backKeyHook_);
  // The strip is given back only if this layer's own banner was active; a second, unused layer
  // must not take it from the one in use.
  if (banner.Get() && banner->ActiveSelf()) engine::UiCanvas::SetBottomReserve(0);
  AdNetwork::ClearPresenter(this);
}

// Points the copied references at the clone's own children; a reference left out would still drive
// the original's widgets. A new reference field has to be added here too.
void AdLayer::OnCloned(const engine::CloneMap& map) {
  for (auto* ref : {&consentDialog, &banner, &card, &cardProgress}) ref->Remap(map);
  consentYes.Remap(map);
  consentNo.Remap(map);
  bannerTitle.Remap(map);
  bannerIcon.Remap(map);
  cardArt.Remap(map);
  cardTitle.Remap(map);
  cardBody.Remap(map);
  cardCountdown.Remap(map);
  closeButton.Remap(map);
}

bool AdLayer::IsConsentShown() const {
  const Object* d = consentDialog.Get();
  return d && d->ActiveSelf();
}

// A new question replaces the stored callback, so an earlier one that is still unanswered will not
// be called. The dialog moves to the front to lie above an open card.
void AdLayer::AskConsent(std::function<void(bool)> answered) {
  consentAnswered_ = std::move(answered);
  if (Object* d = consentDialog.Get()) {
    d->SetActive(true);
    d->SetAsLastSibling();
  }
  engine::Log::Info("[Ads] Asking for consent");
}

bool AdLayer::AnswerConsent(bool personalised) {
  if (!IsConsentShown()) return false;
  consentDialog->SetActive(false);
  // Moved out and cleared before the call, so the callback can ask again without its new callback
  // being erased afterwards.
  auto answered = std::move(consentAnswered_);
  consentAnswered_ = nullptr;
  if (answered) answered(personalised);
  return true;
}

// While a card is showing, the banner's content is updated but it stays hidden; Close brings it
// back if AdNetwork still counts it as shown.
void AdLayer::PresentBanner(int creative) {
  const Creative& c = CreativeAt(creative);
  if (engine::EmojiImage* icon = bannerIcon.Get()) icon->emoji = c.emoji;
  if (engine::Text* t = bannerTitle.Get()) t->SetText(c.title);
  if (Object* b = banner.Get()) b->SetActive(showing_ == Card::None);
  PlaceBanner();
}

void AdLayer::DismissBanner() {
  if (Object* b = banner.Get()) b->SetActive(false);
  // Reset here because PlaceBanner skips an inactive banner and would leave the strip reserved.
  engine::UiCanvas::SetBottomReserve(0);
}

void AdLayer::PresentInterstitial(int creative, std::function<void()> closed) {
  interstitialClosed_ = std::move(closed);
  ShowCard(Card::Interstitial, creative);
}

void AdLayer::PresentRewarded(int creative, std::function<void(bool)> ended) {
  rewardedEnded_ = std::move(ended);
  ShowCard(Card::Rewarded, creative);
}

// Restarts the shared card for either kind of ad. The banner is hidden but its bottom reserve
// stays, so the canvas keeps its size during the ad and LateUpdate stretches the card over the
// strip instead.
void AdLayer::ShowCard(Card kind, int creative) {
  showing_ = kind;
  elapsed_ = 0;
  const Creative& c = CreativeAt(creative);
  if (engine::EmojiImage* art = cardArt.Get()) art->emoji = c.emoji;
  if (engine::Text* t = cardTitle.Get()) t->SetText(c.title);
  if (engine::Text* t = cardBody.Get()) t->SetText(c.body);
  // A full-screen ad covers the banner too.
  if (Object* b = banner.Get()) b->SetActive(false);
  if (Object* o = card.Get()) {
    o->SetActive(true);
    // An open consent dialog keeps its place in front, so it can still be answered.
    if (!IsConsentShown()) o->SetAsLastSibling();
  }
  engine::Log::Info(std::string("[Ads] Showing ") + (kind == Card::Interstitial ? "an interstitial" : "a rewarded video") +
                    ": " + c.title);
  // Refreshed at once, or the card would first appear with the countdown, bar and close button of
  // the previous ad.
  RefreshCard();
}

bool AdLayer::CanClose() const {
  if (showing_ == Card::Rewarded) return true;  // any time; before the end it forfeits the reward
  // False with no card showing, which makes Close do nothing then.
  return showing_ == Card::Interstitial && elapsed_ >= kInterstitialSeconds;
}

// Ends the current ad and returns whether it did. The state is cleared and the card hidden before
// the callback runs, so the callback may present the next ad at once.
bool AdLayer::Close() {
  if (!CanClose()) return false;
  const Card kind = showing_;
  // Taken from the elapsed time, so closing a rewarded video at or after its full length counts as
  // watched; an interstitial's callback gets no such result.
  const bool watched = elapsed_ >= kRewardedSeconds;
  showing_ = Card::None;
  if (Object* o = card.Get()) o->SetActive(false);
  if (Object* b = banner.Get()) b->SetActive(AdNetwork::IsBannerShown());
  if (kind == Card::Interstitial) {
    auto closed = std::move(interstitialClosed_);
    interstitialClosed_ = nullptr;
    if (closed) closed();
  } else {
    auto ended = std::move(rewardedEnded_);
    rewardedEnded_ = nullptr;
    engine::Log::Info(watched ? "[Ads] Rewarded video watched" : "[Ads] Rewarded video closed early");
    if (ended) ended(watched);
  }
  return true;
}

// Derives the countdown text, bar, close button and picture pose from the elapsed time alone, so
// it can be called repeatedly.
void AdLayer::RefreshCard() {
  if (showing_ == Card::None) return;
  const bool rewarded = showing_ == Card::Rewarded;
  const float length = rewarded ? kRewardedSeconds : kInterstitialSeconds;
  const float left = std::max(0.f, length - elapsed_);
  // Rounded up so the text does not show 0 while time remains: 2.3 s left reads 3, and 0.1 s reads
  // 1.
  const int seconds = int(std::ceil(left));
  std::string text;
  if (rewarded) text = left > 0 ? "Belohnung in " + std::to_string(seconds) + " s" : "Belohnung erhalten! Du kannst schlie\xC3\x9F" "en.";
  else text = left > 0 ? "Schlie\xC3\x9F" "en in " + std::to_string(seconds) : "";
  if (engine::Text* t = cardCountdown.Get()) t->SetText(text);
  // Capped at 1 because the time keeps running after the end; 3 s of a 10 s ad would put the
  // anchor at 0.3.
  if (Object* fill = cardProgress.Get()) fill->Transform().SetAnchorMax({std::min(1.f, elapsed_ / length), 1});
  if (engine::Button* b = closeButton.Get()) {
    b->Owner()->SetActive(CanClose());
  }
  // The rewarded video plays: its picture bobs and sways until the end.
  if (engine::EmojiImage* art = cardArt.Get()) {
    // A phase of 0 gives scale 1 and rotation 0, so the picture rests upright for interstitials
    // and once the video has ended.
    const float phase = rewarded && left > 0 ? elapsed_ : 0;
    // The scale swings between 0.92 and 1.08, twice as fast as the sway of 8 degrees to each side.
    const float s = 1 + 0.08f * std::sin(phase * 4.0f);
    art->Owner()->Transform().SetLocalScale({s, s});
    art->Owner()->Transform().SetRotation(8.0f * std::sin(phase * 2.0f));
  }
}

// Repeated each frame so the strip follows a changed screen size; a hidden banner leaves the
// reserve untouched.
void AdLayer::PlaceBanner() {
  Object* b = banner.Get();
  if (!b || !b->ActiveSelf()) return;
  const Vec2 screen = ScreenSize();
  const float strip = std::round(screen.x * kBannerHeightPerWidth);
  if (engine::App* app = engine::App::Current(); app && app->Options().headless)
    engine::UiCanvas::SetOutputSize(screen.x, screen.y);  // headless draws only for screenshots
  // Output size and reserve are set before the corners are converted, so the conversions below
  // work with this frame's values.
  engine::UiCanvas::SetBottomReserve(strip);
  const Vec2 topLeft = engine::UiCanvas::PixelsToCanvas({0, screen.y - strip});
  const Vec2 bottomRight = engine::UiCanvas::PixelsToCanvas({screen.x, screen.y});
  engine::RectTransform& t = b->Transform();
  // With anchors and pivot at zero, the anchored position is the top-left corner itself and the
  // size delta is the whole size.
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0, 0});
  t.SetAnchoredPosition(topLeft);
  t.SetSizeDelta(bottomRight - topLeft);
}

void AdLayer::Update() {
  // Unscaled time keeps the countdown running when the game's time scale is zero.
  const float dt = engine::Time::UnscaledDelta();
  // Ticked before the return below, so the network advances without a card on screen too.
  AdNetwork::Tick(dt);
  if (showing_ == Card::None) return;
  elapsed_ += dt;
  RefreshCard();
}

void AdLayer::LateUpdate() {
  // Placed first, because the card's stretch below is computed from the reserve this may change.
  PlaceBanner();
  // A full-screen card also covers the banner's strip under the canvas.
  if (Object* c = card.Get(); c && c->ActiveSelf()) {
    const Vec2 bottom = engine::UiCanvas::PixelsToCanvas(ScreenSize());
    // The screen's bottom edge can lie below the canvas: at 2040 on a canvas 1920 high the inset
    // is -120, which extends the card by that much. The cap at 0 keeps the card from ending above
    // the canvas edge.
    c->Transform().Stretch(0, 0, 0, std::min(0.f, engine::CanvasSize().y - bottom.y));
  }
}

}  // namespace Quillo::Ads
