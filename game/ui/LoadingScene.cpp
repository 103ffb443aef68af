/*
 * Builds the loading page and leaves it for the game scene once the bar is full and the
 * configuration fetch has reported. Start runs the bar; OnBarFull, OnFetchComplete and a fallback
 * timer each set their flag and call LoadMainSceneWhenReady, which goes on only when both flags
 * are set, so the order of arrival does not matter. Update meanwhile copies the bar's value into
 * the percent text. RegisterLoadingScene ties the builder to the scene's name.
 */
#include "game/ui/LoadingScene.h"

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EmojiImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/MyRemoteConfigManager.h"
#include "game/config/RemoteConfigService.h"
#include "game/puzzle/scene/MainGridScene.h"
#include "game/text/LanguagesManager.h"
#include "game/ui/CoreInit.h"
#include "game/ui/UiKit.h"

namespace Quillo {

void CanvasLoadingScene::OnEnable() {
  fetch_ = MyRemoteConfigManager::OnFetchComplete.Connect(LifeWatch(), [this] { OnFetchComplete(); });
}

void CanvasLoadingScene::OnDisable() { fetch_.Disconnect(); }

void CanvasLoadingScene::Start() {
  // A fetch that already reported before this page woke counts as done.
  if (RemoteConfigService::Current().Info().lastFetchStatus != LastFetchStatus::Pending) isFetchDone = true;
  if (engine::Object* busy = loading.Get()) busy->SetActive(false);
  engine::Slider* bar = slider.Get();
  barSeconds = engine::Random::Range(kMinBarSeconds, kMaxBarSeconds);
  // With no bar to animate, the bar's half of the condition counts as met at once; otherwise the
  // page would never leave.
  if (!bar) {
    OnBarFull();
    return;
  }
  bar->minValue = 0;
  bar->maxValue = 100;
  // The value is the tween's progress, so the player must not be able to drag it.
  bar->interactable = false;
  bar->SetValue(0, false);
  // The tween's functions hold this reference and test it at each step, so a slider that goes away
  // in the meantime is not touched.
  engine::UiRef<engine::Slider> ref = bar;
  engine::Tweens::To([ref] { return ref ? ref->GetValue() : 0.f; },
                     [ref](float v) {
                       if (engine::Slider* s = ref.Get()) s->SetValue(v, false);
                     },
                     100.f, barSeconds, LifeWatch(), this)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { OnBarFull(); });
}

void CanvasLoadingScene::Update() {
  const engine::Slider* bar = slider.Get();
  engine::Text* percent = textPercent.Get();
  if (!bar || !percent || !bar->Owner()->ActiveInHierarchy()) return;
  // Rounds to the nearest whole number: 49.6 shows as 50%, and 100% appears from 99.5 on, just
  // before the tween completes.
  const int whole = int(std::lround(bar->GetValue()));
  percent->SetText(LanguagesManager::TEXT_LOADING() + "..." + std::to_string(whole) + "%");
}

void CanvasLoadingScene::OnBarFull() {
  // A second call would start another spin and another fallback timer.
  if (isLoadingDone) return;
  isLoadingDone = true;
  if (engine::Object* busy = loading.Get()) {
    busy->SetActive(true);
    // One full relative turn per loop at constant speed makes the end of a loop meet the start of
    // the next without a visible jump.
    engine::Tweens::Rotate(busy, -360.f, 1.2f).SetRelative().SetLoops(-1).SetEase(engine::Ease::Linear);
  }
  // The limit counts from the full bar, not from the page's start. With 0 or less there is no
  // timer, and only a reported fetch lets the page go on.
  if (maxFetchWaitSeconds > 0)
    Invoke(
        [this] {
          if (isFetchDone) return;
          engine::Log::Warning("CanvasLoadingScene: no configuration fetch reported in time; going on with the defaults");
          isFetchDone = true;
          LoadMainSceneWhenReady();
        },
        maxFetchWaitSeconds, true);
  // If the fetch has already reported, the scene is requested right here and the timer later finds
  // isFetchDone set.
  LoadMainSceneWhenReady();
}

void CanvasLoadingScene::OnFetchComplete() {
  engine::Log::Info("CanvasLoadingScene Fetch Success!");
  isFetchDone = true;
  LoadMainSceneWhenReady();
}

void CanvasLoadingScene::LoadMainSceneWhenReady() {
  // The requested_ flag stops a second load, for example when the timer has given up waiting and
  // the fetch reports afterwards.
  if (requested_ || !isFetchDone || !isLoadingDone) return;
  requested_ = true;
  // Loaded between frames: this page is replaced by the game scene.
  engine::SceneManager::LoadAsync(MainGrid::kSceneName);
}

void CanvasLoadingScene::OnCloned(const engine::CloneMap& map) {
  slider.Remap(map);
  textPercent.Remap(map);
  textLoading.Remap(map);
  loading.Remap(map);
}

void BuildLoadingScene(engine::Scene& scene) {
  using namespace UiKit;
  using engine::Object;
  // The object survives scene loads, so building this page again would add a second one without
  // the search.
  if (!engine::SceneManager::FindObject("CoreInit")) scene.CreateObject("CoreInit")->AddComponent<CoreInit>();
  scene.CreateObject("Texts")->AddComponent<LanguagesManager>();

  Object* canvas = scene.CreateObject("CanvasLoadingScene");
  canvas->Transform().Stretch();
  auto* page = canvas->AddComponent<CanvasLoadingScene>();
  AddPicture(canvas, "Background", "Backgrounds/bg_loading.png");

  AddEmoji(canvas, "Logo", "\xF0\x9F\x8F\xA1", {0.5f, 0.3f}, {300, 300});  // house with garden
  AddText(canvas, "Title", "Lettrova", 180, {0.5f, 0.45f}, {1000, 230}, kInk);

  Object* bar = AddRounded(canvas, "Slider", {0.5f, 0.72f}, {760, 60}, kTrack, 30)->Owner();
  Object* fillArea = bar->CreateChild("FillArea");
  fillArea->Transform().Stretch(8, 8, 8, 8);
  // The insets of 8 leave 60 - 16 = 44 units of height, so a radius of 22 gives the fill fully
  // rounded ends like the track's 30 of 60.
  Object* fill = AddRounded(fillArea, "Fill", {0.5f, 0.5f}, {0, 0}, kGreen, 22)->Owner();
  // Both anchors lie on the left edge and the size delta is zero, so the fill starts with no width
  // and the full height of its area.
  fill->Transform().SetAnchors({0, 0}, {0, 1});
  fill->Transform().SetSizeDelta({0, 0});
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->fillRect = fill;
  page->slider = slider;

  page->textPercent = AddText(canvas, "TextPercent", "", 52, {0.5f, 0.77f}, {800, 80}, kInk);
  page->textLoading = AddText(canvas, "TextLoading", LanguagesManager::TEXT_LOADING(), 40, {0.5f, 0.67f},
                              {800, 60}, kInk, engine::FontStyle::Regular);
  page->textLoading->Owner()->SetActive(false);
  page->loading = AddEmoji(canvas, "Loading", "\xE2\x8F\xB3", {0.5f, 0.84f}, {110, 110})->Owner();  // hourglass
}

void RegisterLoadingScene() { engine::SceneManager::Register(kLoadingSceneName, BuildLoadingScene); }

}  // namespace Quillo
