#pragma once
// Reuses copies of a template element: GetObject hands out the first inactive copy in creation
// order (making a new one when all are in use) and activates it; returning deactivates it and
// moves it back under the pool's parent.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Weak.h"

namespace Vesk {

class ObjectPool {
 public:
  /// A pool of copies of `objectTemplate` (which must outlive the pool) under `parent`, with
  /// `initialSize` inactive copies made now.
  ObjectPool(const engine::Object* objectTemplate, int initialSize, engine::Object* parent);

  /// A new empty child of `containerParent` named `name`, to hold a pool's copies.
  static engine::Object* CreatePoolContainer(engine::Object* containerParent,
                                             const std::string& name);

  /// The first inactive copy (or a new one), activated.
  engine::Object* GetObject();
  /// GetObject, moved under `newParent`.
  engine::Object* GetObject(engine::Object* newParent);
  /// The component T of GetObject() (null when the copy has none).
  template <class T>
  T* GetObject() {
    engine::Object* o = GetObject();
    return o ? o->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* GetObject(engine::Object* newParent) {
    engine::Object* o = GetObject(newParent);
    return o ? o->GetComponent<T>() : nullptr;
  }
  /// Deactivates `obj` and moves it back under the pool's parent.
  void ReturnObjectToPool(engine::Object* obj);
  /// Returns every copy.
  void ReturnAllObjectsToPool();
  /// Destroys every copy and forgets them.
  void DestroyAllObjects();

  /// Every live copy in creation order.
  std::vector<engine::Object*> InstantiatedObjects() const;
  engine::Object* Parent() const { return parent.Get(); }

 private:
  engine::Object* CreateObject();

  const engine::Object* objectTemplate;
  std::vector<engine::Weak<engine::Object>> instantiatedObjects;
  engine::Weak<engine::Object> parent;
};

}  // namespace Vesk
