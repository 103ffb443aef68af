#pragma once
// The loading scene "Loading": the game's title over a soft picture and a progress bar that runs
// for 1.1 to 2.0 seconds while the services start and the remote configuration is fetched. The
// game scene "Main_Grid" is loaded once both the bar is full and the fetch has reported.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Object;
class Scene;
class Slider;
class Text;
}  // namespace engine

namespace Quillo {

inline constexpr const char* kLoadingSceneName = "Loading";

class CanvasLoadingScene : public engine::Component {
  ENGINE_COMPONENT(CanvasLoadingScene)
 public:
  /// Shortest and longest run of the bar, in seconds.
  static constexpr float kMinBarSeconds = 1.1f;
  static constexpr float kMaxBarSeconds = 2.0f;

  /// The bar, 0..100, not interactive.
  engine::UiRef<engine::Slider> slider;
  engine::UiRef<engine::Text> textPercent;
  engine::UiRef<engine::Text> textLoading;
  /// Busy indicator shown once the bar is full and the fetch is still out.
  engine::UiRef<engine::Object> loading;
  bool isFetchDone = false;
  bool isLoadingDone = false;
  /// Seconds after the bar is full before the game goes on with the default configuration when
  /// no fetch ever reports (the configuration service never started); 0 waits for ever.
  float maxFetchWaitSeconds = 10.f;
  /// Seconds the bar runs, drawn at start.
  float barSeconds = 0;

  /// Starts the bar and listens for the fetch-complete notification.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Keeps the percentage text in step with the bar.
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

  /// The configuration fetch has reported (successfully or not).
  void OnFetchComplete();
  /// The bar has reached 100.
  void OnBarFull();
  /// Whether "Main_Grid" has been asked for.
  bool IsMainSceneRequested() const { return requested_; }

 private:
  void LoadMainSceneWhenReady();

  engine::Connection fetch_;
  bool requested_ = false;
};

/// Registers the scene "Loading" with the scene manager.
void RegisterLoadingScene();
/// Fills `scene` with the loading page (the builder behind "Loading").
void BuildLoadingScene(engine::Scene& scene);

}  // namespace Quillo
