#pragma once
// The pieces the quest dialogs share: a progress bar with its "points/target" label, the clock
// label, and the bar's fill from 0 to the points.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/framework/DialogLook.h"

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

/// An inactive dialog `id` under `parent`: the dimmed backdrop, a card of `size` that zooms in,
/// and the popup component `T` on it; `*card` receives the card.
template <class T>
T* MakeDialog(engine::Object* parent, const std::string& id, engine::Vec2 size, engine::Object** card) {
  engine::Object* root = parent->CreateChild(id);
  root->SetActive(false);
  Vesk::DialogLook::MakeBackdrop(root);
  *card = Vesk::DialogLook::AddCard(root, size);
  T* popup = root->AddComponent<T>();
  popup->animContainer = *card;
  return popup;
}

/// A green progress bar at `anchor` of `card` with a white "points/target" label on it.
Bar AddProgressBar(engine::Object* card, engine::Vec2 anchor);
/// A dark rounded clock badge at `anchor` of `card`; returns its label.
engine::Text* AddClock(engine::Object* card, engine::Vec2 anchor);
/// Sets the bar's maximum to `target` and fills it from 0 to `points` in 0.3 s after 0.3 s.
void FillBar(engine::Slider* slider, int target, int points, const std::weak_ptr<char>& owner);

}  // namespace Quillo::QuestLook
