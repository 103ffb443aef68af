#pragma once
// The look shared by the game's code-built dialogs: a dimmed full-screen backdrop, a rounded
// white card, a bold title, body text and rounded green buttons.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Vesk::DialogLook {

/// The button colour.
inline constexpr engine::Color kGreen{97, 201, 49, 255};
/// Title and body text colour.
inline constexpr engine::Color kInk{59, 53, 97, 255};

/// Makes `root` fill its parent and adds the dimmed backdrop that catches every press behind it.
void MakeBackdrop(engine::Object* root);
/// A white rounded card of `size` centred in `root`; the element the zoom scales.
engine::Object* AddCard(engine::Object* root, engine::Vec2 size);
/// A bold centred title across the top of `card`.
engine::Text* AddTitle(engine::Object* card, const std::string& text);
/// Centred wrapped body text in the middle of `card`.
engine::Text* AddBody(engine::Object* card, const std::string& text);
/// A rounded green button with a white label, centred at `offset` from the card's bottom centre.
engine::Button* AddButton(engine::Object* card, const std::string& name, const std::string& label,
                          engine::Vec2 offset);
/// A centred one-line text named `name` under `parent` that shrinks to fit its rectangle (down to
/// 60 % of `size`); the caller places it.
engine::Text* AddFittedText(engine::Object* parent, const char* name, const std::string& text, float size,
                            bool bold, engine::Color color);
/// The label of a button made by AddButton.
engine::Text* ButtonLabel(engine::Button* button);

}  // namespace Vesk::DialogLook
