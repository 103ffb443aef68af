#pragma once
// A message box with Yes and No buttons ("PopupYesNo").
#include <functional>
#include <string>

#include "game/framework/UIPopupBase.h"

namespace Vesk {

class UIPopupYesNo : public UIPopupBase {
  ENGINE_COMPONENT(UIPopupYesNo)
 public:
  /// Called after the box is destroyed by a click on No.
  std::function<void()> OnClickNoCB;
  engine::UiRef<engine::Button> buttonNo;

  /// Creates the "PopupYesNo" box with `message`; null (logged) when it cannot be made.
  static UIPopupYesNo* Open(const std::string& message, std::function<void()> onYes,
                            std::function<void()> onNo);

  void SetTextButtonNo(const std::string& text);
  /// Shows or hides the No button.
  void HideShowButtonNo(bool show);
  /// What a click on No does: destroy the box, then call OnClickNoCB.
  void OnClickNo();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Vesk
