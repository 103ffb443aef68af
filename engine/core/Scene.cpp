/*
 * The root is stretched from corner to corner with no margin, and is refreshed as unloaded before
 * being freed.
 */
#include "engine/core/Scene.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)), root_(Object::Create(name_)) {
  root_->scene_ = this;
  root_->Transform().SetAnchors({0, 0}, {1, 1});
  root_->Transform().SetPivot({0, 0});
  root_->Transform().SetSizeDelta({0, 0});
}

Scene::~Scene() {
  loaded_ = false;
  root_->RefreshActive();
  root_.reset();
}

}  // namespace engine
