/*
 * Builds and runs a two-state switch: a click or a call to SetToggle stores the new state, reports
 * it through the callback, then repaints the parts and moves the knob. Awake applies the default
 * state without the callback, so listeners hear only of later changes.
 */
#include "game/ui/settings/ToggleSlider.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/UIAnimation.h"

namespace Quillo {

ToggleSlider* ToggleSlider::Build(engine::Object* parent, const char* name, engine::Vec2 anchor,
                                  engine::Vec2 size) {
  engine::Object* root = parent->CreateChild(name);
  root->Transform().Place(anchor, size);
  auto* trackImage = root->AddComponent<engine::Image>();
  trackImage->kind = engine::ImageKind::RoundedRect;
  trackImage->cornerRadius = size.y / 2;
  root->AddComponent<engine::Button>();
  engine::Object* knob = root->CreateChild("Handle");
  const float knobSize = size.y - 12;
  knob->Transform().Place({0.5f, 0.5f}, {knobSize, knobSize});
  auto* knobImage = knob->AddComponent<engine::Image>();
  knobImage->kind = engine::ImageKind::Ellipse;
  // The knob takes no pointer hits, so a press on it reaches the track, which carries the button.
  knobImage->raycastTarget = false;
  knobImage->SetColor(engine::Color::White());
  auto* toggle = root->AddComponent<ToggleSlider>();
  toggle->track = trackImage;
  toggle->handle = knob;
  // Leaves the same margin at the ends as above and below: at 150 x 80 the knob is 68 wide and
  // moves 35, so its edge stops at 69 of 75, a gap of 6.
  toggle->handleOffset = (size.x - size.y) / 2;
  return toggle;
}

// The state is stored before the callback runs, so IsOn() already gives the new value there.
// Setting the state it already has still runs the callback.
void ToggleSlider::SetToggle(bool on, bool animate) {
  isOn_ = on;
  if (OnValueChanged) OnValueChanged(on);
  ShowState(animate);
}

void ToggleSlider::ShowState(bool animate) {
  if (engine::Graphic* t = track.Get()) t->SetColor(isOn_ ? trackOnColor : trackOffColor);
  if (engine::Graphic* i = icon.Get()) i->SetColor(isOn_ ? iconOnColor : iconOffColor);
  engine::Object* knob = handle.Get();
  if (!knob) return;
  const float x = isOn_ ? handleOffset : -handleOffset;
  Vesk::UIAnimation* slide = Vesk::UIAnimation::PositionX(knob, x, animate ? animSeconds : 0);
  slide->style = Vesk::UIAnimation::Style::EaseOut;
  slide->Play();
  if (!animate) knob->Transform().SetAnchoredPosition({x, knob->Transform().AnchoredPosition().y});
}

void ToggleSlider::Awake() {
  isOn_ = defaultIsOn;
  ShowState(false);
  if (auto* b = Owner()->GetComponent<engine::Button>())
    b->onClick.Connect(LifeWatch(), [this] { SetToggle(!isOn_, true); });
}

void ToggleSlider::OnCloned(const engine::CloneMap& map) {
  handle.Remap(map);
  track.Remap(map);
  icon.Remap(map);
}

}  // namespace Quillo
