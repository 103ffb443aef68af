/*
 * Maintains the object tree and turns changes in it into component callbacks. Parents own their
 * children through unique_ptr, while parent_ and scene_ are plain back pointers that must be
 * updated with each move. Attaching, reparenting and SetActive end in RefreshActive, which
 * recomputes the derived active state downwards and runs hooks where it changed. Destroy in a
 * scene marks the subtree and queues it with Runtime. Copying takes two passes: CloneTree builds
 * the whole tree, then RemapAll lets components redirect their references.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

// The transform keeps this object's address, so an Object must stay where it was constructed.
Object::Object(std::string name) : name_(std::move(name)), transform_(this) {}

Object::~Object() {
  // Children go first, so their disable and destroy callbacks run while this object's own
  // components still exist.
  children_.clear();
  // Objects freed directly (not through Destroy) still say goodbye to their components.
  for (auto& c : components_) {
    // Flags change before the callbacks, so re-entry can't run one twice. After
    // Runtime::RunDestroyHooks they are already settled and neither hook repeats here.
    if (c->enabledHooked_) { c->enabledHooked_ = false; c->OnDisable(); }
    Coroutines::StopAll(c.get());
    if (c->awoken_ && !c->destroyed_) { c->destroyed_ = true; c->OnDestroy(); }
    c->life_.Kill();
  }
  life_.Kill();
}

Object* Object::CreateChild(std::string name) { return AddChild(Create(std::move(name))); }

Object* Object::AddChild(std::unique_ptr<Object> child, int index) {
  Object* raw = child.get();
  if (raw->parent_) {
    Log::Error("[Object] AddChild of an object that already has a parent: " + raw->name_);
    return raw;
  }
  raw->parent_ = this;
  // A negative index or one past the last child appends; 0 puts the child in front.
  if (index < 0 || index >= int(children_.size()))
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  // The order counts: the whole subtree must know its parent and scene before RefreshActive,
  // because that call may run Awake and OnEnable, which can look at both.
  raw->transform_.MarkDirty();
  raw->SetSceneRecursive(scene_);
  raw->RefreshActive();
  return raw;
}

// Returns ownership just when an existing parent is left for null; ignoring that result frees the
// subtree. The same parent means a reorder at most, and the other paths return null.
std::unique_ptr<Object> Object::SetParent(Object* parent, int index) {
  if (parent == parent_) {
    if (parent && index >= 0) SetSiblingIndex(index);
    return nullptr;
  }
  // Moving under itself or a descendant would make a cycle cut off from the root, owning itself.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Error("[Object] Cannot move " + name_ + " under its own descendant");
    return nullptr;
  }
  std::unique_ptr<Object> self;
  if (parent_) {
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
    // `self` keeps the object alive while its emptied slot is erased from the old parent's list.
    self = std::move(*it);
    sib.erase(it);
  } else {
    Log::Error("[Object] SetParent on an object without parent needs AddChild: " + name_);
    return nullptr;
  }
  parent_ = nullptr;
  if (!parent) {
    // With neither parent nor scene, RefreshActive computes inactive, so an active object gets its
    // disable hooks before the caller receives it.
    SetSceneRecursive(nullptr);
    RefreshActive();
    transform_.MarkDirty();
    return self;
  }
  // Moved directly between parents: no disable/enable pair unless the active state changes.
  parent_ = parent;
  if (index < 0 || index >= int(parent->children_.size()))
    parent->children_.push_back(std::move(self));
  else
    parent->children_.insert(parent->children_.begin() + index, std::move(self));
  // The placement fields are kept, but size and matrices depend on the new parent, so the caches
  // are dropped before any hook can read them.
  transform_.MarkDirty();
  SetSceneRecursive(parent->scene_);
  RefreshActive();
  return nullptr;
}

// An object without a parent also reports 0, the same as a first child.
int Object::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return int(i);
  return 0;
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  int cur = SiblingIndex();
  // The list holds at least this object, so the upper bound is never negative. The index is the
  // final position: moving A to 2 in A, B, C leaves B, C after the erase, then B, C, A.
  index = std::clamp(index, 0, int(sib.size()) - 1);
  if (cur == index) return;
  auto self = std::move(sib[cur]);
  sib.erase(sib.begin() + cur);
  sib.insert(sib.begin() + index, std::move(self));
}

void Object::SetAsLastSibling() { if (parent_) SetSiblingIndex(int(parent_->children_.size()) - 1); }
void Object::SetAsFirstSibling() { SetSiblingIndex(0); }

// The test is strict: an object isn't its own child, which is why SetParent compares with `this`
// separately.
bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // The own flag is kept even under an inactive ancestor; the derived state then stays false and
  // no hook runs until the ancestor becomes active.
  activeSelf_ = active;
  RefreshActive();
}

// Stores the pointer without running hooks; callers follow it with RefreshActive.
void Object::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->SetSceneRecursive(scene);
}

void Object::RefreshActive() {
  // Without a parent, an object counts as active just as the root of a loaded scene, which keeps
  // detached trees and templates silent.
  bool now;
  if (parent_)
    now = activeSelf_ && parent_->activeInHierarchy_;
  else
    now = activeSelf_ && scene_ && scene_->loaded_ && scene_->Root() == this;
  if (pendingDestroy_) now = false;
  // Children derive their state from this flag, so when it is unchanged the walk can stop here.
  if (now == activeInHierarchy_) return;
  // Stored before the hooks so they see the new state, and so a hook calling SetActive re-enters
  // with correct data. An object's own hooks run before its children's.
  activeInHierarchy_ = now;
  if (now) {
    RunEnableHooks();
  } else {
    RunDisableHooks();
  }
  // Children may be added or moved by hooks: walk by index and re-check each time.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

void Object::RunEnableHooks() {
  // Walks by index because Awake may add components and reallocate the vector. Those were already
  // handled by Attach, and their flags make this loop skip them.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
      if (!activeInHierarchy_) return;  // Awake deactivated the object
    }
    // Checked again after Awake, which may have disabled the component or caused OnEnable to run
    // already. A disabled component still gets Awake, but no OnEnable.
    if (c->enabled_ && !c->enabledHooked_ && activeInHierarchy_) {
      c->enabledHooked_ = true;
      c->OnEnable();
    }
  }
}

void Object::RunDisableHooks() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->enabledHooked_) {
      // awoken_ stays set, so a later activation repeats OnEnable but not Awake.
      c->enabledHooked_ = false;
      Coroutines::StopAll(c);
      c->OnDisable();
    }
  }
}

void Object::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Owner and list entry are in place before Awake, so the component can find its object and
  // siblings. On an inactive object the hooks wait for RunEnableHooks.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && activeInHierarchy_ && !raw->destroyed_ && !raw->enabledHooked_) {
      raw->enabledHooked_ = true;
      raw->OnEnable();
    }
  }
}

void Object::DestroyComponent(Component* c) {
  if (!c || c->owner_ != this || c->destroyed_) return;
  // Outside a scene the component is erased at once and pointers to it dangle on return. In a
  // scene it stays allocated until the flush, though GetComponent stops finding it immediately.
  if (!scene_) {
    auto it = std::find_if(components_.begin(), components_.end(), [c](auto& p) { return p.get() == c; });
    if (it != components_.end()) components_.erase(it);
    return;
  }
  Runtime::QueueDestroy(c);
}

Object* Object::Find(std::string_view name) const {
  // All direct children are compared before any subtree is entered: with children A, which holds
  // its own X, and X, Find("X") returns the direct child.
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  for (auto& c : children_)
    if (Object* f = c->Find(name)) return f;
  return nullptr;
}

Object* Object::FindPath(std::string_view path) const {
  const Object* cur = this;
  // Each round consumes one name: "A/B" looks up A, then B below it. An empty path returns this
  // object, a trailing slash is ignored, and the first child with a matching name is taken without
  // backtracking.
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part) { next = c.get(); break; }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Object*>(cur);
}

void Object::MarkDestroyRecursive() {
  // Sets just the mark; the active state and hooks stay as they are until the flush.
  pendingDestroy_ = true;
  for (auto& c : children_) c->MarkDestroyRecursive();
}

void Object::Destroy(Object* obj) {
  if (!obj || obj->pendingDestroy_) return;
  if (!obj->parent_) {
    Log::Error("[Object] Destroy of an object that has no parent is ignored: " + obj->name_);
    return;
  }
  if (!obj->scene_) {  // not in a scene: nothing can be walking it, free now
    obj->SetParent(nullptr);  // returned owner goes out of scope here
    return;
  }
  // Marking the whole subtree makes a later Destroy of a descendant return early, since it goes
  // with this object.
  obj->MarkDestroyRecursive();
  Runtime::QueueDestroy(obj);
}

std::unique_ptr<Object> Object::CloneTree(CloneMap& map) const {
  auto copy = Create(name_);
  copy->transform_.SetAnchors(transform_.AnchorMin(), transform_.AnchorMax());
  copy->transform_.SetPivot(transform_.Pivot());
  copy->transform_.SetAnchoredPosition(transform_.AnchoredPosition());
  copy->transform_.SetSizeDelta(transform_.SizeDelta());
  copy->transform_.SetLocalScale(transform_.LocalScale());
  copy->transform_.SetRotation(transform_.Rotation());
  // Flag, components and children are written directly, not through SetActive, Attach or AddChild:
  // the copy is in no scene and must not run hooks yet.
  copy->activeSelf_ = activeSelf_;
  map.Add(this, copy.get());
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> cc = c->Clone();
    if (!cc) {
      Log::Warning(std::string("[Object] Component ") + c->TypeName() + " cannot be copied; left out of " + name_);
      continue;
    }
    cc->owner_ = copy.get();
    map.Add(c.get(), cc.get());
    copy->components_.push_back(std::move(cc));
  }
  for (auto& ch : children_) {
    auto cc = ch->CloneTree(map);
    cc->parent_ = copy.get();
    copy->children_.push_back(std::move(cc));
  }
  return copy;
}

// Runs after the whole copy exists, because a component may refer to an object cloned later than
// itself. Components that couldn't be cloned have no entry in the map.
static void RemapAll(Object* o, const CloneMap& map) {
  for (size_t i = 0; i < o->ComponentCount(); ++i) o->ComponentAt(i)->OnCloned(map);
  for (size_t i = 0; i < o->ChildCount(); ++i) RemapAll(o->Child(i), map);
}

std::unique_ptr<Object> Object::InstantiateDetached(const Object& original) {
  CloneMap map;
  auto copy = original.CloneTree(map);
  RemapAll(copy.get(), map);
  return copy;
}

Object* Object::Instantiate(const Object& original, Object* parent) {
  if (!parent) {
    Log::Error("[Object] Instantiate needs a parent; use InstantiateDetached: " + original.name_);
    return nullptr;
  }
  // References are remapped before AddChild, so the first Awake in the copy already sees them.
  return parent->AddChild(InstantiateDetached(original));
}

}  // namespace engine
