#pragma once
// A store button that can be marked as a promotion: each time it becomes active it picks its
// height, the height of its coin-value group and whether its promotion timer shows, from the
// ad-free state and whether coins were ever bought.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class UIStoreButton : public engine::Component {
  ENGINE_COMPONENT(UIStoreButton)
 public:
  struct Layout {
    float height = 0;
    float coinGroupY = 0;
    bool showTimer = false;
  };

  bool isPromotion = false;
  std::string productId;
  /// The group showing the coins the product gives.
  engine::UiRef<engine::Object> coinValueGroup;
  /// The promotion timer label: the time left until the offer changes at local midnight.
  engine::UiRef<engine::Text> timerLabel;

  /// The promotion layout of a product.
  static Layout PromotionLayout(bool isRemoveAdsProduct, bool adsRemoved, bool anyCoinBought);
  /// Seconds from `secondsOfDay` (local) to the next midnight, as "HH:MM:SS".
  static std::string TimeLeftText(int secondsOfDay);

  /// Applies the promotion layout now (nothing when not a promotion).
  void ApplyPromotionLayout();

  void OnEnable() override { ApplyPromotionLayout(); }
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
