/*
 * Lays a level's letters out on a circle, lets them be selected by a swipe or by typed input, and
 * emits the word they spell. Setup leads to SetupLetters, which takes LetterUI objects from a pool
 * and places them with Scramble; ResetLetterWheel hands them back before the next set. Both kinds
 * of input meet in AddLetter, and state together with typed_ tells a swipe from a typed word.
 * SubmitSelection emits the word, CancelSelection drops it. Scramble refuses to run during a
 * selection, and pointer positions are ignored while letters move.
 */
#include "game/puzzle/wheel/LetterWheel.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/framework/ObjectPool.h"
#include "game/framework/SoundManager.h"
#include "game/framework/UIAnimation.h"
#include "game/puzzle/catalogue/ActiveLevel.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/catalogue/HouseBuilding.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/wheel/LetterUI.h"
#include "game/puzzle/catalogue/LevelData.h"
#include "game/puzzle/wheel/UILine.h"
#include "game/services/GameAnalytics.h"

namespace Quillo {

namespace {

// Used when IncreaseSizeSelectWord is in mode B. The 565 area puts the letter centres on a circle
// of radius 282.5, which leaves 85 units to the edge of the 735 disc (radius 367.5).
constexpr float kLargeDiscSize = 735;
constexpr float kNormalDiscSize = 650;
constexpr float kLargeAreaSize = 565;
constexpr int kLargeWheelFrom = 7;  // letter counts from here get the large wheel

// A shuffle moves x and y as two separate animations, so both have to be stopped before a letter
// is placed by hand or goes back to the pool.
void StopMoves(engine::Object* obj) {
  using Vesk::UIAnimation;
  if (UIAnimation* a = UIAnimation::GetAnimation(obj, UIAnimation::Type::PositionX)) a->Stop();
  if (UIAnimation* a = UIAnimation::GetAnimation(obj, UIAnimation::Type::PositionY)) a->Stop();
}

}  // namespace

bool LetterWheel::IsReachLevelToShowButtonSuffle() const {
  GameController* gc = GameController::Instance();
  // With 1 as the last completed level the button stays hidden, with 2 it shows; without a
  // controller it is hidden.
  return gc && gc->LastCompletedLevelNumber > 1;
}

engine::Object* LetterWheel::LettersParent() const {
  return lettersContainer ? lettersContainer.Get() : Owner();
}

void LetterWheel::Awake() { EnsureCreated(); }

void LetterWheel::EnsureCreated() {
  // Reached from both Awake and Initialize, whichever comes first. A second run would connect the
  // shuffle click twice and could copy sizes that ApplyLargeWheelSizing has already changed.
  if (created_) return;
  created_ = true;
  if (MyRemoteConfigGame::ButtonShuffleAtCenter.IsModeB() && btnSuffle)
    btnSuffle->Owner()->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (MyRemoteConfigGame::IncreaseSizeSelectWord.IsModeB()) {
    // Keeps the configured sizes, because a large wheel overwrites entries of scaleInfos and a
    // smaller one later needs them back.
    scaleInfostemp.clear();
    for (const ScaleInfo& s : scaleInfos) scaleInfostemp.push_back(ScaleInfo::Copy(s));
  }
  if (btnSuffle) shuffleClick_ = btnSuffle->onClick.Connect(LifeWatch(), [this] { Scramble(); });
}

void LetterWheel::Start() {
  if (!btnSuffle) return;
  engine::Object* button = btnSuffle->Owner();
  const bool centre = MyRemoteConfigGame::ButtonShuffleAtCenter.IsModeB();
  if (centre) {
    button->Transform().SetAnchoredPosition({0, 0});
    button->Transform().SetLocalScale({1.7f, 1.7f});
    // The button's own picture goes: it becomes a transparent target in the middle of the disc.
    if (auto* img = button->GetComponent<engine::Image>()) img->SetEnabled(false);
  } else {
    button->Transform().SetLocalScale({1, 1});
  }
  if (imageSuffleA) imageSuffleA->SetActive(!centre);
  if (imageSuffleB) imageSuffleB->SetActive(centre);
}

void LetterWheel::OnDisable() {
  if (isAnimatingLetters) {
    // The timed end of the shuffle stops with the component: put the letters on their slots.
    const auto positions = GetLetterPositions(int(letterUIs.size()));
    for (size_t i = 0; i < letterUIs.size(); ++i) {
      StopMoves(letterUIs[i]->Owner());
      // This is the slot the letter was moving to, so it lands where the finished shuffle would
      // have put it. A letter without a recorded slot takes its own index.
      const size_t slot = i < slotOfLetter_.size() ? size_t(slotOfLetter_[i]) : i;
      if (slot < positions.size()) letterUIs[i]->Owner()->Transform().SetAnchoredPosition(positions[slot]);
    }
    // Left set, this flag would make the wheel ignore pointer positions and refuse shuffles after
    // it is enabled again.
    isAnimatingLetters = false;
  }
  if (state == State::Selecting) {
    state = State::Idle;
    typed_ = false;
    ClearSelection();
  }
}

void LetterWheel::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  EnsureCreated();
  engine::Object* container = Vesk::ObjectPool::CreatePoolContainer(Owner(), "pool_container");
  // Inactive, so letters waiting in the pool are not shown.
  container->SetActive(false);
  if (letterUITemplate)
    letterUIPool = std::make_shared<Vesk::ObjectPool>(letterUITemplate.Get(), 3, container);
  else
    engine::Log::Error("[LetterWheel] No letter template; the wheel stays empty");
  letterUIs.clear();
  selectedLetterUIs.clear();
  // The canvas maps touches itself (no camera space): points arrive in canvas units.
}

