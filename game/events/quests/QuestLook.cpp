/*
 * Supplies the widgets of the quest dialogs and the animation of their bar. The labels start
 * empty, so the dialog has to keep the returned pointers and write the texts itself. FillBar can
 * be called again on the same slider, and starts over from 0.
 */
#include "game/events/quests/QuestLook.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRef.h"
#include "game/ui/endlevel/EndLevelPopups.h"
#include "game/ui/UiKit.h"

namespace Quillo::QuestLook {

Bar AddProgressBar(engine::Object* card, engine::Vec2 anchor) {
  Bar bar;
  bar.slider = EndLevelLook::AddBar(card, "Slider", anchor, {680, 64});
  bar.label = EndLevelLook::AddText(bar.slider->Owner(), "TextProgress", "", 40, {0.5f, 0.5f}, {400, 60},
                                    EndLevelLook::kInk);
  return bar;
}

engine::Text* AddClock(engine::Object* card, engine::Vec2 anchor) {
  engine::Image* badge = UiKit::AddRounded(card, "Clock", anchor, {360, 90}, {59, 53, 97, 235}, 45);
  UiKit::AddEmoji(badge->Owner(), "ClockIcon", "\xE2\x8F\xB0", {0.16f, 0.5f}, {60, 60});  // alarm clock
  return UiKit::AddText(badge->Owner(), "TextTime", "", 44, {0.58f, 0.5f}, {230, 70}, engine::Color::White());
}

void FillBar(engine::Slider* slider, int target, int points, const std::weak_ptr<char>& owner) {
  if (!slider) return;
  // Drops a fill that is still waiting or running, which would otherwise set the same slider as
  // the new one.
  engine::Tweens::Kill(slider);
  slider->minValue = 0;
  // A target of 0 still gives a range of 0 to 1. Points are held within the range: 14 points of 10
  // stop at 10.
  slider->maxValue = float(std::max(target, 1));
  slider->SetValue(0, false);
  // The tween runs on after this call, so it holds a checked reference: once the slider is gone,
  // reads give 0 and writes are skipped.
  engine::UiRef<engine::Slider> ref = slider;
  engine::Tweens::To([ref] { return ref ? ref->GetValue() : 0.f; },
                     [ref](float v) {
                       if (engine::Slider* s = ref.Get()) s->SetValue(v, false);
                     },
                     float(std::clamp(points, 0, std::max(target, 1))), 0.3f, owner, slider)
      .SetDelay(0.3f);
}

}  // namespace Quillo::QuestLook
