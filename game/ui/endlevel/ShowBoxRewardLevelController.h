#pragma once
// Plays the reward box of a completed level: the closed box waits a moment, opens with a burst
// and a camera shake, the reward is granted and shown, a summary card follows, and the end
// callback tells the opener to unload the scene. The sequence takes 5 s and cannot be skipped.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiRef.h"
#include "game/puzzle/catalogue/TypeRewardLevel.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class ShowBoxRewardLevelController : public engine::Component {
  ENGINE_COMPONENT(ShowBoxRewardLevelController)
 public:
  /// Seconds of the whole sequence.
  static constexpr float kSequenceSeconds = 5.0f;

  /// Called once at the end of the sequence; the opener unloads the scene there.
  std::function<void()> OnEndCloseEffect;
  int idIcon = 0;
  int idEffect = 0;
  bool isOpened = false;
  /// Box variants by index: 1 closed, 2 opened (index 0 is unused).
  std::vector<engine::UiRef<engine::Object>> boxTemplates;
  /// Burst variants; effect i uses entry (i - 1) modulo their number.
  std::vector<engine::UiRef<engine::Object>> effectTemplates;
  /// Box and effect instances to destroy at the end.
  std::vector<engine::UiRef<engine::Object>> DesFxObjs;
  std::vector<engine::UiRef<engine::Object>> DesIconObjs;
  engine::UiRef<engine::Object> Lootbox;
  engine::UiRef<engine::Object> effect;
  /// Where the box and its burst are placed; the controller's own object when unset.
  engine::UiRef<engine::Object> boxAnchor;

  engine::UiRef<engine::Object> coinsGroup;
  engine::UiRef<engine::Text> textcoins;
  engine::UiRef<engine::Object> hintRandomGroup;
  engine::UiRef<engine::Text> textHintRandom;
  engine::UiRef<engine::Object> hintTargetGroup;
  engine::UiRef<engine::Text> textHintTarget;
  /// The summary card and its display per reward kind.
  engine::UiRef<engine::Object> popupGroup;
  engine::UiRef<engine::Object> coinsGroup2;
  engine::UiRef<engine::Text> textcoins2;
  engine::UiRef<engine::Object> hintRandomGroup2;
  engine::UiRef<engine::Text> textHintRandom2;
  engine::UiRef<engine::Object> hintTargetGroup2;
  engine::UiRef<engine::Text> textHintTarget2;
  engine::UiRef<engine::Text> textContent;
  /// The line under the summary naming the kind of reward.
  engine::UiRef<engine::Text> textKind;
  TypeRewardLevel currentType = TypeRewardLevel::COINS;
  int currentQuantity = 0;

  /// Grants a level reward (coins, free random hints, free target hints) in place of the game
  /// controller; tests and tools set it, the game leaves it empty.
  static inline std::function<void(int, int, int)> onGrantReward;

  /// Starts the sequence for `quantity` of `type`; OnEndCloseEffect follows at its end.
  void StartEffect(TypeRewardLevel type, int quantity);
  /// Grants the reward through the game controller when there is one (else nothing).
  void Reward(int coins, int hintRandom, int hintTarget);

  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Task PlaySequence();
  /// Replaces the current box by box variant `variant`, placed at the controller.
  void PlaceBox(int variant);
  void SpawnEffect(int index);
  void ShowDisplayOf(TypeRewardLevel type);
  void DestroyBoxAndEffect();
};

}  // namespace Quillo
