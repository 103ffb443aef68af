#pragma once
// The pictures of the reward boxes: the closed and the opened box, the burst variants, the idle
// bob of a box and the camera shake of a box scene.
#include <string>

namespace engine {
class Object;
}

namespace Quillo::RewardBoxArt {

/// Seconds and strength (in camera units; one unit is a tenth of the screen height) of the shake.
inline constexpr float kShakeDuration = 0.3f;
inline constexpr float kShakeStrength = 0.1f;
inline constexpr float kCanvasUnitsPerCameraUnit = 192.f;

/// The closed box: a large gift on a soft shadow.
engine::Object* BuildClosedBox(engine::Object* parent, const std::string& name);
/// The opened box: the gift in a golden glow with slowly turning light rays.
engine::Object* BuildOpenedBox(engine::Object* parent, const std::string& name);
/// Burst variant `index` (1-based; the variants repeat): its particle emoji and colours.
engine::Object* BuildBurst(engine::Object* parent, const std::string& name, int index);
/// Starts the idle motion of a placed box instance: pop in, then bob and sway without end.
void PlayClosedIdle(engine::Object* box);
/// Starts the motion of a freshly opened box: a punch, turning rays, a pulsing glow.
void PlayOpenedIdle(engine::Object* box);
/// Shakes `sceneRoot` (the whole box scene) for kShakeDuration with kShakeStrength.
void ShakeCamera(engine::Object* sceneRoot);

}  // namespace Quillo::RewardBoxArt
