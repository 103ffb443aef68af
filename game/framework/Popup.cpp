#include "game/framework/Popup.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/PopupManager.h"
#include "game/framework/UIAnimation.h"

namespace Vesk {

engine::AnimationCurve Popup::DefaultZoomCurve() {
  return engine::AnimationCurve({{0, 0, 0, 2.2f}, {0.7f, 1.08f, 0, 0}, {1, 1, 0, 0}});
}

void Popup::Show(const ValueList& inData, PopupClosed cb) {
  callback = std::move(cb);
  if (isShowing) return;  // an opening over an open popup only replaces the callback
  isShowing = true;
  engine::Object* self = Owner();
  self->SetActive(true);
  self->SetAsLastSibling();  // a popup opened from another one draws above it
  CG()->interactable = true;
  CG()->blocksRaycasts = true;

  UIAnimation* fade = UIAnimation::Alpha(self, 0, 1, animDuration);
  fade->startOnFirstFrame = true;
  if (animType == AnimType::Zoom) {
    fade->style = UIAnimation::Style::EaseOut;
    if (engine::Object* body = animContainer.Get()) {
      for (UIAnimation* scale : {UIAnimation::ScaleX(body, 0, 1, animDuration),
                                 UIAnimation::ScaleY(body, 0, 1, animDuration)}) {
        scale->style = UIAnimation::Style::Custom;
        scale->animationCurve = animCurve;
        scale->startOnFirstFrame = true;
        scale->Play();
      }
    }
  }
  fade->Play();
  OnShowing(inData);
}

void Popup::Hide(bool cancelled, const ValueList& outData) {
  if (!isShowing) return;
  isShowing = false;
  if (callback) {
    PopupClosed cb = callback;  // the callback may open this popup again and replace it
    cb(cancelled, outData);
  }
  // A callback that opened this popup again keeps it on screen; only the entry goes.
  if (!isShowing) {
    CG()->interactable = false;
    UIAnimation* fade = UIAnimation::Alpha(Owner(), 1, 0, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    fade->OnAnimationFinished = [this](engine::Object* o) {
      if (!isShowing) o->SetActive(false);
    };
    fade->Play();
  }
  OnHiding();
}

void Popup::OnHiding() {
  if (PopupManager* manager = PopupManager::Instance()) manager->OnPopupHiding(this);
}

void Popup::HideWithAction(const std::string& action) { Hide(false, ValueList{Value(action)}); }

}  // namespace Vesk
