#pragma once
// The trophy panel of the daily popups: a plain group, or (collecting items, once the daily game
// is playable) the next trophy as a silhouette with the items collected towards it out of 8.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRef.h"

namespace engine {
class EmojiImage;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace Quillo {

class DailyEventUIModeV2 : public engine::Component {
  ENGINE_COMPONENT(DailyEventUIModeV2)
 public:
  engine::UiRef<engine::Object> groupV1;
  engine::UiRef<engine::Object> groupV2;
  engine::UiRef<engine::EmojiImage> iconTrophy;
  engine::UiRef<engine::Slider> slider;
  engine::UiRef<engine::Text> textSlider;

  /// Builds the panel at `anchor` of `parent` and adds `T` (this class or a subclass) to it.
  template <class T>
  static T* Build(engine::Object* parent, engine::Vec2 anchor);

  /// The trophy group in mode B with the gate reached, else the plain group.
  virtual void Show(bool isReachLevel);
  /// The current trophy as a silhouette, the bar filling from 0 to the items collected.
  void ShowProgress(float delay);

  void OnCloned(const engine::CloneMap& map) override;

 protected:
  static void BuildInto(engine::Object* root, DailyEventUIModeV2* panel);
  void FillBar(float to, float duration, float delay);
};

template <class T>
T* DailyEventUIModeV2::Build(engine::Object* parent, engine::Vec2 anchor) {
  engine::Object* root = parent->CreateChild("DailyTrophyPanel");
  root->Transform().Place(anchor, {700, 260});
  T* panel = root->template AddComponent<T>();
  BuildInto(root, panel);
  return panel;
}

}  // namespace Quillo
