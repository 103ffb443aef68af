/*
 * Finds or creates the object a service lives on, so repeated calls with one name give the same
 * object. Creation needs a scene, which is why an empty one is loaded when none is active.
 */
#include "game/services/PersistentServiceObject.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Quillo {

engine::Object* PersistentServiceObject(const char* name, bool* created) {
  if (created) *created = false;
  if (engine::Object* existing = engine::SceneManager::FindObject(name)) return existing;
  engine::Scene* scene = engine::SceneManager::ActiveScene();
  if (!scene) {
    if (!engine::SceneManager::IsRegistered("Boot")) engine::SceneManager::Register("Boot", [](engine::Scene&) {});
    scene = engine::SceneManager::Load("Boot");
  }
  engine::Object* object = scene->CreateObject(name);
  engine::SceneManager::DontDestroyOnLoad(object);
  if (created) *created = true;
  return object;
}

}  // namespace Quillo
