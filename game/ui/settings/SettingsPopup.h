#pragma once
// The settings popup ("SettingsPopup"): the music and sound-effect switches (they drive the sound
// manager, whose choice the save file keeps), the app version, the level browser, and the way back
// home while a level is played. Tips, profile, collections, rating and sharing show their buttons
// only once those features are in the game.
#include <string>

#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class ToggleSlider;

class SettingsPopup : public Vesk::Popup {
  ENGINE_COMPONENT(SettingsPopup)
 public:
  static constexpr const char* kPopupId = "SettingsPopup";
  static constexpr const char* kAllTipsPopupId = "AllTipsPopup";
  static constexpr const char* kProfilePopupId = "ProfilePopup";
  static constexpr const char* kCollectionPopupId = "CollectionPopup";

  engine::UiRef<engine::Text> versionText;
  engine::UiRef<ToggleSlider> musicToggle;
  engine::UiRef<ToggleSlider> soundToggle;
  engine::UiRef<engine::Button> btnGameComplete;
  engine::UiRef<engine::Button> btnTips;
  engine::UiRef<engine::Button> btnHome;
  engine::UiRef<engine::Button> btnProfile;
  engine::UiRef<engine::Button> btnCollection;
  engine::UiRef<engine::Button> btnRate;
  engine::UiRef<engine::Button> btnShare;
  engine::UiRef<engine::Button> btnClose;

  /// Builds the inactive popup under `parent`.
  static SettingsPopup* Build(engine::Object* parent);
  /// "App Version: " and the game's version.
  static std::string VersionLabel();
  /// Whether the dialog registered under `id` is a real one (not a placeholder card).
  static bool IsDialogBuilt(const std::string& id);

  /// Closes the popup, then leaves the level: the Monday and mid-week checks run first, then
  /// the way home.
  void OnClickHome();
  void ShowCollectionPopup();
  void LogButtonRateUs();
  void LogButtonShare();

  void OnShowing(const Vesk::ValueList& inData) override;
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Open(const char* id);
  /// Shows the shortcut buttons that apply now, stacked from the top without gaps.
  void LayOutButtons();
  bool wired_ = false;
};

}  // namespace Quillo
