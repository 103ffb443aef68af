#pragma once
// Shared fixture of the UI tests: a fresh runtime with the UI hooks, and helpers to build
// elements placed by their top-left corner in the parent.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"

namespace engine::uitest {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Reset();
    Runtime::ClearHooks();
    Time::Reset();
    UiSystem::Reset();
    UiSystem::Install();
  }
  void TearDown() override {
    SceneManager::Reset();
    UiSystem::Uninstall();
    UiSystem::Reset();
  }

  /// Loads a scene made by `build`, then runs one frame so Start and layout have happened.
  Scene* Load(std::function<void(Scene&)> build) {
    SceneManager::Register("ui_test", std::move(build));
    Scene* s = SceneManager::Load("ui_test");
    Frame();
    return s;
  }
  static void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) Runtime::Tick(1 / 60.f);
  }
};

/// "row3" and the like.
inline std::string Numbered(const char* prefix, int i) {
  std::string s = prefix;
  s += std::to_string(i);
  return s;
}

/// A child of `parent` at `pos` (its top-left corner, from the parent's top-left) of `size`.
inline Object* Box(Object* parent, const std::string& name, Vec2 pos, Vec2 size) {
  Object* o = parent->CreateChild(name);
  o->Transform().Place({0, 0}, size, pos, {0, 0});
  return o;
}

/// A box with a plain rectangle Image (a raycast target).
inline Object* Panel(Object* parent, const std::string& name, Vec2 pos, Vec2 size, Color c = Color::White()) {
  Object* o = Box(parent, name, pos, size);
  o->AddComponent<Image>()->SetColor(c);
  return o;
}

/// Press, move through `path` and release at its last point.
inline void Swipe(Vec2 from, std::initializer_list<Vec2> path) {
  EventSystem::PointerDown(from);
  Vec2 last = from;
  for (Vec2 p : path) {
    EventSystem::PointerMove(p);
    last = p;
  }
  EventSystem::PointerUp(last);
}

inline void Tap(Vec2 p) {
  EventSystem::PointerDown(p);
  EventSystem::PointerUp(p);
}

}  // namespace engine::uitest
