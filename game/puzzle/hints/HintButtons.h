#pragma once
// The three round hint buttons beside the wheel: random letter, target cell and multi letters.
// Each shows its free count or its price, appears from its unlock level, and the random-letter
// button starts pulsing when the player has found nothing for a while.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class HintButtons : public engine::Component {
  ENGINE_COMPONENT(HintButtons)
 public:
  engine::UiRef<engine::Button> randomButton;
  engine::UiRef<engine::Button> targetButton;
  engine::UiRef<engine::Button> multiButton;
  engine::UiRef<engine::Text> randomPrice;
  engine::UiRef<engine::Text> targetPrice;
  engine::UiRef<engine::Text> multiPrice;
  /// The ring drawn around the target button while a cell is being chosen.
  engine::UiRef<engine::Object> targetSelectingRing;

  /// Visibility (unlock levels), price or free-count labels and the selection ring.
  void Refresh();
  /// Stops the highlight and starts its wait again (a word was found or a level started).
  void RestartHighlight();
  /// True while the random-letter button pulses.
  bool IsHighlighted() const { return highlighted_; }

  /// Builds the three buttons on the sides of `wheelArea` and returns their component.
  static HintButtons* Build(engine::Object* wheelArea);

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void StopHighlight();
  void Pulse();

  engine::CoroutineHandle highlightWait_;
  bool highlighted_ = false;
  bool wired_ = false;
};

}  // namespace Quillo
