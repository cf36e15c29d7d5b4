// A seat: shot ids, bets, cost factors, the auto-fire modes, skill judgement,
// the rage count-down, seats and the seat's requests on the wire.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Lobby/Lb_UserInfo.h"
#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_BetProfiles.h"
#include "engine/core/ClassInfo.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"

namespace {

using namespace seatfixture;
using Bytes = std::vector<uint8_t>;

// The tests check a seat's state at three depths. Pure arithmetic such as ids, bets and costs runs
// on a bare node. Anything that tells the scripts, shows locks or depends on the seat's place uses
// a node from seat() and needs placeSeats() first. Requests also need connectServer(), after which
// the sent records are compared byte by byte. Room factors, the room type and the profile tables
// are static and shared by all nodes, so a test sets the ones it relies on.
class QarvPlayerNode : public SeatTable {};

TEST_F(QarvPlayerNode, ShotIdsRunOneTo249AndSplitIdsWrap) {
    QARV_PlayerNode node;
    // The 250th call starts again at 1, and 0 is never handed out.
    for (int32_t i = 1; i <= 249; ++i) ASSERT_EQ(node.GetShotMainID(), i);
    EXPECT_EQ(node.GetShotMainID(), 1);

    QARV_FishParam::values.m_iSplitBetMultiplier = 4;
    // A split shot moves the counter on by the split multiplier: 247 + 4 = 251, which is 2 past
    // 249, so the next shot starts at 2. The shot itself keeps 247.
    node.m_iNowShotMainID = 247;
    EXPECT_EQ(node.GetSplitShotMainID(), 247);
    EXPECT_EQ(node.m_iNowShotMainID, 2);
    EXPECT_EQ(QARV_PlayerNode::ClampSplitShotMainID(250), 1);
    EXPECT_EQ(QARV_PlayerNode::ClampSplitShotMainID(249), 249);
}

TEST_F(QarvPlayerNode, GunStatusFixesTheCostOfOneShot) {
    auto& p = QARV_FishParam::values;
    p.m_iCgBetMultiplier = 4;
    p.m_iMultiBetMultiplier = 3;
    p.m_iSplitBetMultiplier = 2;
    // The cost is the bet times the multiple, the hits and one more than the splits. At bet 10
    // that is 10 * 4 = 40 for status 2, 10 * 3 = 30 for status 3 and 10 * (1 + 2) = 30 for status
    // 4. The other statuses cost the plain bet.
    struct Case {
        int32_t status;
        int32_t multiply, hits, split;
        int64_t cost;
    } cases[] = {{0, 1, 1, 0, 10}, {1, 1, 1, 0, 10}, {2, 4, 1, 0, 40}, {3, 1, 3, 0, 30}, {4, 1, 1, 2, 30}, {5, 1, 1, 0, 10}};
    // One node goes through all the cases, so each status must also put back the factors of the
    // one before: status 3 would cost 120 if the multiple of 4 stayed.
    QARV_PlayerNode node;
    node.curBetIndex = 3;  // 10
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        node.SetGunStatus(c.status);
        EXPECT_EQ(node.m_iBetMultiply, c.multiply);
        EXPECT_EQ(node.m_iHitTimes, c.hits);
        EXPECT_EQ(node.m_iSplitCount, c.split);
        EXPECT_EQ(node.GetRealBetValue(), c.cost);
    }
    // The node ends in status 5 and remembers the one it came from, 4.
    EXPECT_EQ(node.m_iLastGunStatus, QARV_ChangeGunType::Split);
    p.m_iCgBetMultiplier = 0;  // a room value below 1 still costs one bet
    node.SetGunStatus(2);
    EXPECT_EQ(node.m_iBetMultiply, 1);
}

