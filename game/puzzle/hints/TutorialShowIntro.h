#pragma once
// The first-level tutorial's pointing hand and text box. The hand glides from wheel letter to
// wheel letter of the requested word and starts over; the text box explains the word to swipe
// and calls back once the player taps it away.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Object;
class PolylineGraphic;
class Text;
}  // namespace engine

namespace Quillo {

class TutorialShowIntro : public engine::Component {
  ENGINE_COMPONENT(TutorialShowIntro)
 public:
  /// Seconds the hand takes from one letter to the next, and its pause on the last one.
  static constexpr float kStepSeconds = 0.45f;
  static constexpr float kPauseSeconds = 0.6f;

  /// The hand (an object with an emoji picture, its tip at the pivot).
  engine::UiRef<engine::Object> hand;
  /// The soft line under the hand's path (shown while `UseLineAtTutorial` is in mode B).
  engine::UiRef<engine::PolylineGraphic> line;
  /// The text box: a tappable blocker holding the panel and its text.
  engine::UiRef<engine::Object> textBox;
  engine::UiRef<engine::Text> text;

  /// Shows the hand and lets it trace `canvasPoints` in order, over and over (hidden when empty),
  /// over a line through them in mode B of `UseLineAtTutorial`.
  void ShowHand(const std::vector<engine::Vec2>& canvasPoints);
  /// Hides the pointing hand and its line and stops its path.
  void HideHand();
  /// Shows the text box with `message`; `onDismissed` runs once when the player taps it away.
  void ShowTextBox(const std::string& message, std::function<void()> onDismissed);
  /// Hides the tutorial text box (without calling back).
  void HideTextBox();
  /// Taps the text box away as the player does (nothing while it is hidden).
  void DismissTextBox();
  /// True while the text box is shown, while the hand is, and while its line is.
  bool IsTextBoxShown() const;
  bool IsHandShown() const;
  bool IsLineShown() const;
  /// The points the hand is tracing (empty while hidden).
  const std::vector<engine::Vec2>& HandPath() const { return path_; }

  /// Builds the hand and the text box over `page` (the box across the top, above the board).
  static TutorialShowIntro* Build(engine::Object* page);

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void MoveHandFrom(size_t index);

  std::vector<engine::Vec2> path_;
  std::function<void()> onDismissed_;
  int pathGeneration_ = 0;
};

}  // namespace Quillo
