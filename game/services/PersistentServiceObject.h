#pragma once
// The hidden objects of the services live beside every scene: made once at start, they survive
// scene changes.
#include "engine/core/Object.h"

namespace Quillo {

/// The object named `name` when one exists; else a new one in the active scene (or in an empty
/// "Boot" scene when none is loaded yet), kept across scene loads. `created` tells which.
engine::Object* PersistentServiceObject(const char* name, bool* created = nullptr);

/// Adds a `T` to a new hidden object `name`; nothing when that object exists already.
template <class T>
void CreatePersistentService(const char* name) {
  bool created = false;
  engine::Object* object = PersistentServiceObject(name, &created);
  if (created) object->AddComponent<T>();
}

}  // namespace Quillo
