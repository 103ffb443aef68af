#pragma once
// One letter on the wheel: its text, the pack-coloured disc shown while it is selected, the
// Monday event mark, and the pulse of the automatic hint.
#include <string>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Text;
class Image;
class Object;
}  // namespace engine

namespace Quillo {

class LetterUI : public engine::Component {
  ENGINE_COMPONENT(LetterUI)
 public:
  /// The hint pulse colour of the letter's text.
  static constexpr engine::Color kHintTextColor{60, 170, 40, 255};

  engine::UiRef<engine::Text> letterText;
  /// Disc shown behind a selected letter, tinted with the pack colour.
  engine::UiRef<engine::Image> selectedIndicator;
  /// The Monday event mark.
  engine::UiRef<engine::Object> eventMonday;
  /// The text colour to restore after selection or a hint pulse.
  engine::Color normalTextColor = engine::Color::Black();
  /// Resting scale, captured on the first hint pulse; zero until then.
  engine::Vec2 scale{0, 0};
  /// True while a hint pulse runs.
  bool isUserEffect = false;

  /// The letter's text ("" without a text element).
  std::string Letter() const;
  /// Sets the letter's text.
  void SetLetter(const std::string& letter);
  /// Sets the text colour.
  void SetTextColor(engine::Color c);
  /// Shows or hides the selection disc.
  void SetSelected(bool selected);
  /// Shows or hides the Monday event mark.
  void SetMondayMark(bool shown);

  /// Starts the hint pulse: text turns green, after `delay` seconds the letter grows to 1.3x its
  /// resting scale and back in 0.3 s each way, then pulses again every `total` + 2 seconds.
  void EffectShowHint(float delay, float total);
  /// Stops a running pulse and restores the text colour and resting scale.
  void ResetEffectShowHint();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SchedulePulse(float delay, float total);
  engine::TweenHandle pulse_;
};

}  // namespace Quillo
