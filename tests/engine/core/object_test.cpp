/*
 * Checks the object tree: component hooks, activation, deferred destruction, copying, look-up,
 * scene loading and rectangle layout. Most tests build a scene through a builder callback, then
 * act on its objects or tick the frame loop. A recording component appends each hook call to one
 * shared list, and the tests compare that list with an exact sequence, so both order and number of
 * calls matter. Tests often clear the list after loading to drop the hooks fired by the load
 * itself. The layout test uses a tree without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// Shared by all recorders in the program, so the fixture empties it before each test.
std::vector<std::string> gEvents;

// Records every hook with its object's name.
class Recorder : public Component {
  ENGINE_COMPONENT(Recorder)
 public:
  int value = 0;
  Object* buddy = nullptr;  // a reference inside the same subtree, remapped on copy
  void Awake() override { Log("awake"); }
  void OnEnable() override { Log("enable"); }
  void Start() override { Log("start"); }
  void Update() override { Log("update"); }
  void OnDisable() override { Log("disable"); }
  void OnDestroy() override { Log("destroy"); }
  void OnApplicationPause(bool p) override { Log(p ? "pause" : "resume"); }
  // The copied pointer still refers to the template's child; the map turns it into the matching
  // child of the copy.
  void OnCloned(const CloneMap& map) override { buddy = map.Remap(buddy); }
  void Log(const char* what) { gEvents.push_back(Owner()->Name() + ":" + what); }
};

class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gEvents.clear();
    SceneManager::Reset();
    Time::Reset();
  }
  void TearDown() override { SceneManager::Reset(); }
  // Load runs the builder before returning, so locals that a builder fills by reference are ready
  // for use after this call.
  Scene* LoadScene(SceneManager::Builder b) {
    SceneManager::Register("t", std::move(b));
    return SceneManager::Load("t");
  }
};
}  // namespace

TEST_F(ObjectTest, SceneBuildRunsAwakeAfterFieldsAreSetThenStartAndUpdateInOrder) {
  int seenValue = -1;
  struct Probe : Component {
    ENGINE_COMPONENT(Probe)
   public:
    int value = 0;
    int* seen = nullptr;
    // Writes through a pointer that the builder sets only after AddComponent, so Awake must wait
    // until the builder has finished. An earlier call would find seen still null.
    void Awake() override { *seen = value; }
  };
  Scene* s = LoadScene([&](Scene& sc) {
    auto* a = sc.CreateObject("a");
    a->AddComponent<Recorder>();
    auto* p = a->CreateChild("b")->AddComponent<Probe>();
    p->value = 7;
    p->seen = &seenValue;
  });
  EXPECT_EQ(seenValue, 7);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a:awake", "a:enable"}));
  gEvents.clear();
  Runtime::Tick(1 / 60.f);
  Runtime::Tick(1 / 60.f);
  // Start comes once, ahead of the first update, and the second tick adds only an update.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a:start", "a:update", "a:update"}));
  EXPECT_TRUE(s->Find("b")->ActiveInHierarchy());
}

TEST_F(ObjectTest, ActiveFlagsFollowAncestorsAndFireEnableDisableOnce) {
  Object *a = nullptr, *b = nullptr;
  LoadScene([&](Scene& sc) {
    a = sc.CreateObject("a");
    b = a->CreateChild("b");
    b->AddComponent<Recorder>();
  });
  gEvents.clear();
  // Switching off the parent disables b through the hierarchy although its own flag stays on,
  // which logs the single "b:disable".
  a->SetActive(false);
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_FALSE(b->ActiveInHierarchy());
  b->SetActive(false);  // already inactive in hierarchy: no second disable
  a->SetActive(true);   // b still inactive itself
  // Only now are both flags on, so this is the one step that logs "b:enable".
  b->SetActive(true);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"b:disable", "b:enable"}));
}

TEST_F(ObjectTest, InactiveObjectAwakesOnFirstActivationAndDetachedObjectsRunNoHooks) {
  Object* root = nullptr;
  LoadScene([&](Scene& sc) { root = sc.CreateObject("root"); });
  auto detached = Object::Create("d");
  detached->AddComponent<Recorder>();
  // Switched off before it joins the scene, so attaching it fires nothing and Awake is put off
  // until the first activation.
  detached->SetActive(false);
  EXPECT_TRUE(gEvents.empty());
  // Ownership moves into the tree here, so the returned pointer is what the test uses from now on.
  Object* d = root->AddChild(std::move(detached));
  EXPECT_TRUE(gEvents.empty());
  d->SetActive(true);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"d:awake", "d:enable"}));
}

TEST_F(ObjectTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Object* root = nullptr;
  struct SelfDestroyer : Component {
    ENGINE_COMPONENT(SelfDestroyer)
   public:
    // The object asks for its own destruction in the middle of its update, so it has to stay alive
    // until the frame's hooks are done.
    void Update() override { Object::Destroy(Owner()); }
  };
  LoadScene([&](Scene& sc) {
    root = sc.CreateObject("root");
    auto* x = root->CreateChild("x");
    x->AddComponent<Recorder>();
    x->AddComponent<SelfDestroyer>();
  });
  // A weak handle can be asked after the tick whether the object still exists; a raw pointer would
  // dangle.
  Weak<Object> x = root->Find("x")->WeakSelf();
  gEvents.clear();
  Runtime::Tick(1 / 60.f);
  EXPECT_EQ(x.Get(), nullptr);
  EXPECT_EQ(root->ChildCount(), 0u);
  // The object completes its start and update first. Disable and destroy follow at the end of the
  // same frame, in that order.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"x:start", "x:update", "x:disable", "x:destroy"}));
}

TEST_F(ObjectTest, InstantiateDeepCopiesAndRemapsInnerReferences) {
  // The template never joins a scene, so none of its hooks run. Only the copy, placed under a live
  // root, wakes up.
  auto tmpl = Object::Create("card");
  auto* label = tmpl->CreateChild("label");
  auto* rec = tmpl->AddComponent<Recorder>();
  rec->value = 42;
  rec->buddy = label;
  tmpl->Transform().SetSizeDelta({200, 80});
  Object* root = nullptr;
  LoadScene([&](Scene& sc) { root = sc.CreateObject("root"); });
  gEvents.clear();
  Object* copy = Object::Instantiate(*tmpl, root);
  ASSERT_NE(copy, nullptr);
  auto* r2 = copy->GetComponent<Recorder>();
  ASSERT_NE(r2, nullptr);
  EXPECT_NE(r2, rec);
  EXPECT_EQ(r2->value, 42);
  // The reference must lead to the copy's own label. A plain member copy would still point at the
  // template's.
  EXPECT_EQ(r2->buddy, copy->Find("label"));
  EXPECT_EQ(copy->Transform().Size(), (Vec2{200, 80}));
  EXPECT_EQ(gEvents, (std::vector<std::string>{"card:awake", "card:enable"}));
}

TEST_F(ObjectTest, FindByNamePathAndComponentType) {
  LoadScene([&](Scene& sc) {
    auto* a = sc.CreateObject("a");
    a->CreateChild("b")->CreateChild("c")->AddComponent<Recorder>();
    // Switching off b hides c through the hierarchy. Look-up by name or path still finds c, while
    // look-up by type skips it unless inactive objects are asked for.
    a->Find("b")->SetActive(false);
  });
  EXPECT_NE(SceneManager::FindObject("c"), nullptr);
  EXPECT_EQ(SceneManager::FindObject("a")->FindPath("b/c"), SceneManager::FindObject("c"));
  EXPECT_EQ(SceneManager::FindObjectOfType<Recorder>(), nullptr);  // inactive
  EXPECT_NE(SceneManager::FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(ObjectTest, SingleLoadReplacesScenesAdditiveKeepsThemAndAsyncReportsProgress) {
  SceneManager::Register("one", [](Scene& s) { s.CreateObject("o")->AddComponent<Recorder>(); });
  SceneManager::Register("two", [](Scene& s) { s.CreateObject("t"); });
  SceneManager::Load("one");
  SceneManager::Load("two", LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::Scenes().size(), 2u);
  // The recorder has already logged awake and enable, but no frame has run yet, so its start is
  // still to come.
  gEvents.clear();
  auto load = SceneManager::LoadAsync("two");
  Scene* done = nullptr;
  // The callback is attached after the request, which works because loading needs later ticks to
  // finish.
  load->onCompleted = [&](Scene* s) { done = s; };
  Runtime::Tick(1 / 60.f);
  EXPECT_FALSE(load->done);
  EXPECT_GT(load->progress, 0.f);
  // The second tick completes the load and calls back. The new scene replaces both loaded ones,
  // including the earlier "two", which leaves a single scene.
  Runtime::Tick(1 / 60.f);
  ASSERT_TRUE(load->done);
  EXPECT_EQ(done, SceneManager::ActiveScene());
  EXPECT_EQ(SceneManager::Scenes().size(), 1u);
  // One frame of "one" ran while "two" was loading.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"o:start", "o:update", "o:disable", "o:destroy"}));
  EXPECT_EQ(SceneManager::GetScene("one"), nullptr);
}

TEST_F(ObjectTest, PauseAndResumeReachActiveComponents) {
  LoadScene([&](Scene& sc) { sc.CreateObject("a")->AddComponent<Recorder>(); });
  gEvents.clear();
  Runtime::BroadcastPause(true);
  Runtime::BroadcastPause(false);
  EXPECT_EQ(gEvents, (std::vector<std::string>{"a:pause", "a:resume"}));
}

TEST(RectTransformTest, AnchorsPivotAndScreenToLocal) {
  auto root = Object::Create("root");
  root->Transform().SetAnchors({0, 0}, {1, 1});
  root->Transform().SetPivot({0, 0});
  root->Transform().SetSizeDelta({0, 0});  // fills the 1080 x 1920 canvas
  Object* panel = root->CreateChild("panel");
  // Insets of 40 on the sides and 100 at top and bottom leave 1080 - 80 = 1000 by 1920 - 200 =
  // 1720. The world position is the centre: 40 + 500 = 540 and 100 + 860 = 960.
  panel->Transform().Stretch(40, 100, 40, 100);
  EXPECT_EQ(panel->Transform().Size(), (Vec2{1000, 1720}));
  EXPECT_EQ(panel->Transform().WorldPosition(), (Vec2{540, 960}));
  Object* dot = panel->CreateChild("dot");
  dot->Transform().Place({0, 0}, {10, 10}, {5, 5}, {0, 0});  // top-left corner of the panel
  // The panel's corner lies at (40, 100), and the dot sits 5 units further in on both axes.
  EXPECT_EQ(dot->Transform().WorldPosition(), (Vec2{45, 105}));
  // Scaling about the centre keeps (540, 960) in place but moves the left edge to 540 - 1000 =
  // -460 and the dot to -450. The centre is then 990 world units from the dot, which is 495 in the
  // dot's own units.
  panel->Transform().SetLocalScale({2, 2});
  Vec2 local = dot->Transform().WorldToLocal(panel->Transform().WorldPosition());
  EXPECT_NEAR(local.x, 500 - 5, 1e-3);  // panel centre is 500 units right of the panel's left edge
  EXPECT_NEAR(local.y, 860 - 5, 1e-3);
  panel->Transform().SetLocalScale({1, 1});
  // With rotation the test only asks that the two conversions undo each other, within a tolerance
  // for rounding in the trigonometry.
  panel->Transform().SetRotation(90);
  Vec2 p = dot->Transform().WorldPosition();
  Vec2 back = dot->Transform().LocalToWorldPoint(dot->Transform().WorldToLocal(p));
  EXPECT_NEAR(back.x, p.x, 1e-3);
  EXPECT_NEAR(back.y, p.y, 1e-3);
}
