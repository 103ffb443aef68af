#pragma once
// The two reward-box scenes, loaded additively on top of the game scene: the level reward box
// (ShowBoxRewardLevelController) and the avatar chest (ShowBoxController).
namespace engine {
class Scene;
}

namespace Quillo {

inline constexpr const char* kSceneEffectOpenRewardLevel = "SceneEffectOpenRewardLevel";
inline constexpr const char* kSceneEffectOpenChest = "SceneEffectOpenChest";

/// Registers both box scenes with the scene manager (again after a reset; harmless twice).
void RegisterRewardBoxScenes();
/// Fills the level reward box scene.
void BuildSceneEffectOpenRewardLevel(engine::Scene& scene);
/// Fills the avatar chest scene.
void BuildSceneEffectOpenChest(engine::Scene& scene);

}  // namespace Quillo
