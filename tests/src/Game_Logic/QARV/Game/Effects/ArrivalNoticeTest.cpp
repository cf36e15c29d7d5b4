// Boss, small-boss, crab and wave notices through the notice queue, their pools
// and warm-up, the portal with its own camera, and the fly to a seat.
#include <gtest/gtest.h>

#include "PayoutTestSupport.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Global/Util/PriorityQueueManager.h"
#include "Game_Logic/Utils/AutoDestroy.h"
#include "Game_Logic/Utils/FishLockPanelConfig.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"

namespace {

using namespace effecttest;

// Common start of the notice keys, used for both the pooled templates and the plain assets.
const std::string kUi = "torvekby1/newby/game/ui/";

// Adds to the payout fixture a parent for the notices, two fish with known values and the banner
// templates. A test requests a notice, advances time with run() and compares what shown() finds.
// Only 161 (300) and 174 (500) have configured values, so other fish fall back to 1000.
class ArrivalNoticeTest : public PayoutTable {
protected:
    void SetUp() override {
        // The base goes first, because the lines below fill in the globals and template tables
        // that come with it.
        PayoutTable::SetUp();
        uiParent = engine::SceneObject::create("uiparent");
        QARV_GlobalData::values.uiParent = uiParent;
        auto* lock = FishLockPanelConfig::GetInst();
        // The configuration is a singleton that survives between tests, so it is emptied before
        // filling and again in TearDown.
        lock->clear();
        lock->addFishInfo(57, std::make_shared<FishInfoData>(161, 3, 300, "a"));
        lock->addFishInfo(57, std::make_shared<FishInfoData>(174, 3, 500, "b"));
        const std::string banner = R"({ "name": "banner", "children": [ { "name": "root",
            "components": [ { "type": "ClipPlayer" } ],
            "children": [ { "name": "info", "children": [ { "name": "right", "children": [
                { "name": "bet_num", "components": [ { "type": "Label" } ] } ] } ] } ] } ] })";
        // The keys carry the fish type, but one banner serves them all. A spawned object takes its
        // name from the JSON, here "banner", and not from the first argument.
        for (int type : {161, 174, 186, 1581}) pooled[kUi + "fishgame_coming" + std::to_string(type)] = inlineTemplate("b", banner);
        pooled[kUi + "fishgame_noticecome"] = inlineTemplate("small", R"({ "name": "small", "children": [ { "name": "root",
            "children": [ { "name": "fish_icon", "components": [ { "type": "Image" } ] },
                          { "name": "fish_name", "components": [ { "type": "Image" } ] } ] } ] })");
    }
    void TearDown() override {
        FishLockPanelConfig::GetInst()->clear();
        PayoutTable::TearDown();
    }
    // The notices now shown under the notice parent, by name and text.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (engine::Transform* t : uiParent->transform()->children()) {
            // Notices that have finished stay under the parent as inactive objects and must not be
            // counted.
            if (!t->sceneObject()->activeSelf()) continue;
            engine::Transform* bet = t->find("root/info/right/bet_num");
            // A banner is listed with its bet text, such as "banner:z500b"; a notice without that
            // label gives just its name, such as "small".
            out.push_back(t->sceneObject()->name() + (bet ? ":" + bet->sceneObject()->get<engine::Label>()->text() : ""));
        }
        return out;
    }
    engine::SceneObject* uiParent = nullptr;
};

TEST_F(ArrivalNoticeTest, TheMoreValuableBossIsAnnouncedFirst) {
    // Requested in the order 161, 174 but queued as 174, 161, because 500 outranks 300. Nothing is
    // shown until time is run.
    mgr->ShowBossCome(0, 161);
    mgr->ShowBossCome(0, 174);
    PriorityQueueManager* queue = QARV_EffectManager::NoticeQueue();
    ASSERT_NE(queue, nullptr);
    ASSERT_EQ(queue->_list.size(), 2u);
    EXPECT_EQ(queue->_list[0]->getTag(), "PriorityQueueEvent174");
    EXPECT_EQ(queue->_list[0]->priority(), 500);
    run(0.05f);
    EXPECT_EQ(shown(), std::vector<std::string>{"banner:z500b"});
    EXPECT_EQ(log.count("Event doShowNormalBossCome executed fishType:174, fishGold1:500"), 1);
    EXPECT_EQ(called("ShowNormalBossCome"), 1);
    EXPECT_EQ(called("ShowLdFishCome"), 1);
    // The time is now 2.45 s, just short of the first banner's 2.5 s. The next 0.1 s ends it and
    // lets the 300 banner follow, so the two are never visible together.
    run(2.4f);
    EXPECT_EQ(shown(), std::vector<std::string>{"banner:z500b"});
    run(0.1f);
    EXPECT_EQ(shown(), std::vector<std::string>{"banner:z300b"});
    EXPECT_TRUE(contain->HasPooledObject(kUi + "fishgame_coming174"));  // back after its 2.5 s
    run(2.6f);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(queue->_list.empty());
}

