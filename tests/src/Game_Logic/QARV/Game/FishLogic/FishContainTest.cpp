/*
 * Drives the fish container and checks what ends up in its live list, idle lists and kill records.
 * A record comes in through the game container's queue, which the updates drain, or directly
 * through AddFishBase; it becomes a live fish, advances with the updates and, once finished, goes
 * to the idle list of its type. Many tests set a fish's frame counter, type or status by hand to
 * reach a rule without running hundreds of frames. Hooks and world state changed here are reset by
 * the base fixture's TearDown. The last suite reaches the same container from a script.
 */
#include "FishFixture.h"

#include <set>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/NewAdd/Logic/PlayableSystem/PlayableInstance.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "support/ScriptHost.h"

namespace {

using namespace fishfixture;
using FS = FishStatus;

// Offers two ways in: queue leaves a record for the next update and so meets the per-frame limit,
// while add calls the container directly and returns null when the record is refused.
class FishContainTest : public FishTest {
protected:
    void queue(int32_t type, int32_t mainId, int32_t frame = 0) {
        // The record comes from the game container's idle store and is then overwritten as a
        // whole, so no field of an earlier use is left in it.
        auto r = game->GetIdleFishGeneral();
        *r = record(type, mainId);
        r->iNowFrameIndex = frame;
        game->AddFishGeneral(r, QARV_FishGeneralType::SPECIAL);
    }
    // Keeps the order of the live list, so a comparison checks the order as well as the contents.
    std::vector<int32_t> liveMains() const {
        std::vector<int32_t> out;
        for (const auto& f : contain->m_lisFishs) out.push_back(f->m_iMainID);
        return out;
    }
    QARV_FishBase* add(int32_t type, int32_t mainId, int32_t frame = 0) {
        auto r = record(type, mainId);
        r.iNowFrameIndex = frame;
        return contain->AddFishBase(r);
    }
};

TEST_F(FishContainTest, AtMostThreeFirstTimeTypesAFrame) {
    // Types without a body fail their set-up but still count as first-time types.
    for (int32_t t : {1001, 1002, 2005, 30, 96}) queue(t, t);
    contain->Update();
    // Five new types are waiting and the first three use up the frame's allowance; 30 and 96 stay
    // queued until the next update.
    EXPECT_EQ(liveMains(), (std::vector<int32_t>{1001, 1002, 2005}));
    contain->Update();
    EXPECT_EQ(contain->m_lisFishs.size(), 5u);

    for (int i = 0; i < 10; ++i) queue(1001, 100 + i);
    contain->Update();
    EXPECT_EQ(contain->m_lisFishs.size(), 15u);  // a type set up before never counts
}

// The limit counts types and not records: the first record makes 1001 known, and the other nine
// pass within the same frame.
TEST_F(FishContainTest, TenRecordsOfOneNewTypeComeInOneFrame) {
    for (int i = 0; i < 10; ++i) queue(1001, 1 + i);
    contain->Update();
    EXPECT_EQ(contain->m_lisFishs.size(), 10u);
}

TEST_F(FishContainTest, OldShowTypesAreDroppedAndNotReturned) {
    for (int32_t t : {16, 2082}) {
        auto r = std::make_shared<QARV_FishGeneralInfo>(record(t, 1));
        contain->Create(r);
        EXPECT_TRUE(contain->m_lisFishs.empty());
        // A count of 1 means the local pointer is the sole owner, so the dropped record was
        // neither kept nor put back into a pool.
        EXPECT_EQ(r.use_count(), 1) << t;
    }
}

TEST_F(FishContainTest, FrameRulesOfTheSnakeAndType284) {
    // No bodies for these types: the rules are seen through the logged type-691 line and the idle lists.
    EXPECT_EQ(add(690, 1, 1701), nullptr);
    // Each pair sits on both sides of a limit. Type 690 is still accepted at frame 1700 and type
    // 691 at 2200, but 284 is already refused at 1500, so its last good frame is 1499.
    EXPECT_NE(add(690, 2, 1700), nullptr);
    EXPECT_EQ(add(691, 3, 2201), nullptr);
    EXPECT_NE(add(691, 4, 2200), nullptr);
    EXPECT_EQ(add(284, 5, 1500), nullptr);
    EXPECT_NE(add(284, 6, 1499), nullptr);
    QARV_FishGeneralInfo snake = record(690, 7);
    EXPECT_TRUE(contain->judgeAddFishBase(snake));
    // SetUp puts the game state at 1; at 0 even an ordinary type at its first frame is refused.
    QARV_GlobalData::iFishGameState = 0;
    EXPECT_EQ(add(1001, 8), nullptr);
}

TEST_F(FishContainTest, PauseHoldsTheLogicFrameNotTheFastStep) {
    queue(1001, 1);
    contain->PauseFishUpdate(true);
    contain->Update();
    EXPECT_TRUE(contain->m_lisFishs.empty());
    // The pause does not reach this path: it takes the queued record and moves the new fish on by
    // one frame.
    contain->FastUpdate();
    ASSERT_EQ(contain->m_lisFishs.size(), 1u);
    EXPECT_FLOAT_EQ(contain->m_lisFishs[0]->m_fNormalUtCountNum, 1);
}

TEST_F(FishContainTest, ShouldOutEntriesAdvanceSixTimesEach) {
    QARV_FishBase* f = add(1001, 1);
    contain->m_lisFishShouldOut = {contain->m_lisFishs[0], contain->m_lisFishs[0], contain->m_lisFishs[0]};
    contain->Update();
    // Three entries for the same fish give 3 x 6 = 18 steps, and the ordinary update adds one
    // more.
    EXPECT_FLOAT_EQ(f->m_fNormalUtCountNum, 19);
}

TEST_F(FishContainTest, LayersOrderTheLiveListAndGiveDepths) {
    QARV_FishConfigs configs;
    for (auto [type, layer] : {std::pair{1001, 0}, {1002, -1}, {30, 1}}) {  // the profiles read the sign
        QARV_FishConfig c;
        c.id = type;
        c.swimLayer = static_cast<int16_t>(layer);
        configs.fishConfigList.push_back(c);
    }
    QARV_FishWorld::profiles = std::make_shared<QARV_FishProfiles>(configs);
    add(1002, 2);  // bottom
    add(1001, 1);  // middle
    add(30, 3);    // top
    // The fish were added from bottom to top, yet the list runs from top to bottom. Depth is the
    // list position plus one, so the top fish, main id 3, gets depth 1.
    EXPECT_EQ(liveMains(), (std::vector<int32_t>{3, 1, 2}));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(contain->m_lisFishs[i]->GetFishDepth(), static_cast<int32_t>(i) + 1);
}

TEST_F(FishContainTest, FindFishByIdWantsMoreThanTwentyFramesLeft) {
    QARV_FishBase* f = add(1001, 1);
    f->m_iExistFrames = 100;
    f->m_fNormalUtCountNum = 80;
    // 100 - 80 leaves exactly 20 frames, which is not enough; a counter of 79 leaves 21 and the
    // fish is found.
    EXPECT_EQ(contain->FindFishById(1001), nullptr);
    f->m_fNormalUtCountNum = 79;
    EXPECT_EQ(contain->FindFishById(1001), f);
    f->doChangeStatus(FS::ENTER_SCREEN_STATUS);
    // A fish still entering the screen is skipped by FindFish, while the two lookups below return
    // it whatever its status here.
    EXPECT_EQ(contain->FindFish(1, 0), nullptr);
    EXPECT_EQ(contain->GetFishByTypeOne(1001), f);
    // A type of 0 accepts the fish by its main id alone; any other value tested, such as 30, has
    // to match its type.
    EXPECT_EQ(contain->GetFishByMainIDAndType(1, 0), f);
    EXPECT_EQ(contain->GetFishByMainIDAndType(1, 30), nullptr);
}

TEST_F(FishContainTest, TiesGoToTheEarlierUnderTheTouchAndTheLaterByValue) {
    QARV_FishBase* a = add(1001, 1);
    QARV_FishBase* b = add(1001, 2);
    for (QARV_FishBase* f : {a, b}) f->GetRootNode()->setPosition({0, 0, 0});
    a->Update();
    b->Update();
    // On the 1200 x 720 screen the pixel (600, 360) is the world origin, where both fish stand.
    // They share a type too, so their order in the list is all that is left to decide.
    QARV_FishContainHooks::pointerPosition = [] { return engine::Vector2{600, 360}; };
    EXPECT_EQ(contain->getFishUnderMouse(), a);
    EXPECT_EQ(contain->DefaultFindNewLockFish(), b);
}

TEST_F(FishContainTest, DefaultRotationKeepsTheFirst) {
    EXPECT_EQ(contain->GetDefaultRotationOfFishType(5), engine::Quaternion::identity());
    const engine::Quaternion q = engine::Quaternion::euler({0, 90, 0});
    contain->SetDefaultRotationOfFishType(5, q);
    // The second value for type 5 is ignored, so callers cannot correct a rotation once it is
    // stored.
    contain->SetDefaultRotationOfFishType(5, engine::Quaternion::identity());
    EXPECT_EQ(contain->GetDefaultRotationOfFishType(5), q);
}

TEST_F(FishContainTest, FinishedFishGoBackToTheirTypesIdleListButGuidesDoNot) {
    QARV_FishBase* f = add(1001, 1);
    f->HandleOutBoard();
    // Eleven updates are enough for a fish sent off the board to leave the live list.
    for (int i = 0; i < 11; ++i) contain->Update();
    EXPECT_TRUE(contain->m_lisFishs.empty());
    ASSERT_EQ(contain->m_dicIdleFishBase[1001].size(), 1u);
    EXPECT_EQ(add(1001, 2), f);  // the object is reused
    contain->CreateGuiderFish(2);
    ASSERT_EQ(contain->m_lisFishs.size(), 3u);
    for (auto& g : contain->m_lisFishs) g->HandleOutBoard();
    for (int i = 0; i < 11; ++i) contain->Update();
    // The single entry is the ordinary fish coming back a second time; the two guides left the
    // live list without being stored here.
    EXPECT_EQ(contain->m_dicIdleFishBase[1001].size(), 1u);
}

// ---------------------------------------------------------------- commands

TEST_F(FishContainTest, ThrowPointsAreClamped) {
    // Points are numbered from 1, so 1 gives index 0. A number below the range gets the first
    // point and 6 gets index 4.
    EXPECT_EQ(contain->GetTrowPoint(0), contain->m_throwPoints[0]);
    EXPECT_EQ(contain->GetTrowPoint(1), contain->m_throwPoints[0]);
    EXPECT_EQ(contain->GetTrowPoint(6), contain->m_throwPoints[4]);
}

TEST_F(FishContainTest, SummonsStartFortyFramesLaterUnlessTheyShowAtOnce) {
    std::vector<std::function<void()>> delayed;
    // The callbacks are kept instead of run, so the test decides when the two seconds are over.
    QARV_FishContainHooks::delayRealTime = [&](float s, std::function<void()> fn) {
        EXPECT_FLOAT_EQ(s, 2);
        delayed.push_back(std::move(fn));
    };
    QARV_SpeCreateInfo s;
    s.iFishType = 1001;
    s.iMainID = 200001;
    s.iNowFrameIndex = 10;
    s.iSourcePos = -1;
    contain->AddGodLampFish(s);
    EXPECT_TRUE(contain->m_lisFishs.empty());
    ASSERT_EQ(delayed.size(), 1u);
    delayed[0]();
    ASSERT_EQ(contain->m_lisFishs.size(), 1u);
    // The record asked for frame 10 and the delayed start adds 40, so the fish begins at 50.
    EXPECT_FLOAT_EQ(contain->m_lisFishs[0]->m_fNormalUtCountNum, 50);
    EXPECT_EQ(game->GetSupportGeneralInfo(), nullptr);  // no seat: no thrown item

    s.iFishType = 164;
    s.iMainID = 200002;
    contain->AddGodLampFish(s);
    EXPECT_EQ(delayed.size(), 1u);  // made at once
}

TEST_F(FishContainTest, ShieldDispelPutsShieldedFishFourTimesIntoShouldOut) {
    add(1001, 1);
    add(1002, 2);
    auto allowed = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1002});
    EXPECT_FALSE(contain->IsShieldFish(1001));
    contain->ShieldFish(allowed, 1);
    // Fish 1001 is not on the allowed list and gets four entries, worth 4 x 6 = 24 extra steps at
    // the next update; fish 1002 is allowed and adds none.
    EXPECT_EQ(contain->m_lisFishShouldOut.size(), 4u);
    EXPECT_TRUE(contain->IsShieldFish(1001));
    EXPECT_FALSE(contain->IsShieldFish(1002));
    contain->CancleShieldFish();
    // The container shares the caller's vector instead of copying it, so ending the shield empties
    // the list the caller still holds.
    EXPECT_TRUE(allowed->empty());
    EXPECT_FALSE(contain->IsShieldFish(1001));
}

