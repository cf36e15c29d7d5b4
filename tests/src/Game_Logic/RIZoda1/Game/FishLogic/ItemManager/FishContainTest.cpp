// The second game's fish container and fish groups: making, stepping and
// recycling fish, layers, stage start and end, the two target searches, god
// lamps, the model warm-up, and the groups' sub fish.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishAnimation/RiZoda1_FishAnimManage.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_FishScriptUtil.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishGroup.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "TableCoreFakes.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

using namespace rzfakes;
using FishStatus = RiZoda1_FishBase::FishStatus;

// Runs the fish container against the harness's fake table and scripted fish. Tests either queue a
// record and let the frame step make the fish, or use addFish when they need the fish itself at
// once. What the container did is read from its lists, the journal of calls and the captured log.
class RiZoda1FishContain : public ::testing::Test, public TableHarness {
protected:
    RiZoda1FishContain() {
        // The pointer search measures in screen pixels, so the screen size is fixed for the
        // expected distances to hold.
        engine::Platform::current().screen.setSize(1200, 720);
        RiZoda1_FishParam::Reset();
    }
    ~RiZoda1FishContain() override {
        // Scripts, platform state and fish parameters are static and would otherwise leak into the
        // next test.
        RiZoda1_FishScriptUtil::ClearAllScriptData();
        engine::Platform::reset();
        RiZoda1_FishParam::Reset();
    }
    // Takes a record from the idle list, fills it and hands it over. No fish exists yet: that
    // happens in the next fish().Update(), after which the record normally returns to the idle
    // list.
    void queue(int32_t type, int32_t mainId) {
        auto r = contain->GetIdleFishGeneral();
        r->iFishType = type;
        r->iMainID = mainId;
        contain->AddFishGeneral(r, RiZoda1_FishGeneralType::SPECIAL);
    }
    // The cast is unchecked, so f must really be a ScriptedFish.
    ScriptedFish* scripted(RiZoda1_FishBase* f) { return static_cast<ScriptedFish*>(f); }
    static void placeAt(RiZoda1_FishBase* f, engine::Vector3 p) { f->m_pFishBodyInfo->transform()->setPosition(p); }
    engine::Camera* camera() {
        auto* go = engine::SceneObject::create("cam");
        return go->add<engine::Camera>();
    }
    // Enters a fish type in the static profile table. Tests also use types they leave out of it,
    // to see what the container does without an entry.
    void attribute(int32_t type, int32_t layer) {
        auto a = std::make_shared<RiZoda1_FishAttribute>();
        a->m_iFishType = type;
        a->m_iLayer = layer;
        RiZoda1_FishProfiles::m_dicFishAttri[type] = a;
    }
    testsupport::LogCapture log;
};

TEST_F(RiZoda1FishContain, QueuedFishAreMadeInTheFrameStepAndADrumIsIgnored) {
    queue(1, 10);
    queue(1001, 11);
    fish().Update();
    ASSERT_EQ(fish().Fishs().size(), 1u);
    EXPECT_EQ(fish().Fishs()[0]->m_iMainID, 10);
    EXPECT_EQ(contain->IdleFishCount(), 1u);  // the drum's record is lost
}

