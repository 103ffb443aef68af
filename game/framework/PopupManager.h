#pragma once
// The registry of dialogs: opens a popup by its string id with an input array and the opener's
// closed callback, keeps the open ones in order, and lets the back key close the top one.
#include <string>
#include <vector>

#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"
#include "game/framework/PopupData.h"
#include "game/framework/SingletonComponent.h"

namespace engine {
class Object;
}

namespace Vesk {

class PlaceholderPopup;

/// One registered dialog: the id code opens it by, and the popup object.
struct PopupInfo {
  std::string popupId;
  engine::UiRef<Popup> popup;
};

/// How a placeholder dialog closes when its OK button is pressed.
struct PopupResult {
  bool cancelled = false;
  ValueList outData;
};

class PopupManager : public SingletonComponent<PopupManager> {
  ENGINE_COMPONENT(PopupManager)
 public:
  /// Registered dialogs; ids are matched first to last.
  std::vector<PopupInfo> popupInfos;
  /// Open popups, the most recent last; a popup opened twice is in it twice.
  std::vector<engine::UiRef<Popup>> activePopups;

  /// Show(id, none, none).
  void Show(const std::string& id) { Show(id, {}, nullptr); }
  /// Show(id, inData, none).
  void Show(const std::string& id, const ValueList& inData) { Show(id, inData, nullptr); }
  /// Opens the popup registered under `id` with `inData`; `popupClosed` is called when it closes.
  /// An unknown id is logged and the callback never fires.
  void Show(const std::string& id, const ValueList& inData, PopupClosed popupClosed);
  /// The back key: false when no popup is open; otherwise hides the top popup as cancelled when it
  /// allows the back key, and returns true either way (the key is used up).
  bool CloseActivePopup();
  /// Removes the last entry of `popup` from the open popups (called as a popup hides).
  void OnPopupHiding(Popup* popup);
  /// The popup registered under `id` (first match), or null.
  Popup* GetPopupById(const std::string& id) const;

  /// Adds a dialog under `id` (initialized at once when the manager is already running).
  void Register(const std::string& id, Popup* popup);
  /// Builds a placeholder dialog under `parent` (the manager's object when null), titled with `id`,
  /// whose OK button closes it with `result`, and registers it under `id`.
  PlaceholderPopup* RegisterPlaceholder(const std::string& id, PopupResult result = {},
                                        engine::Object* parent = nullptr);
  /// Registers a placeholder for every id the game opens that has no dialog yet; the end-of-level
  /// popup's placeholder closes with "play_next" so the level flow continues. Returns how many.
  int RegisterMissingPlaceholders(engine::Object* parent = nullptr);
  /// Every popup id the game opens.
  static const std::vector<std::string>& KnownPopupIds();

  void Awake() override;

 private:
  bool awoken_ = false;
};

}  // namespace Vesk