TEST_F(QarvPlayerNode, BetsWrapWithinTheAllowedRangeAndTheRoomType) {
    QARV_PlayerNode node;
    // The highest index is 4, worth 20. Stepping up from there wraps to index 0, worth 1, and
    // stepping down from 0 wraps to 4.
    node.maxBetIndex = 4;
    node.curBetIndex = 4;
    EXPECT_EQ(node.NextBetValue(), 1);  // above the highest allowed: the lowest
    node.curBetIndex = 0;
    EXPECT_EQ(node.PrevBetValue(), 20);  // below the lowest: the highest allowed
    // Room type 3 opens the table up to index 6 whatever the seat has unlocked, so the wrap
    // downwards now lands on 100.
    AppInfo::iRoomTypeId = 3;
    EXPECT_EQ(node.GetMaxBetIndex(), 6);
    EXPECT_EQ(node.PrevBetValue(), 100);
    // The room type is static; back at 1, the seat's own limit of 4 counts again.
    AppInfo::iRoomTypeId = 1;
    EXPECT_EQ(node.GetMaxBetIndex(), 4);

    node.curBetIndex = 5;  // 50
    // With 12 coins 50 and 20 are too dear, so the search comes down to 10 at index 3.
    node.iMy = 12;
    EXPECT_EQ(node.GetNearestCDBetIndex(), 3);  // 10
    // When no bet can be paid the current index comes back unchanged, so a caller has to check the
    // coins itself.
    node.iMy = 0;
    EXPECT_EQ(node.GetNearestCDBetIndex(), 5);  // nothing affordable
    node.set_curBetValue(20);
    EXPECT_EQ(node.curBetIndex, 4);
    node.set_curBetValue(7);  // not in the table
    EXPECT_EQ(node.curBetIndex, 0);
}

TEST_F(QarvPlayerNode, AutoFireByCountAndItsEnd) {
    QARV_PlayerNode* self = seat(0, true);
    placeSeats();
    // Zero and negative counts other than -1 switch the mode off and store 0.
    for (int32_t count : {0, -5}) {
        self->SetAutoFireTimes(count);
        EXPECT_EQ(self->m_iAutoFireTimes, 0);
        EXPECT_FALSE(self->m_bAutoFireTimesEnable);
    }
    // A count of -1 means no end: it is not counted down and the scripts hear nothing.
    self->SetAutoFireTimes(-1);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(self->UpdAutoFireTimes());
    EXPECT_EQ(self->m_iAutoFireTimes, -1);
    EXPECT_EQ(calls(), "");

    tablefakes::FakeFish fish(&journal, 5, 77);
    self->lockedFish[1] = &fish;
    // The call that uses up the last shot already returns false: 2 becomes 1 and true, then 0 and
    // false. The scripts hear each new count, and the end also cancels the skill.
    self->SetAutoFireTimes(2);
    EXPECT_TRUE(self->UpdAutoFireTimes());
    EXPECT_FALSE(self->UpdAutoFireTimes());
    EXPECT_EQ(self->m_iAutoFireTimes, 0);
    EXPECT_EQ(calls(), "OnAutoFireTimesUpdate,1|OnAutoFireTimesUpdate,0|CancelSkill,obj");
    EXPECT_EQ(self->lockedFish[1], nullptr);
    // Ending the mode releases the lock but remembers the fish as the last one locked.
    EXPECT_EQ(self->lastLockedFish[1], &fish);
    // The lock display is refreshed for all three slots, though only slot 1 held a fish.
    EXPECT_EQ(journalText(), "ShowLock(0,0)|ShowLock(0,1)|ShowLock(0,2)");

    // A stored count turns a mode back on that was switched off.
    self->m_iAutoFireTimes = 3;
    EXPECT_TRUE(self->UpdAutoFireTimes());
}