TEST_F(RiZoda1FishContain, NewBodiesAreSpreadOverFramesAndLateFishComeInFurtherAlong) {
    std::string error;
    const std::string json = R"({"format":"template/1","root":{"name":"fish_body"}})";
    auto tmpl = engine::Template::parse("fish", std::span(reinterpret_cast<const uint8_t*>(json.data()), json.size()), error);
    ASSERT_TRUE(tmpl) << error;
    RiZoda1_AssetLoader::loadSync = [&](const std::string&) -> engine::AssetPtr { return tmpl; };
    // The bodies are pooled under this key, so the spare returned further down must use the same
    // one to be found.
    ScriptedFish::bodyKey = "k/fish";
    constexpr int64_t kCap = RiZoda1_FishContain::kBodyBuildsPerFrame;
    // Three more than one frame may build: the first kCap get a body now and the last three have
    // to wait.
    for (int32_t i = 0; i < int32_t(kCap) + 3; ++i) queue(5, 100 + i);
    fish().Update();
    ASSERT_EQ(fish().Fishs().size(), size_t(kCap));
    EXPECT_EQ(contain->BodiesBuilt(), kCap);
    EXPECT_EQ(contain->PendingFishCount(), 3u);

    // A body back in the pool costs nothing: the next frame takes the waiting
    // fish first, in their order, each a frame late, then one queued after them.
    contain->ReturnGameObject("k/fish", engine::SceneObject::create("spare"), true);
    queue(5, 200);
    fish().Update();
    const auto& all = fish().Fishs();
    // The second step makes four fish, the three that waited and the new one. One takes the spare
    // body, so only three are built and the total is kCap + 3, while the fish list grows to kCap +
    // 4.
    ASSERT_EQ(all.size(), size_t(kCap) + 4);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(all[size_t(kCap) + i]->m_iMainID, 100 + int32_t(kCap) + int32_t(i));
        EXPECT_EQ(scripted(all[size_t(kCap) + i])->startFrame, 1);
    }
    EXPECT_EQ(all.back()->m_iMainID, 200);
    EXPECT_EQ(scripted(all.back())->startFrame, 0);
    EXPECT_EQ(contain->BodiesBuilt(), kCap + 3);  // the spare served one of the four

    // Clearing the queue drops fish that wait too.
    for (int32_t i = 0; i < int32_t(kCap) + 2; ++i) queue(5, 300 + i);
    fish().Update();
    EXPECT_EQ(contain->PendingFishCount(), 2u);
    contain->ClearFishGeneral();
    EXPECT_EQ(contain->PendingFishCount(), 0u);
    fish().Update();
    EXPECT_EQ(fish().Fishs().size(), size_t(2 * kCap) + 4);
}

TEST_F(RiZoda1FishContain, AFinishedFishGoesToItsTypesIdleListAndIsReused) {
    RiZoda1_FishBase* a = addFish(5, 1);
    addFish(5, 2);
    scripted(a)->destroyNext = true;
    fish().Update();
    ASSERT_EQ(fish().Fishs().size(), 1u);
    EXPECT_EQ(fish().Fishs()[0]->m_iMainID, 2);
    EXPECT_EQ(fish().IdleFishCount(5), 1u);
    // The flag sits on the object, not on the fish it stands for, so it is cleared before the same
    // object is handed out again.
    scripted(a)->destroyNext = false;
    EXPECT_EQ(addFish(5, 3), a);
    EXPECT_EQ(fish().IdleFishCount(5), 0u);
}

TEST_F(RiZoda1FishContain, AFishThatCannotBeSetUpLosesItsBodyAndWaitsIdle) {
    ScriptedFish::failSetUp = true;
    queue(4, 1);
    fish().Update();
    EXPECT_TRUE(fish().Fishs().empty());
    // Two idle lists are involved: this one holds fish objects by type, and the container's below
    // holds the records they are made from.
    EXPECT_EQ(fish().IdleFishCount(4), 1u);
    EXPECT_EQ(contain->IdleFishCount(), 1u);  // the record still goes back
}