TEST_F(ArrivalNoticeTest, AnUnconfiguredFishCountsAThousand) {
    EXPECT_EQ(QARV_EffectManager::GetMaxValueByShowComingFishId(186), 1000);
    mgr->ShowBossCome(0, 186);
    EXPECT_EQ(QARV_EffectManager::NoticeQueue()->_list[0]->priority(), 1000);
    run(0.05f);
    EXPECT_EQ(shown(), std::vector<std::string>{"banner:z1000b"});
}

TEST_F(ArrivalNoticeTest, TheScriptMayShowTheBannerItself) {
    // When the script's function answers true, the banner is taken as handled and the manager
    // shows none of its own.
    answer("ShowNormalBossCome", "true");
    mgr->ShowBossCome(0, 161);
    run(0.05f);
    EXPECT_TRUE(shown().empty());
}

TEST_F(ArrivalNoticeTest, SmallBossesGetTheSmallNotice) {
    EXPECT_TRUE(QARV_EffectManager::IsSmallBossFishType(1594));
    EXPECT_FALSE(QARV_EffectManager::IsSmallBossFishType(1581));
    mgr->ShowBossCome(0, 1594);
    run(0.05f);
    EXPECT_EQ(shown(), std::vector<std::string>{"small"});
    EXPECT_EQ(log.count("Event doShowSmallBossCome executed fishType:1594"), 1);
    // The small notice is hidden and back in its pool after about 1.5 s, but the queue is held for
    // longer, as the next request shows.
    run(1.5f);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(contain->HasPooledObject(kUi + "fishgame_noticecome"));
    mgr->ShowBossCome(0, 1581);
    run(2.5f);  // the small notice still held the queue until now
    run(0.05f);
    EXPECT_EQ(shown(), std::vector<std::string>{"banner:z1000b"});
}

TEST_F(ArrivalNoticeTest, AMissingNoticeIsLoggedAndStillHoldsTheQueue) {
    // 5024 has no pooled template. Being unconfigured it counts 1000, so it goes ahead of 161 and
    // its missing notice is the first to be handled.
    mgr->ShowBossCome(0, 5024);
    mgr->ShowBossCome(0, 161);
    run(0.05f);
    EXPECT_EQ(log.count(engine::log::Level::Error, "doShowNormalBossCome: objBossCome is null, fishType=5024"), 1);
    // At 2.45 s the slot of the missing notice is still running, so 161 has to wait. At 2.6 s it
    // has its turn.
    run(2.4f);
    EXPECT_TRUE(shown().empty());
    run(0.15f);
    EXPECT_EQ(shown(), std::vector<std::string>{"banner:z300b"});
}

TEST_F(ArrivalNoticeTest, NothingIsQueuedWhileTheGameIsStopped) {
    // Requests made in this state are dropped and not postponed: the queue is still empty after
    // the state returns to 1, and the wave has not changed the background.
    QARV_GlobalData::iFishGameState = 0;
    mgr->ShowBossCome(0, 161);
    mgr->ShowWaveCome();
    QARV_GlobalData::iFishGameState = 1;
    EXPECT_TRUE(QARV_EffectManager::NoticeQueue()->_list.empty());
    EXPECT_EQ(count("ui.ChangeBg"), 0);
}

