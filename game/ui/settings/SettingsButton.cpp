/*
 * Creates the gear and a watcher component on the top bar that checks the current screen every
 * frame. The screen id, with a suffix while a level is ending, is compared with the one last
 * handled, and Place shows and moves the gear only when they differ.
 */
#include "game/ui/settings/SettingsButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/ui/UiKit.h"
#include "game/ui/settings/SettingsPopup.h"

namespace Quillo {

SettingsButton* SettingsButton::Build(engine::Object* topBar) {
  using namespace UiKit;
  engine::Image* disc = AddRounded(topBar, "SettingsButton", {0.215f, 0.55f}, {120, 120}, kPanel, 60);
  disc->kind = engine::ImageKind::Ellipse;
  disc->raycastTarget = true;
  engine::Object* o = disc->Owner();
  // OpenSettings is static, so the connection needs only the gear's own lifetime and no component
  // pointer.
  o->AddComponent<engine::Button>()->onClick.Connect(o->LifeWatch(), OpenSettings);
  AddEmoji(o, "Icon", "\xE2\x9A\x99\xEF\xB8\x8F", {0.5f, 0.5f}, {74, 74});  // gear
  auto* watcher = topBar->AddComponent<SettingsButton>();
  watcher->gear = o;
  return watcher;
}

void SettingsButton::OpenSettings() {
  if (Vesk::PopupManager* popups = Vesk::PopupManager::Instance()) popups->Show(SettingsPopup::kPopupId);
}

void SettingsButton::LateUpdate() {
  Vesk::ScreenManager* screens = Vesk::ScreenManager::Instance();
  // Without a screen manager the id is empty, which still differs from the initial "?", so the
  // first frame always places the gear.
  std::string id = screens ? screens->CurrentScreenId() : "";
  // While a completed level winds down the gear steps aside, like the page under the overlay.
  const GameController* gc = GameController::Instance();
  // The suffixed id equals neither the home nor the game id, so Place hides the gear. When the
  // ending is over the id changes back and the gear returns.
  if (gc && gc->IsEndingLevel()) id += ":ending";
  if (id != placedFor_) Place(id);
}

void SettingsButton::Place(const std::string& screenId) {
  // Stored before the gear is checked, so a missing gear is not retried until the id changes.
  placedFor_ = screenId;
  Vesk::ScreenManager* screens = Vesk::ScreenManager::Instance();
  const bool home = screens && screenId == screens->HomeScreenId();
  const bool game = screenId == Vesk::ScreenManager::kGameScreenId;
  engine::Object* g = gear.Get();
  if (!g) return;
  g->SetActive(home || game);
  const float x = home ? homeAnchorX : gameAnchorX;
  g->Transform().SetAnchors({x, 0.55f}, {x, 0.55f});
}

}  // namespace Quillo