TEST_F(RiZoda1FishContain, BodiesHangUnderTheRootOfTheirLayer) {
    // Layer n hangs under root n + 1, and the first root carries no number: layer 3 gives
    // fishContain4 and layer 0 gives fishContain. Layer 8 would need a ninth root and falls back
    // to the first. Type 34 has no profile and lands in fishContain2.
    attribute(30, 3);
    attribute(31, 0);
    attribute(32, 8);
    attribute(33, 7);
    // type, root
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {30, "fishContain4"}, {31, "fishContain"}, {32, "fishContain"}, {33, "fishContain8"}, {34, "fishContain2"}};
    for (const auto& [type, root] : cases) {
        RiZoda1_FishBase* f = addFish(type, type);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->m_pFishBodyInfo->transform()->parent()->sceneObject()->name(), root) << type;
    }
    // Ids count from 1 to 8, and an id past the last root gives null.
    EXPECT_EQ(fish().GetFishContainById(1)->name(), "fishContain");
    EXPECT_EQ(fish().GetFishContainById(8)->name(), "fishContain8");
    EXPECT_EQ(fish().GetFishContainById(9), nullptr);
    fish().Init();  // game 56 places the roots lower and deeper
    EXPECT_EQ(fish().GetFishContainById(3)->transform()->position(), engine::Vector3(0, -1, 0.6f));
}

TEST_F(RiZoda1FishContain, SpiritsLiveOnlyInABossStage) {
    // Type 9 with main id 1. The journal names a fish by its main id, hence fish1 below.
    addFish(9, 1);
    table().m_screenStatus = RiZoda1_TollGateStatus::BOSS;
    fish().Update();
    EXPECT_EQ(count("fish1.Dead(0)"), 0);
    table().m_screenStatus = RiZoda1_TollGateStatus::NORMAL;
    fish().Update();
    EXPECT_EQ(count("fish1.Dead(0)"), 1);
    fish().Update();  // dead, no longer normal: once
    EXPECT_EQ(count("fish1.Dead(0)"), 1);
}

TEST_F(RiZoda1FishContain, AStageEndSendsCommonBonusAndSpecialFishOutFast) {
    // type: 1 common, 16 bonus, 293 special, 124 boss (stays), 9 spirit (stays), 5000 unknown (stays)
    for (int32_t type : {1, 16, 293, 124, 9, 5000}) addFish(type, type);
    fish().TollGateEnd();
    std::vector<int32_t> out;
    for (RiZoda1_FishBase* f : fish().FishShouldOut()) out.push_back(f->m_iFishType);
    EXPECT_EQ(out, (std::vector<int32_t>{1, 16, 293}));
    EXPECT_EQ(log.count("TollGateEnd: type:5000 not exist!!!"), 1);
    // Fish on their way out take six track steps in one Update. The first one is set to finish on
    // its sixth step, so it leaves the list within this single frame, and the other two remain.
    scripted(fish().FishShouldOut()[0])->destroyAfterTrackSteps = 6;
    journal.clear();
    fish().Update();
    EXPECT_EQ(count("fish16.UtTrack"), 6);
    EXPECT_EQ(fish().FishShouldOut().size(), 2u);
    // The next stage start empties the list, even though two fish had not finished leaving.
    fish().TollGate();
    EXPECT_TRUE(fish().FishShouldOut().empty());
}

TEST_F(RiZoda1FishContain, AStageStartSendsBucketsAway) {
    for (int32_t type : {1000, 1002, 5}) addFish(type, type);
    // Drops what making the fish wrote, so the exact comparison sees only the calls made by
    // TollGate. Type 5 is no bucket and must not appear.
    journal.clear();
    fish().TollGate();
    EXPECT_EQ(journal, (Journal{"fish1000.HandleOutBoard", "fish1002.HandleOutBoard"}));
}