void LetterWheel::Setup(const ActiveLevel& level) {
  if (!level.levelData) {
    engine::Log::Warning("[LetterWheel] Setup without a level");
    return;
  }
  const std::string& letters = level.levelData->Letters();
  // A level without pack info still gets a colour for the line and the selection discs.
  const engine::Color pack = level.packInfo ? level.packInfo->color : HouseBuilding::kPackGreen;
  SetupLetters(letters, pack);
}

void LetterWheel::ApplyLargeWheelSizing(int letterCount) {
  const bool large = letterCount >= kLargeWheelFrom;
  const float disc = large ? kLargeDiscSize : kNormalDiscSize;
  if (imageWheel) imageWheel->Owner()->Transform().SetSize({disc, disc});
  if (large) {
    // Entries for fewer than 7 letters stay untouched. Changing the list in place is enough, since
    // GetScaleInfo reads it afterwards.
    for (ScaleInfo& s : scaleInfos)
      if (s.letterCount >= kLargeWheelFrom) {
        s.letterScale = 1;
        s.rectTransformSize = kLargeAreaSize;
      }
  } else if (!scaleInfostemp.empty()) {
    // Rebuilding the list invalidates pointers that GetScaleInfo returned earlier.
    scaleInfos.clear();
    for (const ScaleInfo& s : scaleInfostemp) scaleInfos.push_back(ScaleInfo::Copy(s));
  }
  const float buttonScale = large ? 0.8f : 1.0f;
  for (auto& b : listButtonNeedScale)
    if (b) b->Transform().SetLocalScale({buttonScale, buttonScale});
}

