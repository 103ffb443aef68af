#pragma once
// Stands in for a dialog that is not built yet: a card titled with the popup id and an OK button
// that closes it with the result its opener expects, so flows that wait on it go on.
#include <string>

#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"
#include "game/framework/PopupManager.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Vesk {

class PlaceholderPopup : public Popup {
  ENGINE_COMPONENT(PlaceholderPopup)
 public:
  /// The popup id shown as the title.
  std::string popupId;
  /// What the OK button closes with.
  PopupResult result;
  engine::UiRef<engine::Text> title;
  engine::UiRef<engine::Button> okButton;

  /// Builds an inactive placeholder dialog named `id` under `parent`.
  static PlaceholderPopup* Build(engine::Object* parent, const std::string& id, PopupResult result);

  /// Closes with `result`, as the OK button does.
  void Confirm();

  /// Says in the log that a dialog without its real look was opened (a feature's stand-in let it
  /// through), so QA sees it.
  void OnShowing(const ValueList& inData) override;
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Vesk