TEST_F(QarvPlayerNode, AliveLockedFishKeepsEveryTargetableStatus) {
    QARV_PlayerNode* self = seat(0, true);
    tablefakes::FakeFish fish(&journal, 5, 77);
    // (status, kept): hit, attacking, frozen-shielded and idle fish stay targets.
    const std::vector<std::pair<int32_t, bool>> cases = {{0, true},  {1, true},  {2, false}, {3, false}, {4, false},
                                                         {5, false}, {7, true},  {8, true},  {10, true}};
    for (const auto& [status, kept] : cases) {
        fish.status = status;
        // Both pointers are set again for each status, because a lookup that finds the fish unfit
        // also clears the slot it read.
        self->lockedFish[2] = &fish;
        self->lastLockedFish[1] = &fish;
        EXPECT_EQ(self->GetAliveLockedFish(2), kept ? &fish : nullptr) << status;
        EXPECT_EQ(self->lockedFish[2], kept ? &fish : nullptr) << status;
        EXPECT_EQ(self->GetAliveLastLockedFish(1), kept ? &fish : nullptr) << status;
        EXPECT_EQ(self->lastLockedFish[1], kept ? &fish : nullptr) << status;
    }
    // Slots run from 0 to 2. An index on either side gives null.
    EXPECT_EQ(self->GetAliveLockedFish(3), nullptr);
    EXPECT_EQ(self->GetAliveLastLockedFish(-1), nullptr);
}

TEST_F(QarvPlayerNode, CoinChecksEndTheirModes) {
    QARV_PlayerNode* self = seat(0, true, 500);
    placeSeats();
    self->curBetIndex = 3;  // 10

    // The win limit is counted in bets: 5 at bet 10 is 50 coins. A gain of 49 leaves the mode on,
    // and 50 ends it.
    self->SetAutoFireShotWin(true, 5);
    self->AddGold(49);
    EXPECT_TRUE(self->m_bAutoFireShotWinEnable);
    EXPECT_TRUE(self->CheckAutoFireShotWin(50));
    EXPECT_FALSE(self->m_bAutoFireShotWinEnable);
    EXPECT_EQ(calls(), "CancelSkill,obj");

    self->SetAutoFireShotWin(true, 5);
    self->AddGold(-100);  // logged, taken, no win check
    // 500 + 49 - 100 = 449: the negative amount is logged as an error but still applied.
    EXPECT_EQ(self->iMy, 449);
    EXPECT_TRUE(self->m_bAutoFireShotWinEnable);
    EXPECT_EQ(log.count(engine::log::Level::Error, "add my error: -100"), 1);
    self->SetAutoFireShotWin(false, 0);

    // A limit of 0 is no limit to reach. The check reports false and turns the mode off.
    self->SetAutoFireMaxWin(true, 0);
    EXPECT_FALSE(self->CheckAutoFireMaxWin());
    EXPECT_FALSE(self->m_bAutoFireMaxWinEnable);
    // Reaching the limit exactly is enough, here and for the lower limit below.
    self->SetAutoFireMaxWin(true, 449);
    EXPECT_TRUE(self->CheckAutoFireMaxWin());
    self->SetAutoFireMinWin(true, 400);
    // 449 coins are still above the lower limit of 400. After 49 are taken the seat stands at
    // exactly 400 and the check ends the mode.
    EXPECT_FALSE(self->CheckAutoFireMinWin());
    EXPECT_TRUE(self->m_bAutoFireMinWinEnable);
    self->ReduceGold(49);
    EXPECT_TRUE(self->CheckAutoFireMinWin());
    // With every mode ended in turn, the combined auto-fire state is off too.
    EXPECT_FALSE(self->m_bAutoFire());

    // The local seat's coins reach the hall's record.
    EXPECT_EQ(Bs_GlobalData::current()->userInfo->iMy, 400);
}

