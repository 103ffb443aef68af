#pragma once
// The promotion popup's stored state ("PromotionPopupVerB"): the full-screen ads counted since
// its last reset and its first-time flag; the promotion timer reads and resets them. The dialog
// itself is still the placeholder.
#include "engine/storage/Prefs.h"

namespace Quillo {

class PromotionPopup {
 public:
  /// False until the dialog lands: it stays hidden from players.
  static constexpr bool IsBuilt = false;
  static constexpr const char* kKeyCountAds = "Key_Count_Number_To_Show_Promotion_Popup";
  static constexpr const char* kKeyFirstTime = "Key_Is_Show_Popup_Firstime";

  /// Full-screen ads shown since the promotion data was last reset.
  static int CountAdsShown() { return engine::Prefs::Current().GetInt(kKeyCountAds, 0); }
  static void SetCountAdsShown(int count) { Store(kKeyCountAds, count); }
  /// Starts the promotion data afresh (the ad count back to 0).
  static void ResetData() { SetCountAdsShown(0); }
  /// Whether the promotion has never been shown.
  static bool IsShowFirstTime() { return engine::Prefs::Current().GetInt(kKeyFirstTime, 1) == 1; }
  /// Clears the first-time flag of the promotion.
  static void ClearFirstTime() { Store(kKeyFirstTime, 0); }

 private:
  static void Store(const char* key, int value) {
    engine::Prefs::Current().SetInt(key, value);
    engine::Prefs::Current().Flush();
  }
};

}  // namespace Quillo
