#pragma once
// The puzzle page ("game"): the level's background picture, the top bar (back button, level
// caption, coin balance), the board, the selected-letters row, the wheel and the overlay that
// blocks input during the end-of-level sequence. The scene builder makes its object tree; this
// component keeps the top bar and the background in step with the game controller.
#include <string>

#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Screen.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class GameScreen : public Vesk::Screen {
  ENGINE_COMPONENT(GameScreen)
 public:
  /// Seconds of the background cross-fade.
  static constexpr float kBackgroundFadeSeconds = 0.35f;

  engine::UiRef<engine::Image> background;
  /// The copy that fades in over `background` when the picture changes.
  engine::UiRef<engine::Image> backgroundFade;
  engine::UiRef<engine::Text> levelCaption;
  engine::UiRef<engine::Text> coinsText;
  engine::UiRef<engine::Button> backButton;
  engine::UiRef<engine::Object> boardArea;
  engine::UiRef<engine::Object> selectedLettersArea;
  engine::UiRef<engine::Object> wheelArea;
  engine::UiRef<engine::Object> overlay;

  GameScreen() { id = "game"; }

  /// Subscribes to the game controller's level and coin changes and wires the back button.
  void Initialize() override;
  /// Refreshes the caption, the coins and the background.
  void OnShowing() override;
  /// Shows the active level's number, the balance and its background (cross-fading a new one).
  void Refresh();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetBackground(const std::string& picture);

  engine::Connection levelStarted_, back_;
};

}  // namespace Quillo
