// Reusing copies of a template: order of reuse, growth, moving between parents and clean-up.
#include <memory>

#include "FrameworkFixture.h"
#include "engine/ui/Text.h"
#include "game/framework/ObjectPool.h"

namespace framework_test {
namespace {

using Vesk::ObjectPool;

// Exercises a pool that copies a template and hands the copies out again once they are returned.
// The template belongs to the fixture and stays outside the scene, while the copies live under a
// container object inside it. Each test builds its own pool from these two, then follows copies by
// pointer, parent and active flag.
class ObjectPoolTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    item = engine::Object::Create("Item");
    item->AddComponent<engine::Text>()->SetText("template");
    Load([this](engine::Scene& s) {
      root = s.CreateObject("Root");
      other = s.CreateObject("Other");
    });
    container = ObjectPool::CreatePoolContainer(root, "Pool");
  }
  std::unique_ptr<engine::Object> item;
  engine::Object* root = nullptr;
  engine::Object* other = nullptr;
  engine::Object* container = nullptr;
};

TEST_F(ObjectPoolTest, HandsOutTheFirstInactiveCopyInCreationOrder) {
  EXPECT_EQ(container->Name(), "Pool");
  EXPECT_EQ(container->Parent(), root);
  ObjectPool pool(item.get(), 2, container);
  ASSERT_EQ(container->ChildCount(), 2u);
  engine::Object* first = container->Child(0);
  engine::Object* second = container->Child(1);
  EXPECT_FALSE(first->ActiveSelf());

  EXPECT_EQ(pool.GetObject(), first);
  EXPECT_TRUE(first->ActiveInHierarchy());
  EXPECT_EQ(pool.GetObject(), second);
  engine::Object* third = pool.GetObject();  // all in use: a new copy
  EXPECT_EQ(container->ChildCount(), 3u);
  EXPECT_EQ(third->GetComponent<engine::Text>()->GetText(), "template");

  // The second copy goes back before the first, so a pool that worked as a queue would hand out
  // the second one next. Searching in creation order gives the first.
  pool.ReturnObjectToPool(second);
  pool.ReturnObjectToPool(first);
  EXPECT_EQ(pool.GetObject(), first);  // creation order, not return order
  // The first copy is in use again, so this call reaches the second. The typed form returns the
  // copy's component instead of its object.
  EXPECT_EQ(pool.GetObject<engine::Text>(), second->GetComponent<engine::Text>());
}

TEST_F(ObjectPoolTest, CopiesMoveToAParentAndComeBackOnReturn) {
  ObjectPool pool(item.get(), 1, container);
  engine::Object* moved = pool.GetObject(other);
  EXPECT_EQ(moved->Parent(), other);
  engine::Object* stays = pool.GetObject();
  EXPECT_EQ(stays->Parent(), container);

  pool.ReturnAllObjectsToPool();
  EXPECT_EQ(moved->Parent(), container);
  EXPECT_FALSE(moved->ActiveSelf());
  EXPECT_FALSE(stays->ActiveSelf());
  // The pool began with one copy, which moved to the other parent, so the next request had to
  // create a second. Both stay on record wherever their parent is.
  EXPECT_EQ(pool.InstantiatedObjects().size(), 2u);

  pool.DestroyAllObjects();
  Frame();
  EXPECT_EQ(container->ChildCount(), 0u);
  EXPECT_TRUE(pool.InstantiatedObjects().empty());
  EXPECT_NE(pool.GetObject(), nullptr);  // and it can start over
}

}  // namespace
}  // namespace framework_test
