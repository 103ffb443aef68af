#pragma once
// A frame-driven animator of one property of a UI element: its position, scale, rotation, width or
// height (RectTransform), the colour of its Graphic, or its opacity (a CanvasGroup, added when the
// element has none). One animator per property and element; the static factories create or reuse
// it and return it unstarted, so callers can set style, curve or loops before Play():
//   UIAnimation* a = UIAnimation::Alpha(panel, 0, 1, 0.3f);
//   a->style = UIAnimation::Style::EaseOut; a->startOnFirstFrame = true; a->Play();
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRef.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Object;
class Text;
}  // namespace engine

namespace Vesk {

class UIAnimation : public engine::Component {
  ENGINE_COMPONENT(UIAnimation)
 public:
  enum class Type { PositionX = 0, PositionY = 1, ScaleX = 2, ScaleY = 3, RotationZ = 4,
                    Width = 5, Height = 6, Color = 7, Alpha = 8 };
  enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
  enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

  /// Group name for PlayAllById / StopAllById.
  std::string id;
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  /// Seconds of one run; 0 jumps to the end on the first update.
  float duration = 1;
  float startDelay = 0;
  /// Applies the start value as soon as Play() is called.
  bool startOnFirstFrame = false;
  /// Takes the start value from the element's current state at Play().
  bool useCurrentFrom = false;
  bool playOnStart = false;
  /// The easing of Style::Custom, sampled over 0..1.
  engine::AnimationCurve animationCurve;
  float elapsedTime = 0;
  float fromValue = 0, toValue = 1;
  engine::Color fromColor = engine::Color::White(), toColor = engine::Color::White();
  bool isPlaying = false;
  /// Removes the animator when a run without loops ends.
  bool destroyOnFinish = false;
  bool isDestroyed = false;
  /// Called with the animated element when a run without loops ends.
  std::function<void(engine::Object*)> OnAnimationFinished;

  // --- factories: create or reuse the animator of that type on the element, unstarted ---
  static UIAnimation* PositionX(engine::Object* target, float to, float duration);
  static UIAnimation* PositionX(engine::Object* target, float from, float to, float duration);
  static UIAnimation* PositionY(engine::Object* target, float to, float duration);
  static UIAnimation* PositionY(engine::Object* target, float from, float to, float duration);
  static UIAnimation* ScaleX(engine::Object* target, float to, float duration);
  static UIAnimation* ScaleX(engine::Object* target, float from, float to, float duration);
  static UIAnimation* ScaleY(engine::Object* target, float to, float duration);
  static UIAnimation* ScaleY(engine::Object* target, float from, float to, float duration);
  static UIAnimation* RotationZ(engine::Object* target, float to, float duration);
  static UIAnimation* RotationZ(engine::Object* target, float from, float to, float duration);
  static UIAnimation* Width(engine::Object* target, float to, float duration);
  static UIAnimation* Width(engine::Object* target, float from, float to, float duration);
  static UIAnimation* Height(engine::Object* target, float to, float duration);
  static UIAnimation* Height(engine::Object* target, float from, float to, float duration);
  /// Opacity of the element's CanvasGroup (added when missing).
  static UIAnimation* Alpha(engine::Object* element, float to, float duration);
  static UIAnimation* Alpha(engine::Object* element, float from, float to, float duration);
  /// Colour of `graphic`.
  static UIAnimation* Color(engine::Graphic* graphic, engine::Color to, float duration);
  static UIAnimation* Color(engine::Graphic* graphic, engine::Color from, engine::Color to,
                            float duration);
  /// Fades `text` out over half of `duration`, swaps in `newText`, and fades it back in. The
  /// returned colour animator's finish callback drives the swap.
  static UIAnimation* SwapText(engine::Text* text, std::string newText, float duration);

  // --- groups ---
  /// Plays every animator with `id` on `element` and its descendants.
  static void PlayAllById(engine::Object* element, const std::string& id);
  /// Stops every animator with `id` on `element` and its descendants.
  static void StopAllById(engine::Object* element, const std::string& id);
  /// The animator of `type` on `element`, or null.
  static UIAnimation* GetAnimation(engine::Object* element, Type type);
  /// Every animator with `id` on `element` and its descendants.
  static std::vector<UIAnimation*> GetAnimationsById(engine::Object* element, const std::string& id);
  /// Stops and removes every animator on `element`.
  static void DestroyAllAnimations(engine::Object* element);

  /// Starts a run (after `startDelay`), restarting one in progress.
  void Play();
  /// Stops where it is; a pending delayed start is cancelled.
  void Stop();
  /// True while a run advances.
  bool IsPlaying() const { return isPlaying; }
  /// The eased progress for linear progress `t` under the current style.
  float Ease(float t) const;

  void Start() override;
  void Update() override;

 private:
  static UIAnimation* Get(engine::Object* target, Type type);
  static UIAnimation* Setup(engine::Object* target, Type type, float from, float to, float duration,
                            bool useCurrent);
  bool PrepareTargets();
  float CurrentValue() const;
  engine::Color CurrentColor() const;
  void Apply(float t);
  void Finish();

  engine::UiRef<engine::Graphic> graphic_;
  engine::UiRef<engine::CanvasGroup> canvasGroup_;
  bool addedCanvasGroup_ = false;
  bool delayPending_ = false;
  float delayLeft_ = 0;
  unsigned setupCount_ = 0;  // factory set-ups so far
};

}  // namespace Vesk
