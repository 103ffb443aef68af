#pragma once
// The burst of a reward box as it opens: a flash ring and a spray of small emoji and confetti
// dots that fly out from the box, spin, shrink and fade. It plays once, when it first runs.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Quillo {

class RewardBoxBurst : public engine::Component {
  ENGINE_COMPONENT(RewardBoxBurst)
 public:
  /// Emoji the particles are drawn with (one drawn at random per particle).
  std::vector<std::string> emojis;
  /// Colours of the confetti dots mixed in between the emoji.
  std::vector<engine::Color> colors;
  /// Colour of the flash ring.
  engine::Color flashColor{255, 236, 160, 230};
  int count = 24;
  float minDistance = 280;
  float maxDistance = 640;
  /// Seconds a particle flies.
  float duration = 1.1f;

  /// Spawns the particles and starts their flight.
  void Start() override;
  /// Seconds until the last particle has faded.
  float Lifetime() const { return duration + 0.15f; }
};

}  // namespace Quillo
