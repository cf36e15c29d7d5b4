/*
 * Checks the records that describe a fish template: auto-fire points, collision points and the
 * FishPrefabInfo that holds them. Small scene trees are built by hand, records are filled either
 * directly or by a walk over the tree, and the results are compared by pointer, name or position.
 * Choosing among several auto-fire points also depends on the screen size, the registered camera
 * service and its camera, which the fixture controls. The service locator and the camera pointer
 * are static state, so TearDown clears both.
 */
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/FishPrefabInfo.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "FishEntityFakes.h"
#include "Game_Logic/QARV/NewAdd/Framework/Service/ServiceLocator.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishAnimatorInfo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishAutoFireInfo.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/DefaultFishCollisionInfo.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

using Framework::Service::ICameraService;
using Framework::Service::ServiceLocator;
using fishfakes::TestCameraService;

// Reads the names from the live objects rather than from stored text, so a rename made during a
// walk shows up. A reference whose object was destroyed gives "<gone>" instead of being followed.
std::vector<std::string> names(const std::vector<engine::Ref<engine::Transform>>& list) {
    std::vector<std::string> out;
    for (const auto& t : list) out.push_back(t ? t->sceneObject()->name() : "<gone>");
    return out;
}

class FishInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The on-screen tests depend on these dimensions, so they are fixed here rather than taken
        // from the platform.
        engine::Platform::current().screen.setSize(1280, 720);
        // A camera at the origin looking along +z: (0, 0, 10) is mid-screen.
        camera = engine::SceneObject::create("MainCamera")->add<engine::Camera>();
        TestCameraService::camera = camera;
    }
    void TearDown() override {
        // Both statics would otherwise carry over into the next test, the camera as a pointer to
        // an object of this test's scene.
        ServiceLocator::Current.reset();
        TestCameraService::camera = nullptr;
    }
    // Not part of SetUp, so that tests can also run without a service. Initialize must come first,
    // because Current is dereferenced straight after.
    void registerCameraService() {
        ServiceLocator::Initialize();
        ServiceLocator::Current->Register<ICameraService>().With<TestCameraService>();
    }
    engine::Transform* point(const char* name, engine::Vector3 at) {
        auto* t = engine::SceneObject::create(name)->transform();
        t->setPosition(at);
        return t;
    }

    engine::EngineHost host;
    testsupport::LogCapture logs;
    engine::Camera* camera = nullptr;
};

