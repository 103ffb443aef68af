#pragma once
// One playback channel: plays a clip on the current audio device, optionally after a delay,
// and stops it when it goes away.
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace Vesk {

class SoundChannel : public engine::Component {
  ENGINE_COMPONENT(SoundChannel)
 public:
  /// Asset path of the clip.
  std::string clip;
  bool loop = false;
  float volume = 1;
  bool isMusic = false;

  /// Starts the clip after `delay` seconds (at once when 0 or less).
  void Play(float delay = 0);
  /// Stops the clip (or cancels a start still waiting).
  void Stop();
  /// True while the clip plays or waits for its delayed start.
  bool IsPlaying() const;
  /// The device handle of the clip, 0 before it started.
  engine::SoundHandle Handle() const { return handle_; }

  void Update() override;
  void OnDestroy() override { Stop(); }

 private:
  void StartNow();

  engine::SoundHandle handle_ = 0;
  bool pending_ = false;
  float delayLeft_ = 0;
};

}  // namespace Vesk
