/*
 * Holds the look and state of a single board cell. SetState is the centre: it switches background,
 * letter colour, coin and item marks together and can start a short flash for a found letter. The
 * letter is kept as one code point and converted to UTF-8 for display. StopAnimations clears what
 * an interrupted effect leaves behind, so that a pooled cell can be used again, and OnCloned
 * separates a copy from the original's objects and click callback.
 */
#include "game/puzzle/board/WordBoardCell.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/UIAnimation.h"
#include "game/puzzle/wheel/LetterText.h"

namespace Quillo {

namespace {

using Vesk::UIAnimation;

constexpr float kFoundFlashSeconds = 0.45f;
constexpr float kFoundFlashScale = 1.25f;

// A missing mark is ignored, and SetActive is called just when the visibility really changes.
void SetShown(const engine::UiRef<engine::Object>& obj, bool shown) {
  if (engine::Object* o = obj.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}

// Covers the components of this one object, not its children, so StopAnimations calls it for each
// animated part.
void StopAll(engine::Object* obj) {
  if (!obj) return;
  for (size_t i = 0; i < obj->ComponentCount(); ++i)
    if (auto* a = dynamic_cast<UIAnimation*>(obj->ComponentAt(i))) a->Stop();
}

}  // namespace

// Hint is sticky: neither Blank nor Found replaces it here. Code that reuses a cell must set
// CurrentState to Blank itself before calling this.
void WordBoardCell::SetState(State state, bool playFoundEffect) {
  engine::Text* text = letterText.Get();
  engine::Image* background = letterBackground.Get();
  if (state == State::Hint) {
    // A hint on a found cell, as happens where words cross, keeps the found look and just hides
    // the coin.
    if (CurrentState != State::Found) {
      CurrentState = State::Hint;
      if (background) background->Owner()->SetActive(false);
      HideItemMarks();
      if (text) text->SetColor(normalTextColor);
    }
    ShowCoin(false);
    return;
  }
  // A hinted cell stays Hint in its state while it takes on the found look.
  if (CurrentState != State::Hint) CurrentState = state;
  // Uses the requested state rather than CurrentState, which may have stayed at Hint.
  const bool found = state == State::Found;
  if (background) {
    background->Owner()->SetActive(found);
    if (found) {
      engine::Color c = background->GetColor();
      // An interrupted fade can leave the background partly transparent, and SetBackgroundColor
      // keeps that opacity, so it is made full here.
      c.a = 255;
      background->SetColor(c);
    }
  }
  // A blank cell keeps its letter as text and hides it through zero opacity.
  if (text) text->SetColor(found ? foundTextColor : normalTextColor.WithAlpha(0));
  if (!found) return;
  ShowCoin(false);
  HideItemMarks();
  if (engine::Object* effect = effectfindWordSuccess.Get()) {
    if (!playFoundEffect) {
      effect->SetActive(false);
      return;
    }
    effect->SetActive(true);
    // The previous flash ended enlarged, so the scale starts again from 1.
    effect->Transform().SetLocalScale({1, 1});
    UIAnimation* grow = UIAnimation::ScaleX(effect, 1, kFoundFlashScale, kFoundFlashSeconds);
    UIAnimation* growY = UIAnimation::ScaleY(effect, 1, kFoundFlashScale, kFoundFlashSeconds);
    grow->style = growY->style = UIAnimation::Style::EaseOut;
    grow->Play();
    growY->Play();
    if (auto* g = effect->GetComponent<engine::Graphic>()) {
      const engine::Color c = g->GetColor();
      UIAnimation* fade = UIAnimation::Color(g, {c.r, c.g, c.b, 255}, {c.r, c.g, c.b, 0}, kFoundFlashSeconds);
      fade->startOnFirstFrame = true;
      // Hides the effect object once it has faded out, which returns it to its resting state.
      fade->OnAnimationFinished = [](engine::Object* o) { o->SetActive(false); };
      fade->Play();
    }
  }
}

void WordBoardCell::SetLetter(const std::string& letterUtf8) {
  const std::u32string letters = LetterText::ToU32(letterUtf8);
  // Works on code points, so a letter such as Ä, two bytes in UTF-8, counts as one. Empty text
  // gives 0, which Letter() turns back into an empty string.
  KeyLetter = letters.empty() ? 0 : letters[0];
  if (engine::Text* text = letterText.Get()) text->SetText(Letter());
}

std::string WordBoardCell::Letter() const {
  return KeyLetter ? LetterText::ToUtf8(std::u32string(1, KeyLetter)) : std::string();
}

void WordBoardCell::SetBackgroundColor(engine::Color packColor) {
  if (engine::Image* background = letterBackground.Get())
    background->SetColor({packColor.r, packColor.g, packColor.b, background->GetColor().a});
}

void WordBoardCell::ShowCoin(bool show) { SetShown(coinObject, show); }

void WordBoardCell::HideItemMarks() {
  SetShown(iconQuest1Object, false);
  SetShown(icondailyObject, false);
  SetShown(iconMidWeekObject, false);
}

void WordBoardCell::ShowQuestMark(bool show) { SetShown(iconQuest1Object, show); }
void WordBoardCell::ShowDailyMark(bool show) { SetShown(icondailyObject, show); }
void WordBoardCell::ShowMidWeekMark(bool show) { SetShown(iconMidWeekObject, show); }

// Leaves the cell's own scale alone, as that depends on the board's cell size. The board sets it
// separately when it creates or returns a cell.
void WordBoardCell::StopAnimations() {
  StopAll(Owner());
  // A shake cut short would otherwise leave the cell beside its slot.
  Owner()->Transform().SetAnchoredPosition({0, 0});
  if (engine::Text* text = letterText.Get()) {
    StopAll(text->Owner());
    text->Owner()->Transform().SetLocalScale({1, 1});
  }
  if (engine::Image* background = letterBackground.Get()) StopAll(background->Owner());
  if (engine::Object* effect = effectfindWordSuccess.Get()) {
    StopAll(effect);
    // Hidden directly, without relying on the finish callback of the fade that was just stopped.
    effect->SetActive(false);
  }
}

engine::Vec2 WordBoardCell::CanvasCenter() const {
  const engine::RectTransform& rt = Owner()->Transform();
  return rt.LocalToWorldPoint(rt.LocalRect().Center());
}

engine::Object* WordBoardCell::CoinOrigin() const {
  engine::Object* coin = coinObject.Get();
  return coin ? coin : Owner();
}

void WordBoardCell::OnPointerClick(engine::PointerEventData&) {
  if (OnCellClicked) OnCellClicked(Row, Col);
}

void WordBoardCell::OnCloned(const engine::CloneMap& map) {
  // Each object reference of the cell has to be remapped here or just below; a newly added UiRef
  // field needs its own entry.
  for (auto* ref : {&coinObject, &iconMidWeekObject, &midWeekEffect, &iconQuest1Object,
                    &iconQuest1ObjectEffect, &iconQuest2ObjectEffect, &iconQuest3ObjectEffect,
                    &iconQuest4ObjectEffect, &mondayEffect, &icondailyObject, &dailyEvent,
                    &effectfindWordSuccess})
    ref->Remap(map);
  letterText.Remap(map);
  letterBackground.Remap(map);
  // The callback leads to the original's board, so the copy starts without one and its own board
  // sets it.
  OnCellClicked = nullptr;
}

}  // namespace Quillo
