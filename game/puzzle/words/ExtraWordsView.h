#pragma once
// Builders of the bonus-word display and the dictionary button with their authored look, inside
// an area the caller provides (each is centred in its area).
namespace engine {
class Button;
class Object;
}  // namespace engine

namespace Quillo {

class ExtraWords;

/// Builds the bonus-word display (round star button, counter badge, "VOLL" label, coin group,
/// full ring, speech bubble, effect templates) under `area`; hidden until its counter is set.
ExtraWords* BuildExtraWords(engine::Object* area);
/// Builds the round dictionary button (book) under `area`; its tap is wired by the game controller.
engine::Button* BuildDictionaryButton(engine::Object* area);

}  // namespace Quillo