// The node has 5 coins at a bet of 10, which is too few, and the codes show which check answers
// first. An unknown skill gives 3, missing coins 4, a missing prop 2 and a special shot 9, while 0
// means the skill may be used.
TEST_F(QarvPlayerNode, SkillJudgementCodes) {
    auto freeze = std::make_shared<QARV_ActiveSkillAttribute>();
    freeze->m_iPropId = 10302;
    auto lock = std::make_shared<QARV_ActiveSkillAttribute>();
    lock->m_iPropId = 10301;
    QARV_SkillProfiles::m_dicActiveSkillAttri[101] = freeze;
    QARV_SkillProfiles::m_dicActiveSkillAttri[102] = lock;
    QARV_PlayerNode node;
    node.curBetIndex = 3;
    node.iMy = 5;
    int32_t cost = 7;
    EXPECT_EQ(node.JudgeUseSkill(109, cost), 3);
    // An unknown skill leaves the caller's cost as it was; after the calls that find an entry it
    // has been overwritten.
    EXPECT_EQ(cost, 7);
    EXPECT_EQ(node.JudgeUseSkill(102, cost), 4);
    EXPECT_EQ(node.JudgeUseSkill(101, cost), 2);  // too few coins do not matter, no prop
    EXPECT_EQ(cost, 2);
    // One prop in the bag is enough for the same skill to pass, still with too few coins.
    QARV_UserInfo::AddProp(10302, 1);
    EXPECT_EQ(node.JudgeUseSkill(101, cost), 0);
    // The special shot blocks the skill even though the prop is there.
    node.iSpecialShotType = 1;
    EXPECT_EQ(node.JudgeUseSkill(101, cost), 9);
}

TEST_F(QarvPlayerNode, RageTimesFollowTheVipLevel) {
    QARV_PlayerNode node;
    // Levels 0 and 1 give one rage, 2 to 4 give two, 5 and 6 give three.
    const int32_t expected[] = {1, 1, 2, 2, 2, 3, 3};
    for (int32_t lev = 0; lev < 7; ++lev) {
        node.m_iVipLev = lev;
        EXPECT_EQ(node.rageTimes(), expected[lev]) << lev;
    }
}

TEST_F(QarvPlayerNode, OppositeSeatsAndClientSeats) {
    QARV_PlayerNode* self = seat(2, true);
    QARV_PlayerNode* other = seat(0, false);
    placeSeats();
    // The local player sits at server seat 2 and is shown at 0, so server seat 0 is shown at 2.
    // IsOppositePosition goes by the server seat: it is true for the local player although he is
    // shown at the near side.
    EXPECT_EQ(other->displayPos, 2);
    EXPECT_FALSE(other->IsOppositePosition());
    EXPECT_EQ(self->displayPos, 0);
    EXPECT_TRUE(self->IsOppositePosition());
    EXPECT_TRUE(self->IsSelf());
    EXPECT_FALSE(other->IsSelf());
}

TEST_F(QarvPlayerNode, OtherSeatsRageCountsDownOnTheLocalNode) {
    QARV_PlayerNode* self = seat(0, true);
    seat(1, false);
    placeSeats();
    startTable();
    // The count-down ends by taking a status off the seat's gun, so the gun must exist and carry
    // that status first.
    guns()->AddGun(10, 1, 1);
    guns()->AddGunStatus(1, QARV_GunStatus::GUNBASE_VIOLENT_ONE_STATUS);
    // Two frames: the first Update leaves one and the status stays, the second reaches 0 and
    // removes it.
    self->SetRageRemainFrame(1, 2);
    self->SetRageRemainFrame(0, 5);  // the own seat is not counted here
    self->SetRageRemainFrame(4, 9);  // ignored
    self->Update();
    EXPECT_TRUE(guns()->Gun(1)->InStatus(9));
    self->Update();
    EXPECT_FALSE(guns()->Gun(1)->InStatus(9));
    // The own seat's 5 is still there after two updates, and the value for seat 4 has touched no
    // other entry.
    EXPECT_EQ(self->m_tableRageRemainFrameList, (std::array<int32_t, 4>{5, 0, 0, 0}));
}

