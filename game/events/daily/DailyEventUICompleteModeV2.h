#pragma once
// The trophy panel of the win popup: with 8 items or more it unlocks one trophy per 8 items in a
// row (the bar fills, the trophy pops and turns from silhouette to colour), then shows the next
// trophy with the items left over. The popup's buttons wait until it has finished.
#include <functional>

#include "engine/core/Coroutine.h"
#include "game/events/daily/DailyEventUIModeV2.h"

namespace Quillo {

class DailyEventUICompleteModeV2 : public DailyEventUIModeV2 {
  ENGINE_COMPONENT(DailyEventUICompleteModeV2)
 public:
  /// Trophies this win unlocks (items / 8).
  int countReward = 0;
  /// Called with false when the unlocking starts and with true when it is done.
  std::function<void(bool)> setButtonsInteractable;

  void Show(bool isReachLevel) override;

 private:
  engine::Task UnlockTrophies();
};

}  // namespace Quillo
