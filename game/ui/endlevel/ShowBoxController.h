#pragma once
// Plays the avatar chest: the closed box waits for a tap, opens with a burst and a camera shake,
// a gift chest adds a random bonus (coins or a free hint), the won avatar appears, and the collect
// button flies it into the avatar list, unlocks it and ends the scene through OnEndCloseEffect.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiRef.h"
#include "game/profile/AvatarGroupData.h"

namespace engine {
class Button;
class EmojiImage;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class ShowBoxController : public engine::Component {
  ENGINE_COMPONENT(ShowBoxController)
 public:
  /// Called once when the chest has finished; the opener unloads the scene there.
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

  /// Set by the gift-avatar button: a themed avatar plus a random bonus.
  bool IsGiftAvatar = false;
  /// The won avatar.
  engine::UiRef<engine::EmojiImage> iconAvatar;
  /// The list of the group's avatars the won one flies into (its items are built on collect).
  engine::UiRef<engine::Object> scrollAvatar;
  /// The panel with the collect button, shown once the avatar is out.
  engine::UiRef<engine::Object> popupGetReward;
  engine::UiRef<engine::Button> collectButton;
  /// The invisible button over the box that opens it.
  engine::UiRef<engine::Button> tapArea;
  /// The "tap to open" hint over the closed box.
  engine::UiRef<engine::Object> tapToOpen;
  engine::UiRef<engine::Text> textAvatarOldNew;
  engine::UiRef<engine::Text> groupAvatar;
  engine::UiRef<engine::Text> coinText;
  engine::UiRef<engine::Object> coinObj;
  engine::UiRef<engine::Object> hint1Obj;
  engine::UiRef<engine::Object> hintTargetObj;
  /// Bonus coin amounts of a gift chest, drawn uniformly.
  std::vector<int> coinList = {100, 150, 200, 125};
  AvatarTypeGroup currentType = AvatarTypeGroup::Avatar_Defaults;
  AvatarGroupData currentAvatarGroupData;
  /// Candidate avatar pictures.
  std::vector<std::string> listSprites;
  /// Index of the won avatar in `listSprites`.
  int indexRandom = 0;

  /// Adds bonus coins in place of the game controller; tests and tools set it, the game leaves
  /// it empty.
  static inline std::function<void(int)> onGrantCoins;

  /// Opens the chest (the tap on the box); ignored once opened.
  void OpenChest();
  /// The collect button: unlocks the avatar, flies it into the list and ends the scene.
  void GetReward();

  /// Draws the avatar and sets the closed box up (the opener has configured the chest by now).
  void Start() override;
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Task PlayOpening();
  engine::Task PlayCollect();
  void PlaceBox(int variant);
  void GrantCoins(int amount);
  void DestroyBoxAndEffect();
  bool collecting_ = false;
};

}  // namespace Quillo
