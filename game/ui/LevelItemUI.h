#pragma once
// One tile of the level list: the level number on a disc in the pack colour, a tick for a
// completed level, a lock (and no taps) for a locked one.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class LevelData;

class LevelItemUI : public engine::Component {
  ENGINE_COMPONENT(LevelItemUI)
 public:
  engine::UiRef<engine::Image> disc;
  engine::UiRef<engine::Text> textNumber;
  engine::UiRef<engine::Object> lockIcon;
  engine::UiRef<engine::Object> doneIcon;
  engine::UiRef<engine::Button> button;
  int index = 0;
  LevelData* level = nullptr;
  bool isLocked = false;
  bool isCompleted = false;
  /// Called with (index, level) when an unlocked tile is tapped.
  std::function<void(int, LevelData*)> onClick;

  /// Builds the tile template (inactive) under `parent`.
  static engine::Object* BuildTemplate(engine::Object* parent);
  /// Shows `data` as tile `i` in `color`.
  void Setup(int i, LevelData* data, engine::Color color, bool locked, bool completed);

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Connection click_;
};

}  // namespace Quillo
