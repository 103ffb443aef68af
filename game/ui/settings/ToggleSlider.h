#pragma once
// The sliding on/off switch of the settings: a rounded track with a round handle that sits on the
// right while on and on the left while off. A click flips it; every change (by click or by code)
// runs OnValueChanged and moves the handle, colouring track, handle and icon for the state.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Graphic;
class Object;
}  // namespace engine

namespace Quillo {

class ToggleSlider : public engine::Component {
  ENGINE_COMPONENT(ToggleSlider)
 public:
  /// The state the switch starts in before code sets it.
  bool defaultIsOn = true;
  /// Runs after every change of IsOn.
  std::function<void(bool)> OnValueChanged;
  engine::UiRef<engine::Object> handle;
  engine::UiRef<engine::Graphic> track;
  /// The picture beside the switch that is dimmed while off (may be unset).
  engine::UiRef<engine::Graphic> icon;
  /// Handle x offset from the track's centre while on (mirrored while off).
  float handleOffset = 50;
  float animSeconds = 0.15f;
  engine::Color trackOnColor{97, 201, 49, 255};
  engine::Color trackOffColor{196, 192, 214, 255};
  engine::Color iconOnColor{255, 255, 255, 255};
  engine::Color iconOffColor{255, 255, 255, 110};

  /// Builds a switch named `name` of `size` at `anchor` of `parent`.
  static ToggleSlider* Build(engine::Object* parent, const char* name, engine::Vec2 anchor,
                             engine::Vec2 size = {150, 80});

  bool IsOn() const { return isOn_; }
  /// Sets IsOn, runs OnValueChanged and moves the handle to its side (slides when `animate`).
  void SetToggle(bool on, bool animate);

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ShowState(bool animate);
  bool isOn_ = true;
};

}  // namespace Quillo
