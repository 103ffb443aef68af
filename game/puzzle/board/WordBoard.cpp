/*
 * Drives what happens to a word's cells after the concrete board has built them: reveal, hint,
 * shake, pulse and the restoring of saved progress. Everything starts from GetWordGridCells, which
 * the concrete board supplies. Reveals and hints both end in SetWordBoardState, which has the cell
 * apply its final look and then plays animations towards that look. The shake and the pulses are
 * coroutines that hold cells weakly, while ListCorrect and ListHintAuto hold raw pointers.
 * StopBoardEffects must therefore run before the cells are given back to their pool.
 */
#include "game/puzzle/board/WordBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIAnimation.h"
#include "game/puzzle/catalogue/ActiveLevel.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/controller/LevelSaveData.h"
#include "game/puzzle/catalogue/WordData.h"

namespace Quillo {

namespace {

using Vesk::UIAnimation;
using State = WordBoardCell::State;

// The cast is unchecked, so the reference must have been taken from a WordBoardCell. A dead
// reference gives null.
WordBoardCell* CellOf(const engine::Weak<engine::Component>& w) {
  return static_cast<WordBoardCell*>(w.Get());
}

// The hook wins over the controller. With neither present the answer is false, and ShowWord then
// marks the cells itself.
bool IsLastWordFirstFound() {
  if (WordBoard::isLastWordFirstFound) return WordBoard::isLastWordFirstFound();
  const GameController* gc = GameController::Instance();
  return gc && gc->TypeFoundWord == ETypeFoundWord::FirstFound;
}

}  // namespace

engine::AnimationCurve WordBoard::DefaultCurve() {
  // Leaves at full speed and settles softly (a cubic ease-out).
  return engine::AnimationCurve({{0, 0, 0, 3}, {1, 1, 0, 0}});
}

void WordBoard::TakePackColor(const ActiveLevel& level) {
  packColor_ = level.packInfo ? level.packInfo->color : HouseBuilding::kPackGreen;
  // A pack that was never loaded still has the white placeholder: white cells on a white board
  // would hide every found word.
  if (packColor_ == engine::Color::White()) packColor_ = HouseBuilding::kPackGreen;
}

void WordBoard::ShowWord(const WordData& word) { ShowWord(word, true, true); }

void WordBoard::ShowWord(const WordData& word, bool animate, bool awardCoins) {
  // Filled before the early return below, because the list has to hold the word's cells even when
  // their state is left for later.
  ListCorrect = GetWordGridCells(word);
  // After a first find the swiped letters fly into these cells and mark them when they land.
  if (!restoring_ && IsLastWordFirstFound()) return;
  // Each cell starts a little after the one before it: with the default delay of 0.01 the fifth
  // letter starts at 0.04 s and, at 0.5 s duration, ends at 0.54 s.
  for (size_t i = 0; i < ListCorrect.size(); ++i)
    SetWordBoardState(ListCorrect[i], State::Found, animate, delayBetweenCells * float(i));
}

void WordBoard::ShowLetterForHint(const WordData& word, int index) {
  ShowLetterForHint(word, index, true, true);
}

void WordBoard::ShowLetterForHint(const WordData& word, int index, bool animate, bool awardCoins) {
  std::vector<WordBoardCell*> cells = GetWordGridCells(word);
  // The cell list is empty for a word the board does not hold, so that case ends here too.
  if (index < 0 || index >= int(cells.size())) {
    engine::Log::Error("[WordBoard] No letter " + std::to_string(index) + " in \"" + word.Word + "\"");
    return;
  }
  WordBoardCell* cell = cells[size_t(index)];
  if (!awardCoins) {
    SetWordBoardState(cell, State::Hint, animate, 0);
    return;
  }
  // Must come before the state change: SetState hides the coin mark the flight starts from and
  // moves the cell out of Blank, which this test relies on. A cell already hinted or found pays
  // nothing.
  if (cell->HasCoin && cell->CurrentState == State::Blank && awardHintCoin)
    awardHintCoin(cell->CoinOrigin());
  SetWordBoardState(cell, State::Hint, animate, 0);
  cell->HasCoin = false;
}

void WordBoard::SetWordBoardState(WordBoardCell* cell, State state, bool animate, float startDelay) {
  if (!cell) return;
  // Read before SetState overwrites it, since the choice of animation depends on the state being
  // left.
  const State old = cell->CurrentState;
  const bool animated = old != State::Found && animateInCells && animate;
  // The final look is applied first. Without animation that is all that happens; otherwise the
  // code below reads the final colours back and animates towards them.
  cell->SetState(state, animated);
  if (!animated) return;
  engine::Text* text = cell->letterText.Get();
  engine::Image* background = cell->letterBackground.Get();
  auto play = [&](UIAnimation* a) {
    if (!a) return;
    a->style = UIAnimation::Style::Custom;
    a->animationCurve = animationCurve;
    a->startDelay = startDelay;
    a->startOnFirstFrame = true;
    a->Play();
  };
  auto fadeInBackground = [&] {
    if (!background) return;
    // SetState has just made the background opaque for Found, so this colour is the end of the
    // fade and its transparent twin the start.
    const engine::Color c = background->GetColor();
    play(UIAnimation::Color(background, c.WithAlpha(0), c, animationDuration));
  };
  auto growLetter = [&] {
    if (!text) return;
    play(UIAnimation::ScaleX(text->Owner(), 0, 1, animationDuration));
    play(UIAnimation::ScaleY(text->Owner(), 0, 1, animationDuration));
  };
  // The animation depends on the pair of states. A hidden letter fades in and grows; a hinted one
  // is already visible, so it just changes colour while the background fades in. Other pairs, such
  // as Hint to Hint, play nothing.
  if (old == State::Blank && state == State::Found) {
    if (text) play(UIAnimation::Color(text, cell->foundTextColor.WithAlpha(0), cell->foundTextColor,
                                      animationDuration));
    fadeInBackground();
    growLetter();
  } else if (old == State::Blank && state == State::Hint) {
    if (text) play(UIAnimation::Color(text, cell->normalTextColor.WithAlpha(0), cell->normalTextColor,
                                      animationDuration));
    growLetter();
  } else if (old == State::Hint && state == State::Found) {
    fadeInBackground();
    if (text) play(UIAnimation::Color(text, cell->normalTextColor, cell->foundTextColor, animationDuration));
  }
}

void WordBoard::ShakeWord(const WordData& word) {
  std::vector<engine::Weak<engine::Component>> cells;
  for (WordBoardCell* cell : GetWordGridCells(word)) cells.push_back(cell->WeakSelf());
  if (cells.empty()) return;
  if (shake_) StopCoroutine(shake_);
  // A shake stopped midway leaves its cells off centre. The resting position is zero, so the new
  // shake starts from there.
  for (auto& w : cells) CellOf(w)->Owner()->Transform().SetAnchoredPosition({0, 0});
  shake_ = StartCoroutine(Shake(std::move(cells), word.IsVerticalOnBoard));
}

// Neighbouring cells move in opposite directions and swap at each step: even cells go to +10, -10,
// +10, -10 and odd cells the reverse. The fifth step brings all of them to 0, so the shake takes
// about 0.25 s.
engine::Task WordBoard::Shake(std::vector<engine::Weak<engine::Component>> cells, bool vertical) {
  float direction = 1;
  for (int step = 0; step < kShakeSteps; ++step) {
    const bool last = step == kShakeSteps - 1;
    for (size_t i = 0; i < cells.size(); ++i) {
      // Looked up anew in each step, because a cell may have been destroyed during the wait.
      WordBoardCell* cell = CellOf(cells[i]);
      if (!cell) continue;
      const float to = last ? 0.f : (i % 2 == 0 ? kShakeAmount : -kShakeAmount) * direction;
      // A horizontal word shakes up and down, a vertical one sideways.
      UIAnimation* a = vertical ? UIAnimation::PositionX(cell->Owner(), to, kShakeStepSeconds)
                                : UIAnimation::PositionY(cell->Owner(), to, kShakeStepSeconds);
      a->Play();
    }
    co_await engine::WaitSeconds(kShakeStepSeconds);
    direction = -direction;
  }
}

// Hidden cells start 0.15 s apart, and the number of revealed cells lengthens the shared rest.
// With two of five letters revealed, the three hidden cells get delays of 0, 0.15 and 0.3 s and a
// rest of 0.3 s.
std::string WordBoard::ShowEffectCell(const WordData& word) {
  ResetEffectHintCell();
  std::vector<WordBoardCell*> cells = GetWordGridCells(word);
  const std::u32string letters = LetterText::ToU32(word.Word);
  int revealed = 0;
  for (WordBoardCell* cell : cells)
    if (cell->CurrentState != State::Blank) ++revealed;
  const float rest = kPulseStagger * float(revealed);
  std::string shown;
  int hidden = 0;
  for (size_t i = 0; i < cells.size(); ++i) {
    WordBoardCell* cell = cells[i];
    if (cell->CurrentState != State::Blank) {
      // The letter comes from the word itself; the cell's own letter serves when the board has
      // more cells than the word has letters.
      shown += i < letters.size() ? LetterText::ToUtf8(letters.substr(i, 1)) : cell->Letter();
      continue;
    }
    shown += "_";
    cell->isUserEffect = true;
    pulses_.push_back(StartCoroutine(LoopEffectHintCell(cell->WeakSelf(), kPulseStagger * float(hidden), rest)));
    ++hidden;
  }
  // Takes all cells of the word, including revealed ones without a pulse. Resetting those merely
  // sets their resting scale again.
  ListHintAuto = std::move(cells);
  return shown;
}

// The delay is waited in each round, not just the first, so a round lasts about delay + 0.6 + rest
// + 5 seconds: 6.2 s for a delay and a rest of 0.3 s each.
engine::Task WordBoard::LoopEffectHintCell(engine::Weak<engine::Component> weakCell, float delay, float rest) {
  for (;;) {
    co_await engine::WaitSeconds(delay);
    // Grows to the pulse size and back, smoothly, then rests.
    for (float t = 0; t < 2 * kPulseHalfSeconds;) {
      co_await engine::WaitFrames(1);
      WordBoardCell* cell = CellOf(weakCell);
      if (!cell) co_return;
      // Clamped to the full pulse length, so the last frame lands exactly on the resting scale
      // however long that frame was.
      t = std::min(t + engine::Time::Delta(), 2 * kPulseHalfSeconds);
      const float half = t <= kPulseHalfSeconds ? t / kPulseHalfSeconds : 2 - t / kPulseHalfSeconds;
      // Turns the linear rise and fall into a smooth one. At t = 0.15 both values are 0.5 and the
      // scale factor is 1.15; at 0.3 it peaks at 1.3; at 0.6 it is back to 1.
      const float eased = 0.5f - 0.5f * std::cos(half * 3.14159265f);
      cell->Owner()->Transform().SetLocalScale(cell->Scale * (1 + (kPulseScale - 1) * eased));
    }
    co_await engine::WaitSeconds(rest + kPulseRestSeconds);
  }
}

void WordBoard::ResetEffectHintCell() {
  // The coroutines are stopped so that none of them writes a pulsing scale after the resting one
  // is put back.
  for (engine::CoroutineHandle h : pulses_) StopCoroutine(h);
  pulses_.clear();
  for (WordBoardCell* cell : ListHintAuto) {
    cell->isUserEffect = false;
    cell->Owner()->Transform().SetLocalScale(cell->Scale);
  }
  ListHintAuto.clear();
}

void WordBoard::StopBoardEffects() {
  if (shake_) StopCoroutine(shake_);
  shake_ = {};
  ResetEffectHintCell();
  ListCorrect.clear();
}

void WordBoard::OnDisable() {
  // Sequences stop with the board; put pulsing cells back to rest.
  pulses_.clear();
  shake_ = {};
  for (WordBoardCell* cell : ListHintAuto) {
    cell->isUserEffect = false;
    cell->Owner()->Transform().SetLocalScale(cell->Scale);
  }
  ListHintAuto.clear();
}

void WordBoard::ShowFoundWords(const ActiveLevel& level) {
  if (!level.levelData || !level.levelSaveData) return;
  const LevelSaveData& save = *level.levelSaveData;
  // Makes ShowWord mark the cells directly. Otherwise a first find still recorded from the last
  // swipe would make it return early and leave the restored words hidden.
  restoring_ = true;
  for (const WordData& word : level.levelData->Words()) {
    if (std::find(save.foundWords.begin(), save.foundWords.end(), word.Word) != save.foundWords.end()) {
      ShowWord(word, false, false);
      continue;
    }
    auto hints = save.hintIndicesUsed.find(word.Word);
    if (hints == save.hintIndicesUsed.end()) continue;
    // Saved hint flags are read up to the shorter of the flag list and the word's cells, so six
    // flags for a word with four cells use the first four.
    const int letters = int(GetWordGridCells(word).size());
    for (int i = 0; i < int(hints->second.size()) && i < letters; ++i)
      if (hints->second[size_t(i)]) ShowLetterForHint(word, i, false, false);
  }
  restoring_ = false;
  // Restoring filled the list with the last restored word, which does not count as a word just
  // shown.
  ListCorrect.clear();
}

}  // namespace Quillo
