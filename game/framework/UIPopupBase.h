#pragma once
// A message box made from a template: a message, an optional title and a Yes (OK) button. A click
// destroys the box first and then calls the stored callback.
#include <functional>
#include <string>

#include "engine/ui/UiRef.h"
#include "game/framework/UIWidget.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace Vesk {

class UIPopupBase : public UIWidget {
  ENGINE_COMPONENT(UIPopupBase)
 public:
  /// Called after the box is destroyed by a click on Yes.
  std::function<void()> OnClickYesCB;
  engine::UiRef<engine::Button> buttonYes;
  engine::UiRef<engine::Text> message;
  /// May be unset: boxes without a title ignore SetTitle.
  engine::UiRef<engine::Text> title;
  /// The card that zooms in when the box appears.
  engine::UiRef<engine::Object> card;

  virtual ~UIPopupBase() = default;

  void SetMessage(const std::string& text);
  void SetTitle(const std::string& text);
  void SetTextButtonYes(const std::string& text);
  /// Shows or hides the Yes button.
  void HideShowButtonYes(bool show);
  /// What a click on Yes does: destroy the box, then call OnClickYesCB.
  void OnClickYes();

  void Awake() override;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  /// Destroys the box, then calls `cb` when set.
  void CloseThen(const std::function<void()>& cb);
};

}  // namespace Vesk
