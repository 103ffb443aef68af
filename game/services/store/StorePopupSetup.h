#pragma once
// Puts the store into the game scene: the purchase wrapper, the grant dispatcher with the
// purchase manager and its loading overlay, the store popup and "product_purchased", and the
// purchase service's confirmation dialog above everything.
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace Vesk {
class PopupManager;
}

namespace Quillo {

/// Builds the store's objects; registers its popups with `popups` (before the placeholders).
void BuildStore(engine::Scene& scene, engine::Object* popupParent, Vesk::PopupManager& popups);
/// Opens the store, as the coin counter does.
void OpenStore();

}  // namespace Quillo
