#pragma once
// The row of letter tiles above the wheel: one tile per selected letter while the player swipes,
// then the verdict on the same tiles: they fly into the board cells (board word), into the
// bonus-word display (bonus word), shake and shrink away (wrong), or a badge says the word was
// already found. The automatic hint rebuilds the row tile by tile.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Object;
class Image;
class Text;
class CanvasGroup;
}  // namespace engine

namespace Quillo {

class WordBoardCell;

class SelectedLetters : public engine::Component {
  ENGINE_COMPONENT(SelectedLetters)
 public:
  /// Horizontal shake strength of a wrong word.
  static constexpr float ShakeAmount = 10.0f;
  static constexpr float ShakeAnimDuration = 0.05f;
  /// Seconds of the background fade.
  static constexpr float FadeAnimDuration = 0.25f;
  /// Seconds a tile flies to its board cell.
  static constexpr float CorrectFlySeconds = 0.3f;

  /// Where one leaving tile goes: a canvas point, and what happens when it lands there.
  struct TileTarget {
    engine::Vec2 canvasPoint;
    std::function<void()> onArrive;
  };

  // --- authored ---
  /// The row holding the tiles (with a CanvasGroup).
  engine::UiRef<engine::Object> container;
  /// Template of one tile; its first Text child shows the letter. Kept outside the scene.
  engine::UiRef<engine::Object> wordTileTemplate;
  engine::UiRef<engine::Image> backgroundImage;
  /// The bonus, already-found and praise badges (hidden at first).
  engine::UiRef<engine::Object> bonusEffect;
  engine::UiRef<engine::Object> alreadyEffect;
  engine::UiRef<engine::Object> correctEffect;
  engine::UiRef<engine::Text> correctText;
  /// Layer that leaving tiles move into while they animate.
  engine::UiRef<engine::Object> parentEffect;
  /// Template of the points marker ("+" and a number); kept outside the scene.
  engine::UiRef<engine::Object> pointMarkerTemplate;
  /// The main canvas layer that flying tiles, praise copies and markers go to (the topmost
  /// ancestor of this element when unset).
  engine::UiRef<engine::Object> mainCanvas;
  /// Opacity of the background while tiles are shown.
  float backgroundAlpha = 1;
  /// The colour tiles of a wrong word turn while they shake (named "tile_wrong" until they go).
  engine::Color wrongColor{228, 76, 76, 255};

  // --- run time ---
  /// The tiles currently shown, in selection order.
  std::vector<engine::Object*> list;

  /// Adds one tile showing the last letter of `selectedLetters` (the colour is not used).
  void SetSelectedLetters(const std::string& selectedLetters, engine::Color packColor);
  /// Removes every tile (and any other child of the row).
  void RemoveChild();
  /// Board word: tile i flies to cell i's centre in 0.3 s and sets that cell Found on landing.
  void SetCorrect(const std::vector<WordBoardCell*>& cells);
  /// Board word with explicit targets: tile i flies to `targets[i]` and calls its `onArrive`.
  void SetCorrect(const std::vector<TileTarget>& targets);
  /// Wrong word: more than 2 tiles turn `wrongColor`, shake and shrink away; 1 or 2 vanish at once.
  void SetWrong();
  /// Already found: the badge pops up for a second; the tiles go at once.
  void SetAlreadyFound();
  /// Bonus word: the badge pops up, then the tiles fly one after another to `target`.
  void SetExtraWord(engine::Object* target);
  /// Shows the "+length" points marker at the canvas centre when `isShow`.
  void ShowEffectCountPointWord(bool isShow, int length);

  /// The letter shown by tile `i` ("" when out of range).
  std::string TileLetter(size_t i) const;

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Object* MainCanvas() const;
  /// Scales `badge` from 0 to 1 in 0.6 s, holds 1 s, shrinks in 0.4 s; then hides or destroys it.
  /// `shown` runs when the badge has grown.
  void PopBadge(engine::Object* badge, bool destroyAfter, std::function<void()> shown = {});
  /// Moves `obj` under `parent` keeping its place on the canvas.
  static void MoveKeepingPlace(engine::Object* obj, engine::Object* parent);
  void StopRowAnimations();
};

}  // namespace Quillo
