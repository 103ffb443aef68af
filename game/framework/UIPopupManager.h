#pragma once
// Creates message boxes from their templates under itself; survives scene changes.
#include <functional>
#include <string>

#include "game/framework/SingletonBehaviour.h"

namespace Vesk {

class UIPopupBase;

class UIPopupManager : public SingletonBehaviour<UIPopupManager> {
  ENGINE_COMPONENT(UIPopupManager)
 public:
  /// The "PopupOnlyOK" box with `message`; `onYes` runs after its OK button closed it.
  UIPopupBase* CreatePopup(const std::string& message, std::function<void()> onYes);
  /// The box made from the template "Popup/" + `name`, with `message` and the Yes button shown;
  /// null (logged) when there is no such template.
  UIPopupBase* CreatePopupByName(const std::string& name, const std::string& message,
                                 std::function<void()> onYes);

  void Awake() override;
};

}  // namespace Vesk
