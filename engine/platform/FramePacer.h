#pragma once
// Decides, once a turn of the window loop, whether the frame just updated is drawn and how long
// the loop then waits for an event: a frame that looks exactly like the one on screen is not
// drawn again, and while nothing moves the loop sleeps, waking a few times a second for timers.
#include <cstdint>

namespace engine {

class FramePacer {
 public:
  /// Nothing runs: wake this often for the game's timers (heartbeat, countdowns).
  static constexpr int kIdleWaitMs = 100;
  /// Timed sequences are running: wake often enough that their steps stay on time.
  static constexpr int kSequenceWaitMs = 30;
  /// Something moves but the frame did not change: pace the updates at about 60 a second.
  static constexpr int kAnimatingWaitMs = 16;

  struct Decision {
    bool draw = false;
    int waitMs = 0;  // 0: go straight on (a drawn frame is paced by vsync)
  };
  /// `signature`: the hash of the frame just updated (FrameSignature); `animating`: a tween runs
  /// or input arrived; `sequences`: timed sequences are running; `forced`: the window needs a
  /// full redraw (first frame, resize, expose).
  Decision Next(uint64_t signature, bool animating, bool sequences, bool forced);

 private:
  uint64_t shown_ = 0;
  bool hasShown_ = false;
};

}  // namespace engine
