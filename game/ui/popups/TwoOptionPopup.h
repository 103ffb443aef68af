#pragma once
// The message popup with two buttons ("TwoOptionPopup"): input [content, OK label, Cancel label],
// the labels optional. OK closes with ["OK"], Cancel with ["Cancel"]; both close not cancelled, so
// callers tell the answers apart by the action (the back key closes cancelled, without data).
#include "game/ui/popups/OneOptionPopup.h"

namespace Quillo {

class TwoOptionPopup : public OneOptionPopup {
  ENGINE_COMPONENT(TwoOptionPopup)
 public:
  static constexpr const char* kPopupId = "TwoOptionPopup";
  static constexpr const char* kActionCancel = "Cancel";

  engine::UiRef<engine::Text> textButtonCancel;
  engine::UiRef<engine::Button> btnCancel;

  /// Builds the inactive popup under `parent`.
  static TwoOptionPopup* Build(engine::Object* parent);

  void OnShowing(const Vesk::ValueList& inData) override;
  /// The Cancel button.
  void OnClickCancel() { HideWithAction(kActionCancel); }

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Quillo