TEST_F(QarvPlayerNode, RequestsGoOutAsTheirRecords) {
    QARV_PlayerNode* self = seat(2, true);
    placeSeats();
    connectServer();
    // These three values reappear in the records: seat 2 in the top two bits with index 5 gives
    // 0x85, and the highest index 6 stands in byte 4.
    self->curBetIndex = 5;
    self->curWeaponId = 3;
    self->maxBetIndex = 6;
    self->ChangeGunReq(4);
    self->ChangeGunReq(1);  // unanswered: nothing
    // The unanswered request holds back a second weapon change but not a bet change. The bet index
    // moves at once, giving 0x84, while the weapon byte is still 3, because the change to 4 waits
    // for the server.
    self->ChangeBetReq(20);
    EXPECT_EQ(self->curBetIndex, 4);
    self->UseSkillReq(105, 2);
    // The last argument goes out lowest byte first, as 04 03 02 01 from offset 8.
    self->UseSkillReqForTestGodLamp(108, 1, 0x01020304);
    self->SendLockFishNotice(QARV_UdpPacked::PackFish(3, 1, 2), 1);
    self->SendSkillStatusNotice(106, 1);
    self->FroceAccountReq();
    self->iSpecialType = 1;
    self->ChangeBetReq(50);  // a special weapon blocks it
    // Waits for the seven records expected from the calls above.
    const auto got = sent(7);
    const std::vector<Bytes> golden{
        {0x09, 0x85, 0x04, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0x09, 0x84, 0x03, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00},
        {0x0C, 0x80, 0x69, 0x02, 0, 0, 0, 0, 0, 0, 0, 0},
        {0x0C, 0x80, 0x6C, 0x01, 0, 0, 0, 0, 0x04, 0x03, 0x02, 0x01},
        // main 3 << 46, sub 1 << 36, type 2 << 18
        {0x46, 0x02, 0x01, 0x00, 0, 0, 0, 0, 0x00, 0x00, 0x08, 0x00, 0x10, 0xC0, 0x00, 0x00},
        {0x4D, 0x02, 0x6A, 0x01},
        {0x41, 0x02},
    };
    // Stops the test here if records are missing, as the loop below would read past the end.
    ASSERT_GE(got.size(), golden.size());
    for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(got[i], golden[i]) << i;
    // No answer has come from the server, so the request is still marked as pending.
    EXPECT_TRUE(self->m_bAlreadyChangeBetReq);
}

TEST_F(QarvPlayerNode, UnlockBetAsksForTheNextLevelOnlyWithAnEntry) {
    QARV_PlayerNode* self = seat(1, true);
    placeSeats();
    connectServer();
    self->maxBetIndex = 6;
    self->UnlockBet();  // at the top: nothing
    // The next level is 4, and the profile list has no entry for it yet, so the request is
    // replaced by a log line.
    self->maxBetIndex = 3;
    self->UnlockBet();  // no entry
    EXPECT_EQ(log.count(engine::log::Level::Error, "not bet info found!!! Index[4]"), 1);
    QARV_BetAttribute entry;
    // Six entries fill indexes 0 to 5, which covers level 4.
    for (int i = 0; i < 6; ++i) QARV_BetProfiles::s_listBetInfo.vec().push_back(std::make_shared<QARV_BetAttribute>(entry));
    self->UnlockBet();
    const auto got = sent(1);
    // 0x78 is message 120, 0x40 is seat 1 in the top two bits, and the last byte is the level
    // asked for.
    EXPECT_EQ(got[0], (Bytes{0x78, 0x40, 0x01, 0x04}));
    // The list is static, and entries left in it would change what later tests find.
    QARV_BetProfiles::s_listBetInfo.vec().clear();
}

TEST_F(QarvPlayerNode, TheScriptsSeeOneRegistrationOfTheSeat) {
    const engine::reg::ClassInfo* cls = engine::reg::find("QARV_PlayerNode");
    ASSERT_NE(cls, nullptr);
    // A second registration would add a second constructor and a second copy of every member it repeats.
    EXPECT_EQ(cls->constructors.size(), 1u);
    std::map<std::tuple<std::string, int, int>, int> seen;
    // Members are keyed by name, kind and arity, so overloads with different arity are not taken
    // for repeats.
    for (const auto& m : cls->members) ++seen[{m->name, int(m->kind), m->arity}];
    for (const auto& [key, n] : seen) EXPECT_EQ(n, 1) << std::get<0>(key);
    // The members both registrations had, and the lock and hint surface, are all reachable.
    // A field and a property of one name would hide each other from scripts.
    std::map<std::string, int> values;
    for (const auto& m : cls->members)
        if (m->kind == engine::reg::MemberKind::Field || m->kind == engine::reg::MemberKind::Property) ++values[m->name];
    for (const auto& [name, n] : values) EXPECT_EQ(n, 1) << name;
    for (const char* name : {"AddGold", "ReduceGold", "ResetGold", "AddGoldNew", "IsOppositePosition", "SetNoFishTips",
                             "GetAliveLockedFish", "GetAliveLastLockedFish", "lockedFish", "lastLockedFish",
                             "pObjNoFishTips", "curWeaponId", "curWingId", "m_bAutoFire", "m_iNowLevel",
                             "skillDelayTimer", "GetNearestCDBetIndex", "SuperWindWeapon"}) {
        bool found = false;
        for (const auto& m : cls->members) found = found || m->name == name;
        EXPECT_TRUE(found) << name;
    }
}

