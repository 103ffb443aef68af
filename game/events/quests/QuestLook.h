#pragma once
// The pieces the quest dialogs share: a progress bar with its "points/target" label, the clock
// label, and the bar's fill from 0 to the points.
#include <memory>

#include "engine/core/Math.h"

namespace engine {
class Object;
class Slider;
class Text;
}  // namespace engine

namespace Quillo::QuestLook {

struct Bar {
  engine::Slider* slider = nullptr;
  engine::Text* label = nullptr;
};

/// A green progress bar at `anchor` of `card` with a white "points/target" label on it.
Bar AddProgressBar(engine::Object* card, engine::Vec2 anchor);
/// A dark rounded clock badge at `anchor` of `card`; returns its label.
engine::Text* AddClock(engine::Object* card, engine::Vec2 anchor);
/// Sets the bar's maximum to `target` and fills it from 0 to `points` in 0.3 s after 0.3 s.
void FillBar(engine::Slider* slider, int target, int points, const std::weak_ptr<char>& owner);

}  // namespace Quillo::QuestLook
