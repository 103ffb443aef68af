#pragma once
// The bonus-word display beside the wheel: the global bonus counter (or its coin value), the
// "VOLL" state with its animation when the counter is full, the one-time speech bubble, the shake
// for a repeated bonus word, the quest and Monday point effects, and the payout popup it opens.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillo {

/// The stored state of the full-counter bubble.
struct ExtraWordsBubble {
  /// True while the counter is full.
  bool isNeedShow = false;
  /// How often the bubble has been shown over the app's life.
  int CountTimeShow = 0;
  /// The bubble may show: the counter is full and it was shown fewer than 3 times.
  bool isCanShowBubble() const { return isNeedShow && CountTimeShow < 3; }
};

class ExtraWords : public engine::Component {
  ENGINE_COMPONENT(ExtraWords)
 public:
  static constexpr const char* kKeyCountExtra = "key_count_all_extra";
  static constexpr const char* kKeyFoundAWordExtra = "key_found_a_word_extra";
  static constexpr const char* kKeyBubble = "key_ExtraWordsBubble";

  // --- authored references ---
  /// The counter label.
  engine::UiRef<engine::Text> extraWordsText;
  /// The full-state label ("VOLL").
  engine::UiRef<engine::Text> extraWordsTextFull;
  engine::UiRef<engine::Object> iconQuest1ObjectEffect;
  engine::UiRef<engine::Object> iconQuest2ObjectEffect;
  engine::UiRef<engine::Object> iconQuest3ObjectEffect;
  engine::UiRef<engine::Object> iconQuest4ObjectEffect;
  engine::UiRef<engine::Object> iconMondayEventEffect;
  /// The coin amount shown below the icon.
  engine::UiRef<engine::Object> coinGroup;
  /// Shown while the counter is full.
  engine::UiRef<engine::Object> coinAnimation;
  /// The coin amount label of the coin group.
  engine::UiRef<engine::Text> textCoinReward;
  /// The speech bubble.
  engine::UiRef<engine::Object> popupBubleIntro;
  /// The bubble's anchor, placed at the display.
  engine::UiRef<engine::Object> introButtonTemp;
  /// The tappable face of the display; a tap opens the payout popup.
  engine::UiRef<engine::Button> button;
  /// The badge behind the counter label and the pill behind the full label (toggled with them).
  engine::UiRef<engine::Object> counterBadge;
  engine::UiRef<engine::Object> fullBadge;
  /// Parent of the effect copies (the main canvas); the scene's top object when unset.
  engine::UiRef<engine::Object> effectLayer;

  /// Which mini quest (1–4) is active, 0 for none; read by ShowEffectGetPointQuest(). The mini
  /// quest's stored state when unset.
  static inline std::function<int()> activeQuestType;
  /// The player's highest completed level; the game controller's when unset.
  static inline std::function<int()> lastCompletedLevelNumber;

  // --- class-wide state ---
  /// The global bonus counter (extra words since the last payout), from the preference store.
  static int CountExtra();
  /// Stores the global bonus counter (flushed).
  static void SetCountExtra(int count);
  /// The payout cap in coins: 50 with config value TestBonusFoundVer5 in mode B, else 100.
  static int maxCoinGetBonusWord();
  /// Bonus words the counter holds: maxCoinGetBonusWord() / 5.
  static int maxCountExtra();
  /// True once the player has found any extra word (stored).
  static bool IsFoundAWordExtra();
  static void SetIsFoundAWordExtra(bool found);
  /// The bubble record, loaded from the store on first use (created and stored when missing).
  static ExtraWordsBubble& Bubble();
  /// Stores the bubble record.
  static void SaveBubble();
  /// Forgets the loaded bubble record so the next use reads the store again (tests, new store).
  static void ReloadBubble();

  // --- display ---
  /// A new extra word: adds one to the counter when it is below the cap, then SetNeedShowBubble()
  /// and refreshes the display; returns whether it counted.
  bool CountExtraWord();
  /// Shows or hides the whole display.
  void Show(bool show) { Owner()->SetActive(show); }
  /// Refreshes visibility, counter, coin group and full state for the counter value `value`.
  void SetNumExtraWordsFound(int value);
  /// When the counter has reached the cap: marks the bubble as due and shows it.
  void SetNeedShowBubble();
  /// Shows the bubble at the display when it may show, and counts the showing.
  void ShowBubble();
  /// Clears the full mark of the bubble record and stores it.
  void ResetIsNeedShow();
  /// Shakes the display sideways (only with config value NotUseEndGamePopop in mode A).
  void Shake();
  /// Plays a copy of the active quest's effect at the display.
  void ShowEffectGetPointQuest();
  /// Plays a copy of the Monday event's effect at the display.
  void ShowEffectGetPointMondayEvent();
  /// Opens the payout popup with the current level's extra words (nothing in the daily game).
  void ShowPopupExtraWord();
  /// Opens the payout popup with `foundWordsExtra`; a "Reset" result empties the counter.
  void ShowPopupExtraWord(const std::vector<std::string>& foundWordsExtra);
  /// The popup id a tap opens under the current configuration.
  static std::string PayoutPopupId();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Task ShakeSequence();
  void PlayEffect(engine::Object* effectTemplate);
  void SetFullState(bool full);

  bool shaking_ = false;
  float shakeStartX_ = 0;
  bool wired_ = false;
};

}  // namespace Quillo
