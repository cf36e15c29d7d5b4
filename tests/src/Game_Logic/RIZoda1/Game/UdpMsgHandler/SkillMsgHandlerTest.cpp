// The second game's skill handler: use results, costs, durations in frames,
// the gun statuses of each skill, locks, other seats' skill ends and the
// freeze shot.
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_SkillProfiles.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_SkillMsgHandler.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "HandlerFakes.h"

namespace {

using namespace rzhandlers;
using S = RiZoda1_SkillMsgHandler;
using P = RiZoda1_UdpPacked;

// Holds shorthands that build one wire record each and hand it to the matching handler. Accepted
// skills, ends and locks can then be written as seat and skill numbers.
class RiZoda1SkillMsgHandler : public ::testing::Test, public HandlerTable {
protected:
    RiZoda1SkillMsgHandler() {
        // Id 103 is left out on purpose for the test of a missing row. A duration of 10 seconds
        // becomes 200 frames at 20 frames a second, and the prop id is the skill id plus 1000, so
        // skill 104 uses prop 1104.
        for (int32_t id : {101, 102, 104, 105, 106, 107}) {
            auto a = std::make_shared<RiZoda1_ActiveSkillAttribute>();
            a->m_iSkillType = id;
            a->m_iDuration = 10;
            a->m_iCdTime = 30;
            a->m_iPrice = 4;
            a->m_iPropId = id + 1000;
            RiZoda1_SkillProfiles::m_dicActiveSkillAttri[id] = a;
        }
    }
    ~RiZoda1SkillMsgHandler() override {
        // The skill rows and user data are static, so props added by one test would otherwise be
        // counted in the next.
        RiZoda1_SkillProfiles::m_dicActiveSkillAttri.clear();
        RiZoda1_UserInfo::Reset();
    }
    // A result of 0 means that the skill was accepted. In the tests cost 1 is paid in gems and
    // cost 2 with a prop; the default 0 charges nothing.
    void use(int32_t seat, int32_t skill, int32_t result = 0, int32_t cost = 0) {
        RiZoda1_UdpUseSkillMsgDef m;
        m.cMsgType = 12;
        m.cResultAndPos = P::SeatByte(uint32_t(result), uint32_t(seat));
        m.cSkillType = static_cast<uint8_t>(skill);
        m.cCostType = static_cast<uint8_t>(cost);
        S::handleUdpUseSkillMsg(udp.get(), m, 8);
    }
    // Flag 0 reports that the skill is over. With flag 1 the handler leaves the seat as it is.
    void ended(int32_t seat, int32_t skill, int32_t flag = 0) {
        RiZoda1_UdpSkillStatusDef m;
        m.cPos = static_cast<uint8_t>(seat);
        m.cSkillId = static_cast<uint8_t>(skill);
        m.cSkillFlag = static_cast<uint8_t>(flag);
        S::handleUdpSkillStatusNotice(udp.get(), m, 4);
    }
    // fishInfo packs main id, sub id and type into one number; 0 names no fish and lets the lock
    // go.
    void lockNotice(int32_t seat, int32_t barrel, int32_t fishInfo) {
        RiZoda1_UdpLockFishDef m;
        m.cPos = static_cast<uint8_t>(seat);
        m.cGunPos = static_cast<uint8_t>(barrel);
        m.iFishInfo = fishInfo;
        S::handleUdpLockFishNotice(udp.get(), m, 12);
    }
    int sounds(const std::string& name) const {
        int n = 0;
        // The name may stand anywhere in the path, because the loader journals the whole path and
        // not just the name.
        for (const auto& e : journal)
            if (e.rfind("asset", 0) == 0 && e.find(name) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(RiZoda1SkillMsgHandler, ARefusedSkillOnlyTellsTheInterface) {
    RiZoda1_UdpUseSkillMsgDef m;
    // The byte 0x83 is 2 x 64 + 3: the top two bits hold 2 and the low six hold 3, the first two
    // numbers that the interface gets.
    m.cResultAndPos = 0x83;
    m.cSkillType = 102;
    S::handleUdpUseSkillMsg(udp.get(), m, 8);
    EXPECT_EQ(journal, (Journal{"ui.useSkillFaild 2 3 102"}));
    EXPECT_EQ(other->lockRemainFrame, 0);
}

TEST_F(RiZoda1SkillMsgHandler, ASkillWithoutAProfileRowChangesNothing) {
    // Cost 1 is sent on purpose. The empty journal shows that the row is looked up before any cost
    // is handled.
    use(kOwnSeat, 103, 0, 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.count(engine::log::Level::Error, "no skill row for 103"), 1);
}

TEST_F(RiZoda1SkillMsgHandler, EachSkillSetsItsFramesAndGunStatus) {
    // skill, seat, status shown
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> cases = {
        {104, kOtherSeat, 2}, {105, kOtherSeat, 4}, {106, kOtherSeat, 9}, {107, kOtherSeat, 10}, {102, kOtherSeat, 6}};
    for (const auto& [skill, seat, status] : cases) {
        journal.clear();
        // Clears the frames of the previous skill, so that a count of 200 must come from this one.
        // The seat number is set again because the node still has to stand for seat 2.
        other->Reset();
        other->cTableNumExtra = kOtherSeat;
        use(seat, skill);
        EXPECT_EQ(only("gun.AddGunStatus"), (std::vector<std::string>{"gun.AddGunStatus 2 " + std::to_string(status)}))
            << skill;
        // Three counters are shared by five skills: 102 runs the lock, 106 and 107 the rage, 104
        // and 105 the extra barrels.
        const int32_t frames = skill == 102 ? other->lockRemainFrame
                               : skill >= 106 ? other->rageRemainFrame
                                              : other->multiRemainFrame;
        EXPECT_EQ(frames, 200) << skill;
        // The lock skill is the one case without this sound.
        EXPECT_EQ(sounds("gun_status/sounds@gun_status_3_bak"), skill == 102 ? 0 : 1) << skill;
    }
    EXPECT_TRUE(only("ui.ShowCDMask").empty());  // not the own seat
}

TEST_F(RiZoda1SkillMsgHandler, TheOwnLockUnderATripleGunLocksThreeTargets) {
    // The extra barrels are still running, so one lock skill has to aim all three of them.
    self->multiRemainFrame = 40;
    self->multiType = 4;
    use(kOwnSeat, 102);
    std::vector<std::string> slots;
    // Cuts the entry at "=", since the test checks which barrels were locked and not which fish
    // each one took.
    for (const auto& e : only("gun1.lock")) slots.push_back(e.substr(0, e.find('=')));
    EXPECT_EQ(slots, (std::vector<std::string>{"gun1.lock0", "gun1.lock1", "gun1.lock2"}));
    EXPECT_EQ(self->waitForLockGunIndex, 1);
    EXPECT_EQ(self->lockRemainFrame, 200);
    // The mask belongs to the prop button: prop 102 + 1000 = 1102, with a cooldown of 30 seconds.
    EXPECT_EQ(only("ui.ShowCDMask"), (std::vector<std::string>{"ui.ShowCDMask 1102 30"}));
    EXPECT_EQ(self->skillLastTime.count(102), 1u);
    journal.clear();
    // multiType keeps its 4 here. With no frames left it no longer counts, and just one barrel is
    // locked.
    self->multiRemainFrame = 0;
    use(kOwnSeat, 102);
    EXPECT_EQ(only("gun1.lock").size(), 1u);
}

// Props are counted on this client, so one use takes 3 to 2 and refreshes the button. Gems cause
// just a refresh of the seat's display.
TEST_F(RiZoda1SkillMsgHandler, CostsComeFromPropsForTheOwnSeatAndFromGemsForAny) {
    RiZoda1_UserInfo::AddProp(1104, 3);
    use(kOwnSeat, 104, 0, 2);
    EXPECT_EQ(RiZoda1_UserInfo::GetPropNum(1104), 2);
    EXPECT_EQ(only("ui.UtPropNum"), (std::vector<std::string>{"ui.UtPropNum 1104"}));
    use(kOtherSeat, 104, 0, 2);  // another seat's prop is not ours to count
    EXPECT_EQ(RiZoda1_UserInfo::GetPropNum(1104), 2);
    use(kOtherSeat, 104, 0, 1);
    EXPECT_EQ(only("ui.UtDiamond"), (std::vector<std::string>{"ui.UtDiamond 43"}));  // gems are the server's to count
}

TEST_F(RiZoda1SkillMsgHandler, RageWithTheSuperWindWeaponShowsTwoBarrelsUntilItEnds) {
    // With weapon 5 the rage skill also starts two extra barrels, so the gun shows status 2
    // instead of the 9 that skill 106 gives in the test above.
    other->curWeaponId = 5;
    use(kOtherSeat, 106);
    EXPECT_EQ(other->multiType, 2);
    EXPECT_EQ(other->multiRemainFrame, 200);
    EXPECT_EQ(other->rageRemainFrame, 200);
    EXPECT_EQ(only("gun.AddGunStatus"), (std::vector<std::string>{"gun.AddGunStatus 2 2"}));
    // A running lock, so that the end of the rage has something to drop. Both barrels are cleared
    // one by one, as 0 and 1.
    other->lockRemainFrame = 10;
    ended(kOtherSeat, 106);
    // The end of one skill has to stop both counters, because the use of it started both.
    EXPECT_EQ(other->multiRemainFrame, 0);
    EXPECT_EQ(other->rageRemainFrame, 0);
    EXPECT_EQ(only("gun2.clear"), (std::vector<std::string>{"gun2.clear0", "gun2.clear1"}));
    EXPECT_EQ(only("gun.RemoveGunStatus"), (std::vector<std::string>{"gun.RemoveGunStatus 2 2"}));
}

TEST_F(RiZoda1SkillMsgHandler, SkillEndsOfOtherSeatsRemoveTheirStatus) {
    // skill, status removed, locks dropped
    const std::vector<std::tuple<int32_t, std::string, std::vector<std::string>>> cases = {
        {105, "gun.RemoveGunStatus 2 4", {"gun2.clear0", "gun2.clear1"}},
        {107, "gun.RemoveGunStatus 2 10", {}},
        {102, "gun.RemoveGunStatus 2 6", {"gun2.clear-1"}},
    };
    for (const auto& [skill, removed, locks] : cases) {
        journal.clear();
        // Every case starts with a running lock, so the different clears come from the skill: 105
        // clears barrels 0 and 1, 107 none, and 102 passes -1 in place of a barrel number.
        other->lockRemainFrame = 5;
        ended(kOtherSeat, skill);
        EXPECT_EQ(only("gun.RemoveGunStatus"), (std::vector<std::string>{removed})) << skill;
        EXPECT_EQ(only("gun2.clear"), locks) << skill;
    }
    journal.clear();
    // Four notices that must do nothing: a freeze, a flag other than 0, the own seat and a seat
    // without a player.
    ended(kOtherSeat, 101);
    ended(kOtherSeat, 104, 1);
    ended(kOwnSeat, 104);
    ended(3, 104);  // an empty seat
    EXPECT_TRUE(journal.empty());
}

TEST_F(RiZoda1SkillMsgHandler, LockNoticesOfOtherSeatsLockOrLetGo) {
    RiZoda1_FishBase* f = addFish(7, 31);
    ASSERT_NE(f, nullptr);
    journal.clear();
    lockNotice(kOtherSeat, 1, int32_t(P::PackFishWithType(31, 0, 7)));
    EXPECT_EQ(journal, (Journal{"gun2.lock1=31"}));
    journal.clear();
    lockNotice(kOtherSeat, 0, 0);
    EXPECT_EQ(journal, (Journal{"gun2.clear-1", "gun.RemoveGunStatus 2 6"}));
    journal.clear();
    // Fish 32 is not on this table. A lock on a fish that cannot be found is handled like a
    // release, so the old target does not stay locked.
    lockNotice(kOtherSeat, 0, int32_t(P::PackFishWithType(32, 0, 7)));  // not on the table
    EXPECT_EQ(journal, (Journal{"gun2.clear-1", "gun.RemoveGunStatus 2 6"}));
    journal.clear();
    lockNotice(kOwnSeat, 0, 0);
    lockNotice(kOtherSeat, 5, 0);
    lockNotice(9, 0, 0);
    EXPECT_TRUE(journal.empty());
    // Barrel 5 and seat 9 are logged as errors. The notice for the own seat is ignored without a
    // log line, so the count is 2 and not 3.
    EXPECT_EQ(log.count(engine::log::Level::Error, "lock fish notice: bad seat"), 2);
}

// Starts the stage at frame 10. The freeze uses up one frame per Update, so 200 updates leave the
// index at 10 and the next one moves it to 11.
TEST_F(RiZoda1SkillMsgHandler, ATenSecondFreezeHoldsTheStageTwoHundredFrames) {
    tollGate->SetNowTollGateInfo(1, 0, 0, 10, {}, {}, {});
    use(kOtherSeat, 101);
    EXPECT_EQ(tollGate->frozenRemainFrames, 200);
    EXPECT_EQ(sounds("prop/sounds@ice_ready"), 1);
    EXPECT_TRUE(only("gun.").empty());
    for (int i = 0; i < 200; ++i) tollGate->Update();
    EXPECT_EQ(tollGate->m_iNowTollGateFrameIndex, 10);
    tollGate->Update();
    EXPECT_EQ(tollGate->m_iNowTollGateFrameIndex, 11);
}

// Unlike a plain shot echo, a freeze message fires the gun for the own seat too and adds one
// flying shot, 1 to 2.
TEST_F(RiZoda1SkillMsgHandler, AFreezeShotFiresTheSeatsGunAsASpecialShot) {
    RiZoda1_UdpFreezeReqDef f;
    f.cShotID = 12;
    f.cPos = kOwnSeat;
    f.uiSpeShotExtraInfo = 0xABCD;
    self->m_iCurExistsShot = 1;
    S::handleUdpFreezeReq(udp.get(), bytesOf(f), 8);
    EXPECT_EQ(table().m_lastBaseShot.iShotType, RiZoda1_ShotClassType::SHOT_FREEZE);
    EXPECT_EQ(table().m_lastBaseShot.iShotID, 12);
    // The extra value has to reach the shot unchanged.
    EXPECT_EQ(table().m_lastBaseShot.iExtraData, 0xABCDu);
    EXPECT_EQ(table().m_lastBaseShot.iShotLevel, 0);
    EXPECT_EQ(self->m_iCurExistsShot, 2);
    // Seat 1, special 1, barrel slot 1 and multiply 0.
    EXPECT_EQ(only("gun.GunShot"), (std::vector<std::string>{"gun.GunShot 1 1 1 0"}));
    // Nobody sits at seat 6, so the number of gun shots must stay at one.
    f.cPos = 6;
    S::handleUdpFreezeReq(udp.get(), bytesOf(f), 8);
    EXPECT_EQ(only("gun.GunShot").size(), 1u);
}

}  // namespace