TEST_F(RiZoda1FishContain, TheLockTargetIsTheLastOfTheMostValuableVisibleFreeFish) {
    auto self = std::make_shared<RiZoda1_PlayerNode>();
    RiZoda1_TableItem::g_pSelfNode = self;
    contain->m_bgContain->threeCamera = camera();
    EXPECT_EQ(fish().FindNewLockFish(), nullptr);
    // Each 900 fish would win on value but is ruled out for one reason: behind the camera, still
    // entering, or already locked by this player. Of the rest, the bonus fish counts 0 + 100 and
    // beats the two worth 50.
    RiZoda1_FishBase* a = addFish(1, 1, 50);
    RiZoda1_FishBase* b = addFish(1, 2, 50);
    RiZoda1_FishBase* hidden = addFish(1, 3, 900);
    RiZoda1_FishBase* entering = addFish(1, 4, 900);
    RiZoda1_FishBase* locked = addFish(1, 5, 900);
    RiZoda1_FishBase* bonus = addFish(16, 6, 0);  // 0 + 100 extra
    for (RiZoda1_FishBase* f : {a, b, entering, locked, bonus}) placeAt(f, {0, 0, 10});
    placeAt(hidden, {0, 0, -10});
    entering->m_fishStatus = FishStatus::ENTER_SCREEN_STATUS;
    self->lockedFish[1] = locked;
    EXPECT_EQ(fish().FindNewLockFish(), bonus);
    // With the bonus fish out of the running, a and b tie at 50 and the later one wins. Taking
    // both of them out as well leaves no target.
    bonus->m_fishStatus = FishStatus::SPASTICITY_FISH_STATUS;
    EXPECT_EQ(fish().FindNewLockFish(), b);
    b->m_fishStatus = FishStatus::FISH_OUT_BOARD_STATUS;
    a->m_fishStatus = FishStatus::DEAD_FISH_STATUS;
    EXPECT_EQ(fish().FindNewLockFish(), nullptr);
}

TEST_F(RiZoda1FishContain, TheFishUnderThePointerIsTheFirstMostValuableWithinSixtyTimesTheRatio) {
    contain->m_fishCamera = camera();
    RiZoda1_FishBase* a = addFish(1, 1, 20);
    RiZoda1_FishBase* b = addFish(1, 2, 20);
    RiZoda1_FishBase* zero = addFish(1, 3, 0);
    for (RiZoda1_FishBase* f : {a, b, zero}) placeAt(f, {0, 0, 10});
    // The expected pixel is computed with the same camera, so the test does not depend on its
    // field of view.
    const engine::Vector3 p = contain->m_fishCamera->worldToScreenPoint({0, 0, 10});
    auto& input = engine::Platform::current().input;
    // The limit itself is outside: 59 pixels away still hits and 60 does not. On equal value the
    // first fish wins here, the opposite of the lock search.
    input.moveMouse(p.x + 59, p.y);
    host.stepFrames(1, 0.05);
    EXPECT_EQ(fish().getFishUnderMouse(), a);
    input.moveMouse(p.x + 60, p.y);
    host.stepFrames(1, 0.05);
    EXPECT_EQ(fish().getFishUnderMouse(), nullptr);
    input.moveMouse(p.x, p.y);
    host.stepFrames(1, 0.05);
    a->m_iGold = b->m_iGold = 0;
    EXPECT_EQ(fish().getFishUnderMouse(), nullptr);  // value 0 is never chosen
}

TEST_F(RiZoda1FishContain, ExtraGoldByClass) {
    // type, extra
    const std::vector<std::pair<int32_t, int32_t>> cases = {{1, 0}, {16, 100}, {293, 300}, {124, 500}, {8, 300}, {4242, 0}};
    for (const auto& [type, extra] : cases) EXPECT_EQ(RiZoda1_FishContain::GetExtraGold(type), extra) << type;
    EXPECT_EQ(log.count("GetExtraGold: type:4242 not exist!!!"), 1);
}