TEST_F(FishInfoTest, AutoFireChoiceTakesTheOnlyPointOrTheFirstOnScreen) {
    // The second point is 1000 units to the side at a depth of only 10, far out of view.
    const engine::Vector3 on{0, 0, 10}, off{1000, 0, 10};
    struct Case {
        const char* name;
        std::vector<engine::Vector3> points;
        bool service;
        int chosen;  // -1: none
        // Stays 0 when nothing is chosen, so an index of 0 does not by itself mean that there is a
        // choice.
        int index;
    };
    // A single point is taken without any screen test, which is why it is chosen both off screen
    // and without a service. From two points on the camera decides: for off, on, on the first
    // visible one has index 1, and with none visible the result is null.
    const Case cases[] = {
        {"one point off screen", {off}, true, 0, 0},
        {"two off screen", {off, off}, true, -1, 0},
        {"off, on, on", {off, on, on}, true, 1, 1},
        {"on, off", {on, off}, true, 0, 0},
        {"no points", {}, true, -1, 0},
        {"no camera service", {on, on}, false, -1, 0},
        {"one point without a service", {off}, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The locator keeps its state between loop passes, so each case sets up or removes the
        // service itself.
        if (c.service)
            registerCameraService();
        else
            ServiceLocator::Current.reset();
        DefaultFishAutoFireInfo info;
        std::vector<engine::Transform*> made;
        for (size_t i = 0; i < c.points.size(); ++i) {
            made.push_back(point(("p" + std::to_string(i)).c_str(), c.points[i]));
            info.AddAutoFireTrans(made.back());
        }
        EXPECT_EQ(info.GetAutoFireTrans(), c.chosen < 0 ? nullptr : made[size_t(c.chosen)]);
        EXPECT_EQ(info.GetAutoFireIndex(), c.index);
        // Without a choice the position falls back to the zero vector.
        const engine::Vector3 expected = c.chosen < 0 ? engine::Vector3() : c.points[size_t(c.chosen)];
        EXPECT_EQ(info.GetAutoFirePos(), expected);
    }
}

TEST_F(FishInfoTest, AutoFireWithoutMainCameraOrWithAGoneFirstPointChoosesNone) {
    registerCameraService();
    DefaultFishAutoFireInfo info;
    auto* a = point("a", {0, 0, 10});
    auto* b = point("b", {0, 0, 10});
    info.AddAutoFireTrans(a);
    info.AddAutoFireTrans(b);
    // The service stays registered but has no camera to offer, a different case from having no
    // service at all.
    TestCameraService::camera = nullptr;
    EXPECT_EQ(info.GetAutoFireTrans(), nullptr);

    TestCameraService::camera = camera;
    EXPECT_EQ(info.GetAutoFireTrans(), a);
    engine::destroyNow(a->sceneObject());
    // A destroyed first point ends the choice with null even though b is still on screen; the
    // search does not move on to it.
    EXPECT_EQ(info.GetAutoFireTrans(), nullptr);
    // The destroyed point keeps its slot, so b is still at index 1 and index 2 is past the end.
    EXPECT_EQ(info.GetAutoFireTrans(1), b);
    EXPECT_EQ(info.GetAutoFireTrans(2), nullptr);
    EXPECT_EQ(info.GetAutoFirePos(0), engine::Vector3());  // gone: the choice, which is none
}

TEST_F(FishInfoTest, OnScreenBoundsAreInclusive) {
    registerCameraService();
    camera->orthographic = true;
    // Half the height is 360, and the 1280 by 720 screen makes half the width 360 * 1280 / 720 =
    // 640. Points exactly on an edge count as inside, while one unit further, at 641 or -361, is
    // outside.
    camera->orthographicSize = 360;  // one unit a pixel: x -640..640, y -360..360
    struct Case {
        engine::Vector3 at;
        bool inside;
    };
    const Case cases[] = {{{-640, -360, 10}, true}, {{640, 360, 10}, true}, {{641, 0, 10}, false}, {{0, -361, 10}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(DefaultFishAutoFireInfo::IsThePointInsideTheScreen(point("p", c.at)), c.inside) << c.at.x << "," << c.at.y;
    EXPECT_FALSE(DefaultFishAutoFireInfo::IsThePointInsideTheScreen(nullptr));
}

TEST_F(FishInfoTest, TemplateWalkSortsPointsAndRenamesMisspeltCollisionChildren) {
    auto* root = engine::SceneObject::create("fish_1596");
    auto* under = root->transform();
    engine::SceneObject::create("autofire", under);
    auto* hidden = engine::SceneObject::create("AutoFire_2", under);
    // Inactive objects must be found as well: this one is expected among the fire points, and its
    // child among the collision points.
    hidden->setActive(false);
    engine::SceneObject::create("autofire3d_1", under);
    // Begins like a fire point but has a suffix that neither list accepts.
    engine::SceneObject::create("autofirex", under);
    auto* body = engine::SceneObject::create("body", under);
    engine::SceneObject::create("Collsion_2", body->transform());
    engine::SceneObject::create("collision0", hidden->transform());
    // Holds the misspelling twice, to show that every occurrence in a name is corrected.
    engine::SceneObject::create("CollsionCollsion", under);

    DefaultFishAutoFireInfo fire;
    fire.FindInfo(root);
    EXPECT_EQ(names(fire.autoFirePoints), (std::vector<std::string>{"autofire", "AutoFire_2"}));
    EXPECT_EQ(names(fire.autoFire3DPoints), std::vector<std::string>{"autofire3d_1"});

    DefaultFishCollisionInfo collision;
    collision.AddCollisionTrans(under);  // emptied first
    collision.FindInfo(root);
    // The order shows a depth-first walk: the child of AutoFire_2 comes first, then the child of
    // body, and last the direct child of the root that was created after them. Going level by
    // level would put CollisionCollision first.
    EXPECT_EQ(names(collision.collisionPoints),
              (std::vector<std::string>{"collision0", "Collision_2", "CollisionCollision"}));
}

TEST_F(FishInfoTest, CollisionPointsOutsideTheListAreZeroAndAGonePointRaises) {
    DefaultFishCollisionInfo info;
    auto* p = point("collision0", {1, 2, 3});
    info.AddCollisionTrans(p);
    EXPECT_EQ(info.GetCollisionPointPos(0), engine::Vector3(1, 2, 3));
    EXPECT_EQ(info.GetCollisionPointPos(1), engine::Vector3());
    EXPECT_EQ(info.GetCollisionPointPos(-1), engine::Vector3());
    // The entry stays in the list with its object gone. That raises an error, unlike an index
    // outside the list, which quietly gives zero.
    engine::destroyNow(p->sceneObject());
    // Caught by hand because the message, including the index, is checked along with the type.
    try {
        info.GetCollisionPointPos(0);
        FAIL() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "未找到指定索引的碰撞点,index:0");
    }
}

TEST_F(FishInfoTest, GetInfoMakesMissingKnownRecordsOnceAndNeverOthers) {
    auto* prefab = engine::SceneObject::create("fish")->add<FishPrefabInfo>();
    auto fire = std::make_shared<DefaultFishAutoFireInfo>();
    prefab->_fishInfos.push_back(fire);

    EXPECT_EQ(prefab->GetInfo<IFishAutoFireInfo>(), fire.get());
    EXPECT_EQ(prefab->GetInfo<DefaultFishCollisionInfo>(), nullptr);  // not one of the three: nothing made
    EXPECT_EQ(prefab->_fishInfos.size(), 1u);

    // Asking by interface for a known kind that is missing creates the default record and stores
    // it, so the size grows from 1 to 2. The second request finds that record and returns the same
    // pointer.
    IFishCollisionInfo* made = prefab->GetInfo<IFishCollisionInfo>();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<DefaultFishCollisionInfo*>(made), nullptr);
    EXPECT_EQ(prefab->_fishInfos.size(), 2u);
    EXPECT_EQ(prefab->GetInfo<IFishCollisionInfo>(), made);
    EXPECT_EQ(prefab->_fishInfos.size(), 2u);
    // The animator record is created on demand in the same way, which makes three.
    EXPECT_NE(dynamic_cast<DefaultFishAnimatorInfo*>(prefab->GetInfo<IFishAnimatorInfo>()), nullptr);
    EXPECT_EQ(prefab->_fishInfos.size(), 3u);
}

TEST_F(FishInfoTest, TemplateOperationsAndTheirErrors) {
    auto* go = engine::SceneObject::create("fish_77");
    auto* prefab = go->add<FishPrefabInfo>();
    // With nothing filled in yet, the getter returns null and logs an error containing the
    // object's name.
    EXPECT_EQ(prefab->GetAutoFireTrans(), nullptr);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "=====GetAutoFireTrans_Error name:fish_77"), 1);
    EXPECT_EQ(prefab->GetAutoFireTrans3D(), nullptr);

    auto* c0 = engine::SceneObject::create("Collision0", go->transform());
    auto* fire = engine::SceneObject::create("autofire", go->transform());
    prefab->FillInfo({engine::Ref<engine::SceneObject>(c0)}, nullptr, fire, nullptr);
    EXPECT_EQ(prefab->GetCollistionCount(), 1);
    EXPECT_EQ(prefab->GetCollistionListIndex(0), c0);
    EXPECT_EQ(prefab->GetCollistionListIndex(1), nullptr);
    EXPECT_EQ(prefab->GetAutoFireTrans(), fire->transform());

    auto fireInfo = std::make_shared<DefaultFishAutoFireInfo>();
    fireInfo->AddAutoFireTrans(fire->transform());
    // The null entry checks that Clear steps over empty slots while still emptying the real
    // record.
    prefab->_fishInfos = {fireInfo, nullptr};
    prefab->Clear();  // empty entries skipped
    EXPECT_EQ(fireInfo->GetAutoFireCount(), 0);
}

