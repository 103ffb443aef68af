#pragma once
// The quest's one-button notices: the time-out message ("MiniQuest1EndPopup") and the three
// introductions of the cell-collecting quest. Each has a picture, a title and a text; a text
// passed as data [0] fills the text's {0}.
#include <string>

#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quillo {

class QuestMessagePopup : public Vesk::Popup {
  ENGINE_COMPONENT(QuestMessagePopup)
 public:
  /// The sheet key of the text.
  std::string contentKey;
  engine::UiRef<engine::Text> textContent;
  engine::UiRef<engine::Button> okButton;

  /// Builds the inactive notice `id` under `parent`.
  static QuestMessagePopup* Build(engine::Object* parent, const std::string& id, const std::string& emoji,
                                  const std::string& titleKey, const std::string& contentKey);

  void OnShowing(const Vesk::ValueList& inData) override;
  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
