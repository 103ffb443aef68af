// The daily game's branch of the controller: today's level, its word handling and its end.
#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/events/DailyEventButton.h"
#include "game/events/daily/DailyEventUIGamePlay.h"
#include "game/framework/PopupManager.h"
#include "game/framework/SoundManager.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/puzzle/board/WordBoardGrid.h"
#include "game/puzzle/board/WordBoardList.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/catalogue/PlexaroAssetLevel.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/wheel/SelectedLetters.h"
#include "game/puzzle/words/ExtraWords.h"
#include "game/puzzle/words/WordSubmission.h"
#include "game/ui/CoinReward222WordPopup.h"
#include "game/ui/UIController.h"

namespace Quillo {
namespace {

// Runs the daily game from choosing a level to leaving it. PrepareDailyLevel picks a playable
// level, OnWordSelectedDailyGame judges each submitted word, and CompleteLevelDailyGame starts a
// short sequence that ends in the win popup, whose answer reaches ClosePopupWin. The game has two
// modes: in item mode found words can collect an item, otherwise they add time to the bar. While
// endSequence_ runs, IsEndingLevel blocks further words and a second completion.
constexpr const char* kWinPopupId = "DailyEventGameWinPopup";

void Play(const char* sound) {
  if (Vesk::SoundManager* s = Vesk::SoundManager::Instance()) s->Play(sound);
}

bool IsGrid(const ActiveLevel& level) { return level.levelData && level.levelData->LevelType() == LevelData::Type::Grid; }

DailyEventUIGamePlay* Bar() { return DailyEventUIGamePlay::instance; }

// Whether every board word can be spelled from the wheel's letters (each letter used at most as
// often as the wheel has it).
bool FitsItsWheel(const LevelData& level) {
  std::u32string wheel = level.LettersU32();
  // Wheel and words are both upper-cased, so a difference in case between them does not reject a
  // level.
  for (char32_t& c : wheel) c = LetterText::ToUpper(c);
  if (wheel.empty() || level.Words().empty()) return false;
  // std::includes needs both ranges sorted, and it counts repeats. The wheel TAR sorts to ART and
  // the word TART to ARTT; the second T has no partner, so the level is rejected.
  std::sort(wheel.begin(), wheel.end());
  for (const WordData& w : level.Words()) {
    std::u32string letters = LetterText::ToU32(w.Word);
    for (char32_t& c : letters) c = LetterText::ToUpper(c);
    std::sort(letters.begin(), letters.end());
    // The empty check is needed because std::includes accepts an empty range.
    if (letters.empty() || !std::includes(wheel.begin(), wheel.end(), letters.begin(), letters.end())) return false;
  }
  return true;
}

// The item cell's find effect: the sparkle pops over the cell.
void PlayItemEffect(WordBoardCell* cell) {
  if (!cell) return;
  // Done before the effect is looked up, so the mark disappears even on a cell without an effect
  // object.
  cell->ShowDailyMark(false);
  engine::Object* effect = cell->dailyEvent.Get();
  if (!effect) return;
  effect->SetActive(true);
  // Starts small so the tween grows it from 0.4 to 1.3 in half a second.
  effect->Transform().SetLocalScale({0.4f, 0.4f});
  // The completion callback runs later, so it goes through a reference that can come back empty
  // instead of a raw pointer.
  engine::UiRef<engine::Object> ref = effect;
  engine::Tweens::Scale(effect, 1.3f, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([ref] {
    if (engine::Object* o = ref.Get()) o->SetActive(false);
  });
}

}  // namespace

// Returns null when the list is empty or no level in it is playable, so callers must check. The
// level belongs to a pack held in dailyPacks_ and must not be deleted by the caller.
LevelData* GameController::PrepareDailyLevel() {
  const PlexaroAssetLevel& asset = PlexaroAsset();
  const auto& list = DailyEventButton::IsItemMode() ? asset.DailyB : asset.Daily;
  if (list.empty()) {
    engine::Log::Error("[GameController] No daily levels to start");
    return nullptr;
  }
  int index = DailyEventButton::LastNumberLevel();
  // A stored index can lie outside the list, for instance when the other mode's list is shorter.
  // It then restarts at 0, and the new value is stored too.
  if (index < 0 || size_t(index) >= list.size()) {
    index = 0;
    DailyEventButton::SetLastNumberLevel(0);
  }
  // A level file that is broken or does not fit its wheel gives way to the next day's level.
  for (size_t tried = 0; tried < list.size(); ++tried) {
    // The pack stays in dailyPacks_ because the returned pointer points inside it; a rejected pack
    // is removed again below.
    dailyPacks_.push_back(std::make_shared<HouseBuilding>(list[size_t(index)]));
    LevelData* level = &dailyPacks_.back()->categoryInfos.front().LevelDatas.front();
    if (FitsItsWheel(*level)) return level;
    engine::Log::Error("[DailyGame] Daily level " + std::to_string(index) + " (\"" + list[size_t(index)].TextFile +
                       "\") cannot be played; taking the next day's level");
    dailyPacks_.pop_back();
    // Wraps at the end: in a list of 3, index 2 is followed by 0. Storing it means the next start
    // begins at the level that was accepted.
    index = (index + 1) % int(list.size());
    DailyEventButton::SetLastNumberLevel(index);
  }
  engine::Log::Error("[DailyGame] No daily level of the list can be played");
  return nullptr;
}

void GameController::OnWordSelectedDailyGame(const std::string& word) {
  lastWord = word;
  engine::Log::Info("[GameController] Daily word selected: " + word);
  const ActiveLevel level = CurrentActiveLevel;
  // Words that arrive during the end sequence are dropped without sound or feedback.
  if (!level.levelData || !level.levelSaveData || IsEndingLevel()) return;
  LevelSaveData& save = *level.levelSaveData;
  SelectedLetters* row = selectedLetters.Get();
  WordBoard* board = IsGrid(level) ? static_cast<WordBoard*>(wordBoardGrid.Get()) : wordBoardList.Get();

  const WordData* w = nullptr;
  // Judge gets null for the dictionary until PollWordFile has finished loading it. It also reports
  // the matching board word through w, which the FirstFound case dereferences without a check.
  ETypeFoundWord verdict =
      WordSubmission::Judge(*level.levelData, save, dictionaryLoaded_ ? &allWords : nullptr, word, &w);
  // A dictionary word gives its time once per game; again it counts as already found.
  if (verdict == ETypeFoundWord::ExtraWord && WordSubmission::Contains(dailyExtraWords_, word))
    verdict = ETypeFoundWord::Already;

  switch (verdict) {
    case ETypeFoundWord::Already:
      TypeFoundWord = ETypeFoundWord::Already;
      if (row) row->SetAlreadyFound();
      // A repeated board word shakes on the board; without a match or a board, the extra words
      // display shakes instead.
      if (w && board)
        board->ShakeWord(*w);
      else if (ExtraWords* display = extraWords.Get())
        display->Shake();
      Play("word-already-found");
      return;
    case ETypeFoundWord::FirstFound: {
      TypeFoundWord = ETypeFoundWord::FirstFound;
      WordBoardGrid* grid = IsGrid(level) ? wordBoardGrid.Get() : nullptr;
      // Decided before FoundWord runs, while the grid still shows the state the player saw. It
      // takes item mode, an item not yet collected, a marked cell and a word that passes through
      // it.
      const bool item = DailyEventButton::IsItemMode() && !save.isFoundSaveDailyMode && grid &&
                        grid->CellWordQuest1 && grid->GetWordContainKeyQuest(*w);
      WordBoardCell* itemCell = item ? grid->CellWordQuest1 : nullptr;
      // A copy, so the word stays valid whatever FoundWord does to the data behind w.
      const WordData found = *w;
      FoundWord(level, found);
      if (engine::Button* b = dictionaryButton.Get()) b->Owner()->SetActive(true);
      if (row && board) row->SetCorrect(board->ListCorrect);
      WaitMinuteToAutoShowHint();
      if (UIController* ui = UIController::Instance()) ui->SetAutoHighlightButton();
      Play("word-correct");
      CoinReward222WordPopup::AddWord();
      if (!DailyEventButton::IsItemMode()) {
        if (DailyEventUIGamePlay* bar = Bar()) bar->AddTime();
      } else if (item) {
        save.isFoundSaveDailyMode = true;
        DailyEventButton::AddFoundItem();
        engine::Log::Info("[DailyGame] Item found: " + std::to_string(DailyEventButton::CountItem()) + " collected");
        PlayItemEffect(itemCell);
        // FoundWord may already have started the end of the level; a new item is placed only if
        // play goes on.
        if (!IsEndingLevel()) grid->RandomNewKeyDailyEvent(level);
      }
      return;
    }
    case ETypeFoundWord::ExtraWord:
      TypeFoundWord = ETypeFoundWord::ExtraWord;
      // Remembering the word is what turns its next submission into Already, so it adds time once.
      dailyExtraWords_.push_back(word);
      if (engine::Button* b = dictionaryButton.Get()) b->Owner()->SetActive(true);
      if (row) row->SetExtraWord(dailyTranform.Get());
      Play("word-extra");
      if (!DailyEventButton::IsItemMode())
        if (DailyEventUIGamePlay* bar = Bar()) bar->AddTime();
      return;
    default:
      TypeFoundWord = ETypeFoundWord::Wrong;
      if (row) row->SetWrong();
      Play("word-invalid");
      return;
  }
}

void GameController::CompleteLevelDailyGame(const ActiveLevel& level, bool isTest) {
  if (!level.levelData || IsEndingLevel()) return;
  StopHintTimers();
  // The countdown stops first, so time cannot run out while the ending plays.
  if (DailyEventUIGamePlay* bar = Bar()) bar->StopCountDown();
  engine::Log::Info(std::string("[DailyGame] Daily level complete") + (isTest ? " (test)" : ""));
  DailyEventButton::SetPropertyWin();
  if (DailyEventButton::IsItemMode()) {
    // In item mode the level's saved state is dropped, so playing it again starts without the old
    // progress.
    if (level.levelSaveData) level.levelSaveData->ResetKeyDailyMode();
    levelSaveDatas.erase(level.levelData->Id());
  }
  ShowOverlay(true);
  // The last word lands on the board before the win popup comes up.
  endSequence_ = StartCoroutine([](GameController* self) -> engine::Task {
    // The controller comes in as a parameter, not a capture. Parameters are copied into the
    // coroutine frame, while captures would vanish with the temporary lambda at the first
    // suspension.
    co_await engine::WaitSeconds(0.8f);
    self->ShowOverlay(false);
    Vesk::PopupManager* popups = Vesk::PopupManager::Instance();
    if (!popups) co_return;
    // The popup may close long after this sequence has ended, so its callback holds the controller
    // weakly and does nothing if it is gone.
    auto weak = self->WeakSelf();
    popups->Show(kWinPopupId, {}, [weak](bool cancelled, const Vesk::ValueList& out) {
      if (auto* gc = static_cast<GameController*>(weak.Get())) gc->ClosePopupWin(cancelled, out);
    });
  }(this));
}

void GameController::ClosePopupWin(bool, const Vesk::ValueList& outData) {
  // The cancelled flag is ignored; the first returned value alone decides. The emptiness and type
  // checks must come before AsString reads it.
  const bool won = !outData.empty() && outData[0].IsString() && outData[0].AsString() == "play_next";
  if (won) {
    DailyEventButton::SetIsComplete(true);
    // Passing true skips the question about leaving that BackToHome can ask during a daily game.
    BackToHome(true);
    return;
  }
  // Closed without taking the reward: the day stays open and nothing is paid.
  DailyEventButton::SetIsLose(false);
  ReturnHome();
}

}  // namespace Quillo
