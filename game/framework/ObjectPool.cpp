/*
 * Hands out copies of a template and takes them back, using each copy's own active flag as the
 * in-use mark. GetObject activates an inactive copy or has CreateObject add one, and
 * ReturnObjectToPool deactivates it again. The pool holds weak references only; the scene owns the
 * copies, so one that was destroyed elsewhere is skipped.
 */
#include "game/framework/ObjectPool.h"

#include "engine/core/Log.h"

namespace Vesk {

ObjectPool::ObjectPool(const engine::Object* objectTemplate, int initialSize,
                       engine::Object* parent)
    : objectTemplate(objectTemplate), parent(parent ? parent->WeakSelf() : engine::Weak<engine::Object>()) {
  // Without a template or parent each pass logs an error and adds nothing, leaving an empty pool.
  for (int i = 0; i < initialSize; ++i) CreateObject();
}

engine::Object* ObjectPool::CreatePoolContainer(engine::Object* containerParent,
                                                const std::string& name) {
  if (!containerParent) return nullptr;
  return containerParent->CreateChild(name);
}

engine::Object* ObjectPool::CreateObject() {
  engine::Object* p = parent.Get();
  if (!objectTemplate || !p) {
    engine::Log::Error("[ObjectPool] No template or parent to create objects with");
    return nullptr;
  }
  // Deactivated before it joins the scene, so a copy runs no hooks until it is handed out.
  std::unique_ptr<engine::Object> copy = engine::Object::InstantiateDetached(*objectTemplate);
  copy->SetActive(false);
  // Ownership moves to the parent here; the returned raw pointer is what the weak reference is
  // taken from.
  engine::Object* raw = p->AddChild(std::move(copy));
  instantiatedObjects.push_back(raw->WeakSelf());
  return raw;
}

engine::Object* ObjectPool::GetObject() {
  engine::Object* found = nullptr;
  // Any tracked copy that is inactive counts as free, so code that deactivates one itself also
  // gives it up for reuse.
  for (const auto& w : instantiatedObjects)
    if (engine::Object* o = w.Get(); o && !o->IsDestroyed() && !o->ActiveSelf()) {
      found = o;
      break;
    }
  if (!found) found = CreateObject();
  if (found) found->SetActive(true);
  return found;
}

engine::Object* ObjectPool::GetObject(engine::Object* newParent) {
  engine::Object* o = GetObject();
  // The copy is already active when it moves, because GetObject() activated it first.
  if (o && newParent && o->Parent() != newParent) o->SetParent(newParent);
  return o;
}

void ObjectPool::ReturnObjectToPool(engine::Object* obj) {
  if (!obj) return;
  obj->SetActive(false);
  // If the pool's parent is gone, the object is still deactivated but stays where it is.
  if (engine::Object* p = parent.Get(); p && obj->Parent() != p) obj->SetParent(p);
}

void ObjectPool::ReturnAllObjectsToPool() {
  // Walks a separate list of pointers, so hooks that make the pool grow meanwhile do not disturb
  // the loop.
  for (engine::Object* o : InstantiatedObjects()) ReturnObjectToPool(o);
}

void ObjectPool::DestroyAllObjects() {
  for (engine::Object* o : InstantiatedObjects()) engine::Object::Destroy(o);
  instantiatedObjects.clear();
}

std::vector<engine::Object*> ObjectPool::InstantiatedObjects() const {
  std::vector<engine::Object*> out;
  for (const auto& w : instantiatedObjects)
    if (engine::Object* o = w.Get(); o && !o->IsDestroyed()) out.push_back(o);
  return out;
}

}  // namespace Vesk
