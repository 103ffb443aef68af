/*
 * Controls how one wheel letter looks and runs its hint pulse, which repeats by scheduling itself
 * again from its own completion callback until ResetEffectShowHint clears isUserEffect. The
 * setters do nothing when their element is not set.
 */
#include "game/puzzle/wheel/LetterUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillo {

std::string LetterUI::Letter() const { return letterText ? letterText->GetText() : std::string(); }

void LetterUI::SetLetter(const std::string& letter) {
  if (letterText) letterText->SetText(letter);
}

void LetterUI::SetTextColor(engine::Color c) {
  if (letterText) letterText->SetColor(c);
}

void LetterUI::SetSelected(bool selected) {
  if (selectedIndicator) selectedIndicator->Owner()->SetActive(selected);
}

void LetterUI::SetMondayMark(bool shown) {
  if (eventMonday) eventMonday->SetActive(shown);
}

void LetterUI::EffectShowHint(float delay, float total) {
  isUserEffect = true;
  SetTextColor(kHintTextColor);
  // Captured only while zero: a second call in mid-pulse would otherwise take the grown size for
  // the resting one. Code that reuses the letter at another size has to zero it, as
  // LetterWheel::SetupLetters does.
  if (scale == engine::Vec2{0, 0}) scale = Owner()->Transform().LocalScale();
  pulse_.Kill();
  SchedulePulse(delay, total);
}

void LetterUI::SchedulePulse(float delay, float total) {
  engine::Object* self = Owner();
  self->Transform().SetLocalScale(scale);
  pulse_ = engine::Tweens::Scale(self, scale * 1.3f, 0.3f)
               .SetLoops(2, engine::LoopType::Yoyo)
               .SetDelay(delay)
               .OnComplete([this, total] {
                 // With a total of 4, the next growth starts 6 s after this pulse has ended.
                 if (isUserEffect) SchedulePulse(total + 2.0f, total);
               })
               .Handle();
}

void LetterUI::ResetEffectShowHint() {
  if (!isUserEffect) return;
  isUserEffect = false;
  pulse_.Kill();
  SetTextColor(normalTextColor);
  if (!(scale == engine::Vec2{0, 0})) Owner()->Transform().SetLocalScale(scale);
}

void LetterUI::OnCloned(const engine::CloneMap& map) {
  letterText.Remap(map);
  selectedIndicator.Remap(map);
  eventMonday.Remap(map);
  // The copied handle refers to the source letter's tween; the clone starts without one.
  pulse_ = {};
  isUserEffect = false;
}

}  // namespace Quillo
