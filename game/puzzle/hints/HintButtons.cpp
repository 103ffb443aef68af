/*
 * Builds the three hint buttons beside the wheel and keeps them in step with the game controller.
 * Build creates them hidden, Start connects their clicks once, and Refresh reads the controller to
 * set visibility, prices and the target ring. A click only forwards to the controller, so the hint
 * rules and costs stay there. Separately, RestartHighlight starts a wait after which the random
 * button pulses, until StopHighlight ends it.
 */
#include "game/puzzle/hints/HintButtons.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/controller/GameController.h"
#include "game/ui/UiKit.h"

namespace Quillo {
namespace {

// A free count stands alone in the pill; a price sits right of a coin.
void SetLabel(engine::Text* label, int free, int cost) {
  if (!label) return;
  // With 3 free hints and a cost of 100 the pill shows a centred "3" and no coin; with 0 free it
  // shows "100", moved 16.3 right of centre beside the coin. The coin is found by name under the
  // label's parent, so the "Coin" name set in AddHintButton must match.
  label->SetText(std::to_string(free > 0 ? free : cost));
  label->Owner()->Transform().SetAnchoredPosition({free > 0 ? 0.f : 16.3f, 0});
  if (engine::Object* coin = label->Owner()->Parent()->Find("Coin")) coin->SetActive(free <= 0);
}

void Show(engine::Button* button, bool show) {
  if (button) button->Owner()->SetActive(show);
}

constexpr float kButtonSize = 128;

// A white disc with a soft shadow, the emoji in its middle and a green price pill at its foot.
engine::Button* AddHintButton(engine::Object* parent, const char* name, const char* emoji, engine::Vec2 anchor,
                              engine::Vec2 offset, engine::Text** price) {
  using namespace UiKit;
  // Children are added from back to front: shadow, face, icon, then pill.
  engine::Object* o = parent->CreateChild(name);
  o->Transform().Place(anchor, {kButtonSize, kButtonSize}, offset);
  engine::Image* shadow = AddRounded(o, "Shadow", {0.5f, 0.5f}, {kButtonSize, kButtonSize}, {40, 30, 80, 60},
                                     kButtonSize / 2);
  shadow->Owner()->Transform().SetAnchoredPosition({0, 8});
  engine::Image* face = AddRounded(o, "Face", {0.5f, 0.5f}, {kButtonSize, kButtonSize}, {255, 255, 255, 235},
                                   kButtonSize / 2);
  // The Button component sits on the parent object, so the face is the part set up to receive the
  // pointer.
  face->raycastTarget = true;
  face->outlineColor = kGreen;
  face->outlineThickness = 5;
  auto* button = o->AddComponent<engine::Button>();
  AddEmoji(o, "Icon", emoji, {0.5f, 0.45f}, {70, 70});
  engine::Image* pill = AddRounded(o, "PricePill", {0.5f, 1.f}, {96, 44}, kGreen, 22);
  pill->Owner()->Transform().SetSizeDelta({104, 46});
  *price = AddText(pill->Owner(), "Price", "", 30, {0.5f, 0.5f}, {64, 40}, engine::Color::White());
  AddEmoji(pill->Owner(), "Coin", "\xF0\x9F\xAA\x99", {0.f, 0.5f}, {34, 34})->Owner()->Transform().SetAnchoredPosition({26, 0});
  return button;
}

}  // namespace

HintButtons* HintButtons::Build(engine::Object* wheelArea) {
  engine::Object* root = wheelArea->CreateChild("HintButtons");
  root->Transform().Stretch();
  auto* buttons = root->AddComponent<HintButtons>();
  engine::Text* price = nullptr;
  // Random and multi on the right of the wheel, target on the left above the shuffle button.
  buttons->randomButton = AddHintButton(root, "HintRandomButton", "\xF0\x9F\x92\xA1", {1, 1}, {-20, -90}, &price);
  // The same local receives each button's label, so it has to be stored before the next
  // AddHintButton call overwrites it.
  buttons->randomPrice = price;
  buttons->multiButton = AddHintButton(root, "HintMultiButton", "\xE2\x9C\xA8", {1, 1}, {-20, -270}, &price);
  buttons->multiPrice = price;
  buttons->targetButton = AddHintButton(root, "HintTargetButton", "\xF0\x9F\x8E\xAF", {0, 1}, {20, -270}, &price);
  buttons->targetPrice = price;
  // A green disc behind the face shows as a thick ring around it while a cell is being chosen.
  engine::Image* ring = UiKit::AddRounded(buttons->targetButton->Owner(), "SelectingRing", {0.5f, 0.5f},
                                          {kButtonSize + 28, kButtonSize + 28}, UiKit::kGreen, (kButtonSize + 28) / 2);
  // As first sibling the ring lies behind the shadow and face. It is 156 wide against the face's
  // 128, so 14 units show on each side.
  ring->Owner()->SetAsFirstSibling();
  ring->Owner()->SetActive(false);
  buttons->targetSelectingRing = ring->Owner();
  // Nothing is shown until Refresh has checked the controller.
  for (engine::Button* b : {buttons->randomButton.Get(), buttons->multiButton.Get(), buttons->targetButton.Get()})
    b->Owner()->SetActive(false);
  return buttons;
}

void HintButtons::Start() {
  // A second run would connect the handlers again, and one tap would then ask for two hints.
  if (wired_) return;
  wired_ = true;
  // The handlers look up the controller at click time instead of capturing it, so a click without
  // one does nothing.
  if (engine::Button* b = randomButton.Get()) b->onClick.Connect(LifeWatch(), [] {
      if (GameController* gc = GameController::Instance()) gc->PrepareShowHint();
    });
  if (engine::Button* b = targetButton.Get()) b->onClick.Connect(LifeWatch(), [] {
      if (GameController* gc = GameController::Instance()) gc->PrepareShowHintTarget();
    });
  if (engine::Button* b = multiButton.Get()) b->onClick.Connect(LifeWatch(), [] {
      if (GameController* gc = GameController::Instance()) gc->ShowMultiHint();
    });
  Refresh();
}

void HintButtons::Refresh() {
  const GameController* gc = GameController::Instance();
  if (!gc) return;
  // Without a save record no level is in progress, and the daily game offers no hints, so both
  // cases hide all three buttons.
  const bool playing = gc->CurrentActiveLevel.levelSaveData != nullptr && !GameController::IsDailyGame;
  Show(randomButton.Get(), playing && gc->IsCanShowHint());
  Show(multiButton.Get(), playing && gc->IsCanShowHint());
  Show(targetButton.Get(), playing && gc->IsCanShowHintTarget());
  SetLabel(randomPrice.Get(), GameController::CountingKeyHint1(), gc->CoinCostPerHint());
  SetLabel(targetPrice.Get(), GameController::CountingKeyHintTarget(), gc->CoinCostPerTargetHint());
  // Multi hints have no free count here; passing 0 makes the label show the price.
  SetLabel(multiPrice.Get(), 0, gc->CoinCostPerMultiHint());
  if (engine::Object* ring = targetSelectingRing.Get()) ring->SetActive(gc->PlayerSelectingHint);
}

void HintButtons::RestartHighlight() {
  // Drops the earlier wait first, so repeated calls push the pulse back instead of queuing
  // several.
  StopHighlight();
  highlightWait_ = Invoke([this] { Pulse(); }, float(GameController::MaxTimeAutoHighlightButtonHint()));
}

void HintButtons::StopHighlight() {
  StopCoroutine(highlightWait_);
  highlightWait_ = {};
  highlighted_ = false;
  if (engine::Button* b = randomButton.Get()) {
    engine::Tweens::Kill(b->Owner());
    // Killing the tween can leave the button anywhere between 1 and 1.12, so its size is put back
    // by hand.
    b->Owner()->Transform().SetLocalScale({1, 1});
  }
}

// A soft heartbeat of the random-letter button until the next found word.
void HintButtons::Pulse() {
  engine::Button* b = randomButton.Get();
  // If the button is hidden when the wait ends, this pulse is skipped and no new wait is started
  // here.
  if (!b || !b->Owner()->ActiveInHierarchy()) return;
  highlighted_ = true;
  // Loops of -1 repeat without end: 0.45 s growing and 0.45 s shrinking make a 0.9 s beat, which
  // runs until StopHighlight kills it.
  engine::Tweens::Scale(b->Owner(), 1.12f, 0.45f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
}

// Points the copy's references at its own cloned children; one left out would still refer to the
// original's. A new reference field needs a line here too.
void HintButtons::OnCloned(const engine::CloneMap& map) {
  randomButton.Remap(map);
  targetButton.Remap(map);
  multiButton.Remap(map);
  randomPrice.Remap(map);
  targetPrice.Remap(map);
  multiPrice.Remap(map);
  targetSelectingRing.Remap(map);
}

}  // namespace Quillo
