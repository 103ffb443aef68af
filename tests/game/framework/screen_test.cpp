// Pages: start-up for new and returning players, navigation and the back stack, the back key,
// transitions, the back arrow and the safe-area fit.
#include <string>
#include <vector>

#include "FrameworkFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiCanvas.h"
#include "game/framework/DeviceId.h"
#include "game/framework/PlaceholderPopup.h"
#include "game/framework/PopupManager.h"
#include "game/framework/ScreenBackButton.h"
#include "game/framework/ScreenManager.h"
#include "game/framework/UIAnimation.h"

namespace framework_test {
namespace {

using Vesk::Screen;
using Vesk::ScreenManager;
using Vesk::TransitionInfo;
using Vesk::UIAnimation;
using Strings = std::vector<std::string>;

// Runs a screen manager over four counting pages, with a popup manager beside it, and checks which
// page is current, what lies on the back stack and what is visible. The game's side is replaced by
// static hooks that append to lists in the fixture, so the tests can compare both the calls and
// their order. Showing another page pushes the current one onto the stack, and going back takes
// pages off again. The back key is offered to popups first and reaches the pages only when none is
// open. Tests call Start before they touch a page.
class CountingScreen : public Screen {
  ENGINE_COMPONENT(CountingScreen)
 public:
  int initialized = 0, showings = 0, hidings = 0;
  void Initialize() override { ++initialized; }
  void OnShowing() override { ++showings; }
  void OnHiding() override { ++hidings; }
};

class ScreenTest : public FrameworkTest {
 protected:
  /// Loads the pages "main" (home), "game", "level" and "pack", a popup manager with a closable
  /// and a locked popup, and runs the first frame (the manager's start-up).
  void Start(bool returningPlayer) {
    // This preference alone makes the player a returning one. The store is empty for each test, so
    // leaving it out gives a new player.
    if (returningPlayer) prefs.SetInt("START_FIRST_LEVEL_IN_GAME", 1);
    // With 4 as the last completed level, a new player is expected to be sent to level 5.
    ScreenManager::lastCompletedLevelNumber = [] { return 4; };
    // The hooks are static and hold a pointer to this fixture, so they must not outlive it. The
    // base TearDown clears them.
    ScreenManager::onStartLevel = [this](int n) { startedLevels.push_back(n); };
    ScreenManager::onShowBackButtonContainer = [this] { calls.push_back("back container"); };
    ScreenManager::onShowTextLevel = [this] { calls.push_back("text level"); };
    ScreenManager::onBackFromGame = [this] { calls.push_back("back to home"); };
    ScreenManager::onQuit = [this] { calls.push_back("quit"); };
    Load([this](engine::Scene& s) {
      engine::Object* root = s.CreateObject("Canvas");
      root->Transform().Stretch();
      engine::Object* pages = root->CreateChild("Screens");
      pages->Transform().Stretch();
      // The pages are never handed to the manager; they are children of the object it is added to.
      // Each therefore has its id before the manager exists.
      for (const char* id : {"main", "game", "level", "pack"}) {
        engine::Object* o = pages->CreateChild(id);
        auto* screen = o->AddComponent<CountingScreen>();
        screen->id = id;
        screens.push_back(screen);
      }
      manager = pages->AddComponent<ScreenManager>();
      manager->homeScreenId = "main";
      manager->OnSwitchingScreens.Connect(
          [this](std::string from, std::string to) { switches.push_back(from + ">" + to); });

      engine::Object* popups = root->CreateChild("Popups");
      popups->Transform().Stretch();
      popupManager = popups->AddComponent<Vesk::PopupManager>();
      popupManager->RegisterPlaceholder("Closable");
      auto* lockedPopup = popupManager->RegisterPlaceholder("Locked");
      lockedPopup->canAndroidBackClosePopup = false;
    });
    Frame();
  }
  // Returns null for an unknown id. The tests use the result unchecked, so they may ask only for
  // the four ids created in Start.
  CountingScreen* ScreenById(const std::string& id) const {
    for (CountingScreen* s : screens)
      if (s->id == id) return s;
    return nullptr;
  }
  static float Alpha(Screen* s) { return s->CG()->GetAlpha(); }

