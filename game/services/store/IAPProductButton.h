#pragma once
// A product's card in the store: title, description and localized price from the purchase
// service; a click buys the product. It is clickable only while the service sells the product,
// and the owned remove-ads product hides it (switching ads off, which also restores that state
// after a reinstall).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillo {

struct StoreProduct;

class IAPProductButton : public engine::Component {
  ENGINE_COMPONENT(IAPProductButton)
 public:
  std::string productId;
  engine::UiRef<engine::Button> button;
  engine::UiRef<engine::Text> titleText;
  engine::UiRef<engine::Text> descriptionText;
  engine::UiRef<engine::Text> priceText;

  /// The store's title without its last bracketed part ("Sparpaket (Lettrova)" → "Sparpaket"),
  /// when that "(" stands after the first character and before the last ")".
  static std::string CleanTitle(const std::string& title);

  /// Non-clickable unless the product is on sale; then set up.
  void Refresh();
  void Setup(const StoreProduct& product);
  /// Logs and buys the product.
  void OnClicked();

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