TEST_F(FishContainTest, DraggingStopsCreationForGood) {
    add(1001, 1);
    contain->DragAllFishToPos({0, 0, 0}, {});
    EXPECT_EQ(contain->m_lisFishs[0]->Status(), FS::IDLE_STATUS);
    // The same type was accepted a moment earlier, so it is the drag that makes the container
    // refuse it.
    EXPECT_EQ(add(1001, 2), nullptr);
}

TEST_F(FishContainTest, BoardCommands) {
    QARV_FishBase* keep = add(1001, 1);
    // The type is changed after set-up, so the fish keeps the body of 1001 but counts as 790,
    // which the boss's arrival spares. ClearAllFish below spares nobody here.
    keep->m_iFishType = 790;
    QARV_FishBase* go = add(1001, 2);
    contain->OnSpecialBossCome();
    EXPECT_EQ(keep->Status(), FS::NORMAL_FISH_STATUS);
    EXPECT_EQ(go->Status(), FS::FISH_OUT_BOARD_STATUS);

    QARV_FishBase* dead = add(1001, 3);
    dead->doChangeStatus(FS::DEAD_FISH_STATUS);
    contain->ForceCleanupDeadFish();
    // The dead fish is gone without an update, while main id 2, already sent off the board, still
    // waits in the live list.
    EXPECT_EQ(liveMains(), (std::vector<int32_t>{1, 2}));
    contain->ClearAllFish();
    EXPECT_EQ(keep->Status(), FS::FISH_OUT_BOARD_STATUS);
}

