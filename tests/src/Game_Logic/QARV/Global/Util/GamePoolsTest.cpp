/*
 * Exercises the two singleton templates, the simple free and busy list, and the older pool of
 * scene objects keyed by name. Singletons are followed from first access through duplicates,
 * release and outside destruction; pools from adding an item through handing it out and taking it
 * back. Much of this state is static, so it belongs to the process and not to one test object.
 * Expected misuse shows up as a log entry plus a null or unchanged result, so log counts are
 * checked along with return values.
 */
#include <gtest/gtest.h>

#include <string>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Global/Util/OldGameObjectPool.h"
#include "Game_Logic/QARV/Global/Util/QARV_MonoSingleton.h"
#include "Game_Logic/QARV/Global/Util/QARV_PoolList.h"
#include "Game_Logic/QARV/Global/Util/QARV_Singleton.h"
#include "Game_Logic/QARV/Global/Util/TaskManager.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace {

// Passes itself to the base template, which finds or makes the one instance. The counter is static
// so that it can still be read after the instance is gone.
struct Board : QARV_MonoSingleton<Board> {
    static inline int cleaned = 0;
    void Clean() { ++cleaned; }
};

// Has no base class: QARV_Singleton wraps it from outside and calls its Clean() on release.
struct Sorter {
    static inline int cleaned = 0;
    int value = 7;
    void Clean() { ++cleaned; }
};

class GamePoolsTest : public ::testing::Test {
protected:
    GamePoolsTest() { registerQARVBindings(); }
    // Declared before the host, so capturing starts before the engine is built and ends after it
    // is torn down.
    testsupport::LogCapture logs;
    engine::EngineHost host;
};

TEST_F(GamePoolsTest, TwoLiveSingletonsKeepTheFirst) {
    auto* first = engine::SceneObject::create("one")->add<Board>();
    auto* secondObj = engine::SceneObject::create("two");
    secondObj->add<Board>();
    // The reference tells whether the object still lives; the raw pointer must not be used once
    // GetInstance() has removed the duplicate.
    engine::Ref<engine::SceneObject> second(secondObj);
    EXPECT_EQ(Board::GetInstance(), first);
    EXPECT_FALSE(second);  // destroyed at once
    EXPECT_EQ(logs.count(engine::log::Level::Warning,
                         "There is more than one instance of Singleton of type \"Board\". Keeping the first."),
              1);
    // The duplicate is gone by now, so asking again must not add a second warning.
    EXPECT_EQ(Board::GetInstance(), first);
    EXPECT_EQ(logs.count(engine::log::Level::Warning, "more than one instance"), 1);
    Board::ReleaseInstance();
    EXPECT_EQ(Board::cleaned, 1);
    EXPECT_FALSE(Board::CheckInstance());
}

TEST_F(GamePoolsTest, AMadeSingletonSurvivesSceneSwitches) {
    // No Board is in the scene, so this call makes one on an object named after the type in
    // brackets.
    Board* made = Board::GetInstance();
    EXPECT_EQ(made->sceneObject()->name(), "[Board]");
    EXPECT_TRUE(made->sceneObject()->keptAcrossScenes());
    auto* task = TaskManager::GetInstance();
    EXPECT_EQ(task->sceneObject()->name(), "[TaskManager]");
    // Destroying the object behind the singleton's back must leave no stale pointer: the check
    // turns false and the next access builds a new one.
    engine::destroyNow(made->sceneObject());
    EXPECT_FALSE(Board::CheckInstance());
    EXPECT_NE(Board::GetInstance(), nullptr);  // made again
}

