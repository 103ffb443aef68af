#pragma once
// The level-group A/B value, with the level-15 analytics switch and its stored "sent" flag
// (neither is read by any feature yet).
#include <string>

#include "game/config/DataCommonConfig.h"

namespace Quillo {

struct DataUseGroupLevelConfig : DataCommonConfig {
  bool isUseEventTestLevel15 = false;

  /// Whether an event should be sent when the player reaches level 15.
  bool IsNeedPushEventWhenUserReachLevel15() const { return isUseEventTestLevel15; }
  /// Stored flag "Key_Is_Send_Level_15" (int, default 0): the level-15 event was sent.
  static bool IsSendedDataLevel15();
  static void SetSendedDataLevel15(bool sent);

  /// As DataCommonConfig::GetData, for this type ("Parse Json False UseGroupLevelA " + text on
  /// a parse failure); the default is mode A with the level-15 switch off.
  static DataUseGroupLevelConfig GetData(const std::string& key, const std::string& description);
};

}  // namespace Quillo
