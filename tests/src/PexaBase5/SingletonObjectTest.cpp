/*
 * Checks how a component deriving from SingletonObject becomes the instance its static accessors
 * hand out. The tests add components to scene objects, then read the registration back through Get
 * and CheckInstance, while two counters on the component show when Init and Destroy ran. The
 * fixture keeps an engine host alive for the length of a test and silences stderr, since one test
 * provokes an error log.
 */
#include "PexaBase5/SingletonObject.h"

#include <gtest/gtest.h>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {

class ShakeSystem : public SingletonObject<ShakeSystem> {
public:
    int inits = 0;
    // Static because the total is read after the components that raised it are gone. It outlives a
    // test as well, so SetUp has to zero it.
    inline static int destroys = 0;
    void Init() override { ++inits; }
    void Destroy() override { ++destroys; }
};

class SingletonObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setStderrEnabled(false);
        ShakeSystem::destroys = 0;
    }
    void TearDown() override { engine::log::setStderrEnabled(true); }
    engine::EngineHost host;
};

TEST_F(SingletonObjectTest, GetInitialisesTheRegisteredInstanceOnce) {
    EXPECT_EQ(ShakeSystem::Get(), nullptr);
    EXPECT_FALSE(ShakeSystem::CheckInstance());
    auto* sys = engine::SceneObject::create("shake")->add<ShakeSystem>();
    EXPECT_EQ(sys->inits, 0);  // not before the first Get
    EXPECT_EQ(ShakeSystem::Get(), sys);
    EXPECT_EQ(ShakeSystem::GetInstance(), sys);
    EXPECT_EQ(ShakeSystem::I(), sys);
    EXPECT_EQ(sys->inits, 1);
    EXPECT_TRUE(sys->mInited);
}

TEST_F(SingletonObjectTest, ASecondInstanceLogsAndTakesOverDestroyingEitherClears) {
    // Either order must clear the registration. In the first pass the displaced a is destroyed,
    // and Get turns null although b is still alive.
    for (bool destroyFirst : {true, false}) {
        engine::log::LogCapture logs;
        auto* a = engine::SceneObject::create("a")->add<ShakeSystem>();
        auto* b = engine::SceneObject::create("b")->add<ShakeSystem>();
        EXPECT_EQ(logs.count(engine::log::Level::Error, "SingletonObject multiple:"), 1u);
        EXPECT_EQ(ShakeSystem::Get(), b);
        engine::destroyNow((destroyFirst ? a : b)->sceneObject());
        EXPECT_EQ(ShakeSystem::Get(), nullptr) << destroyFirst;
        EXPECT_FALSE(ShakeSystem::CheckInstance());
        engine::destroyNow((destroyFirst ? b : a)->sceneObject());
    }
    // Two passes with two components each give 4.
    EXPECT_EQ(ShakeSystem::destroys, 4);  // Destroy ran for every component
}

TEST_F(SingletonObjectTest, SetInstanceRegistersWithoutMarkingCreated) {
    // Under an inactive parent the component exists but has not been created yet.
    auto* parent = engine::SceneObject::create("parent");
    parent->setActive(false);
    auto* sleeping = engine::SceneObject::create("s", parent->transform())->add<ShakeSystem>();
    EXPECT_FALSE(ShakeSystem::CheckInstance());
    ShakeSystem::SetInstance(sleeping);
    EXPECT_TRUE(ShakeSystem::CheckInstance());
    EXPECT_EQ(ShakeSystem::Get(), sleeping);
    EXPECT_EQ(sleeping->inits, 0);  // Init waits for a created registration
    parent->setActive(true);        // now it registers itself
    EXPECT_EQ(ShakeSystem::Get(), sleeping);
    EXPECT_EQ(sleeping->inits, 1);
}

}  // namespace
