#pragma once
// Stand-in for the timed avatar gift: its countdown. The full button replaces this file.
#include <algorithm>

#include "engine/storage/Prefs.h"

namespace Quillo {

class GiftAvatarButtonOnMainScreen {
 public:
  static constexpr int kMaxTimeCount = 900;
  /// "key_GiftAvatar_TimeCount" (int, default 900): seconds until the gift is ready; never stored
  /// above 900, may go below 0.
  static int TimeCount() { return engine::Prefs::Current().GetInt("key_GiftAvatar_TimeCount", kMaxTimeCount); }
  static void SetTimeCount(int seconds) {
    engine::Prefs::Current().SetInt("key_GiftAvatar_TimeCount", std::min(seconds, kMaxTimeCount));
    engine::Prefs::Current().Flush();
  }
};

}  // namespace Quillo