TEST_F(ArrivalNoticeTest, TheCrabNoticeShowsAtOnceWithItsValue) {
    pooled["torvekby1/game/fish_panel/qarv_coming/qarv_coming_ui/qarv_supercome"] = inlineTemplate(
        "crab", R"({ "name": "crab", "children": [ { "name": "root", "children": [ { "name": "info", "children": [
            { "name": "num_scale", "children": [ { "name": "num", "components": [ { "type": "Label" } ] } ] } ] } ] } ] })");
    mgr->ShowCrabCome(0, 174);
    // No time has been run, so this notice does not go through the queue. Its label shows the bare
    // number, without the letters around a banner's value.
    ASSERT_EQ(uiParent->transform()->childCount(), 1);
    engine::Transform* crab = uiParent->transform()->getChild(0);
    EXPECT_EQ(crab->find("root/info/num_scale/num")->sceneObject()->get<engine::Label>()->text(), "500");
    run(2.55f);
    EXPECT_FALSE(crab->sceneObject()->activeSelf());
    // Reading the new value through the old pointer proves the reuse; a second object would have
    // left this label at 500. 1595 is unconfigured and therefore shows 1000.
    mgr->ShowCrabCome(0, 1595);  // the same object from its pool
    EXPECT_EQ(crab->find("root/info/num_scale/num")->sceneObject()->get<engine::Label>()->text(), "1000");
}

TEST_F(ArrivalNoticeTest, AWaveNoticeLivesFiveSecondsAndChangesTheBackground) {
    // Registered as an asset and not in the pooled table, since the wave notice is created from
    // there and removed by its own AutoDestroy.
    assets["torvekby1/game/bg/prefab/xiuyuqi"] = inlineTemplate("wave", R"({ "name": "xiuyuqi" })");
    mgr->ShowWaveCome();
    engine::Transform* wave = uiParent->transform()->find("xiuyuqi");
    ASSERT_NE(wave, nullptr);
    EXPECT_FLOAT_EQ(wave->sceneObject()->get<AutoDestroy>()->fLife, 5.0f);
    EXPECT_EQ(played("sounds@rest"), 1);
    EXPECT_EQ(count("ui.ChangeBg"), 1);
    // This call must add nothing, so the wave stays the only child.
    mgr->ShowFuncFishCome(0, 161);
    EXPECT_EQ(uiParent->transform()->childCount(), 1);
}

TEST_F(ArrivalNoticeTest, ThePreloadWarmsEveryNoticePool) {
    engine::Ref<QARV_EffectManager> keep(mgr);
    // The first run has no uiroot to put the panels under. It logs the error and gives up, and a
    // later run can still succeed.
    mgr->startTask(mgr->PreloadBossEffects());
    EXPECT_EQ(log.count(engine::log::Level::Error, "PreloadBossEffects: uiroot not found!"), 1);
    engine::SceneObject::create("uiroot");
    for (const char* p : {"result161", "result174", "result1581", "result1589", "result5024", "zhuanpan"})
        pooled[kUi + "fishgame_" + p] = inlineTemplate(p, R"({ "name": "panel" })");
    // Coming banners are warmed only where an asset exists under the same key, so the four pooled
    // templates are registered as assets too. 192 has none and gets no pool.
    for (int type : {161, 174, 186, 1581}) assets[kUi + "fishgame_coming" + std::to_string(type)] = pooled[kUi + "fishgame_coming" + std::to_string(type)];
    mgr->startTask(mgr->PreloadBossEffects());
    // The checks come after some frames have run, so the warm-up may spread its work over them.
    run(0.2f);
    for (const char* p : {"noticecome", "result161", "result174", "result1581", "result1589", "result5024", "zhuanpan"})
        EXPECT_TRUE(contain->HasPooledObject(kUi + "fishgame_" + std::string(p))) << p;
    for (int type : {161, 174, 186, 1581}) EXPECT_TRUE(contain->HasPooledObject(kUi + "fishgame_coming" + std::to_string(type)));
    EXPECT_FALSE(contain->HasPoolKey(kUi + "fishgame_coming192"));  // no asset: not tried in the pool
    // The small notice, six panels and four coming banners make 11.
    EXPECT_EQ(engine::SceneObject::find("uiroot")->transform()->childCount(), 11);
}

