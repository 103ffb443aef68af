/*
 * Shows the word being spelled as a row of tiles and plays what happens to them once it is judged.
 * Letters arrive one call at a time and are kept in `list`; then a verdict method sends the tiles
 * flying, shakes them or removes them. Every verdict empties `list` at once, while the tiles it
 * has moved out of the row finish their tweens alone, so the next word can start immediately.
 * Praise and point markers are clones that destroy themselves, while the bonus and already-found
 * badges are single objects shown again each time.
 */
#include "game/puzzle/wheel/SelectedLetters.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigGame.h"
#include "game/puzzle/wheel/LetterText.h"
#include "game/puzzle/board/WordBoardCell.h"
#include "game/text/LanguagesManager.h"

namespace Quillo {

namespace {
// Seconds a verdict badge takes to pop in.
constexpr float kBadgePopDuration = 0.6f;

// Null in gives null out, and callers also check for an object without a label.
engine::Text* TextOf(engine::Object* obj) {
  return obj ? obj->GetComponentInChildren<engine::Text>(true) : nullptr;
}

std::string LastLetter(const std::string& utf8) {
  const std::u32string letters = LetterText::ToU32(utf8);
  return letters.empty() ? std::string() : LetterText::ToUtf8(letters.substr(letters.size() - 1));
}

}  // namespace

// The search up the parents is repeated on each call, so it follows the object if it is moved to
// another tree.
engine::Object* SelectedLetters::MainCanvas() const {
  if (mainCanvas) return mainCanvas.Get();
  engine::Object* top = Owner();
  while (top->Parent()) top = top->Parent();
  return top;
}

// The world position is read before the parent changes, because the same local position means
// another place under the new parent. Scale is not compensated.
void SelectedLetters::MoveKeepingPlace(engine::Object* obj, engine::Object* parent) {
  if (!obj || !parent) return;
  const engine::Vec2 at = obj->Transform().WorldPosition();
  obj->SetParent(parent);
  obj->Transform().SetWorldPosition(at);
}

// Stops what a previous verdict left running on the row. Tiles already moved to another layer keep
// their own tweens and are not touched.
void SelectedLetters::StopRowAnimations() {
  StopAllCoroutines();
  if (container) engine::Tweens::Kill(container.Get());
  if (backgroundImage) engine::Tweens::Kill(backgroundImage.Get());
}

// Takes the whole word but adds a tile just for its last letter: "CA" and then "CAT" adds "T".
// Call it once per added letter, since repeating a string adds a second tile. To shorten a word,
// clear the row and add the remaining letters again. The colour is ignored.
void SelectedLetters::SetSelectedLetters(const std::string& selectedLetters, engine::Color) {
  const std::string letter = LastLetter(selectedLetters);
  if (letter.empty() || !container || !wordTileTemplate) return;
  // Must come before the alpha is set below, or a fade still running from the last verdict would
  // pull the background down again.
  StopRowAnimations();
  if (auto* group = container->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
  container->SetActive(true);
  if (backgroundImage) backgroundImage->SetAlpha(backgroundAlpha);
  engine::Object* tile = engine::Object::Instantiate(*wordTileTemplate, container.Get());
  if (!tile) return;
  tile->SetName("tile");
  tile->SetActive(true);
  if (engine::Text* t = TextOf(tile)) t->SetText(letter);
  list.push_back(tile);
}

// Clears the row at once, without animation. The pass over the container also catches children
// that are not in `list`; tiles a verdict has moved away are in neither place and finish their
// flight.
void SelectedLetters::RemoveChild() {
  for (engine::Object* tile : list) engine::Object::Destroy(tile);
  list.clear();
  if (container)
    for (size_t i = 0; i < container->ChildCount(); ++i) engine::Object::Destroy(container->Child(i));
  if (backgroundImage) {
    // A fade still running would overwrite the alpha set on the next line.
    engine::Tweens::Kill(backgroundImage.Get());
    backgroundImage->SetAlpha(0);
  }
}

void SelectedLetters::SetCorrect(const std::vector<WordBoardCell*>& cells) {
  std::vector<TileTarget> targets;
  for (WordBoardCell* cell : cells) {
    if (!cell) {
      // A missing cell still gets a target, at this object's own position, so that tile i keeps
      // matching cell i for the rest of the word.
      targets.push_back({Owner()->Transform().WorldPosition(), {}});
      continue;
    }
    // The board may be torn down during the flight, so the raw `cell` pointer is used on arrival
    // only if the weak reference still answers.
    engine::Weak<engine::Component> alive = cell->WeakSelf();
    targets.push_back({cell->CanvasCenter(), [cell, alive] {
                         if (alive.Get()) cell->SetState(WordBoardCell::State::Found);
                       }});
  }
  SetCorrect(targets);
}

// Pairs tile i with target i. A target without a tile gets no flight and its `onArrive` is not
// called, so callers should not rely on it for more targets than there are letters.
void SelectedLetters::SetCorrect(const std::vector<TileTarget>& targets) {
  if (backgroundImage) engine::Tweens::Fade(backgroundImage.Get(), 0.0f, FadeAnimDuration);
  engine::Object* layer = MainCanvas();
  for (size_t i = 0; i < list.size(); ++i) {
    engine::Object* tile = list[i];
    if (i >= targets.size()) {
      // More tiles than cells: nothing to land on.
      engine::Object::Destroy(tile);
      continue;
    }
    // Leaving the row frees the tile from the layout group, which would otherwise compete with the
    // flight for its position.
    MoveKeepingPlace(tile, layer);
    // Copied because the tween outlives this call, and `targets` may be gone by the time the tile
    // lands.
    std::function<void()> arrive = targets[i].onArrive;
    engine::Tweens::MoveWorld(tile, targets[i].canvasPoint, CorrectFlySeconds)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([tile, arrive] {
          if (arrive) arrive();
          engine::Object::Destroy(tile);
        });
  }
  list.clear();
  // Praise appears for roughly 40% of found words. It is a clone, so two quick finds can overlap,
  // and it takes the template's world position because its parent is a different one.
  if (correctEffect && engine::Random::Range(0, 100) < 40) {
    engine::Object* praise = engine::Object::Instantiate(*correctEffect, layer);
    if (!praise) return;
    praise->Transform().SetWorldPosition(correctEffect->Transform().WorldPosition());
    praise->SetActive(true);
    if (engine::Text* t = TextOf(praise)) t->SetText(LanguagesManager::CORRECT_TEXT());
    PopBadge(praise, true);
  }
}

// Pops in for 0.6 s, holds for 1 s and shrinks for 0.4 s, about 2 s in all; `shown` runs once, at
// full size. Killing earlier tweens first lets a shared badge restart without the old shrink
// hiding it midway. Pass `destroyAfter` for clones; shared badges must pass false, since they are
// shown again.
void SelectedLetters::PopBadge(engine::Object* badge, bool destroyAfter, std::function<void()> shown) {
  engine::Tweens::Kill(badge);
  // Scaled to zero before activation so that the badge cannot flash at full size.
  badge->Transform().SetLocalScale({0, 0});
  badge->SetActive(true);
  engine::Tweens::Scale(badge, 1.0f, kBadgePopDuration)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([badge, destroyAfter, shown] {
        if (shown) shown();
        engine::Tweens::Scale(badge, 0.0f, 0.4f)
            .SetEase(engine::Ease::InBack)
            .SetDelay(1.0f)
            .OnComplete([badge, destroyAfter] {
              if (destroyAfter) engine::Object::Destroy(badge);
              else badge->SetActive(false);
            });
      });
}

void SelectedLetters::SetWrong() {
  if (backgroundImage) engine::Tweens::Fade(backgroundImage.Get(), 0.0f, FadeAnimDuration);
  // Three or more letters get the shake, while one or two simply vanish.
  if (list.size() > 2) {
    engine::Object* layer = parentEffect ? parentEffect.Get() : MainCanvas();
    for (engine::Object* tile : list) {
      MoveKeepingPlace(tile, layer);
      tile->SetName("tile_wrong");
      if (auto* face = tile->GetComponent<engine::Image>()) face->SetColor(wrongColor);
      // Shakes sideways for 0.5 s, then shrinks for 0.4 s, and the tile is destroyed after 0.9 s.
      // The link ties the sequence to the tile's life, in case something else destroys the tile
      // first.
      engine::Sequence& seq = engine::Tweens::Sequence();
      seq.Append(engine::Tweens::ShakePosition(tile, engine::Vec2{ShakeAmount, 0}, 0.5f, 10, 90, true))
          .Append(engine::Tweens::Scale(tile, 0.0f, 0.4f))
          .SetLink(tile->LifeWatch())
          .OnComplete([tile] { engine::Object::Destroy(tile); });
    }
  } else {
    for (engine::Object* tile : list) engine::Object::Destroy(tile);
  }
  list.clear();
}

// The tiles and background disappear immediately; the badge is not in the row, so clearing it
// leaves the pop running.
void SelectedLetters::SetAlreadyFound() {
  if (alreadyEffect) PopBadge(alreadyEffect.Get(), false);
  RemoveChild();
}

// `target` may be null, in which case the tiles go to the middle of the canvas.
void SelectedLetters::SetExtraWord(engine::Object* target) {
  if (backgroundImage) engine::Tweens::Fade(backgroundImage.Get(), 0.0f, FadeAnimDuration);
  engine::Object* layer = parentEffect ? parentEffect.Get() : MainCanvas();
  std::vector<engine::Weak<engine::Object>> tiles;
  for (engine::Object* tile : list) {
    MoveKeepingPlace(tile, layer);
    tiles.push_back(tile->WeakSelf());
  }
  list.clear();
  // In mode A the tiles fly to the middle of the screen; otherwise to the bonus-word display.
  const bool toOrigin = MyRemoteConfigGame::RewardCoinEachMainWordFoundVersion3.IsModeA() || !target;
  // `toOrigin` is also true for a null target, so the dereference here is reached just with a real
  // one.
  const engine::Vec2 destination = toOrigin ? engine::CanvasSize() * 0.5f : target->Transform().WorldPosition();
  // The tiles leave once the badge has popped in. Their flights are their own tweens, not the
  // badge's callback, so a next bonus word restarting the badge cannot strand them.
  const float start = bonusEffect ? kBadgePopDuration : 0.f;
  if (bonusEffect) PopBadge(bonusEffect.Get(), false);
  // Flights start 0.1 s apart. With a badge, three tiles leave at 0.6, 0.7 and 0.8 s, and the last
  // lands at 1.3 s.
  for (size_t i = 0; i < tiles.size(); ++i) {
    engine::Object* tile = tiles[i].Get();
    if (!tile) continue;
    engine::Tweens::MoveWorld(tile, destination, 0.5f)
        .SetEase(engine::Ease::InQuad)
        .SetDelay(start + 0.1f * float(i))
        .OnComplete([tile] { engine::Object::Destroy(tile); });
  }
}

// Makes a new marker per call, reading "+5" for a length of 5, so quick words may show several at
// once.
void SelectedLetters::ShowEffectCountPointWord(bool isShow, int length) {
  if (!isShow || !pointMarkerTemplate) return;
  engine::Object* marker = engine::Object::Instantiate(*pointMarkerTemplate, MainCanvas());
  if (!marker) return;
  marker->SetName("point_marker");
  // Anchors and offset are set again so that the marker is centred on the canvas, whatever the
  // template's placement was.
  marker->Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  marker->Transform().SetAnchoredPosition({0, 0});
  marker->SetActive(true);
  if (engine::Text* t = TextOf(marker)) {
    std::string text(1, '+');
    text.append(std::to_string(length));
    t->SetText(std::move(text));
  }
  // The marker's own animation: pop in, rise and fade, then go.
  marker->Transform().SetLocalScale({0.4f, 0.4f});
  // The group fades the marker's box and text together; the template carries none, so it is added
  // here.
  auto* group = marker->GetOrAddComponent<engine::CanvasGroup>();
  group->SetAlpha(1);
  // Pops in for 0.3 s; the joined fade then runs alongside the rise for 0.8 s, so the marker lives
  // 1.1 s.
  engine::Sequence& seq = engine::Tweens::Sequence();
  seq.Append(engine::Tweens::Scale(marker, 1.0f, 0.3f).SetEase(engine::Ease::OutBack))
      .Append(engine::Tweens::MoveY(marker, -160.0f, 0.8f))
      .Join(engine::Tweens::Fade(group, 0.0f, 0.8f).SetEase(engine::Ease::InQuad))
      .SetLink(marker->LifeWatch())
      .OnComplete([marker] { engine::Object::Destroy(marker); });
}

// Reads the letter back from the tile's label. An index past the end or a tile without a label
// gives an empty string.
std::string SelectedLetters::TileLetter(size_t i) const {
  if (i >= list.size()) return {};
  engine::Text* t = TextOf(list[i]);
  return t ? t->GetText() : std::string();
}

// Redirects references from the source tree to the matching objects in the clone; a new reference
// field must be added here too. `list` is cleared because its raw pointers are the source's tiles,
// which the clone must not move or destroy.
void SelectedLetters::OnCloned(const engine::CloneMap& map) {
  container.Remap(map);
  wordTileTemplate.Remap(map);
  backgroundImage.Remap(map);
  bonusEffect.Remap(map);
  alreadyEffect.Remap(map);
  correctEffect.Remap(map);
  correctText.Remap(map);
  parentEffect.Remap(map);
  pointMarkerTemplate.Remap(map);
  mainCanvas.Remap(map);
  list.clear();
}

}  // namespace Quillo
