/*
 * Switches an event button between its two looks, asking InternetChecker whenever it is enabled or
 * given an unfinished state. Nothing polls in between, so a connection lost later shows only at
 * the next such call.
 */
#include "game/time/UIEventCheckInternet.h"

#include "engine/core/Object.h"
#include "game/time/InternetChecker.h"

namespace Quillo {

void UIEventCheckInternet::OnEnable() { ShowConnectionLook(); }

void UIEventCheckInternet::SetUI(ETypeEventButton state) {
  if (state != ETypeEventButton::Complete) {
    ShowConnectionLook();
    return;
  }
  if (activeLook) activeLook->SetActive(false);
  if (inactiveLook) inactiveLook->SetActive(false);
}

void UIEventCheckInternet::ShowConnectionLook() {
  const bool online = InternetChecker::CheckInternet();
  if (activeLook) activeLook->SetActive(online);
  if (inactiveLook) inactiveLook->SetActive(!online);
}

void UIEventCheckInternet::OnCloned(const engine::CloneMap& map) {
  activeLook = map.Remap(activeLook);
  inactiveLook = map.Remap(inactiveLook);
}

}  // namespace Quillo
