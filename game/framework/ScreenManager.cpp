/*
 * Moves the game between its pages. Start hides them all, then opens the home page or, on a first
 * run, the first level. Forward and backward moves meet in the three-argument Show, which hides
 * the old page, updates the back stack and emits the signals. Update passes back key presses to
 * HandleBackKey, which offers them to the popups before acting on the page.
 */
#include "game/framework/ScreenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/App.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "game/framework/DeviceId.h"
#include "game/framework/PopupManager.h"
#include "game/services/GameAnalytics.h"

namespace Vesk {

// The hooks are static and outlive any one manager, so those set for an earlier scene stay in
// place until they are cleared or replaced.
void ScreenManager::ClearHooks() {
  onBackFromGame = nullptr;
  onStartLevel = nullptr;
  lastCompletedLevelNumber = nullptr;
  onShowBackButtonContainer = nullptr;
  onShowTextLevel = nullptr;
  onQuit = nullptr;
}

// The back stack holds ids, not references, so it needs no remapping.
void ScreenManager::OnCloned(const engine::CloneMap& map) {
  for (auto& s : screens) s.Remap(map);
  currentScreen.Remap(map);
}

std::string ScreenManager::CurrentScreenId() const {
  const Screen* s = currentScreen.Get();
  return s ? s->id : std::string();
}

void ScreenManager::Start() {
  backStack.clear();
  if (screens.empty())
    for (Screen* s : Owner()->GetComponentsInChildren<Screen>(true)) screens.push_back(s);
  for (auto& ref : screens) {
    Screen* s = ref.Get();
    if (!s) continue;
    s->Owner()->GetOrAddComponent<engine::CanvasGroup>();
    s->Initialize();
    s->Owner()->SetActive(true);
    // Hides the page directly, leaving currentScreen and the back stack alone. OnHiding therefore
    // runs on pages that have not been shown yet.
    s->Hide(false, true);
  }

  const std::string deviceId = DeviceId::Get();
  engine::Log::Info("[ScreenController] Device unique identifier: " + deviceId);

  // A missing key reads as 0 and takes the first-run branch.
  if (engine::Prefs::Current().GetInt("START_FIRST_LEVEL_IN_GAME", 0) == 1) {
    Show(homeScreenId, false, true);
  } else {
    // First run: straight into level 1, with the main menu waiting behind it.
    Quillo::GameAnalytics::SetProperties("User_DeviceID", deviceId);
    const int last = lastCompletedLevelNumber ? lastCompletedLevelNumber() : 0;
    if (onStartLevel)
      onStartLevel(last + 1);
    else
      engine::Log::Warning("[ScreenController] No game controller to start the first level");
    // Show pushes only the page it leaves, and home has not been shown, so its id is pushed by
    // hand. Back then leads from the level to the menu.
    backStack.push_back(homeScreenId);
    Show(kGameScreenId, false, true);
    if (onShowBackButtonContainer) onShowBackButtonContainer();
    if (onShowTextLevel) onShowTextLevel();
  }
  isInitialized = true;
}

void ScreenManager::Update() {
  if (engine::Input::BackPressed()) HandleBackKey();
}

void ScreenManager::HandleBackKey() {
  // CloseActivePopup also returns true for a popup that refuses to close, so the page below does
  // not react while a popup is open.
  if (PopupManager* popups = PopupManager::Instance(); popups && popups->CloseActivePopup()) return;
  const std::string current = CurrentScreenId();
  if (current == homeScreenId) {
    Quit();
  } else if (current == kGameScreenId) {
    if (onBackFromGame)
      onBackFromGame();
    else
      engine::Log::Warning("[ScreenController] No game controller to leave the level");
  } else {
    Back();
  }
}

void ScreenManager::Quit() {
  if (engine::App* app = engine::App::Current())
    app->Quit();
  else if (onQuit)
    onQuit();
  else
    engine::Log::Info("[ScreenController] Quit requested without a running app");
}

void ScreenManager::Show(const std::string& screenId) {
  // The three-argument overload has no such check: given the current page, it would hide it and
  // show it again.
  if (screenId == CurrentScreenId()) return;
  Show(screenId, false, false);
}

void ScreenManager::Show(const std::string& screenId, bool back, bool immediate) {
  engine::Log::Info("[ScreenController] Showing screen " + screenId);
  Screen* screen = nullptr;
  for (auto& ref : screens)
    if (Screen* s = ref.Get(); s && s->id == screenId) {
      screen = s;
      break;
    }
  // Checked before anything is hidden, so an unknown id leaves the current page on display.
  if (!screen) {
    engine::Log::Error("[ScreenController] Could not find screen with the given screenId: " +
                       screenId);
    return;
  }
  if (Screen* current = currentScreen.Get()) {
    const std::string currentId = current->id;
    current->Hide(back, immediate);
    if (!back) backStack.push_back(currentId);
    // Handlers run while currentScreen is still the old page, so CurrentScreenId() returns the id
    // being left. OnShowingScreen below comes after the change.
    OnSwitchingScreens.Emit(currentId, screenId);
  }
  screen->Show(back, immediate);
  currentScreen = screen;
  OnShowingScreen.Emit(screenId);
}

void ScreenManager::Back() {
  if (backStack.empty()) {
    engine::Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
    return;
  }
  // Copied, because pop_back destroys the element. Passing back as true keeps Show from pushing
  // the page being left: from [main, game], "game" is shown and [main] remains.
  const std::string id = backStack.back();
  backStack.pop_back();
  Show(id, true, false);
}

void ScreenManager::BackTo(const std::string& screenId) {
  while (!backStack.empty() && backStack.back() != screenId) backStack.pop_back();
  // The loop stops with the target on top, and Back pops it: on [main, map, game], BackTo("map")
  // shows "map" and leaves [main]. An id that is not there empties the stack.
  if (backStack.empty())
    Home();
  else
    Back();
}

void ScreenManager::Home() {
  if (CurrentScreenId() == homeScreenId) return;
  Show(homeScreenId, true, false);
  // Nothing remains to go back to from home. When home is already the current page, the early
  // return leaves the stack untouched.
  backStack.clear();
}

Screen* ScreenManager::GetScreenById(const std::string& id) const {
  for (const auto& ref : screens)
    if (Screen* s = ref.Get(); s && s->id == id) return s;
  engine::Log::Error("[ScreenTransitionController] No Screen exists with the id " + id);
  return nullptr;
}

}  // namespace Vesk