TEST_F(ArrivalNoticeTest, TwoPortalsEachHaveTheirOwnCameraOnLayer27) {
    assets["torvekby1/game/zhiyuan/prefab/shendeng/eff_chuansong"] = inlineTemplate("portal", R"({ "name": "portal",
        "children": [ { "name": "eff_chuansong", "children": [ { "name": "eff_xuanwo_chuxian" } ] } ] })");
    auto* three = engine::SceneObject::create("three");
    three->add<engine::Camera>();
    three->transform()->setPosition({1, 2, 3});
    // The template for the portal cameras. A portal's own camera takes its position, (1, 2, 3),
    // but sees only layer 27.
    mgr->chuansongCameraClone = three->get<engine::Camera>();
    QARV_FishBase fish;
    // Counted after the template camera is in the scene, so the difference is made up of portal
    // cameras alone.
    const size_t camerasBefore = engine::findAll<engine::Camera>().size();
    mgr->ShowGodLamp(&fish);
    mgr->ShowGodLamp(&fish);
    // The index advances with each portal, yet both cameras keep the mask of layer 27.
    EXPECT_EQ(mgr->chuansongLayerIndex, 2);
    auto cams = engine::findAll<engine::Camera>();
    ASSERT_EQ(cams.size(), camerasBefore + 2);
    int onPortalLayer = 0;
    for (engine::Camera* c : cams)
        if (c->cullingMask == (1u << 27)) {
            ++onPortalLayer;
            EXPECT_EQ(c->transform()->position(), engine::Vector3(1, 2, 3));
        }
    EXPECT_EQ(onPortalLayer, 2);
    engine::SceneObject* portal = engine::SceneObject::find("portal");
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->layer(), 27);
    // By 3.85 s both portals have removed their object and their camera, while the template camera
    // remains.
    run(3.85f);
    EXPECT_EQ(engine::findAll<engine::Camera>().size(), camerasBefore);
    EXPECT_EQ(engine::SceneObject::find("portal"), nullptr);
}

// Walks through the failures in the order they are met: no template camera, then no portal asset,
// then an asset without the expected child. Each call gets one step further than the one before.
TEST_F(ArrivalNoticeTest, APortalWithoutItsPartsLogsAndCleansUp) {
    QARV_FishBase fish;
    mgr->ShowGodLamp(&fish);
    EXPECT_EQ(log.count(engine::log::Level::Error, "ShowGodLamp: chuansongCameraClone is null!"), 1);
    auto* three = engine::SceneObject::create("three");
    mgr->chuansongCameraClone = three->add<engine::Camera>();
    const size_t camerasBefore = engine::findAll<engine::Camera>().size();
    mgr->ShowGodLamp(&fish);
    EXPECT_EQ(log.count(engine::log::Level::Error, "ShowGodLamp: eff_chuansong GenObject failed!"), 1);
    assets["torvekby1/game/zhiyuan/prefab/shendeng/eff_chuansong"] = inlineTemplate("bare", R"({ "name": "bare" })");
    mgr->ShowGodLamp(&fish);
    EXPECT_EQ(log.count(engine::log::Level::Error, "ShowGodLamp: child 'eff_chuansong' not found!"), 1);
    // Objects are destroyed at the end of a frame, so a step is needed before cameras made for the
    // failed portals drop out of the count.
    host.step(0.01);
    EXPECT_EQ(engine::findAll<engine::Camera>().size(), camerasBefore);
}

TEST_F(ArrivalNoticeTest, MoveToPlayerFliesAboveTheGunThenShrinks) {
    auto* obj = engine::SceneObject::create("thing");
    int done = 0;
    mgr->MoveToPlayer(obj, 2, [&] { ++done; });
    // Seat 3 has no node here. The call logs the error and its callback never runs, which is why
    // done ends at 1 and not 2.
    mgr->MoveToPlayer(obj, 3, [&] { ++done; });
    EXPECT_EQ(log.count(engine::log::Level::Error, "MoveToPlayer: pNode is null, cPos=3"), 1);
    run(1.0f);
    // Seats count from 1 and the gun positions from 0, so seat 2 is entry 1. The flight ends 80
    // above that gun.
    engine::Vector3 target = QARV_FishParam::g_vGunPos()[1];
    target.y += 80;
    EXPECT_NEAR(obj->transform()->localPosition().x, target.x, 1e-3);
    EXPECT_NEAR(obj->transform()->localPosition().y, target.y, 1e-3);
    // Arriving is not the end: the callback waits until the object has shrunk to nothing, which
    // has happened by 1.45 s.
    EXPECT_EQ(done, 0);
    run(0.45f);
    EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(done, 1);
}

}  // namespace