TEST_F(FishContainTest, KillDetailsAreStoredByKind) {
    QARV_FishBase* f = add(1001, 300001);
    QARV_PlayerNode seat;
    seat.cTableNumExtra = 1;
    seat.iMy = 100;
    main.nodes[0] = &seat;
    KillSpecialFishDetailhNoticeDef n;
    n.iMainID = 300001;
    n.iFishKind = 101;
    n.cPos = 1;
    n.iFishGold = 50;
    contain->HandleKillSpecialFishDetailhNoticeData(n);
    EXPECT_EQ(seat.iMy, 150);
    contain->HandleKillSpecialFishDetailhNoticeData(n);
    EXPECT_EQ(seat.iMy, 150);  // a second notice for the main id is dropped
    // Popping hands out the stored notice and removes it, so a second pop finds nothing.
    EXPECT_TRUE(contain->PopSpecialFishInfo(300001).has_value());
    EXPECT_FALSE(contain->PopSpecialFishInfo(300001).has_value());

    // Kind 5 goes into a different store: its bomb count is also copied to the live fish, and the
    // entry can be looked up repeatedly instead of being popped.
    n.iFishKind = 5;
    n.iFishValues1[0] = 3;
    n.iFishGold = 9000;
    n.iTotalBet = 100;
    n.iFishValues3[0] = 7;
    contain->HandleKillSpecialFishDetailhNoticeData(n);
    EXPECT_EQ(f->performBombCount, 3);
    PerformFishInfo* info = contain->GetPerformFishInfo(300001);
    ASSERT_NE(info, nullptr);
    struct Case { int32_t bombs, index; int64_t gold; uint32_t bet; int64_t expected; };
    // With several bombs the payout is gold x value / bet: index 8 leads to the 7 set above, so
    // 9000 x 7 / 100 = 630. One bomb, or a bet of 0 that cannot be divided by, pays the whole
    // gold. Indexes -1 and 16 fall outside the steps and pay 0. The last case exceeds 32 bits and
    // must not be cut.
    for (Case c : {Case{3, 8, 9000, 100, 630}, Case{1, 8, 9000, 100, 9000}, Case{3, -1, 9000, 100, 0},
                   Case{3, 16, 9000, 100, 0}, Case{3, 8, 9000, 0, 9000}, Case{3, 8, 0, 100, 0},
                   Case{3, 8, 30'000'000'000, 1, 210'000'000'000}}) {
        // The pointer leads to the container's own entry, so these edits are what
        // GetSpecialFishGold reads.
        info->notice.iFishValues1[0] = c.bombs;
        info->notice.iFishGold = c.gold;
        info->notice.iTotalBet = c.bet;
        info->fishPerformIndex = c.index;
        EXPECT_EQ(contain->GetSpecialFishGold(300001), c.expected) << c.bombs << "/" << c.index;
    }
    EXPECT_EQ(contain->GetSpecialFishGold(1), 0);
}

