/*
 * Keeps the puzzle page's caption, coin text and background in line with the game controller.
 * Showing the page and the controller's level-start signal both lead to Refresh, which reads the
 * controller and hands the picture name to SetBackground. That method works with two images: the
 * lower one holds the settled picture, the upper one the picture fading in.
 */
#include "game/puzzle/scene/GameScreen.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/puzzle/controller/GameController.h"
#include "game/puzzle/scene/MainGridScene.h"
#include "game/text/LanguagesManager.h"

namespace Quillo {

void GameScreen::Initialize() {
  GameController* gc = GameController::Instance();
  if (gc) {
    levelStarted_ = gc->OnLevelStarted.Connect(LifeWatch(), [this] { Refresh(); });
  }
  if (engine::Button* b = backButton.Get())
    back_ = b->onClick.Connect(LifeWatch(), [] {
      if (GameController* c = GameController::Instance()) c->BackToHome(false);
    });
}

void GameScreen::OnShowing() { Refresh(); }

void GameScreen::Refresh() {
  const GameController* gc = GameController::Instance();
  if (!gc) return;
  const LevelData* level = gc->CurrentActiveLevel.levelData;
  if (engine::Text* caption = levelCaption.Get())
    caption->SetText(level && !GameController::IsDailyGame
                         ? LanguagesManager::Text("Key.TextLevel", {std::to_string(level->GameLevelNumber)})
                         : std::string());
  if (engine::Text* t = coinsText.Get()) t->SetText(MainGrid::FormatNumber(gc->Coins()));
  if (level) SetBackground(gc->Background() + ".png");
}

void GameScreen::SetBackground(const std::string& picture) {
  engine::Image* back = background.Get();
  engine::Image* fade = backgroundFade.Get();
  if (!back) return;
  // During a fade the incoming picture counts as the shown one, so a repeated Refresh with the
  // same picture does not restart the fade.
  const std::string& shown = fade && fade->Owner()->ActiveSelf() ? fade->Picture() : back->Picture();
  if (shown == picture) return;
  if (!fade || back->Picture().empty()) {  // the first picture appears at once
    back->SetPicture(picture);
    return;
  }
  // The new picture fades in over the old one, which then takes its place.
  if (fade->Owner()->ActiveSelf()) back->SetPicture(fade->Picture());
  // If C is requested while A fades to B, the lower image has just taken B; the running tween is
  // ended before the upper image starts again with C at alpha 0.
  engine::Tweens::Kill(fade);
  fade->SetPicture(picture);
  fade->SetAlpha(0);
  fade->Owner()->SetActive(true);
  engine::UiRef<engine::Image> backRef = back, fadeRef = fade;
  engine::Tweens::Fade(fade, 1.f, kBackgroundFadeSeconds).SetEase(engine::Ease::OutCubic).OnComplete([backRef, fadeRef] {
    engine::Image* b = backRef.Get();
    engine::Image* f = fadeRef.Get();
    if (!b || !f) return;
    // The lower image takes the picture before the upper one is hidden, so the old picture does
    // not show through in between.
    b->SetPicture(f->Picture());
    f->Owner()->SetActive(false);
  });
}

void GameScreen::OnCloned(const engine::CloneMap& map) {
  Screen::OnCloned(map);
  background.Remap(map);
  backgroundFade.Remap(map);
  levelCaption.Remap(map);
  coinsText.Remap(map);
  backButton.Remap(map);
  boardArea.Remap(map);
  selectedLettersArea.Remap(map);
  wheelArea.Remap(map);
  overlay.Remap(map);
}

}  // namespace Quillo