void LetterWheel::SetupLetters(const std::string& letters, engine::Color packColor) {
  if (!initialized_) Initialize();
  const std::u32string chars = LetterText::ToU32(letters);
  const int count = int(chars.size());
  // Has to precede GetScaleInfo below, which would otherwise return the sizes of the previous
  // wheel or a pointer into a list about to be rebuilt.
  if (MyRemoteConfigGame::IncreaseSizeSelectWord.IsModeB()) ApplyLargeWheelSizing(count);

  ResetLetterWheel();
  if (uiLine) uiLine->SetColor(packColor);

  const ScaleInfo* info = GetScaleInfo(count);
  // The letter circle is computed from this size, so it must be set before Scramble places the
  // letters.
  if (info) Owner()->Transform().SetSize({info->rectTransformSize, info->rectTransformSize});
  const float letterScale = info ? info->letterScale : 1.0f;

  // The test function may be unset, and calling an empty one would throw; daily games show no mark
  // at all.
  const bool mondayPossible = !GameController::IsDailyGame && bool(isMondaySpecialLetter);
  for (char32_t c : chars) {
    if (!letterUIPool) break;
    LetterUI* letter = letterUIPool->GetObject<LetterUI>(LettersParent());
    if (!letter) {
      engine::Log::Error("[LetterWheel] The letter template has no LetterUI");
      break;
    }
    const std::string text = LetterText::ToUtf8(std::u32string(1, c));
    letter->SetLetter(text);
    letter->normalTextColor = normalTextColor;
    letter->SetTextColor(normalTextColor);
    if (letter->selectedIndicator) letter->selectedIndicator->SetColor(packColor);
    letter->SetSelected(false);
    // A pooled letter may still hold the resting scale of an earlier wheel. Zero makes the next
    // hint pulse capture the scale set here.
    letter->scale = {0, 0};
    letter->Owner()->Transform().SetLocalScale({letterScale, letterScale});
    letter->SetMondayMark(false);
    if (mondayPossible && isMondaySpecialLetter(text)) letter->SetMondayMark(true);
    letterUIs.push_back(letter);
  }
  slotOfLetter_.assign(letterUIs.size(), 0);
  // Places the new letters at once. It gets past Scramble's guard because ResetLetterWheel has
  // just cleared the selection state and the moving flag.
  Scramble(false);
  if (btnSuffle) btnSuffle->Owner()->SetActive(IsReachLevelToShowButtonSuffle());
}

void LetterWheel::Scramble() {
  GameAnalytics::LogEvent("btn_Shuffle");
  Scramble(true);
}

// Positions and slots are swapped in step, so after the loop positions[i] is the place of slot
// slots[i]. With 6 letters there are 60 random swaps. No letters or a single one skip the mixing.
void LetterWheel::Scramble(bool animate) {
  if (state == State::Selecting || isAnimatingLetters) return;
  const int n = int(letterUIs.size());
  std::vector<engine::Vec2> positions = GetLetterPositions(n);
  std::vector<int> slots(size_t(std::max(n, 0)));
  std::iota(slots.begin(), slots.end(), 0);
  if (n > 1) {
    for (int k = 0; k < 10 * n; ++k) {
      const int a = engine::Random::Range(0, n), b = engine::Random::Range(0, n);
      std::swap(positions[size_t(a)], positions[size_t(b)]);
      std::swap(slots[size_t(a)], slots[size_t(b)]);
    }
    const engine::Vec2 current = letterUIs[0]->Owner()->Transform().AnchoredPosition();
    // If letter 0 would stay within one unit of where it is, it trades places with another letter,
    // so a shuffle of two or more letters visibly changes the wheel.
    if (engine::Vec2::Distance(positions[0], current) < 1.0f) {
      const int other = engine::Random::Range(1, n);
      std::swap(positions[0], positions[size_t(other)]);
      std::swap(slots[0], slots[size_t(other)]);
    }
  }
  // Stored before any move starts: OnDisable needs the target slots to finish an interrupted
  // shuffle, and LettersInSlotOrder reads them as well.
  slotOfLetter_ = slots;
  if (!animate) {
    for (int i = 0; i < n; ++i) {
      // A move still running would carry the letter away from the position set next.
      StopMoves(letterUIs[size_t(i)]->Owner());
      letterUIs[size_t(i)]->Owner()->Transform().SetAnchoredPosition(positions[size_t(i)]);
    }
    return;
  }
  isAnimatingLetters = true;
  for (int i = 0; i < n; ++i) {
    engine::Object* obj = letterUIs[size_t(i)]->Owner();
    for (Vesk::UIAnimation* a : {Vesk::UIAnimation::PositionX(obj, positions[size_t(i)].x, kShuffleSeconds),
                                 Vesk::UIAnimation::PositionY(obj, positions[size_t(i)].y, kShuffleSeconds)}) {
      if (!a) continue;
      a->style = Vesk::UIAnimation::Style::EaseOut;
      a->Play();
    }
  }
  // Runs as long as the moves do. Until then HandlePoint picks nothing, and KeyboardWordInput
  // keeps typed keys in its queue.
  Invoke([this] { isAnimatingLetters = false; }, kShuffleSeconds);
}

