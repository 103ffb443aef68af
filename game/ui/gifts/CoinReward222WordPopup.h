#pragma once
// The gift after 222 found board words ("CoinReward222WordPopup"): one hint. Its counter
// "KEY_COUNT_222_Word" grows with every newly found board word, and only while config value
// RewardWhenFound222Word is in mode B; in mode A it keeps its stored value and the gift never opens.
#include "game/ui/gifts/GiftPopup.h"

namespace Quillo {

class CoinReward222WordPopup : public GiftPopup {
  ENGINE_COMPONENT(CoinReward222WordPopup)
 public:
  static constexpr const char* kPopupId = "CoinReward222WordPopup";
  static constexpr const char* kKeyCount = "KEY_COUNT_222_Word";
  static constexpr int MaxWordToReward = 222;
  static constexpr int hintReward = 1;

  /// Board words found since the last word gift.
  static int Count222Word();
  /// Stores the counter (and flushes) in mode B; ignored in mode A.
  static void SetCount222Word(int count);
  /// One more board word found.
  static void AddWord() { SetCount222Word(Count222Word() + 1); }

  /// Builds the inactive popup under `parent`.
  static CoinReward222WordPopup* Build(engine::Object* parent);

  void OnShowing(const Vesk::ValueList& inData) override;
  /// Closes, grants one hint and starts the count again.
  void OnCollect() override;
};

}  // namespace Quillo
