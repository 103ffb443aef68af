#pragma once
// Named objects in a tree. Each has a rectangle placement (RectTransform), an active flag of its
// own and one derived from its ancestors, and components. Objects outside a loaded scene (templates,
// objects being built) run no hooks; joining a scene runs Awake/OnEnable in tree order.
// Destroy is deferred to the end of the frame, so an object may destroy itself from a callback.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Weak.h"

namespace engine {

class Scene;

class Object {
 public:
  explicit Object(std::string name = "Object");
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// A new detached object (no parent, no scene): configure it, then attach with SetParent.
  static std::unique_ptr<Object> Create(std::string name) { return std::make_unique<Object>(std::move(name)); }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  RectTransform& Transform() { return transform_; }
  const RectTransform& Transform() const { return transform_; }

  // --- tree ---
  Object* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  Object* Child(size_t i) const { return children_[i].get(); }
  /// Creates a child at the end of the children.
  Object* CreateChild(std::string name);
  /// Takes ownership of `child` and appends it (or inserts at `index`).
  Object* AddChild(std::unique_ptr<Object> child, int index = -1);
  /// Moves this object under `parent` (keeping its local placement); null detaches it from its
  /// parent and returns ownership.
  std::unique_ptr<Object> SetParent(Object* parent, int index = -1);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Object* ancestor) const;
  /// The scene this object is in, or null.
  Scene* GetScene() const { return scene_; }

  // --- activity ---
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // --- components ---
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    if (T* t = GetComponent<T>()) return t;
    return AddComponent<T>();
  }
  /// First T on this object or a descendant (depth first).
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (includeInactive || ch->activeSelf_)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return components_[i].get(); }
  /// Removes a component at the end of the frame.
  void DestroyComponent(Component* c);

  // --- find ---
  /// First descendant named `name`, depth first, active or not.
  Object* Find(std::string_view name) const;
  /// Descendant by a path of names separated by '/'.
  Object* FindPath(std::string_view path) const;

  // --- lifetime ---
  Weak<Object> WeakSelf() const { return {const_cast<Object*>(this), life_.Watch()}; }
  std::weak_ptr<char> LifeWatch() const { return life_.Watch(); }
  bool IsDestroyed() const { return pendingDestroy_; }

  /// Destroys `obj` and its subtree at the end of the frame (at once when it is in no scene).
  static void Destroy(Object* obj);
  /// A deep copy of `original`'s subtree and components, placed under `parent` (detached when null:
  /// then the caller owns it through the returned pointer's owner... see InstantiateDetached).
  static Object* Instantiate(const Object& original, Object* parent);
  /// A deep copy that belongs to no parent yet; attach it with AddChild.
  static std::unique_ptr<Object> InstantiateDetached(const Object& original);

 private:
  friend class Scene;
  friend class Runtime;
  friend class Component;
  friend class RectTransform;
  friend struct SceneAccess;

  void Attach(std::unique_ptr<Component> c);
  void SetSceneRecursive(Scene* scene);
  void RefreshActive();
  void RunEnableHooks();
  void RunDisableHooks();
  void MarkDestroyRecursive();
  std::unique_ptr<Object> CloneTree(CloneMap& map) const;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && scene_ && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  RectTransform transform_;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  LifeToken life_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
};

}  // namespace engine