// Pulses and moves are stopped before a letter goes back to the pool, or it would still be
// animated when it is handed out again. The lists are emptied too, since their pointers now refer
// to pooled letters.
void LetterWheel::ResetLetterWheel() {
  for (LetterUI* letter : letterUIs) {
    letter->ResetEffectShowHint();
    StopMoves(letter->Owner());
    if (letterUIPool) letterUIPool->ReturnObjectToPool(letter->Owner());
  }
  letterUIs.clear();
  selectedLetterUIs.clear();
  slotOfLetter_.clear();
  state = State::Idle;
  typed_ = false;
  isAnimatingLetters = false;
  if (uiLine) uiLine->SetPoints({});
}

const ScaleInfo* LetterWheel::GetScaleInfo(int letterCount) const {
  if (scaleInfos.empty()) return nullptr;
  for (const ScaleInfo& s : scaleInfos)
    if (s.letterCount == letterCount) return &s;
  // A letter count with no entry of its own uses the last one; null is returned only for an empty
  // list.
  return &scaleInfos.back();
}

std::vector<engine::Vec2> LetterWheel::GetLetterPositions(int letterCount) const {
  std::vector<engine::Vec2> out;
  if (letterCount <= 0) return out;
  const engine::Vec2 size = Owner()->Transform().Size();
  // Half the shorter side, so the circle of letter centres fits a wheel that is not square.
  const float r = std::min(size.x, size.y) * 0.5f;
  out.reserve(size_t(letterCount));
  for (int i = 0; i < letterCount; ++i) {
    // With 4 letters and a radius of 282.5, slot 0 is at (0, -282.5) on top, slot 1 at (-282.5, 0)
    // on the left, slot 2 at the bottom and slot 3 on the right.
    const double a = 2.0 * 3.14159265358979323846 * i / letterCount;
    // Up, turned counter-clockwise on screen; y grows downwards.
    out.push_back({float(-std::sin(a) * r), float(-std::cos(a) * r)});
  }
  return out;
}

std::string LetterWheel::GetSelectedWord() const {
  std::string word;
  for (const LetterUI* l : selectedLetterUIs) word += l->Letter();
  return word;
}

std::vector<LetterUI*> LetterWheel::GetLetterByText(const std::string& letters) const {
  std::vector<LetterUI*> out;
  for (char32_t c : LetterText::ToU32(letters)) {
    const std::string text = LetterText::ToUtf8(std::u32string(1, c));
    LetterUI* found = nullptr;
    for (LetterUI* l : letterUIs)
      if (l->Letter() == text) {
        found = l;
        break;
      }
    // A letter that is not on the wheel adds null, which keeps result i in line with letter i of
    // the text. A repeated letter yields the same first match each time.
    out.push_back(found);
  }
  return out;
}

engine::Vec2 LetterWheel::LetterCanvasPosition(const LetterUI* letter) const {
  return letter ? letter->Owner()->Transform().WorldPosition() : engine::Vec2{};
}

// Inverts slotOfLetter_: with slots {2, 0, 1} the result is letters 1, 2, 0, counter-clockwise
// from the top.
std::vector<LetterUI*> LetterWheel::LettersInSlotOrder() const {
  std::vector<LetterUI*> out(letterUIs.size(), nullptr);
  for (size_t i = 0; i < letterUIs.size(); ++i) {
    const size_t slot = i < slotOfLetter_.size() ? size_t(slotOfLetter_[i]) : i;
    if (slot < out.size() && !out[slot]) out[slot] = letterUIs[i];
  }
  std::erase(out, nullptr);
  return out;
}

// --- pointer input ---

void LetterWheel::OnPointerDown(engine::PointerEventData& e) {
  if (IsTypedSelection()) CancelSelection();  // a press starts afresh
  typed_ = false;
  // Set even when the press hits no letter, so a swipe may start beside the letters and collect
  // them while dragging.
  state = State::Selecting;
  HandlePoint(e.position);
}

