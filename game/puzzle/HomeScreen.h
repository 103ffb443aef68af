#pragma once
// The home page ("home"): the menu background, the game's title, the current house with the
// player's progress in it, the coin balance and the play button that starts the next level.
// The scene builder makes its object tree; this component fills it from the game controller.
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

class HomeScreen : public Vesk::Screen {
  ENGINE_COMPONENT(HomeScreen)
 public:
  engine::UiRef<engine::Button> playButton;
  engine::UiRef<engine::Text> playButtonText;
  engine::UiRef<engine::Text> coinsText;
  /// The current house's name and the player's progress in its current category.
  engine::UiRef<engine::Text> houseName;
  engine::UiRef<engine::Text> progressText;
  /// The bar of that progress (its fill amount).
  engine::UiRef<engine::Image> progressFill;

  HomeScreen() { id = "home"; }

  /// Starts level `gameLevelNumber` from the home page, as its play button does: clears the
  /// popup and daily-game marks, starts the level, shows "game" and reports it to analytics.
  static void PlayLevel(int gameLevelNumber);

  /// Wires the play button and follows the coin balance.
  void Initialize() override;
  /// Refreshes the play button, the coins and the house progress.
  void OnShowing() override;
  void Refresh();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Connection play_, coinsChanged_;
};

}  // namespace Quillo
