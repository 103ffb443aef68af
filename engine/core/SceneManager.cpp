/*
 * Keeps one process-wide State of registered builders, running scenes and pending loads. Load runs
 * a scene's builder first and only then marks the scene loaded; ProcessLoads spreads queued loads
 * over two calls and ends in the same Load. Unloaded scenes move to a second list and stay
 * allocated until FlushUnloaded or Reset, so code still running inside one of them does not lose
 * it mid-frame.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace engine {

// Lets the manager switch a scene between built and running.
struct SceneAccess {
  static void SetLoaded(Scene& s, bool loaded) {
    s.loaded_ = loaded;
    s.root_->RefreshActive();
  }
};

namespace SceneManager {
namespace {
struct State {
  std::map<std::string, Builder> builders;
  std::vector<std::unique_ptr<Scene>> scenes;     // running, in load order
  std::vector<std::unique_ptr<Scene>> unloading;  // freed at the end of the frame
  std::unique_ptr<Scene> persistent;
  std::vector<std::shared_ptr<SceneLoad>> loads;
  Scene* active = nullptr;
  Signal<Scene*> loaded;
};
State& S() {
  static State s;
  return s;
}

void UnloadAllButPersistent() {
  auto& s = S();
  for (auto& sc : s.scenes) {
    SceneAccess::SetLoaded(*sc, false);
    s.unloading.push_back(std::move(sc));
  }
  // The loop left only emptied pointers behind, and Scenes and GetScene would trip over them.
  s.scenes.clear();
  s.active = nullptr;
}
}  // namespace

void Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

Scene* Load(const std::string& name, LoadSceneMode mode) {
  auto& s = S();
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    Log::Error("[SceneManager] No scene named " + name);
    return nullptr;
  }
  if (mode == LoadSceneMode::Single) UnloadAllButPersistent();
  auto scene = std::make_unique<Scene>(name);
  Scene* raw = scene.get();
  // Listed before the builder runs, so GetScene already finds the scene while its IsLoaded is
  // still false.
  s.scenes.push_back(std::move(scene));
  Builder builder = it->second;  // the builder may register more scenes
  builder(*raw);
  SceneAccess::SetLoaded(*raw, true);
  if (mode == LoadSceneMode::Single || !s.active) s.active = raw;
  Log::Info("[SceneManager] Loaded scene " + name);
  s.loaded.Emit(raw);
  return raw;
}

std::shared_ptr<SceneLoad> LoadAsync(const std::string& name, LoadSceneMode mode) {
  auto load = std::make_shared<SceneLoad>();
  load->name = name;
  load->mode = mode;
  S().loads.push_back(load);
  return load;
}

void ProcessLoads() {
  auto& s = S();
  auto loads = s.loads;  // a completion callback may start another load
  for (auto& l : loads) {
    if (l->done) continue;
    // First frame: the "reading" half of the load; second frame: build and start.
    if (l->framesWaited++ == 0) {
      // The first call finds framesWaited at 0 and stops here; the second finds 1 and builds.
      l->progress = 0.5f;
      continue;
    }
    l->scene = Load(l->name, l->mode);
    // An unknown name finishes too, with a null scene, so onCompleted must be ready for null.
    l->progress = 1;
    l->done = true;
    if (l->onCompleted) l->onCompleted(l->scene);
  }
  std::erase_if(s.loads, [](auto& l) { return l->done; });
}

void Unload(Scene* scene) {
  auto& s = S();
  for (auto it = s.scenes.begin(); it != s.scenes.end(); ++it) {
    if (it->get() != scene) continue;
    SceneAccess::SetLoaded(**it, false);
    s.unloading.push_back(std::move(*it));
    s.scenes.erase(it);
    // Falls back to the latest scene left: with A, B and C loaded and C active, unloading C makes
    // B active.
    if (s.active == scene) s.active = s.scenes.empty() ? nullptr : s.scenes.back().get();
    return;
  }
}

void Unload(const std::string& name) {
  if (Scene* sc = GetScene(name)) Unload(sc);
}

std::vector<Scene*> Scenes() {
  auto& s = S();
  std::vector<Scene*> out;
  for (auto& sc : s.scenes) out.push_back(sc.get());
  if (s.persistent) out.push_back(s.persistent.get());  // drawn last: its boxes sit on top
  return out;
}

Scene* GetScene(const std::string& name) {
  for (auto& sc : S().scenes)
    if (sc->Name() == name) return sc.get();
  return nullptr;
}

Scene* ActiveScene() { return S().active; }

void DontDestroyOnLoad(Object* object) {
  auto& s = S();
  if (!s.persistent) {
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    SceneAccess::SetLoaded(*s.persistent, true);
  }
  // An object without a parent, such as a scene's root, stays where it is.
  if (!object || !object->Parent()) return;
  object->SetParent(s.persistent->Root());
}

Object* FindObject(std::string_view name) {
  for (Scene* sc : Scenes())
    if (Object* o = sc->Find(name)) return o;
  return nullptr;
}

Signal<Scene*>& OnSceneLoaded() { return S().loaded; }

void FlushUnloaded() { S().unloading.clear(); }

// Registered builders and OnSceneLoaded subscribers are kept, so scenes can be loaded again
// without registering them anew.
void Reset() {
  auto& s = S();
  UnloadAllButPersistent();
  s.unloading.clear();
  s.persistent.reset();
  s.loads.clear();
}

}  // namespace SceneManager
}  // namespace engine