void LetterWheel::OnDrag(engine::PointerEventData& e) {
  if (state != State::Selecting) return;
  HandlePoint(e.position);
}

void LetterWheel::HandlePoint(engine::Vec2 canvasPoint) {
  if (isAnimatingLetters) return;
  // Letter positions are relative to their parent, so the canvas point is converted to the same
  // space before distances are compared.
  const engine::Vec2 local = LettersParent()->Transform().WorldToLocal(canvasPoint);
  for (LetterUI* letter : letterUIs) {
    // Skipping selected letters keeps a finger resting on one from adding it with each drag event.
    // Passing over it again does not remove it either.
    if (std::find(selectedLetterUIs.begin(), selectedLetterUIs.end(), letter) != selectedLetterUIs.end())
      continue;
    const engine::Vec2 p = letter->Owner()->Transform().AnchoredPosition();
    if (engine::Vec2::Distance(p, local) <= selectThreshold) AddLetter(letter);
  }
  if (lineFollowsFinger) RedrawLine(true, local);
}

void LetterWheel::AddLetter(LetterUI* letter) {
  // In centre mode the button is away while letters are selected; CancelSelection and
  // SubmitSelection bring it back once the level allows it.
  if (MyRemoteConfigGame::ButtonShuffleAtCenter.IsModeB() && btnSuffle)
    btnSuffle->Owner()->SetActive(false);
  // Emitted before the letter is coloured: a listener that calls ResetEffect restores text
  // colours, which would otherwise undo the selected colour.
  OnUserSelected.Emit();
  selectedLetterUIs.push_back(letter);
  letter->SetTextColor(selectedTextColor);
  letter->SetSelected(true);
  RedrawLine(false, {});
  OnSelectedLettersUpdated.Emit(GetSelectedWord());
  if (Vesk::SoundManager* sounds = Vesk::SoundManager::Instance()) sounds->Play("letter-selected");
}

void LetterWheel::RedrawLine(bool withFinger, engine::Vec2 finger) {
  if (!uiLine) return;
  linePoints_.clear();
  for (const LetterUI* l : selectedLetterUIs) linePoints_.push_back(l->Owner()->Transform().AnchoredPosition());
  // The loose end to the finger is drawn only once it has left the last letter's threshold. With
  // nothing selected the point list is empty and the line disappears.
  if (withFinger && !linePoints_.empty() &&
      engine::Vec2::Distance(linePoints_.back(), finger) > selectThreshold)
    linePoints_.push_back(finger);
  uiLine->SetPoints(linePoints_);
}

void LetterWheel::OnPointerUp(engine::PointerEventData& e) {
  // A typed word can be open at a release: Escape cancels the swipe, letters are typed while the
  // finger is still down, and then it lifts. That release must not submit the typed word.
  if (state != State::Selecting || typed_) return;
  SubmitSelection();
}

bool LetterWheel::IsSelected(const LetterUI* letter) const {
  return std::find(selectedLetterUIs.begin(), selectedLetterUIs.end(), letter) != selectedLetterUIs.end();
}

// Refuses null, a letter already taken, and any letter during a swipe. It does not check for a
// running shuffle; KeyboardWordInput holds keys back until the letters stand still.
bool LetterWheel::SelectTypedLetter(LetterUI* letter) {
  if (!letter || (state == State::Selecting && !typed_) || IsSelected(letter)) return false;
  state = State::Selecting;
  typed_ = true;
  AddLetter(letter);
  return true;
}

void LetterWheel::RemoveLastTypedLetter() {
  if (!IsTypedSelection() || selectedLetterUIs.empty()) return;
  LetterUI* last = selectedLetterUIs.back();
  selectedLetterUIs.pop_back();
  last->SetTextColor(last->normalTextColor);
  last->SetSelected(false);
  RedrawLine(false, {});
  // The row only adds tiles: rebuild it from the letters that stay.
  if (OnNeedRemoveAllSelected) OnNeedRemoveAllSelected();
  // Taking the T from CAT clears the row and then emits "C" and "CA", as if the two letters had
  // just been selected.
  std::string word;
  for (const LetterUI* l : selectedLetterUIs) {
    word += l->Letter();
    OnSelectedLettersUpdated.Emit(word);
  }
  // Without letters the typed selection has to end, or the state would stay Selecting and block
  // shuffling.
  if (selectedLetterUIs.empty()) CancelSelection();
}

