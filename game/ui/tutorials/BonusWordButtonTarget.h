#pragma once
// Where the bonus-word introductions point: the round button of the bonus-word display.
namespace engine {
class Object;
}

namespace Quillo {

/// The bonus-word display's button on the game screen, or null when there is none.
engine::Object* BonusWordButtonTarget();
/// Seconds after which a bonus-word introduction closes by itself.
inline constexpr float kBonusWordIntroSeconds = 5.f;

}  // namespace Quillo