TEST_F(FishContainTest, DeathPerformancesShareTheContainersKillDetails) {
    add(1001, 300002);
    KillSpecialFishDetailhNoticeDef n;
    n.iMainID = 300002;
    n.iFishKind = 5;
    n.iFishValues1[0] = 3;
    n.iFishGold = 9000;
    n.iTotalBet = 100;
    n.iFishValues3[0] = 7;
    contain->HandleKillSpecialFishDetailhNoticeData(n);
    // A show reaches the kill details through these functions, without holding the container
    // itself.
    ASSERT_TRUE(PlayableInstance::s_records.GetPerformFishInfo);
    auto shared = PlayableInstance::s_records.GetPerformFishInfo(300002);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared.get(), contain->GetPerformFishInfo(300002));
    shared->fishPerformIndex = 8;  // the show's explosions reach the container's payout
    EXPECT_EQ(contain->GetSpecialFishGold(300002), 630);
    EXPECT_EQ(PlayableInstance::s_records.GetPerformFishInfo(1), nullptr);

    n.iFishKind = 101;
    n.cPos = 1;
    contain->HandleKillSpecialFishDetailhNoticeData(n);
    auto special = PlayableInstance::s_records.PopSpecialFishInfo(300002);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->fishNoticeType, static_cast<SpeicalFishNoticeType>(101));
    EXPECT_EQ(PlayableInstance::s_records.PopSpecialFishInfo(300002), nullptr);  // popped once

    // The functions lead into the container, so they have to be cleared when it goes. The base
    // TearDown resets the pointer again, which does nothing once it is empty.
    contain.reset();
    EXPECT_FALSE(PlayableInstance::s_records.GetPerformFishInfo);
}