TEST_F(FishInfoTest, DuplicateCheckLooksAtTheLastRecordsKind) {
    auto fire = std::make_shared<DefaultFishAutoFireInfo>();
    auto collision = std::make_shared<DefaultFishCollisionInfo>();
    using List = std::vector<std::shared_ptr<IFishInfo>>;
    // True means that no duplicate was found. Only the kind of the last record is compared with
    // the earlier ones: here the closing auto-fire record repeats the first. In dupNotLast the
    // repeated pair comes before a collision record, so the result is still true. A null list or a
    // single record has nothing to compare.
    const List dup{fire, collision, std::make_shared<DefaultFishAutoFireInfo>()};
    const List distinct{fire, collision};
    const List dupNotLast{fire, std::make_shared<DefaultFishAutoFireInfo>(), collision};
    const List one{fire};
    EXPECT_FALSE(FishPrefabInfo::CheckDuplicateInfo(&dup));
    EXPECT_TRUE(FishPrefabInfo::CheckDuplicateInfo(&distinct));
    EXPECT_TRUE(FishPrefabInfo::CheckDuplicateInfo(&dupNotLast));
    EXPECT_TRUE(FishPrefabInfo::CheckDuplicateInfo(&one));
    EXPECT_TRUE(FishPrefabInfo::CheckDuplicateInfo(nullptr));
}

TEST_F(FishInfoTest, BodyMadeFromATemplateHoldsRecordsOfItsOwnTree) {
    auto* tpl = engine::SceneObject::create("fish_tpl");
    auto* fire = engine::SceneObject::create("autofire", tpl->transform());
    auto* prefab = tpl->add<FishPrefabInfo>();
    // Both this field and the record below point into the template's tree, so a plain copy of
    // either would leave the new body aiming at the template's objects.
    prefab->autoFire = fire;
    auto record = std::make_shared<DefaultFishAutoFireInfo>();
    record->FindInfo(tpl);
    prefab->_fishInfos.push_back(record);

    engine::SceneObject* body = engine::instantiate(*tpl);
    auto* copy = body->get<FishPrefabInfo>();
    ASSERT_NE(copy, nullptr);
    engine::Transform* copiedFire = body->transform()->find("autofire");
    EXPECT_EQ(copy->GetAutoFireTrans(), copiedFire);
    auto* copiedRecord = copy->GetInfo<IFishAutoFireInfo>();
    // The body must own a separate record; sharing the template's would let a change on one fish
    // reach the others.
    ASSERT_NE(copiedRecord, record.get());
    EXPECT_EQ(copiedRecord->GetAutoFireTrans(0), copiedFire);
    // The template's record still points at its own child, so making the body did not redirect it.
    EXPECT_EQ(record->GetAutoFireTrans(0), fire->transform());
}

}  // namespace
