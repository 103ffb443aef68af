#include "app/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <ostream>

#include "engine/core/Clock.h"
#include "engine/platform/App.h"
#include "engine/ui/UiTree.h"
#include "game/events/DailyEventButton.h"
#include "game/framework/PopupManager.h"
#include "game/services/ads/AdNetwork.h"
#include "game/framework/ScreenManager.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/wheel/LetterWheel.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/hints/TutorialShowIntro.h"
#include "game/puzzle/wheel/WheelDriverCommands.h"
#include "game/puzzle/words/WordSubmission.h"

namespace lettrova {
namespace {

using Quillo::GameController;

AutoplayInput gInput = AutoplayInput::Swipe;  // for the run in progress

void Tap(engine::App& app, engine::Vec2 p) {
  app.Pointer(engine::InputType::PointerDown, p);
  app.Step(1);
  app.Pointer(engine::InputType::PointerUp, p);
  app.Step(1);
}

bool TapNode(engine::App& app, const char* name) {
  engine::Object* node = engine::UiTree::FindVisibleByName(name);
  if (!node) return false;
  Tap(app, engine::UiTree::CanvasCenter(node));
  return true;
}

bool HasPopups() {
  const auto* popups = engine::SceneManager::FindObjectOfType<Vesk::PopupManager>();
  if (!popups) return false;
  for (const auto& p : popups->activePopups)
    if (p.Get()) return true;
  return false;
}

// The id of the popup on top, or "".
std::string TopPopupId() {
  const auto* popups = engine::SceneManager::FindObjectOfType<Vesk::PopupManager>();
  if (!popups) return "";
  for (auto it = popups->activePopups.rbegin(); it != popups->activePopups.rend(); ++it)
    if (const Vesk::Popup* p = it->Get())
      for (const Vesk::PopupInfo& info : popups->popupInfos)
        if (info.popup.Get() == p) return info.popupId;
  return "";
}

// The daily game's own invitations are declined while levels are played (as the back key does).
bool DeclineDailyPopup() {
  const std::string id = TopPopupId();
  if (id != "IntroDailyGamePopup" && id != "DailyEventGamePopup" && id != "DailyPopupWhenCompleted") return false;
  auto* popups = engine::SceneManager::FindObjectOfType<Vesk::PopupManager>();
  return popups && popups->CloseActivePopup();
}

bool OnHome() {
  const auto* screens = engine::SceneManager::FindObjectOfType<Vesk::ScreenManager>();
  return screens && screens->CurrentScreenId() == screens->HomeScreenId();
}

// True when level `number` is on the wheel, waiting for words.
bool Playing(int number) {
  const GameController* gc = GameController::Instance();
  return gc && !OnHome() && !HasPopups() && !gc->IsEndingLevel() && gc->CurrentActiveLevel.levelData &&
         gc->CurrentActiveLevel.levelData->GameLevelNumber == number && gc->CurrentActiveLevel.levelSaveData;
}

// Answers the ad network's consent dialog and closes an ad card once it can be closed, as a
// player does; true while an ad dialog is (or was just) in the way.
bool TakeAds(engine::App& app) {
  const bool tapped = TapNode(app, "AdConsentYes") || TapNode(app, "AdCloseButton");
  return tapped || Quillo::Ads::AdNetwork::IsShowingFullScreen() || Quillo::Ads::AdNetwork::IsAskingConsent();
}

// Takes whatever comes up until level `number` can be played: dialogs are confirmed or tapped
// through, the home page's play button is pressed. At most two minutes of game time.
bool ReachLevel(engine::App& app, int number) {
  for (int i = 0; i < 240; ++i) {
    if (TakeAds(app)) {
      app.Advance(0.5);
      continue;
    }
    if (Playing(number)) return true;
    if (HasPopups()) {
      // A reward chest on top of a dialog is opened and collected as a player does.
      if (!DeclineDailyPopup() && !TapNode(app, "ButtonOK") && !TapNode(app, "CollectButton") &&
          !TapNode(app, "TapArea"))
        Tap(app, {540, 960});
    } else if (OnHome()) {
      TapNode(app, "PlayButton");
    }
    app.Advance(0.5);
  }
  return Playing(number);
}

// Types the word in lower case and presses Enter, as a player at a keyboard does.
bool Type(engine::App& app, const std::string& word, std::string* error) {
  Quillo::TypeResult typed;
  if (!Quillo::TypeOnWheel(app, Quillo::LetterText::ToLowerUtf8(word), {}, true, typed, error)) return false;
  if (!typed.rejected.empty()) {
    *error = "the wheel did not take the typed letter '" + typed.rejected.front() + "'";
    return false;
  }
  return true;
}

bool Swipe(engine::App& app, const std::string& word, std::string* error) {
  GameController* gc = GameController::Instance();
  Quillo::LetterWheel* wheel = gc ? gc->letterWheel.Get() : nullptr;
  if (!wheel) {
    *error = "no letter wheel";
    return false;
  }
  if (gInput == AutoplayInput::Keys) return Type(app, word, error);
  for (int i = 0; i < 120 && wheel->isAnimatingLetters; ++i) app.Step(1);
  const std::vector<engine::Vec2> path = Quillo::SwipePathFor(*wheel, word, error);
  if (path.empty()) return false;
  app.Pointer(engine::InputType::PointerDown, path.front());
  app.Step(1);
  for (size_t i = 1; i < path.size(); ++i) {
    app.Pointer(engine::InputType::PointerMove, path[i]);
    app.Step(1);
  }
  app.Pointer(engine::InputType::PointerUp, path.back());
  app.Step(1);
  return true;
}

// The board words in the order to swipe them: while the first-level tutorial runs it takes only
// the word it asks for, so that word goes first (its text box is tapped away like a player does).
std::vector<Quillo::WordData> WordsToSwipe(engine::App& app, GameController& gc) {
  std::vector<Quillo::WordData> words = gc.CurrentActiveLevel.levelData->Words();
  if (Quillo::TutorialShowIntro* tutorial = gc.tutorialShowIntro.Get(); tutorial && tutorial->IsTextBoxShown())
    TapNode(app, "TutorialTextBox");
  const std::string requested = gc.TutorialRequestedWord();
  for (size_t i = 0; i < words.size(); ++i)
    if (words[i].Word == requested) {
      std::rotate(words.begin(), words.begin() + long(i), words.begin() + long(i) + 1);
      break;
    }
  return words;
}

// Swipes every board word not found yet; true once the level counts as completed.
bool PlayLevel(engine::App& app, int number, int& swiped, std::string* why) {
  GameController* gc = GameController::Instance();
  std::vector<Quillo::WordData> words = WordsToSwipe(app, *gc);
  for (size_t k = 0; k < words.size(); ++k) {
    const Quillo::WordData w = words[k];
    gc = GameController::Instance();
    if (!gc || gc->LastCompletedLevelNumber >= number) break;
    const auto save = gc->CurrentActiveLevel.levelSaveData;
    if (save && Quillo::WordSubmission::Contains(save->foundWords, w.Word)) continue;
    // A swipe the wheel did not take (letters still moving, a dialog on top) is tried again,
    // as a player would.
    bool found = false;
    for (int attempt = 0; attempt < 3 && !found; ++attempt) {
      if (attempt > 0) {
        if (!TakeAds(app) && HasPopups() && !TapNode(app, "ButtonOK")) Tap(app, {540, 960});
        app.Advance(0.5);
      }
      gc = GameController::Instance();
      if (!gc) break;
      gc->lastWord.clear();
      if (!Swipe(app, w.Word, why)) {
        *why = "cannot swipe \"" + w.Word + "\": " + *why;
        return false;
      }
      ++swiped;
      gc = GameController::Instance();
      if (!gc || gc->LastCompletedLevelNumber >= number) return true;
      const auto now = gc->CurrentActiveLevel.levelSaveData;
      found = now && Quillo::WordSubmission::Contains(now->foundWords, w.Word);
      if (!found && !gc->lastWord.empty()) {
        *why = "\"" + w.Word + "\" was judged " + std::to_string(int(gc->TypeFoundWord)) + " (swiped \"" +
               gc->lastWord + "\")";
        return false;
      }
    }
    if (!found) {
      *why = "the wheel did not take \"" + w.Word + "\"";
      return false;
    }
    // The tutorial moves on to its next word: that one is swiped next.
    gc = GameController::Instance();
    if (gc && !gc->TutorialRequestedWord().empty()) {
      std::vector<Quillo::WordData> rest(words.begin() + long(k) + 1, words.end());
      const std::string requested = gc->TutorialRequestedWord();
      for (size_t i = 0; i < rest.size(); ++i)
        if (rest[i].Word == requested) {
          std::rotate(rest.begin(), rest.begin() + long(i), rest.begin() + long(i) + 1);
          break;
        }
      std::copy(rest.begin(), rest.end(), words.begin() + long(k) + 1);
    }
  }
  gc = GameController::Instance();
  if (!gc || gc->LastCompletedLevelNumber < number) {
    *why = "the board was not complete after every word (missing:";
    if (gc && gc->CurrentActiveLevel.levelData && gc->CurrentActiveLevel.levelSaveData)
      for (const Quillo::WordData& w : gc->CurrentActiveLevel.levelData->Words())
        if (!Quillo::WordSubmission::Contains(gc->CurrentActiveLevel.levelSaveData->foundWords, w.Word))
          *why += " " + w.Word;
    *why += ")";
    return false;
  }
  return true;
}

}  // namespace

AutoplayResult Autoplay(engine::App& app, int levels, std::ostream* out, AutoplayInput input) {
  gInput = input;
  AutoplayResult result;
  const auto start = std::chrono::steady_clock::now();
  // The loading scene runs first; the controller (and the saved progress) exists only once the
  // game scene has opened, so wait for it before choosing where to start.
  app.Step(1);
  for (int frame = 0; frame < 600 && !GameController::Instance(); ++frame) app.Step(1);
  for (int k = 0; k < levels; ++k) {
    GameController* gc = GameController::Instance();
    const int number = (gc ? gc->LastCompletedLevelNumber : 0) + 1;
    std::string why;
    if (!ReachLevel(app, number)) {
      why = std::string("level did not start (") + (OnHome() ? "home page" : "game page") +
            (HasPopups() ? ", a dialog open" : "") +
            (engine::UiTree::FindVisibleByName("PlayButton") ? ", play button shown" : "") + ")";
    } else {
      const int before = result.wordsSwiped;
      if (PlayLevel(app, number, result.wordsSwiped, &why)) {
        ++result.levelsCompleted;
        gc = GameController::Instance();
        if (out)
          *out << "level " << number << ": " << (result.wordsSwiped - before) << " words, coins "
               << (gc ? gc->Coins() : 0) << ", points " << (gc ? gc->GamePoints : 0) << std::endl;  // seen at once by a watcher
        continue;
      }
    }
    result.error = "level " + std::to_string(number) + ": " + why;
    break;
  }
  // Let the last level's dialogs run so its rewards are on the balance.
  if (result.Ok()) {
    GameController* gc = GameController::Instance();
    ReachLevel(app, (gc ? gc->LastCompletedLevelNumber : 0) + 1);
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (GameController* gc = GameController::Instance()) {
    result.coins = gc->Coins();
    result.gamePoints = gc->GamePoints;
  }
  if (out) {
    if (!result.Ok()) *out << "error: " << result.error << "\n";
    *out << "autoplay: " << result.levelsCompleted << " levels completed, " << result.wordsSwiped
         << " words swiped, " << result.coins << " coins, " << result.gamePoints << " points, "
         << (result.seconds > 0 ? result.levelsCompleted / result.seconds : 0) << " levels per second\n";
  }
  return result;
}

namespace {

using Quillo::DailyEventButton;

// From wherever the previous run stopped to the home page with no dialog open.
bool ReachHome(engine::App& app) {
  for (int i = 0; i < 240; ++i) {
    if (TakeAds(app)) {
      app.Advance(0.5);
      continue;
    }
    if (OnHome() && !HasPopups()) return true;
    if (HasPopups()) {
      if (!DeclineDailyPopup() && !TapNode(app, "ButtonOK")) Tap(app, {540, 960});
    } else {
      TapNode(app, "BackButton");
    }
    app.Advance(0.5);
  }
  return OnHome() && !HasPopups();
}

bool DailyPlaying() {
  const GameController* gc = GameController::Instance();
  return gc && GameController::IsDailyGame && !OnHome() && !HasPopups() && gc->CurrentActiveLevel.levelSaveData;
}

// The daily button, then the start popup's play button, as a player taps them.
bool StartDaily(engine::App& app) {
  for (int i = 0; i < 60; ++i) {
    if (TakeAds(app)) {
      app.Advance(0.5);
      continue;
    }
    if (DailyPlaying()) return true;
    if (TopPopupId() == "DailyEventGamePopup")
      TapNode(app, "ButtonOK");
    else if (HasPopups())
      TapNode(app, "ButtonOK") || (DeclineDailyPopup(), true);
    else if (OnHome())
      TapNode(app, "DailyGameButton");
    app.Advance(0.5);
  }
  return DailyPlaying();
}

// Swipes every board word of today's daily level.
bool PlayDaily(engine::App& app, int& swiped, std::string* why) {
  GameController* gc = GameController::Instance();
  const std::vector<Quillo::WordData> words = gc->CurrentActiveLevel.levelData->Words();
  for (const Quillo::WordData& w : words) {
    gc = GameController::Instance();
    if (!gc || !GameController::IsDailyGame || gc->IsEndingLevel()) break;
    bool found = false;
    for (int attempt = 0; attempt < 3 && !found; ++attempt) {
      const auto save = gc->CurrentActiveLevel.levelSaveData;
      if (save && Quillo::WordSubmission::Contains(save->foundWords, w.Word)) {
        found = true;
        break;
      }
      if (attempt > 0) app.Advance(0.5);
      if (!Swipe(app, w.Word, why)) {
        *why = "cannot swipe \"" + w.Word + "\": " + *why;
        return false;
      }
      ++swiped;
      gc = GameController::Instance();
      if (!gc || gc->IsEndingLevel()) return true;
      const auto now = gc->CurrentActiveLevel.levelSaveData;
      found = now && Quillo::WordSubmission::Contains(now->foundWords, w.Word);
    }
    if (!found) {
      *why = "the daily game did not take \"" + w.Word + "\"";
      return false;
    }
  }
  return true;
}

// Takes the win popup's reward once its trophy animation lets it; true when the day is won.
bool TakeReward(engine::App& app) {
  for (int i = 0; i < 240; ++i) {
    if (DailyEventButton::IsComplete() && !GameController::IsDailyGame && OnHome()) return true;
    if (TopPopupId() == "DailyEventGameWinPopup") TapNode(app, "ButtonOK");
    app.Advance(0.5);
  }
  return DailyEventButton::IsComplete();
}

// Moves the game clock to just before the next local midnight and runs past it.
void NextDay(engine::App& app) {
  if (engine::VirtualClock* clock = app.GetVirtualClock()) {
    const engine::DateTime now = clock->LocalNow();
    clock->SetLocal(now.Date().AddSeconds(86400 - 5));
  }
  app.Advance(8);
}

}  // namespace

DailyAutoplayResult AutoplayDaily(engine::App& app, int days, std::ostream* out) {
  DailyAutoplayResult result;
  const auto start = std::chrono::steady_clock::now();
  app.Step(1);
  for (int frame = 0; frame < 600 && !GameController::Instance(); ++frame) app.Step(1);
  if (GameController* gc = GameController::Instance(); gc && !DailyEventButton::IsReachLevelToPlay()) {
    const int need = DailyEventButton::LevelToReach - gc->LastCompletedLevelNumber;
    const AutoplayResult levels = Autoplay(app, need, nullptr);
    result.levelsPlayed = levels.levelsCompleted;
    if (!levels.Ok()) result.error = "before the daily game: " + levels.error;
  }
  for (int day = 1; day <= days && result.Ok(); ++day) {
    const int index = DailyEventButton::LastNumberLevel();
    const char* variant = DailyEventButton::IsItemMode() ? "B" : "A";
    std::string why;
    if (!ReachHome(app))
      why = "the home page did not come back";
    else if (DailyEventButton::IsComplete())
      why = "today's daily game was already won";
    else if (!StartDaily(app))
      why = "the daily game did not start";
    const int before = result.wordsSwiped;
    if (why.empty() && !PlayDaily(app, result.wordsSwiped, &why)) {
    } else if (why.empty() && !TakeReward(app)) {
      why = "the win popup did not pay (board complete: " +
            std::string(GameController::Instance() && GameController::Instance()->IsEndingLevel() ? "yes" : "no") + ")";
    }
    if (!why.empty()) {
      result.error = "day " + std::to_string(day) + " (" + variant + ", daily level " + std::to_string(index) + "): " + why;
      break;
    }
    ++result.daysPlayed;
    const Quillo::SaveDataDailyEvent data = DailyEventButton::DataDaily();
    if (out)
      *out << "daily " << day << " (" << variant << ") level " << index << ": " << (result.wordsSwiped - before)
           << " words, items " << data.CountItem << ", trophies " << data.ListTrophyUnlock.size() << std::endl;
    NextDay(app);
    if (DailyEventButton::LastNumberLevel() == index && day < days) {
      result.error = "day " + std::to_string(day) + ": no new day came at midnight";
      break;
    }
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (out) {
    if (!result.Ok()) *out << "error: " << result.error << "\n";
    *out << "autoplay-daily: " << result.daysPlayed << " daily games won, " << result.wordsSwiped << " words swiped, "
         << result.levelsPlayed << " levels played first, " << result.seconds << " s\n";
  }
  return result;
}

}  // namespace lettrova
