/*
 * Shows and hides a page by running one of its two transitions and then its OnShowing or OnHiding
 * hook. Both directions share Transition, which switches visibility directly or starts a fade or a
 * sideways slide. The hooks run once the animation has started, not when it ends.
 */
#include "game/framework/Screen.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "game/framework/UIAnimation.h"

namespace Vesk {

void Screen::Show(bool back, bool immediate) {
  Transition(showTransition, back, immediate, true);
  OnShowing();
}

void Screen::Hide(bool back, bool immediate) {
  Transition(hideTransition, back, immediate, false);
  OnHiding();
}

void Screen::Transition(TransitionInfo& info, bool back, bool immediate, bool show) {
  shown_ = show;
  if (!info.animate) {
    SetVisible(show);
  } else {
    // A page being hidden also has to be visible while it animates out.
    SetVisible(true);
    const float duration = immediate ? 0.f : info.animationDuration;
    UIAnimation* anim = nullptr;
    if (info.animationType == TransitionInfo::Type::Fade) {
      anim = show ? UIAnimation::Alpha(Owner(), 0, 1, duration)
                  : UIAnimation::Alpha(Owner(), 1, 0, duration);
    } else {
      // Forward: the new page comes in from the right and the old one leaves to the left;
      // going back mirrors both.
      const float w = RectT().Size().x;
      // With a width of 1080, going forward shows from 1080 to 0 and hides from 0 to -1080; going
      // back shows from -1080 to 0 and hides from 0 to 1080.
      float from = 0, to = 0;
      if (show)
        from = back ? -w : w;
      else
        to = back ? w : -w;
      anim = UIAnimation::PositionX(Owner(), from, to, duration);
    }
    anim->style = info.animationStyle;
    anim->animationCurve = info.animationCurve;
    anim->startOnFirstFrame = true;
    if (!show)
      anim->OnAnimationFinished = [this](engine::Object*) {
        if (!shown_) SetVisible(false);  // unless shown again meanwhile
      };
    anim->Play();
    // An immediate hide takes effect here and does not wait for the finish callback.
    if (immediate && !show) SetVisible(false);
  }
  info.onTransition.Emit();
}

}  // namespace Vesk
