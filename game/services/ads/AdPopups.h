#pragma once
// Registers the advertising dialogs with the popup manager: "LoadAdsError", "reward_ad_granted"
// and the video-for-coins offer "AskViewAdsToGetCoinPopup".
namespace engine {
class Object;
}
namespace Vesk {
class PopupManager;
}

namespace Quillo {

void RegisterAdPopups(Vesk::PopupManager& manager, engine::Object* parent);

}  // namespace Quillo