TEST_F(QarvPlayerNode, ScriptsReachTheSharedSeatFieldsUnderTheGamesName) {
    QARV_PlayerNode node;
    node.curWeaponId = 3;
    node.m_iNowLevel = 4;
    // Lua receives a pointer to a local node, so the scripts must not use this global after the
    // test returns.
    ASSERT_TRUE(script.lua->setGlobal("node", engine::Value(&node)));
    // The scripts read fields, write them and read rageTimes as a property, without a call: 3 * 10
    // + 4 = 34, and VIP level 5 gives 3.
    ASSERT_TRUE(script.run("got = node.curWeaponId * 10 + node.m_iNowLevel\n"
                           "node.curWingId = 6; node.skillDelayTimer = 1.5; node.m_iVipLev = 5\n"
                           "rage = node.rageTimes"));
    EXPECT_EQ(script.global("got").asInt(), 34);
    EXPECT_EQ(node.curWingId, 6);
    EXPECT_FLOAT_EQ(node.skillDelayTimer, 1.5f);
    EXPECT_EQ(script.global("rage").asInt(), 3);
}

TEST_F(QarvPlayerNode, ResetStartsANewSittingAndKeepsCoinsSeatAndAutoFire) {
    QARV_PlayerNode node;
    // Coins, table number, special type and auto fire get values that Reset must leave alone. The
    // fields after them get values unlike their defaults, so that clearing shows.
    node.iMy = 500;
    node.cTableNumExtra = 2;
    node.iSpecialType = 1;
    node.SetAutoFireTimes(3);
    node.curWeaponId = node.curWingId = node.curBetIndex = node.maxBetIndex = 4;
    node.lockRemainFrame = node.rageRemainFrame = node.multiRemainFrame = 9;
    node.waitForLockFish[1] = true;
    node.waitForLockGunIndex = 2;
    node.m_iNowLevel = 7;
    node.m_lisFailShot = {5};
    node.m_pendingShotCost[0] = 40;
    node.m_tableRageRemainFrameList[3] = 20;
    node.bCanChangeGun = false;
    node.bBlockAutoRotate = true;
    node.Reset();
    EXPECT_EQ(node.iMy, 500);
    EXPECT_EQ(node.cTableNumExtra, 2);
    EXPECT_EQ(node.iSpecialType, 1);
    EXPECT_TRUE(node.m_bAutoFire());
    EXPECT_EQ(node.curWeaponId + node.curWingId + node.curBetIndex + node.maxBetIndex, 0);
    EXPECT_EQ(node.lockRemainFrame + node.rageRemainFrame + node.multiRemainFrame, 0);
    EXPECT_FALSE(node.waitForLockFish[1]);
    // A slot index of 0 would be a real gun, so nothing waiting is written as -1.
    EXPECT_EQ(node.waitForLockGunIndex, -1);
    // The level goes back to 1, not to 0 like the weapon and bet fields.
    EXPECT_EQ(node.m_iNowLevel, 1);
    EXPECT_TRUE(node.m_lisFailShot.empty());
    EXPECT_EQ(node.m_pendingShotCost[0], 0);
    EXPECT_EQ(node.m_tableRageRemainFrameList[3], 0);
    EXPECT_TRUE(node.bCanChangeGun);
    EXPECT_FALSE(node.bBlockAutoRotate);
}

}  // namespace
