/*
 * Builds a text box, a line and a hand over a page, and moves the hand along a list of canvas
 * points until it is hidden. ShowHand stores the points and starts MoveHandFrom, which chains one
 * tween per segment and then a delayed jump back to the first point. Each path runs under the
 * value pathGeneration_ had when it began, so a step left over from an ended path does nothing.
 * The text box works separately: ShowTextBox keeps one callback, a tap reaches it through
 * DismissTextBox, and HideTextBox drops it.
 */
#include "game/puzzle/hints/TutorialShowIntro.h"

#include <utility>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/PolylineGraphic.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/ui/UiKit.h"

namespace Quillo {
namespace {
constexpr engine::Vec2 kTextBoxSize{960, 300};
}  // namespace

TutorialShowIntro* TutorialShowIntro::Build(engine::Object* page) {
  using namespace UiKit;
  engine::Object* root = page->CreateChild("Tutorial");
  root->Transform().Stretch();
  auto* tutorial = root->AddComponent<TutorialShowIntro>();

  // The box: a tappable rounded panel with a green rim across the top, where the hidden top bar
  // was; it leaves the selected letters and the wheel free to see and swipe.
  engine::Object* box = root->CreateChild("TutorialTextBox");
  // Anchor and pivot are both the middle of the top edge and y grows downwards, so the box hangs
  // 36 units below the page's top.
  box->Transform().Place({0.5f, 0}, kTextBoxSize, {0, 36}, {0.5f, 0});
  engine::Image* shadow = AddRounded(box, "Shadow", {0.5f, 0.5f}, kTextBoxSize, {40, 30, 80, 70}, 40);
  shadow->Owner()->Transform().SetAnchoredPosition({0, 10});
  engine::Image* panel = AddRounded(box, "Panel", {0.5f, 0.5f}, kTextBoxSize, {255, 255, 255, 245}, 40);
  // The button sits on the box, which has no graphic of its own, so the panel has to catch the
  // press.
  panel->raycastTarget = true;
  panel->outlineColor = kGreen;
  panel->outlineThickness = 6;
  box->AddComponent<engine::Button>();
  tutorial->text = AddText(box, "Text", "", 44, {0.5f, 0.5f}, {kTextBoxSize.x - 60, kTextBoxSize.y - 36}, kInk);
  box->SetActive(false);
  tutorial->textBox = box;

  // The path's line lies under the hand; its points are canvas points moved into its space.
  engine::Object* lineObject = root->CreateChild("TutorialLine");
  lineObject->Transform().Stretch();
  auto* line = lineObject->AddComponent<engine::PolylineGraphic>();
  line->thickness = 30;
  line->SetColor({kGreen.r, kGreen.g, kGreen.b, 90});
  lineObject->SetActive(false);
  tutorial->line = line;

  // The hand's fingertip sits at its pivot, so the path runs through the letters' centres.
  engine::Object* hand = root->CreateChild("TutorialHand");
  hand->Transform().Place({0, 0}, {130, 130}, {}, {0.35f, 0.08f});
  auto* emoji = hand->AddComponent<engine::EmojiImage>();
  emoji->emoji = "\xF0\x9F\x91\x86";
  emoji->raycastTarget = false;
  hand->SetActive(false);
  tutorial->hand = hand;
  return tutorial;
}

void TutorialShowIntro::Start() {
  if (engine::Object* box = textBox.Get())
    if (auto* button = box->GetComponent<engine::Button>())
      button->onClick.Connect(LifeWatch(), [this] { DismissTextBox(); });
}

void TutorialShowIntro::ShowHand(const std::vector<engine::Vec2>& canvasPoints) {
  // Ends a running path first, so an empty list leaves hand and line hidden. The list passed in
  // must not be the one HandPath() returns, because it is cleared here before it is copied.
  HideHand();
  engine::Object* h = hand.Get();
  if (!h || canvasPoints.empty()) return;
  path_ = canvasPoints;
  if (engine::PolylineGraphic* l = line.Get(); l && MyRemoteConfigGame::UseLineAtTutorial.IsModeB()) {
    std::vector<engine::Vec2> local;
    // The line draws in its own object's space, while path_ stays in canvas points because the
    // hand is placed by world position.
    for (engine::Vec2 p : path_) local.push_back(l->Owner()->Transform().WorldToLocal(p));
    l->SetPoints(std::move(local));
    l->Owner()->SetActive(true);
  }
  h->SetActive(true);
  h->Transform().SetWorldPosition(path_.front());
  h->Transform().SetLocalScale({0.6f, 0.6f});
  engine::Tweens::Scale(h, 1.f, 0.25f).SetEase(engine::Ease::OutBack);
  MoveHandFrom(0);
}

// Glides on to the next point; after the last one the hand pauses, jumps back and starts over.
void TutorialShowIntro::MoveHandFrom(size_t index) {
  engine::Object* h = hand.Get();
  if (!h || path_.empty()) return;
  // The callbacks compare this copy with the member. If a path starts at 1 and HideHand raises the
  // member to 2, a late callback sees 1 against 2 and stops.
  const int generation = pathGeneration_;
  // With three points, indexes 0 and 1 glide to the second and third point and index 2 lands here.
  // A single point comes here at once, so the hand stays put and only pulses after each pause.
  if (index + 1 >= path_.size()) {
    Invoke(
        [this, generation] {
          if (generation != pathGeneration_ || !hand.Get()) return;
          hand.Get()->Transform().SetWorldPosition(path_.front());
          engine::Tweens::PunchScale(hand.Get(), 0.15f, 0.3f);
          MoveHandFrom(0);
        },
        kPauseSeconds);
    return;
  }
  // The first glide waits 0.3 seconds, long enough for the 0.25 second pop-in or the 0.3 second
  // punch to finish.
  engine::Tweens::MoveWorld(h, path_[index + 1], kStepSeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetDelay(index == 0 ? 0.3f : 0.f)
      .OnComplete([this, index, generation] {
        if (generation == pathGeneration_) MoveHandFrom(index + 1);
      });
}

void TutorialShowIntro::HideHand() {
  // The pause timer is not cancelled here; the changed number is what makes it return without
  // touching the cleared path.
  ++pathGeneration_;
  path_.clear();
  if (engine::PolylineGraphic* l = line.Get()) l->Owner()->SetActive(false);
  if (engine::Object* h = hand.Get()) {
    engine::Tweens::Kill(h);
    h->SetActive(false);
  }
}

// A callback still waiting from an earlier message is replaced without being run.
void TutorialShowIntro::ShowTextBox(const std::string& message, std::function<void()> onDismissed) {
  onDismissed_ = std::move(onDismissed);
  if (engine::Text* t = text.Get()) t->SetText(message);
  engine::Object* box = textBox.Get();
  if (!box) return;
  box->SetActive(true);
  engine::Tweens::Kill(box);
  box->Transform().SetLocalScale({0.85f, 0.85f});
  engine::Tweens::Scale(box, 1.f, 0.3f).SetEase(engine::Ease::OutBack);
}

void TutorialShowIntro::HideTextBox() {
  onDismissed_ = nullptr;
  if (engine::Object* box = textBox.Get()) {
    engine::Tweens::Kill(box);
    box->SetActive(false);
  }
}

void TutorialShowIntro::DismissTextBox() {
  if (!IsTextBoxShown()) return;
  // The callback is moved out before HideTextBox clears it, and runs after the box is hidden. It
  // can therefore call ShowTextBox for a next message without that one being hidden or losing its
  // callback.
  std::function<void()> done = std::move(onDismissed_);
  HideTextBox();
  if (done) done();
}

bool TutorialShowIntro::IsTextBoxShown() const {
  const engine::Object* box = textBox.Get();
  return box && box->ActiveSelf();
}

bool TutorialShowIntro::IsLineShown() const {
  const engine::PolylineGraphic* l = line.Get();
  return l && l->Owner()->ActiveSelf();
}

bool TutorialShowIntro::IsHandShown() const {
  const engine::Object* h = hand.Get();
  return h && h->ActiveSelf();
}

void TutorialShowIntro::OnCloned(const engine::CloneMap& map) {
  hand.Remap(map);
  line.Remap(map);
  textBox.Remap(map);
  text.Remap(map);
}

}  // namespace Quillo
