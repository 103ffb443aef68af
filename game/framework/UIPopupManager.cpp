/*
 * Builds message boxes by cloning a named template under the manager's own object, then sets their
 * callback and message. An unknown template and a template without a UIPopupBase are both logged
 * and give null, so callers must check the result.
 */
#include "game/framework/UIPopupManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/framework/MessageBoxTemplates.h"
#include "game/framework/UIPopupBase.h"

namespace Vesk {

void UIPopupManager::Awake() {
  if (!CheckInstance()) return;
  engine::Object* self = Owner();
  engine::Scene* scene = self->GetScene();
  // Only an object directly under the scene root is kept across scene loads; a nested one is left
  // to its parent.
  if (scene && self->Parent() == scene->Root()) engine::SceneManager::DontDestroyOnLoad(self);
}

UIPopupBase* UIPopupManager::CreatePopup(const std::string& message, std::function<void()> onYes) {
  return CreatePopupByName("PopupOnlyOK", message, std::move(onYes));
}

UIPopupBase* UIPopupManager::CreatePopupByName(const std::string& name, const std::string& message,
                                               std::function<void()> onYes) {
  const engine::Object* source = MessageBoxTemplates::Find("Popup/" + name);
  if (!source) {
    engine::Log::Error("[UIPopupManager] No message box asset Popup/" + name);
    return nullptr;
  }
  engine::Object* box = engine::Object::Instantiate(*source, Owner());
  auto* popup = box ? box->GetComponent<UIPopupBase>() : nullptr;
  if (!popup) {
    engine::Log::Error("[UIPopupManager] Popup/" + name + " is not a message box");
    // The clone already hangs under the manager, so without this it would stay there as a stray
    // object.
    if (box) engine::Object::Destroy(box);
    return nullptr;
  }
  popup->OnClickYesCB = std::move(onYes);
  popup->HideShowButtonYes(true);
  popup->SetMessage(message);
  return popup;
}

}  // namespace Vesk