void LetterWheel::CancelSelection() {
  if (state != State::Selecting) return;
  state = State::Idle;
  typed_ = false;
  ClearSelection();
  if (OnNeedRemoveAllSelected) OnNeedRemoveAllSelected();
  if (MyRemoteConfigGame::ButtonShuffleAtCenter.IsModeB() && IsReachLevelToShowButtonSuffle() && btnSuffle)
    btnSuffle->Owner()->SetActive(true);
}

void LetterWheel::SubmitSelection() {
  if (state != State::Selecting) return;
  state = State::Idle;
  typed_ = false;
  // Read before the signal goes out. Listeners run with the state already Idle, so they may set up
  // a new level or shuffle, while the selected letters stay marked until ClearSelection below.
  const std::string word = GetSelectedWord();
  // A press and release that touched no letter reports nothing.
  if (!word.empty()) OnWordSelected.Emit(word);
  if (MyRemoteConfigGame::ButtonShuffleAtCenter.IsModeB() && IsReachLevelToShowButtonSuffle() && btnSuffle)
    btnSuffle->Owner()->SetActive(true);
  ClearSelection();
}

void LetterWheel::ClearSelection() {
  for (LetterUI* l : selectedLetterUIs) {
    l->SetTextColor(l->normalTextColor);
    l->SetSelected(false);
  }
  selectedLetterUIs.clear();
  RedrawLine(false, {});
}

// --- automatic hint ---

void LetterWheel::ShowHintLetter(const std::string& letterHint) {
  // Loops of an earlier hint would go on sending their letters into the row between the new ones.
  for (engine::CoroutineHandle h : listTweenDelay) StopCoroutine(h);
  listTweenDelay.clear();
  const std::u32string chars = LetterText::ToU32(letterHint);
  const float total = kHintStepSeconds * float(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    const std::string text = LetterText::ToUtf8(std::u32string(1, chars[i]));
    // Letter i starts i steps in: four letters start after 0, 1, 2 and 3 steps, and total is 4
    // steps.
    const float d = kHintStepSeconds * float(i);
    for (LetterUI* l : letterUIs)
      if (l->Letter() == text) {
        l->EffectShowHint(d, total);
        break;
      }
    listTweenDelay.push_back(StartCoroutine(HintCall(int(i), text, d, total)));
  }
}

// The letter is taken by value because the coroutine outlives the caller's loop variable. The loop
// has no exit of its own; ResetEffect or a new ShowHintLetter stops it.
engine::Task LetterWheel::HintCall(int index, std::string letter, float delay, float total) {
  co_await engine::WaitSeconds(delay);
  for (;;) {
    // The first letter clears the row for each new round. All letters wait the same total + 5 s
    // between turns, so they keep their order and spacing.
    if (index == 0 && OnNeedRemoveAllSelected) OnNeedRemoveAllSelected();
    OnSelectedLettersUpdated.Emit(letter);
    co_await engine::WaitSeconds(total + 5.0f);
  }
}

void LetterWheel::ResetEffect() {
  for (LetterUI* l : letterUIs) l->ResetEffectShowHint();
  for (engine::CoroutineHandle h : listTweenDelay) StopCoroutine(h);
  listTweenDelay.clear();
}

void LetterWheel::OnCloned(const engine::CloneMap& map) {
  uiLine.Remap(map);
  letterUITemplate.Remap(map);
  btnSuffle.Remap(map);
  imageSuffleA.Remap(map);
  imageSuffleB.Remap(map);
  imageWheel.Remap(map);
  lettersContainer.Remap(map);
  for (auto& b : listButtonNeedScale) b.Remap(map);
  // The clone lets go of the source's pool and letters, and with both flags cleared it builds its
  // own on first use.
  letterUIPool.reset();
  letterUIs.clear();
  selectedLetterUIs.clear();
  initialized_ = false;
  created_ = false;
}

}  // namespace Quillo
