#pragma once
// The pages of the game: shows one at a time with its transitions, keeps a back stack of the
// pages left behind, and handles the device back key once a frame (open popups first, then the
// page: quit on the home page, leave the level on "game", else go back one page).
//
// The game controller and the UI controller are reached through the static hooks below, which
// they fill when they are created; an unset hook is logged and skipped.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"
#include "game/framework/Screen.h"
#include "game/framework/SingletonComponent.h"

namespace Vesk {

class ScreenManager : public SingletonComponent<ScreenManager> {
  ENGINE_COMPONENT(ScreenManager)
 public:
  /// The id of the puzzle page.
  static constexpr const char* kGameScreenId = "game";

  // --- hooks filled by the game (see the header comment) ---
  /// Back key on the "game" page: GameController.BackToHome(false).
  static inline std::function<void()> onBackFromGame;
  /// First run: GameController.StartLevel(level number).
  static inline std::function<void(int)> onStartLevel;
  /// First run: GameController.LastCompletedLevelNumber.
  static inline std::function<int()> lastCompletedLevelNumber;
  /// First run: UIController.ShowBackButtonContainer().
  static inline std::function<void()> onShowBackButtonContainer;
  /// First run: UIController.ShowTextLevel().
  static inline std::function<void()> onShowTextLevel;
  /// Back key on the home page when no app is running (tests); with an app, the app quits.
  static inline std::function<void()> onQuit;
  /// Clears every hook (tests, scene resets).
  static void ClearHooks();

  /// The main menu page.
  std::string homeScreenId = "main";
  /// Every page; filled from the manager's descendants at start when left empty.
  std::vector<engine::UiRef<Screen>> screens;
  /// Ids of the pages to go back to, the top last.
  std::vector<std::string> backStack;
  engine::UiRef<Screen> currentScreen;
  /// Kept for designers; nothing depends on it.
  bool isAnimating = false;

  /// (fromScreenId, toScreenId) when a page replaces another.
  engine::Signal<std::string, std::string> OnSwitchingScreens;
  /// (screenId) when a page has been shown.
  engine::Signal<std::string> OnShowingScreen;

  /// Shows `screenId` as a forward step, unless it is already the current page.
  void Show(const std::string& screenId);
  /// Hides the current page (pushing its id unless `back`) and shows `screenId`.
  void Show(const std::string& screenId, bool back, bool immediate);
  /// Shows the page on top of the back stack, going back; warns when the stack is empty.
  void Back();
  /// Drops back-stack entries down to `screenId` and goes back to it; home when it is not there.
  void BackTo(const std::string& screenId);
  /// Goes back to the home page and clears the back stack (nothing when already home).
  void Home();
  void ClearBackStack() { backStack.clear(); }
  /// The page with `id`, or null (logged).
  Screen* GetScreenById(const std::string& id) const;

  Screen* CurrentScreen() const { return currentScreen.Get(); }
  /// The current page's id, "" when there is none.
  std::string CurrentScreenId() const;
  const std::string& HomeScreenId() const { return homeScreenId; }

  /// What the back key does when it is pressed (called from Update).
  void HandleBackKey();

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Quit();
};

}  // namespace Vesk
