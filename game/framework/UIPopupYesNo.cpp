/*
 * Adds a second answer to the base message box. Open has the manager create the box with its
 * message and Yes callback, then sets up the No side itself. Awake and OnCloned run the base
 * version first and then treat the No button just as the base treats Yes.
 */
#include "game/framework/UIPopupYesNo.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/DialogLook.h"
#include "game/framework/UIPopupManager.h"

namespace Vesk {

UIPopupYesNo* UIPopupYesNo::Open(const std::string& message, std::function<void()> onYes,
                                 std::function<void()> onNo) {
  UIPopupManager* manager = UIPopupManager::Instance();
  if (!manager) return nullptr;
  auto* box = dynamic_cast<UIPopupYesNo*>(
      manager->CreatePopupByName("PopupYesNo", message, std::move(onYes)));
  if (!box) return nullptr;
  // An empty `onNo` is allowed: CloseThen then only destroys the box.
  box->OnClickNoCB = std::move(onNo);
  box->HideShowButtonNo(true);
  return box;
}

void UIPopupYesNo::Awake() {
  UIPopupBase::Awake();
  if (engine::Button* b = buttonNo.Get()) b->onClick.Connect(LifeWatch(), [this] { OnClickNo(); });
}

void UIPopupYesNo::OnCloned(const engine::CloneMap& map) {
  UIPopupBase::OnCloned(map);
  buttonNo.Remap(map);
}

void UIPopupYesNo::SetTextButtonNo(const std::string& text) {
  if (engine::Text* t = DialogLook::ButtonLabel(buttonNo.Get())) t->SetText(text);
}

void UIPopupYesNo::HideShowButtonNo(bool show) {
  if (engine::Button* b = buttonNo.Get()) b->Owner()->SetActive(show);
}

void UIPopupYesNo::OnClickNo() { CloseThen(OnClickNoCB); }

}  // namespace Vesk
