#include "engine/anim/TweenHandle.h"

#include "engine/anim/Tween.h"

namespace engine {

// Tween objects are pooled and never freed while the program runs, so reading the id through the
// pointer is always safe; a mismatch means the slot now serves another tween.
Tween* TweenHandle::Get() const {
  return tween_ && tween_->Serial() == id_ && tween_->IsActive() ? tween_ : nullptr;
}

bool TweenHandle::IsPlaying() const {
  Tween* t = Get();
  return t && t->IsPlaying();
}

void TweenHandle::Kill(bool complete) const {
  if (Tween* t = Get()) t->Kill(complete);
}

void TweenHandle::Complete() const {
  if (Tween* t = Get()) t->Complete();
}

void TweenHandle::Pause() const {
  if (Tween* t = Get()) t->Pause();
}

void TweenHandle::Play() const {
  if (Tween* t = Get()) t->Play();
}

}  // namespace engine
