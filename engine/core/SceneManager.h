#pragma once
// Scenes are made by registered builder functions and loaded by name, singly (replacing the
// others) or additively. A builder fills the scene before any hook runs; then Awake and OnEnable
// run over the whole tree in order. Unloading deactivates at once and frees at the end of frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// A scene load in progress; completes within a couple of frames.
struct SceneLoad {
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  float progress = 0;  // 0 .. 1
  bool done = false;
  Scene* scene = nullptr;
  std::function<void(Scene*)> onCompleted;
  int framesWaited = 0;
};

namespace SceneManager {
using Builder = std::function<void(Scene&)>;

void Register(const std::string& name, Builder builder);
bool IsRegistered(const std::string& name);
/// Builds and starts the scene now; null (logged) for an unknown name.
Scene* Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
/// Starts a load that completes over the next frames, reporting progress.
std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
/// Deactivates `scene` now and frees it at the end of the frame.
void Unload(Scene* scene);
void Unload(const std::string& name);
/// Loaded scenes in load order, then the persistent scene (so it draws on top and takes input first).
std::vector<Scene*> Scenes();
Scene* GetScene(const std::string& name);
/// The most recently loaded scene loaded in single mode.
Scene* ActiveScene();
/// Moves a top-level object into the scene that survives single loads.
void DontDestroyOnLoad(Object* object);

/// First active component of type T in any loaded scene.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  for (Scene* s : Scenes())
    if (T* t = s->FindComponent<T>(includeInactive)) return t;
  return nullptr;
}
/// First object named `name` (active or not) in any loaded scene.
Object* FindObject(std::string_view name);

/// Raised after a scene finished loading (its Awake/OnEnable ran).
Signal<Scene*>& OnSceneLoaded();

/// Advances asynchronous loads; called by the runtime once a frame.
void ProcessLoads();
/// Frees scenes that were unloaded; called at the end of the frame.
void FlushUnloaded();
/// Unloads and frees everything, the persistent scene included (tests, shutdown).
void Reset();
}  // namespace SceneManager

}  // namespace engine
