/*
 * Dims the game screen and puts a working copy of one button on top, with a card that explains it.
 * A subclass creates the inactive root, adds itself and calls BuildLook, which fills the refs that
 * Awake and the showing code use. OnShowing clears the last copy, sets the text and tries
 * AttachCopy; while no target is on screen, LateUpdate repeats the try each frame. Once target_
 * and copy_ are set, LateUpdate calls FollowTarget whenever their centres differ. OnHiding stops
 * the timer and the hand but leaves the copy for the next OnShowing to remove.
 */
#include "game/ui/tutorials/IntroSpotlightPopup.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/text/LanguagesManager.h"
#include "game/text/LocalizedLabel.h"
#include "game/ui/UiKit.h"

namespace Quillo {
namespace {

// BuildLook sizes the card with this and FollowTarget places it with the same value, so the two
// stay in step.
constexpr engine::Vec2 kBubbleSize{760, 360};
// Added to half the button's longer side to give the halo's radius.
constexpr float kHaloMargin = 34;
constexpr float kGap = 40;      // between the button's halo and the card
constexpr float kMargin = 30;   // the card keeps clear of the canvas edges

}  // namespace

engine::Object* IntroSpotlightPopup::CreateRoot(engine::Object* parent, const char* id) {
  engine::Object* root = parent->CreateChild(id);
  root->SetActive(false);
  return root;
}

void IntroSpotlightPopup::BuildLook(bool withHand) {
  using namespace UiKit;
  engine::Object* root = Owner();
  Vesk::DialogLook::MakeBackdrop(root);
  // A soft light disc behind the copy makes the button stand out of the dimmed screen.
  engine::Image* haloImage = AddRounded(root, "SpotlightHalo", {0, 0}, {200, 200}, {255, 250, 225, 235}, 100);
  // An ellipse stays round when FollowTarget changes the halo's size from the one given here.
  haloImage->kind = engine::ImageKind::Ellipse;
  haloImage->outlineColor = kGreen;
  haloImage->outlineThickness = 6;
  halo = haloImage->Owner();

  engine::Image* card = AddRounded(root, "SpotlightCard", {0, 0}, kBubbleSize, engine::Color::White(), 40);
  bubble = card->Owner();
  textMessage = AddText(card->Owner(), "Message", "", 46, {0.5f, 0.36f}, {kBubbleSize.x - 80, 200}, kInk,
                               engine::FontStyle::Regular);
  // No click handler is given here: Awake connects it, so okButton has to be filled before Awake
  // runs.
  engine::Button* ok = AddPillButton(card->Owner(), "ButtonOK", {0.5f, 0.8f}, {260, 96}, nullptr);
  if (engine::Object* label = ok->Owner()->Find("Label"))
    label->AddComponent<LocalizedLabel>()->localizationKey = "Key.UI.Ok";
  okButton = ok;
  animContainer = card->Owner();

  // Without a hand the ref stays empty, which is why its uses check for null first.
  if (withHand) hand = AddEmoji(root, "Hand", "\xF0\x9F\x91\x86", {0, 0}, {130, 130})->Owner();  // 👆
  animType = AnimType::Fade;
}

void IntroSpotlightPopup::Awake() {
  if (engine::Button* b = okButton.Get()) b->onClick.Connect(LifeWatch(), [this] {
      if (isShowing) Hide(false);
    });
}

void IntroSpotlightPopup::OnShowing(const Vesk::ValueList& inData) {
  // Hiding leaves the last copy in place, so it has to go before a new one is attached.
  RemoveCopy();
  // A set messageKey wins even when the opener passes text. Input 0 is read only without a key,
  // and with neither the card is blank.
  const std::string message = !messageKey.empty() ? LanguagesManager::Text(messageKey)
                              : !inData.empty()     ? inData[0].AsString(std::string())
                                                    : std::string();
  if (engine::Text* t = textMessage.Get()) t->SetText(message);

  // The button may appear during this frame's level start: until it shows, the card waits alone.
  if (engine::Object* h = halo.Get()) h->SetActive(false);
  if (engine::Object* h = hand.Get()) h->SetActive(false);
  if (engine::Object* card = bubble.Get()) card->Transform().SetWorldPosition(engine::CanvasSize() * 0.5f);
  // The result can be ignored, because LateUpdate tries again while copy_ is empty.
  AttachCopy();

  // A timer left from an earlier showing would close this one too soon. The new one counts from
  // the showing, not from the moment the copy appears.
  StopCoroutine(autoClose_);
  if (autoCloseSeconds > 0)
    autoClose_ = Invoke([this] {
        if (isShowing) Hide(false);
      }, autoCloseSeconds);
}

bool IntroSpotlightPopup::AttachCopy() {
  engine::Object* target = findTarget ? findTarget() : nullptr;
  if (!target || !target->ActiveInHierarchy()) return false;
  target_ = target;
  engine::Object* copy = engine::Object::Instantiate(*target, Owner());
  copy->SetName(kCopyName);
  copy->SetActive(true);
  if (labelCopyFree)
    if (engine::Object* price = copy->Find("Price")) {
      if (auto* text = price->GetComponent<engine::Text>()) text->SetText(LanguagesManager::FREE_TEXT());
      price->Transform().SetAnchoredPosition({0, 0});
      // The coin is looked up from the price's parent, so it is found beside the price even when
      // both sit deeper in the copy.
      if (engine::Object* coin = price->Parent()->Find("Coin")) coin->SetActive(false);
    }
  if (auto* button = copy->GetComponent<engine::Button>())
    button->onClick.Connect(LifeWatch(), [this] { OnCopyTapped(); });
  copy_ = copy;
  if (engine::Object* h = halo.Get()) h->SetActive(true);
  if (engine::Object* h = hand.Get()) {
    h->SetActive(true);
    // The copy joined the root after the hand, so the hand is moved last again to lie over it.
    h->SetAsLastSibling();
  }
  FollowTarget();
  return true;
}

void IntroSpotlightPopup::FollowTarget() {
  engine::Object* target = target_.Get();
  engine::Object* copy = copy_.Get();
  if (!target || !copy) return;
  const engine::Rect bounds = target->Transform().WorldBounds();
  const engine::Vec2 size = target->Transform().Size();
  const engine::Vec2 centre = bounds.Center();
  copy->Transform().Place({0, 0}, size);
  // Bounds give the size on screen and Size() the unscaled one: a 200 x 100 button shown at 300 x
  // 150 needs a scale of 1.5. A side of zero keeps scale 1, which avoids the division.
  copy->Transform().SetLocalScale({size.x > 0 ? bounds.w / size.x : 1, size.y > 0 ? bounds.h / size.y : 1});
  copy->Transform().SetWorldPosition(centre);

  // Bounds of 300 x 150 give a radius of 150 + 34 = 184, so the halo is 368 across.
  const float radius = std::max(bounds.w, bounds.h) / 2 + kHaloMargin;
  if (engine::Object* h = halo.Get()) {
    h->Transform().Place({0, 0}, {radius * 2, radius * 2});
    h->Transform().SetWorldPosition(centre);
  }
  // The card sits above the button when it is in the lower half of the screen, else below it.
  if (engine::Object* card = bubble.Get()) {
    const engine::Vec2 canvas = engine::CanvasSize();
    const float half = kBubbleSize.y / 2;
    // Here y grows downwards. With radius 184 and the button at y 1600 of 1920, the card's centre
    // is 1600 - 184 - 40 - 180 = 1196, which leaves its lower edge 40 above the halo.
    float y = centre.y > canvas.y / 2 ? centre.y - radius - kGap - half : centre.y + radius + kGap + half;
    // On a canvas 1080 wide the card's centre stays between 410 and 670, so a button at x 900 gets
    // a card centred at 670.
    float x = std::clamp(centre.x, kBubbleSize.x / 2 + kMargin, canvas.x - kBubbleSize.x / 2 - kMargin);
    card->Transform().SetWorldPosition({x, y});
  }
  // A bobbing hand is left alone, so a caller that wants it moved must kill its tween first, as
  // LateUpdate does.
  if (engine::Object* h = hand.Get())
    if (!engine::Tweens::IsTweening(h)) {
      // Below left of the button, tilted so the finger points at its middle.
      h->Transform().SetRotation(-35);
      h->Transform().SetWorldPosition({centre.x - bounds.w * 0.6f, centre.y + bounds.h * 0.3f});
      // The end point is relative to the position just set, so the placing has to come first. The
      // loop has no end and runs until it is killed.
      engine::Tweens::Move(h, h->Transform().AnchoredPosition() + engine::Vec2{14, -14}, 0.5f)
          .SetEase(engine::Ease::InOutSine)
          .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void IntroSpotlightPopup::LateUpdate() {
  if (!isShowing) return;
  engine::Object* target = target_.Get();
  engine::Object* copy = copy_.Get();
  if (!copy) {
    AttachCopy();
    return;
  }
  if (!target) return;
  // Only a moved button needs the copy moved; the hand keeps bobbing where it is.
  if (target->Transform().WorldBounds().Center() != copy->Transform().WorldBounds().Center()) {
    if (engine::Object* h = hand.Get()) engine::Tweens::Kill(h);
    FollowTarget();
  }
}

void IntroSpotlightPopup::OnCopyTapped() {
  // The copy is still there during the fade, and a tap then must not set off the real button
  // again.
  if (!isShowing) return;
  engine::Object* target = target_.Get();
  // Hiding comes first, so the real button's handlers run after this popup was told to close.
  Hide(false);
  // The copy works as the real button does.
  if (target)
    if (auto* button = target->GetComponent<engine::Button>()) button->onClick.Emit();
}

void IntroSpotlightPopup::OnHiding() {
  StopCoroutine(autoClose_);
  // The endless bobbing has to be killed here; FollowTarget starts it afresh at the next showing
  // only when no tween is left.
  if (engine::Object* h = hand.Get()) engine::Tweens::Kill(h);
  // The copy fades out with the rest and goes at the next showing.
  Popup::OnHiding();
}

void IntroSpotlightPopup::RemoveCopy() {
  if (engine::Object* copy = copy_.Get()) {
    copy->SetActive(false);  // gone from this frame on; destroyed at its end
    engine::Object::Destroy(copy);
  }
  copy_ = nullptr;
}

void IntroSpotlightPopup::OnCloned(const engine::CloneMap& map) {
  Popup::OnCloned(map);
  // In a clone these refs must lead to the clone's own children, or it would change the
  // original's.
  halo.Remap(map);
  bubble.Remap(map);
  textMessage.Remap(map);
  hand.Remap(map);
  okButton.Remap(map);
}

}  // namespace Quillo
