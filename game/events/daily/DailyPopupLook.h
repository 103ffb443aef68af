#pragma once
// The shared build of the daily game's dialogs: backdrop, card, title, body text, buttons and
// the round close button in the card's corner.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Vesk {
class Popup;
}

namespace Quillo::DailyPopupLook {

/// Makes the inactive dialog `id` under `parent` with a card of `size` titled `title`, hands
/// the card to `popup` (already added to the returned root) and returns the card.
engine::Object* MakeCard(engine::Object* root, Vesk::Popup* popup, engine::Vec2 size, const std::string& title);
/// A centred wrapped text across the card at height `y` (0 top, 1 bottom).
engine::Text* AddContent(engine::Object* card, const char* name, float y, float height, float size = 44);
/// A green button at `offset` from the card's bottom centre.
engine::Button* AddButton(engine::Object* card, const char* name, const std::string& label, engine::Vec2 offset,
                          float width = 300);
/// The round close button in the top-right corner.
engine::Button* AddCloseButton(engine::Object* card);
/// Greys a button out or back in.
void SetInteractable(engine::Button* button, bool interactable);

}  // namespace Quillo::DailyPopupLook