TEST_F(RiZoda1FishContain, GodLampsAreCountedNeverBelowZeroAndMadeAtOnce) {
    fish().AddGodLampNum(-1);
    EXPECT_EQ(fish().m_iGodLampCount, 0);
    RiZoda1_SpeCreateInfo info;
    info.iFishType = 7;
    info.iMainID = 150001;
    info.iTrackOrScript = 12;
    // This bit in the extra info marks the fish as a god lamp.
    info.iExtraInfo = RiZoda1_FishBase::kGodLampBit;
    // No Update follows: the fish skips the queue and is in the list, counted and shown as soon as
    // the call returns.
    fish().AddGodLampFish(info);
    ASSERT_EQ(fish().Fishs().size(), 1u);
    EXPECT_EQ(fish().m_iGodLampCount, 1);
    EXPECT_EQ(RiZoda1_TableCoreLink::godLampCount(), 1);  // what the session's summon check reads
    EXPECT_EQ(count("effect.ShowGodLamp(150001)"), 1);
    EXPECT_EQ(contain->IdleFishCount(), 0u);  // the record is kept by nobody
    fish().ResetGodLampNum();
    EXPECT_EQ(fish().m_iGodLampCount, 0);
}

TEST_F(RiZoda1FishContain, TheWarmUpLoadsEveryModelOneAfterTheOther) {
    for (int32_t type : {3, 1, 2}) attribute(type, 1);
    std::vector<std::string> keys;
    std::vector<RiZoda1_AssetLoader::AssetCallback> pending;
    // Holds the callbacks back instead of answering, so the test decides when each load ends and
    // can see that a second one is not started before that.
    RiZoda1_AssetLoader::loadAsync = [&](const std::string& key, RiZoda1_AssetLoader::AssetCallback cb) {
        keys.push_back(key);
        pending.push_back(std::move(cb));
    };
    bool ended = false;
    auto* runner = engine::SceneObject::create("runner")->add<RiZoda1_FishAnimManage>();
    // The container and the flag are passed as parameters, not captured. The lambda object is gone
    // at the end of this statement while the coroutine goes on running, and captures would be gone
    // with it.
    runner->startTask([](RiZoda1_FishContain& c, bool& end) -> engine::Task {
        co_await c.StartInit();
        end = true;
    }(fish(), ended));
    ASSERT_EQ(keys.size(), 1u);
    for (int i = 0; i < 3; ++i) {
        host.stepFrames(1, 0.05);
        EXPECT_FALSE(ended);
        // Moved out before the call, so that a load requested from inside the callback can grow
        // pending without disturbing the function being run. The null result shows that a model
        // which fails to load does not stop the warm-up.
        auto cb = std::move(pending.back());
        cb(nullptr);
    }
    host.stepFrames(1, 0.05);
    EXPECT_TRUE(ended);
    // Entered as 3, 1, 2 but loaded in ascending order of type.
    EXPECT_EQ(keys, (std::vector<std::string>{"rizoda1/game/fish/prefab/1", "rizoda1/game/fish/prefab/2",
                                              "rizoda1/game/fish/prefab/3"}));
    EXPECT_TRUE(fish()._loadOk);
}

// ---- groups ----

class RiZoda1FishGroup : public RiZoda1FishContain {
protected:
    // Stores a script with one entry for each sub fish, where the number given is the frame at
    // which that fish is due. The other fields are the same in every entry.
    void script(int32_t id, std::vector<uint16_t> actFrames) {
        std::vector<RiZoda1_ScriptFrameDef> frames;
        for (uint16_t f : actFrames) {
            RiZoda1_ScriptFrameDef d;
            d.iActFrameIndex = f;
            d.iFishType = 3;
            d.iTrackID = 40;
            d.iX = 1;
            d.iY = 2;
            d.iZ = 3;
            frames.push_back(d);
        }
        RiZoda1_FishScriptUtil::m_mapVcScriptFrame.set(id, frames);
    }
    // Sub ids of the fish made so far, in queue order; they count from 1.
    std::vector<int32_t> subs() const {
        std::vector<int32_t> out;
        for (const auto& r : group.m_queFishGenerals) out.push_back(r->iSubID);
        return out;
    }
    RiZoda1_FishGroup group{nullptr, nullptr};
};

