#pragma once
// A scene: a tree of objects under one hidden root that fills the canvas.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  /// The hidden root; the scene's top objects are its children.
  Object* Root() const { return root_.get(); }
  /// A new top-level object.
  Object* CreateObject(std::string name) { return root_->CreateChild(std::move(name)); }
  /// First object named `name` anywhere in the scene.
  Object* Find(std::string_view name) const { return root_->Find(name); }
  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    return root_->GetComponentInChildren<T>(includeInactive);
  }
  /// True while the scene is loaded and running (not being built, not unloading).
  bool IsLoaded() const { return loaded_; }

 private:
  friend class Object;
  friend struct SceneAccess;
  std::string name_;
  std::unique_ptr<Object> root_;
  bool loaded_ = false;
};

}  // namespace engine
