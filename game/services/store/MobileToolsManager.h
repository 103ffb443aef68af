#pragma once
// Runs what a completed purchase grants: a list of (product identifier, grant) pairs authored
// with the store; every pair whose identifier equals the purchased one runs. It makes sure the
// purchase manager exists (creating "IAPManager" under itself when there is none).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Quillo {

struct IAPGrantData;

class MobileToolsManager : public engine::Component {
  ENGINE_COMPONENT(MobileToolsManager)
 public:
  struct IapAction {
    std::string productId;
    std::function<void()> grant;
  };
  /// The authored pairs; filled from the store's settings when left empty.
  std::vector<IapAction> iapActions;

  /// The grant operation named by `grant` with its coins, or an empty function for an unknown name.
  static std::function<void()> GrantAction(const IAPGrantData& grant);

  /// Runs every action bound to `productId`.
  void OnIapProductPurchased(const std::string& productId);

  void Awake() override;
};

}  // namespace Quillo