TEST_F(RiZoda1FishGroup, AMultiFishFlagMakesOnlyTheSubFishOfItsBits) {
    group = RiZoda1_FishGroup(tollGate, contain);
    script(1, {1, 1, 1, 1});
    ASSERT_TRUE(group.Reset(500, 1, 0, 5, RiZoda1_FishGeneralType::LINEUP));
    // Flag 5 is binary 101, so bits 0 and 2 select subs 1 and 3. All four entries are due at the
    // same frame and are gone through in this one call.
    group.Update(0);
    EXPECT_EQ(subs(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(group.m_iNowSubFishID, 4);
    EXPECT_FALSE(group.m_bAllFishCreate);  // sub 4 was skipped without the end test
    const auto& r = *group.m_queFishGenerals.front();
    EXPECT_EQ(r.iMainID, 500);
    EXPECT_EQ(r.iTrackID, 40);
    // The entry's offsets are (1, 2, 3): the third one moves the fish along the board's second axis.
    EXPECT_EQ(std::tie(r.iXMov, r.iYMov, r.iZMov), std::make_tuple(1.0f, 3.0f, 0.0f));
}

TEST_F(RiZoda1FishGroup, FortyEntriesMakeThirtyOneFish) {
    script(2, std::vector<uint16_t>(40, 1));
    // With flag 0 no sub fish is filtered out, and track 77 is used instead of the 40 in the
    // entries. The group still ends after sub 31, leaving nine entries unused.
    ASSERT_TRUE(group.Reset(1, 2, 77, 0, RiZoda1_FishGeneralType::RANDSWITCH));
    group.Update(0);
    EXPECT_EQ(group.m_queFishGenerals.size(), 31u);
    EXPECT_EQ(group.m_queFishGenerals.back()->iSubID, 31);
    EXPECT_EQ(group.m_queFishGenerals.back()->iTrackID, 77);
    EXPECT_TRUE(group.m_bAllFishCreate);
}

TEST_F(RiZoda1FishGroup, SubFishPastTheLastFlagEndTheGroupWithoutReadingBeyondIt) {
    script(3, std::vector<uint16_t>(40, 1));
    // Bit 30 clear: sub 31 is skipped without the end test, and sub 32 has no flag.
    ASSERT_TRUE(group.Reset(1, 3, 0, 0x3FFFFFFF, RiZoda1_FishGeneralType::LINEUP));
    group.Update(0);
    // 0x3FFFFFFF sets bits 0 to 29, which makes subs 1 to 30.
    EXPECT_EQ(group.m_queFishGenerals.size(), 30u);
    EXPECT_TRUE(group.m_bAllFishCreate);
}

TEST_F(RiZoda1FishGroup, ALateGroupStartsItsFishPartWayAlong) {
    script(4, {1, 2, 3});
    ASSERT_TRUE(group.Reset(1, 4, 0, 0, RiZoda1_FishGeneralType::LINEUP));
    for (int i = 0; i < 3; ++i) group.Update(3);
    std::vector<int32_t> late;
    for (const auto& r : group.m_queFishGenerals) late.push_back(r->iNowFrameIndex);
    // A fish starts as many frames along as it is late: at frame 3 the entries due at 1, 2 and 3
    // give 3 - 1 = 2, 3 - 2 = 1 and 3 - 3 = 0.
    EXPECT_EQ(late, (std::vector<int32_t>{2, 1, 0}));
    EXPECT_TRUE(group.m_bAllFishCreate);
}

TEST_F(RiZoda1FishGroup, AnUnknownScriptMakesNoFish) {
    EXPECT_FALSE(group.Reset(1, 99, 0, 0, RiZoda1_FishGeneralType::LINEUP));
    EXPECT_EQ(log.count("FishGroup set not have this scriptID[99]"), 1);
    // A group whose Reset failed can still be stepped; it just makes nothing.
    group.Update(1);
    EXPECT_TRUE(group.m_queFishGenerals.empty());
}

}  // namespace
