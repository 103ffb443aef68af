#pragma once
// The daily game's part of the puzzle screen's top bar. Against the clock (mode A): a countdown
// bar with the seconds left, which every found word tops up (a "+10" marker rises), and which
// opens the lose popup when it runs out. Collecting items (mode B): today's date instead.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/ui/UiRef.h"

namespace engine {
class Object;
class Slider;
class Text;
}  // namespace engine

namespace Quillo {

class DailyEventUIGamePlay : public engine::Component {
  ENGINE_COMPONENT(DailyEventUIGamePlay)
 public:
  static constexpr const char* kLosePopupId = "DailyEventGameLosePopup";
  /// The one bar on the puzzle screen (null before it exists).
  static inline DailyEventUIGamePlay* instance = nullptr;

  engine::UiRef<engine::Text> topBarTimeCountDownText;
  engine::UiRef<engine::Slider> topBarSliderTime;
  engine::UiRef<engine::Object> iconTime;
  engine::UiRef<engine::Text> timeAddText;
  engine::UiRef<engine::Text> textDaily;
  /// The countdown runs (mode A).
  bool isStartDailyGame = false;

  /// Builds the inactive bar under `parent` (the top area of the puzzle page).
  static DailyEventUIGamePlay* Build(engine::Object* parent);

  bool IsPauseDailyGame() const { return !isStartDailyGame; }
  void SetPauseDailyGame(bool paused) { isStartDailyGame = !paused; }
  /// Shows the bar for a daily game (stopped, bar and date shown) or hides it.
  void Prepare(bool isDailyGame);
  /// Starts the daily game's top bar: the full countdown (mode A) or today's date (mode B).
  void StartCounDown();
  /// The countdown at full length, running.
  void ResetCountDown();
  /// Bar and text from `DailyEventButton::CountTime`.
  void UpdateTimeProgress();
  /// A found word's seconds (capped at the full length) with the rising marker.
  void AddTime();
  /// Stops the countdown.
  void StopCountDown() { isStartDailyGame = false; }

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void OnTick();
  void EndGame();
  engine::Connection tick_;
  engine::Vec2 iconHome_{};
};

}  // namespace Quillo