TEST_F(FishContainTest, LampCountNeverGoesBelowZero) {
    // The count stays at 0 with no debt remembered, so adding 2 afterwards gives 2 and not 1.
    contain->AddGodLampNum(-1);
    EXPECT_EQ(contain->GetGodLampCount(), 0);
    contain->AddGodLampNum(2);
    EXPECT_EQ(contain->GetGodLampCount(), 2);
}

}  // namespace

namespace {

using namespace fishfixture;

// Needs nothing of its own, as the base SetUp already registers the script bindings.
class FishScriptTest : public FishTest {};

TEST_F(FishScriptTest, ScriptsReachTheContainerAndItsFish) {
    auto r = record(1001, 42);
    contain->AddFishBase(r);
    testsupport::ScriptHost lua;
    // The results are left in script globals and read back below. The status is taken after
    // HandleOutBoard and reaches the script as a plain number.
    ASSERT_TRUE(lua.run(R"(
        local c = QARV_FishContain.m_instance
        alive = c:GetAliveFishCount()
        local f = c:FindFish(42, 0)
        fishType = f.m_iFishType
        f:HandleOutBoard()
        status = f.Status
        c:AddGodLampNum(3)
        path = QARV_FishBase.GetFishPath(7)
    )"));
    EXPECT_EQ(lua.global("alive").asInt(), 1);
    EXPECT_EQ(lua.global("fishType").asInt(), 1001);
    EXPECT_EQ(lua.global("status").asInt(), 3);
    EXPECT_EQ(contain->GetGodLampCount(), 3);
    // The leading "g" is the game path set in SetUp.
    EXPECT_EQ(lua.global("path").toString(), "g/game/fish/prefab/7");
}

}  // namespace
