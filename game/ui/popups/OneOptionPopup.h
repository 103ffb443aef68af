#pragma once
// The message popup with one button ("OneOptionOKPopup"): input [content, OK label], the label
// optional (the layout's "OK" stays without it). OK closes, not cancelled, with ["OK"].
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Popup.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Quillo {

class OneOptionPopup : public Vesk::Popup {
  ENGINE_COMPONENT(OneOptionPopup)
 public:
  static constexpr const char* kPopupId = "OneOptionOKPopup";
  static constexpr const char* kActionOk = "OK";

  engine::UiRef<engine::Text> textContent;
  engine::UiRef<engine::Text> textButtonOk;
  engine::UiRef<engine::Button> btnOK;

  /// Builds the inactive popup named `id` under `parent`.
  static OneOptionPopup* Build(engine::Object* parent, const char* id = kPopupId);

  void OnShowing(const Vesk::ValueList& inData) override;
  /// The OK button.
  void OnClickOk() { HideWithAction(kActionOk); }

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  /// Lays out the card shared with the two-option popup, its OK button at `okOffset`.
  engine::Object* BuildCard(engine::Object* root, engine::Vec2 okOffset);
  /// input[index] when it is a text, else the sheet's text of `key` (the layout's label).
  static std::string LabelOr(const Vesk::ValueList& inData, size_t index, const char* key);
};

}  // namespace Quillo
