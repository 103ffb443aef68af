#pragma once
// A small scene that shows the engine at work until the game's own scenes exist: a button,
// a text with umlauts, emoji pictures and running tweens.

namespace lettrova {

/// Registers the scene "Placeholder" with the scene manager.
void RegisterPlaceholderScene();

}  // namespace lettrova
