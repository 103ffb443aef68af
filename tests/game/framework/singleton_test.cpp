// The three singleton bases: lookup of a missing instance, the log line each variant writes, and
// what a duplicate does to itself and its object.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/framework/ServiceSingleton.h"
#include "game/framework/SingletonBehaviour.h"
#include "game/framework/SingletonComponent.h"

namespace {

// Exercises the singleton bases with a minimal component for each one, plus a plain component that
// serves as a neighbour on a shared object. The fixture builds a scene from a callback, so
// instances register and duplicates are refused while the scene loads, not through direct calls.
// The tests then ask the static lookups and read either a log capture or the object tree.
// Destruction is deferred, so a test has to flush or tick before it checks what is left.
struct VeskManager : Vesk::SingletonComponent<VeskManager> {
  ENGINE_COMPONENT(VeskManager)
};
struct PuzzleManager : Quillo::SingletonComponent<PuzzleManager> {
  ENGINE_COMPONENT(PuzzleManager)
};
struct TimeService : Vesk::SingletonBehaviour<TimeService> {
  ENGINE_COMPONENT(TimeService)
};
struct Wrapper : Vesk::ServiceSingleton<Wrapper> {
  ENGINE_COMPONENT(Wrapper)
};
struct Bystander : engine::Component {
  ENGINE_COMPONENT(Bystander)
};

class SingletonTest : public ::testing::Test {
 protected:
  // Instance() is static, so scenes are reset on both sides of a test; an instance left behind
  // would turn the next test's first component into a duplicate.
  void SetUp() override { engine::SceneManager::Reset(); }
  void TearDown() override { engine::SceneManager::Reset(); }
  // The builder runs before Load returns, which is why tests can capture locals by reference and
  // use the objects it stored straight afterwards.
  engine::Scene* Load(engine::SceneManager::Builder b) {
    engine::SceneManager::Register("singletons", std::move(b));
    return engine::SceneManager::Load("singletons");
  }
};

TEST_F(SingletonTest, MissingInstanceIsNullWithEachVariantsLogLine) {
  engine::Log::Capture log;
  EXPECT_EQ(VeskManager::Instance(), nullptr);
  EXPECT_FALSE(VeskManager::Exists());
  EXPECT_TRUE(log.Contains("[SingletonComponent] Returning null instance for component of type VeskManager."));
  // Cleared so that the empty check below sees only what the PuzzleManager lookup writes, which is
  // nothing.
  log.Clear();
  EXPECT_EQ(PuzzleManager::Instance(), nullptr);
  EXPECT_TRUE(log.Lines().empty());

  EXPECT_EQ(TimeService::Instance(), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Log);
  EXPECT_EQ(log.Lines()[0].text, "TimeService is nothing");
  log.Clear();
  EXPECT_EQ(Wrapper::Instance(), nullptr);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "Wrapper is nothing");
}

TEST_F(SingletonTest, InstanceIsFoundInTheSceneAndForgottenWhenDestroyed) {
  engine::Object* holder = nullptr;
  Load([&](engine::Scene& s) {
    holder = s.CreateObject("managers");
    holder->AddComponent<PuzzleManager>();
  });
  PuzzleManager* first = PuzzleManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(PuzzleManager::Exists());
  engine::Object::Destroy(holder);
  // Carries out the deferred destroy now; the lookup must then give null, not a pointer to the
  // dead component.
  engine::Runtime::FlushDestroyed();
  EXPECT_EQ(PuzzleManager::Instance(), nullptr);
}

TEST_F(SingletonTest, SecondComponentInstanceIsRefusedAndTheFirstStays) {
  engine::Log::Capture log;
  engine::Object *a = nullptr, *b = nullptr;
  // Creation order decides the winner: a registers first, so b is the duplicate.
  Load([&](engine::Scene& s) {
    a = s.CreateObject("a");
    a->AddComponent<VeskManager>();
    b = s.CreateObject("b");
    b->AddComponent<VeskManager>();
  });
  EXPECT_EQ(VeskManager::Instance(), a->GetComponent<VeskManager>());
  EXPECT_TRUE(log.Contains("[SingletonComponent] Instance already set for type VeskManager"));
  EXPECT_NE(b->GetComponent<VeskManager>(), nullptr);  // refused, not removed
}

TEST_F(SingletonTest, DuplicateBehaviourDestroysItsObjectButAServiceOnlyItself) {
  engine::Object *first = nullptr, *dupBehaviour = nullptr, *dupService = nullptr;
  Load([&](engine::Scene& s) {
    first = s.CreateObject("first");
    first->AddComponent<TimeService>();
    first->AddComponent<Wrapper>();
    dupBehaviour = s.CreateObject("dupBehaviour");
    dupBehaviour->AddComponent<TimeService>();
    dupService = s.CreateObject("dupService");
    dupService->AddComponent<Bystander>();
    dupService->AddComponent<Wrapper>();
  });
  engine::Runtime::Tick(1 / 60.f);  // deferred destroys run at the end of the frame
  EXPECT_EQ(TimeService::Instance(), first->GetComponent<TimeService>());
  EXPECT_EQ(Wrapper::Instance(), first->GetComponent<Wrapper>());
  engine::Scene* scene = engine::SceneManager::ActiveScene();
  // Looked up by name because the object behind dupBehaviour is gone after the tick and the
  // pointer must not be followed.
  EXPECT_EQ(scene->Find("dupBehaviour"), nullptr);
  // Fatal on failure, since the next checks dereference dupService.
  ASSERT_NE(scene->Find("dupService"), nullptr);
  EXPECT_EQ(dupService->GetComponent<Wrapper>(), nullptr);
  EXPECT_NE(dupService->GetComponent<Bystander>(), nullptr);
}

}  // namespace
