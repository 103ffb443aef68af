#pragma once
// The sounds the game knows: an id, the clip file, its kind and volume.
#include <string>

#include "engine/ui/UiRef.h"

namespace Vesk {

class SoundChannel;

enum class SoundType { SoundEffect = 0, Music = 1 };

struct SoundInfo {
  std::string id;
  /// Asset path of the clip, e.g. "Sounds/word-correct.wav".
  std::string clip;
  SoundType type = SoundType::SoundEffect;
  /// Started looping when the manager starts and whenever its kind is switched on.
  bool playAndLoopOnStart = false;
  /// 0..1.
  float clipVolume = 1;
};

/// A sound being played: what it is and the channel playing it.
struct PlayingSound {
  SoundInfo soundInfo;
  engine::UiRef<SoundChannel> channel;
};

}  // namespace Vesk
