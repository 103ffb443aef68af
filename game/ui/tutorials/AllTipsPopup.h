#pragma once
// The list of all tips, opened from the settings: 14 numbered tips in a scrolling list and, once
// the player has completed ten levels, the switch for showing tips automatically
// ("KEY_AUTO_SHOW_TIPS_WHEN_PLAY", 1 = on). The game screen's top bar hides while it shows.
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class AllTipsPopup : public Vesk::Popup {
  ENGINE_COMPONENT(AllTipsPopup)
 public:
  static constexpr const char* kPopupId = "AllTipsPopup";
  static constexpr const char* kAutoShowKey = "KEY_AUTO_SHOW_TIPS_WHEN_PLAY";
  /// More completed levels than this show the auto-tips switch.
  static constexpr int kLevelsBeforeAutoTips = 9;
  /// The title's left inset beside the switch.
  static constexpr float kTitleInsetWithSwitch = 167;

  engine::UiRef<engine::Object> listContent;
  engine::UiRef<engine::Object> title;
  engine::UiRef<engine::Button> autoTipsButton;
  engine::UiRef<engine::Text> autoTipsLabel;
  engine::UiRef<engine::Button> closeButton;

  /// Builds the inactive popup under `parent`.
  static AllTipsPopup* Build(engine::Object* parent);

  /// Whether tips show automatically (the stored switch, default on).
  static bool IsAutoShowTips();
  /// The number of tip items in the list.
  size_t ItemCount() const;

  /// Hides the top bar, fills the list (once) and sets up the switch.
  void OnShowing(const Vesk::ValueList& inData) override;
  /// Shows the top bar again.
  void OnHiding() override;
  /// Shows the switch after ten completed levels (title moved aside), else hides it (title centred).
  void CheckShowTipsAuto();
  /// Flips the stored switch, saves it and relabels the button.
  void SetShowTipsAuto();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void FillList();
  void RefreshAutoTipsLabel();
};

}  // namespace Quillo