TEST_F(GamePoolsTest, PlainSingletonRunsCleanOnRelease) {
    EXPECT_FALSE(QARV_Singleton<Sorter>::CheckInstance());
    EXPECT_EQ(QARV_Singleton<Sorter>::GetInstance()->value, 7);
    EXPECT_EQ(QARV_Singleton<Sorter>::GetInstance(), QARV_Singleton<Sorter>::GetInstance());
    QARV_Singleton<Sorter>::ReleaseInstance();
    // Releasing with no instance does nothing, so the count stays at 1.
    QARV_Singleton<Sorter>::ReleaseInstance();
    EXPECT_EQ(Sorter::cleaned, 1);
    EXPECT_FALSE(QARV_Singleton<Sorter>::CheckInstance());
}

TEST_F(GamePoolsTest, PoolListFreesItemsNeverHandedOut) {
    QARV_PoolList<int*> pool;
    int a = 1;
    // An empty list returns null; it does not make an item.
    EXPECT_EQ(pool.GetFree(), nullptr);
    pool.Free(&a);
    EXPECT_EQ(pool.m_listFree.size(), 1u);
    EXPECT_EQ(pool.GetFree(), &a);
    EXPECT_EQ(pool.m_listBusy.size(), 1u);
}

TEST_F(GamePoolsTest, OldPoolHandsOutTheTemplateFirstThenCopies) {
    auto* parent = engine::SceneObject::create("parts");
    auto* other = engine::SceneObject::create("elsewhere");
    // The offset tells world from local placement: a copy that kept its local position would stand
    // at x 11 under this parent instead of at 1.
    other->transform()->setLocalPosition({10, 0, 0});
    auto* a = engine::SceneObject::create("wing", parent->transform());
    a->transform()->setLocalPosition({1, 2, 3});
    OldGameObjectPool::AddPrefab(a);
    EXPECT_EQ(OldGameObjectPool::GetGameObject("wing", nullptr), a);
    // The template itself went out on the first request and the pool is now empty, so this request
    // has to clone it.
    engine::SceneObject* copy = OldGameObjectPool::GetGameObject("wing", other->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, a);
    EXPECT_EQ(copy->name(), "wing");
    EXPECT_EQ(copy->transform()->parent(), other->transform());
    EXPECT_EQ(copy->transform()->position(), a->transform()->position());  // world placement kept
    OldGameObjectPool::ReturnGameObject("wing", copy);
    EXPECT_FALSE(copy->activeSelf());
    // A pooled object comes back just as it was returned: still inactive and under its old parent,
    // with the parent argument ignored. The caller has to activate and place it.
    EXPECT_EQ(OldGameObjectPool::GetGameObject("wing", parent->transform()), copy);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), other->transform());  // as returned
}

TEST_F(GamePoolsTest, OldPoolErrors) {
    auto* a = engine::SceneObject::create("a");
    auto* b = engine::SceneObject::create("b");
    OldGameObjectPool::AddPrefab("x", a);
    OldGameObjectPool::ReturnGameObject("x", b);
    // Adding a key twice logs an error and also starts its pool afresh with the given object, so
    // the two entries become one.
    OldGameObjectPool::AddPrefab("x", a);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "已存在key:x"), 1);
    EXPECT_EQ(OldGameObjectPool::m_dicGOPool["x"].size(), 1u);  // b left the pool
    EXPECT_EQ(OldGameObjectPool::GetGameObject("nope", nullptr), nullptr);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "不存在key:nope"), 1);
    auto* c = engine::SceneObject::create("c");
    // Without a key the object's own name is used. No template was added under "c", so once the
    // single object is out there is nothing to copy and the next request fails.
    OldGameObjectPool::ReturnGameObject(c);
    EXPECT_EQ(OldGameObjectPool::GetGameObject("c", nullptr), c);
    EXPECT_EQ(OldGameObjectPool::GetGameObject("c", nullptr), nullptr);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "GetGameObject Error:c"), 1);
    // Release only empties the tables. The object b is inactive because it was returned earlier,
    // and a was never switched off.
    OldGameObjectPool::Release();
    EXPECT_TRUE(OldGameObjectPool::m_dicPrefab.empty());
    EXPECT_TRUE(b->activeSelf() == false && a->activeSelf());  // nothing destroyed
}

}  // namespace
