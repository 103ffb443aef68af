#pragma once
// The won quest ("QuestCompletePopup"): its icon, a full bar, what it pays, and after a second a
// button that opens the reward chest scene on top of the game; the popup closes and the scene is
// unloaded when the chest has ended. Opening it adds 25 points to both rankings and pays the
// quest's coins.
#include <string>

#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class EmojiImage;
class Scene;
class Slider;
class Text;
}  // namespace engine

namespace Quillo {

class MiniQuest1CompletePopup : public Vesk::Popup {
  ENGINE_COMPONENT(MiniQuest1CompletePopup)
 public:
  static constexpr const char* kPopupId = "QuestCompletePopup";
  /// Points both rankings gain for a won quest.
  static constexpr int kRankingPoints = 25;
  /// The chest scene loaded on top of the game.
  std::string scene = "SceneEffectOpenChest";

  engine::UiRef<engine::EmojiImage> icon;
  engine::UiRef<engine::Slider> slider;
  engine::UiRef<engine::Text> textProgress;
  engine::UiRef<engine::Text> textContent;
  engine::UiRef<engine::Text> textCoin;
  engine::UiRef<engine::Button> nextButton;

  static MiniQuest1CompletePopup* Build(engine::Object* parent);
  /// The completion text of `kind`.
  static std::string ContentText(int kind);

  void OnShowing(const Vesk::ValueList& inData) override;
  /// Hides the button and loads the chest scene.
  void OnNextClick();
  /// The chest has ended: closes and unloads the chest scene.
  void UnloadSceneEffect();
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  engine::Task ShowNextLater();
  void OnSceneLoaded(engine::Scene* loaded);
  int opening_ = 0;
};

}  // namespace Quillo