  ScreenManager* manager = nullptr;
  Vesk::PopupManager* popupManager = nullptr;
  std::vector<CountingScreen*> screens;
  std::vector<int> startedLevels;
  Strings calls;
  Strings switches;
};

TEST_F(ScreenTest, ANewPlayerStartsInTheNextLevelWithHomeBehindIt) {
  Start(false);
  for (CountingScreen* s : screens) EXPECT_EQ(s->initialized, 1);
  EXPECT_EQ(startedLevels, std::vector<int>{5});
  EXPECT_EQ(manager->CurrentScreenId(), "game");
  // Home was never on screen, but it is placed on the stack so that there is a page to return to
  // from the level.
  EXPECT_EQ(manager->backStack, Strings{"main"});
  EXPECT_EQ(calls, (Strings{"back container", "text level"}));
  EXPECT_FLOAT_EQ(Alpha(ScreenById("game")), 1.f);
  EXPECT_FLOAT_EQ(Alpha(ScreenById("main")), 0.f);
  // A page with alpha 0 is still an active object, so it must also stop taking input or it would
  // catch taps meant for the visible page.
  EXPECT_FALSE(ScreenById("main")->CG()->blocksRaycasts);

  PressBack();  // leaves the level through the game controller
  EXPECT_EQ(calls.back(), "back to home");
}

TEST_F(ScreenTest, AReturningPlayerStartsOnHomeAndTheBackKeyQuits) {
  Start(true);
  EXPECT_TRUE(startedLevels.empty());
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_TRUE(manager->backStack.empty());
  // The first page is shown without announcing a switch, since there is no page to switch from.
  EXPECT_TRUE(switches.empty());
  PressBack();
  EXPECT_EQ(calls, Strings{"quit"});
}

TEST_F(ScreenTest, DeviceIdIsLoggedAndStaysTheSame) {
  Start(true);
  // The test has not asked for an id yet, so a stored value here shows that start-up created it.
  const std::string id = prefs.GetString(Vesk::DeviceId::kPrefKey);
  EXPECT_EQ(id.size(), 32u);
  EXPECT_TRUE(log.Contains(id));
  EXPECT_EQ(Vesk::DeviceId::Get(), id);
}

TEST_F(ScreenTest, BackKeyGoesToPopupsFirst) {
  Start(true);
  manager->Show("level");
  popupManager->Show("Locked");
  PressBack();  // swallowed: no page change, no quit
  EXPECT_EQ(manager->CurrentScreenId(), "level");
  EXPECT_TRUE(popupManager->GetPopupById("Locked")->isShowing);
  // The back key cannot close this popup, and while open it would swallow the presses below, so it
  // is hidden from code.
  popupManager->GetPopupById("Locked")->Hide(false);

  popupManager->Show("Closable");
  PressBack();
  EXPECT_FALSE(popupManager->GetPopupById("Closable")->isShowing);
  EXPECT_EQ(manager->CurrentScreenId(), "level");

  PressBack();  // no popup left: back one page
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  // The last press ended on home without quitting: one press does one thing, and only a further
  // press on home would call the quit hook.
  EXPECT_TRUE(calls.empty());
}

TEST_F(ScreenTest, ShowingTheCurrentPage) {
  Start(true);
  CountingScreen* home = ScreenById("main");
  // Start-up has already shown this page, so the checks below compare with the count at this point
  // instead of with a fixed number.
  const int shown = home->showings;
  manager->Show("main");  // nothing at all
  EXPECT_EQ(home->showings, shown);
  EXPECT_TRUE(switches.empty());

  Strings shownIds;
  manager->OnShowingScreen.Connect([&](std::string id) { shownIds.push_back(id); });
  manager->Show("main", false, false);  // hidden, shown again and pushed
  EXPECT_EQ(home->showings, shown + 1);
  EXPECT_EQ(shownIds, Strings{"main"});
  EXPECT_EQ(manager->backStack, Strings{"main"});
  EXPECT_EQ(switches, Strings{"main>main"});
  // The same page has just been both hidden and shown. After half a second the showing must have
  // won, or the current page would be invisible.
  Run(0.5f);
  EXPECT_FLOAT_EQ(Alpha(home), 1.f);
}

TEST_F(ScreenTest, BackStackNavigation) {
  Start(true);
  manager->Back();
  EXPECT_TRUE(log.Contains("[ScreenController] There is no screen on the back stack to go back to."));
  EXPECT_EQ(manager->CurrentScreenId(), "main");

  manager->Show("pack");
  manager->Show("level");
  manager->Show("game");
  EXPECT_EQ(manager->backStack, (Strings{"main", "pack", "level"}));
  // Level is dropped on the way and pack leaves the stack because it becomes the current page, so
  // of main, pack and level only main remains.
  manager->BackTo("pack");
  EXPECT_EQ(manager->CurrentScreenId(), "pack");
  EXPECT_EQ(manager->backStack, Strings{"main"});

  manager->Show("level");
  manager->BackTo("nowhere");  // not on the stack: home
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_TRUE(manager->backStack.empty());

  manager->Show("pack");
  manager->Show("level");
  manager->Home();
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_TRUE(manager->backStack.empty());
  EXPECT_EQ(switches.back(), "level>main");

  // An unknown id is logged and changes nothing, so the current page stays on screen.
  manager->Show("shop");
  EXPECT_TRUE(log.Contains("[ScreenController] Could not find screen with the given screenId: shop"));
  EXPECT_EQ(manager->CurrentScreenId(), "main");
  EXPECT_EQ(manager->GetScreenById("shop"), nullptr);
  EXPECT_TRUE(log.Contains("[ScreenTransitionController] No Screen exists with the id shop"));
  EXPECT_EQ(manager->GetScreenById("pack"), ScreenById("pack"));
}

TEST_F(ScreenTest, SwipeDirections) {
  Start(true);
  const float w = engine::CanvasSize().x;
  struct Case {
    bool show, back;
    float from, to;
  };
  // Going forward, pages travel to the left: the new one comes in from +w to 0 while the old one
  // leaves from 0 to -w. Going back reverses both, so the page enters from -w or leaves towards
  // +w.
  for (const Case& c : {Case{true, false, w, 0}, Case{true, true, -w, 0}, Case{false, false, 0, -w},
                        Case{false, true, 0, w}}) {
    SCOPED_TRACE(std::string(c.show ? "show" : "hide") + (c.back ? " back" : " forward"));
    Screen* s = ScreenById("pack");
    for (TransitionInfo* info : {&s->showTransition, &s->hideTransition}) {
      info->animate = true;
      info->animationType = TransitionInfo::Type::Swipe;
      info->animationDuration = 0.25f;
    }
    int transitions = 0;
    (c.show ? s->showTransition : s->hideTransition).onTransition.Connect([&] { ++transitions; });
    if (c.show)
      s->Show(c.back, false);
    else
      s->Hide(c.back, false);
    // No frame has run yet, so the signal and the starting position below must both come from the
    // call itself.
    EXPECT_EQ(transitions, 1);
    EXPECT_FLOAT_EQ(s->RectT().AnchoredPosition().x, c.from);
    EXPECT_FLOAT_EQ(Alpha(s), 1.f);  // visible while it moves
    // 0.3 s gives 18 frames, and the 0.25 s swipe needs 15.
    Run(0.3f);
    EXPECT_FLOAT_EQ(s->RectT().AnchoredPosition().x, c.to);
    EXPECT_FLOAT_EQ(Alpha(s), c.show ? 1.f : 0.f);
    // The handler refers to a counter local to this pass of the loop. All four cases use the same
    // page, so a handler left connected would write to a variable that no longer exists.
    s->showTransition.onTransition.DisconnectAll();
    s->hideTransition.onTransition.DisconnectAll();
  }
}

TEST_F(ScreenTest, FadeTransitionsAndImmediateHides) {
  Start(true);
  Screen* s = ScreenById("level");
  // The animation type is left at its default, which is the fade being tested here.
  s->showTransition.animate = s->hideTransition.animate = true;
  s->showTransition.animationDuration = s->hideTransition.animationDuration = 0.2f;
  manager->Show("level");
  EXPECT_FLOAT_EQ(Alpha(s), 0.f);
  Run(0.1f);
  // This is halfway through the 0.2 s fade. Only the bounds are checked, so the test does not
  // depend on the easing curve.
  EXPECT_GT(Alpha(s), 0.f);
  EXPECT_LT(Alpha(s), 1.f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(Alpha(s), 1.f);

  // The hide transition is set to animate as well, so this shows that the second argument
  // overrides that setting.
  s->Hide(false, true);  // immediate: gone at once
  EXPECT_FLOAT_EQ(Alpha(s), 0.f);
  EXPECT_FALSE(s->CG()->blocksRaycasts);
}

TEST_F(ScreenTest, BackArrowFadesAwayOnHome) {
  Start(true);
  engine::Object* arrowObject = manager->Owner()->CreateChild("BackArrow");
  arrowObject->Transform().Place({0, 0}, {120, 120}, {80, 80});
  arrowObject->AddComponent<engine::Image>();
  arrowObject->AddComponent<engine::Button>();
  // The manager is already on home when the arrow is added, so the arrow has to take its state
  // from the current page instead of waiting for the next switch.
  auto* arrow = arrowObject->AddComponent<Vesk::ScreenBackButton>();
  EXPECT_FLOAT_EQ(arrow->CG()->GetAlpha(), 0.f);

  manager->Show("pack");
  Run(0.5f);
  EXPECT_FLOAT_EQ(arrow->CG()->GetAlpha(), 1.f);
  manager->Show("level");  // between two other pages it stays
  Run(0.5f);
  EXPECT_FLOAT_EQ(arrow->CG()->GetAlpha(), 1.f);

  Tap(arrowObject);  // back one page
  EXPECT_EQ(manager->CurrentScreenId(), "pack");
  manager->Back();
  Run(0.5f);
  EXPECT_FLOAT_EQ(arrow->CG()->GetAlpha(), 0.f);
}

TEST_F(ScreenTest, PagesFitTheSafeArea) {
  engine::UiCanvas::SetOutputSize(540, 960);  // half the canvas: 2 canvas units a pixel
  // Insets are given in output pixels and doubled for the canvas: the 40 moves the page's top edge
  // down to 80, and the 20 leaves 40 units free at the bottom. The side insets are 0, so the page
  // keeps the full width.
  engine::SafeArea::Set({0, 40, 0, 20});
  Start(true);
  const engine::Rect r = ScreenById("main")->Owner()->Transform().WorldBounds();
  EXPECT_FLOAT_EQ(r.y, 80.f);
  EXPECT_FLOAT_EQ(r.y + r.h, engine::CanvasSize().y - 40.f);
  EXPECT_FLOAT_EQ(r.w, engine::CanvasSize().x);
}

}  // namespace
}  // namespace framework_test
