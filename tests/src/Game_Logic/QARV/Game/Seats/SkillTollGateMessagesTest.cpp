// Skills, locks and the flow of fish as the table server sends them.
#include <gtest/gtest.h>

#include <optional>

#include "Game_Logic/QARV/Game/FishLogic/FishTrack/QARV_FishTrackUtil.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_SkillMsgHandler.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_TollGateMsgHandler.h"
#include "engine/core/Time.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"
#include "operator/TableLayouts.h"

namespace {

using namespace seatfixture;
using Bytes = std::vector<uint8_t>;

// Writes the low byte first: 0x1234 with width 2 becomes 34 12. The buffer must already reach at +
// width, as nothing is grown here.
void putLe(Bytes& b, size_t at, uint64_t v, int width) {
    for (int i = 0; i < width; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A special-fish notice (21) by its offsets: 32 bytes.
Bytes specialFish(uint16_t type, uint16_t createFrame, uint32_t mainId, uint32_t extra, uint32_t trackAndFrame = 0) {
    Bytes b(32, 0);
    b[0] = 21;
    putLe(b, 2, type, 2);
    putLe(b, 4, createFrame, 2);
    // Two halves in one word: the track in the low 16 bits and the frame on that track in the high
    // 16. 7 | 12 << 16 is read back as track 7, frame 12.
    putLe(b, 8, trackAndFrame, 4);
    putLe(b, 12, mainId, 4);
    putLe(b, 20, extra, 4);
    return b;
}

// Puts the local player, user 1001, at server seat 0 and user 2001 at seat 1, each with a
// recording gun, at a table that runs the real toll gate.
class QarvSkillTollGate : public SeatTable {
protected:
    void SetUp() override {
        self = seat(0, true);
        other = seat(1, false);
        placeSeats();
        // Has to be set before startTable(), or the container would start without the toll gate
        // these tests look at.
        QARV_GameContain::s_services.makeTollGate = [](QARV_GameContain& c) {
            return std::make_unique<QARV_FishTollGate>(QARV_FishMainLogic::existingInst(), c.fishUdpLogic, &c);
        };
        startTable();
        guns()->AddGun(10, 0, 0);
        guns()->AddGun(10, 1, 1);
        gate = dynamic_cast<QARV_FishTollGate*>(udp->gameContainer->m_fishTollGate.get());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `gate`
        // without a null check.
        ASSERT_NE(gate, nullptr);
        // The prop id follows from the type, so skill 101 is paid with prop 10401. The 10 seconds
        // given to each skill come back as 200 frames in the tests, which is 20 frames a second.
        auto skill = [](int32_t type, int32_t seconds) {
            auto s = std::make_shared<QARV_ActiveSkillAttribute>();
            s->m_iSkillType = type;
            s->m_iDuration = seconds;
            s->m_iPropId = 10300 + type;
            QARV_SkillProfiles::m_dicActiveSkillAttri[type] = s;
        };
        for (int32_t t : {101, 104, 105, 106, 107}) skill(t, 10);
        // Forgets the screen calls made during setup, so that a test's first calls() holds its own
        // alone.
        clearCalls();
    }
    QARV_TableItem* table() { return logic->getTableItem(); }

    QARV_PlayerNode* self = nullptr;
    QARV_PlayerNode* other = nullptr;
    QARV_FishTollGate* gate = nullptr;
};

// In byte 1 of the answer the seat starts at bit 6 and the result sits in the low bits: 0x43 is 1
// << 6 | 3. Byte 2 is the skill type.
TEST_F(QarvSkillTollGate, SkillAnswersSetFramesAndGunStatuses) {
    deliver(12, {12, 0x43, 105, 1, 0, 0, 0, 0, 0, 0, 0, 0});  // seat 1, result 3
    // A refusal reaches the screen with seat, result and skill, and the player's frames stay at 0.
    EXPECT_EQ(calls(), "UseSkillFaild,1,3,105");
    EXPECT_EQ(other->multiRemainFrame, 0);

    clearCalls();
    deliver(12, {12, 0x40, 105, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(other->multiRemainFrame, 200);
    EXPECT_EQ(other->multiType, 4);
    EXPECT_TRUE(guns()->Gun(1)->InStatus(4));
    // Byte 3 tells how the skill was paid: with 1 the screen is asked to update the diamonds,
    // while the freeze further down has 2 and updates a prop instead.
    EXPECT_EQ(calls(), "UseSkillSuceed,1,0,105|UtDiamond,obj");

    // With weapon 5 in hand, skill 107 sets both counters: rage is noted as type 10, yet the gun
    // gets multi status 2 and not status 10.
    other->curWeaponId = 5;
    deliver(12, {12, 0x40, 107, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(other->rageType, 10);
    EXPECT_EQ(other->rageRemainFrame, 200);
    EXPECT_EQ(other->multiType, 2);
    EXPECT_EQ(other->multiRemainFrame, 200);
    EXPECT_TRUE(guns()->Gun(1)->InStatus(2));
    EXPECT_FALSE(guns()->Gun(1)->InStatus(10));
    // The local player's node also keeps the remaining rage frames of other seats, here at index
    // 1.
    EXPECT_EQ(self->m_tableRageRemainFrameList[1], 200);

    journal.clear();
    // Two props in stock, so that a single one used up leaves 1 and shows as -1 in the bag update.
    QARV_UserInfo::AddProp(10401, 2);
    clearCalls();
    deliver(12, {12, 0x00, 101, 2, 0, 0, 0, 0, 0, 0, 0, 0});  // own freeze, paid with a prop
    // A freeze belongs to the whole table: its frames go to the toll gate, and the gun's status 0
    // stays off.
    EXPECT_EQ(gate->frozenRemainFrames, 200);
    EXPECT_FALSE(guns()->Gun(0)->InStatus(0));
    EXPECT_EQ(journalText(), "PlaySound(prop/sounds@ice_ready)");
    EXPECT_EQ(calls(), "UseSkillSuceed,0,0,101|UtPropNum,10401|UtBagPropNum,10401,-1");
    EXPECT_EQ(QARV_UserInfo::GetPropNum(10401), 1);
}

TEST_F(QarvSkillTollGate, LockNotices) {
    // Type 9, main id 300, sub id 2. PackFish takes the same numbers as main id, sub id, type, and
    // the handler must find this very object from them.
    tablefakes::FakeFish fish(&journal, 9, 300, 2);
    fishContain->fishs.push_back(&fish);
    QARV_UdpLockFishDef lock;
    lock.cPos = 0;  // the own seat: nothing
    lock.iFishInfo = QARV_UdpPacked::PackFish(300, 2, 9);
    QARV_SkillMsgHandler::handleUdpLockFishNotice(udp, lock, 16);
    EXPECT_EQ(self->lockedFish[1], nullptr);
    lock.cPos = 1;
    lock.cGunPos = 2;
    QARV_SkillMsgHandler::handleUdpLockFishNotice(udp, lock, 16);
    EXPECT_EQ(other->lockedFish[2], &fish);

    // Turns on what a laser lock leaves at a seat, including a beam in the effects, so that the
    // release below has something to undo.
    guns()->AddGunStatus(1, 6);
    other->SetGunStatus(1);
    other->m_bPlayLaser = true;
    effects.laserSeat = 1;
    lock.iFishInfo = 0;
    QARV_SkillMsgHandler::handleUdpLockFishNotice(udp, lock, 16);
    EXPECT_EQ(other->lockedFish[2], nullptr);
    EXPECT_FALSE(guns()->Gun(1)->InStatus(6));
    EXPECT_FALSE(other->m_bPlayLaser);
    // The journal holds no ShowLock line, since the gun reports locks to the effects for the local
    // player alone.
    EXPECT_EQ(journalText(), "StopLaserBeam(1)");
}

TEST_F(QarvSkillTollGate, ALeavingPlayersMarksAndCoinsGoWithTheSeat) {
    // Message 10: the user of server seat 1 leaves; a user nobody holds changes nothing.
    deliver(10, {10, 0, 0, 0, 0xD1, 0x07, 0, 0, 0});  // user 2001
    // The user id is little-endian from byte 4: D1 07 is 0x07D1, or 2001, the id seat() gave the
    // player at server seat 1.
    EXPECT_EQ(journalText(), "RemoveEffect(2001)");
    journal.clear();
    deliver(10, {10, 0, 0, 0, 0x39, 0x05, 0, 0, 0});  // user 1337
    EXPECT_EQ(journalText(), "");
}

// Byte 1 packs the toll gate id above a two-bit kind: 4 << 2 | 0 is gate 4, kind 0. The table and
// the gate object keep separate state, and the three kinds differ in which of them changes.
TEST_F(QarvSkillTollGate, TollGateNoticeKinds) {
    table()->m_iTollGateStartTime = 0;
    // Gives the container something to clear before the notice asks the fish to leave.
    udp->gameContainer->AddFishGeneral(udp->gameContainer->GetIdleFishGeneral(), QARV_FishGeneralType::LINEUP);
    gate->SetNowTollGateInfo(3, 0, 0, 50, {}, {}, {});
    deliver(8, {8, uint8_t(4 << 2 | 0), 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(table()->m_screenStatus, QARV_TollGateStatus::ALL_FISH_LEAVE);
    EXPECT_EQ(table()->m_iTollGateId, 4);
    EXPECT_EQ(table()->m_iLineupId, 1);
    EXPECT_EQ(table()->m_iRandSwatchId, 2);
    EXPECT_EQ(udp->gameContainer->PendingFishCount(), 0u);
    // Kind 0 moves the table on to gate 4 while the gate object stays at gate 3, frame 50.
    EXPECT_EQ(gate->m_iNowTollGateID, 3);  // the toll gate keeps its state
    EXPECT_EQ(gate->m_iNowTollGateFrameIndex, 50);
    EXPECT_EQ(journalText(), "ShowWaveCome");

    journal.clear();
    deliver(8, {8, uint8_t(4 << 2 | 1), 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(table()->m_screenStatus, QARV_TollGateStatus::NORMAL);
    // Kind 1 is the real start: the gate object now takes over gate 4 as well and begins at frame
    // 0.
    EXPECT_EQ(gate->m_iNowTollGateID, 4);
    EXPECT_EQ(gate->m_iNowTollGateFrameIndex, 0);
    EXPECT_EQ(journalText(), "ForceStopBossMusic(0)|PlayNormalBGM|PreInitEff");

    journal.clear();
    // Both counters start from 30, so a reset of one and not the other can be seen.
    gate->SetNowTollGateFrameIndex(30);
    table()->m_iServerFrameIndex = 30;
    deliver(8, {8, uint8_t(6 << 2 | 2), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(table()->m_iTollGateId, 6);
    EXPECT_EQ(table()->m_iServerFrameIndex, 0);
    EXPECT_EQ(gate->m_iNowTollGateFrameIndex, 30);  // only the table's state restarts
    EXPECT_EQ(journalText(), "");
}

// The gate stands at frame 100, so creation frame 70 is 30 frames late and 20 is 80 late. A boss
// 80 frames late is still announced 5 s into the gate, but at 20 s it goes straight to the waiting
// list with its own creation frame.
TEST_F(QarvSkillTollGate, BossArrivalGraceAndPostponement) {
    gate->SetNowTollGateInfo(2, 0, 0, 100, {}, {}, {});
    table()->m_iTollGateId = 2;
    const int64_t now = engine::WallClock::unixMs();
    struct Case {
        const char* name;
        uint16_t createFrame;
        int64_t intoGateMs;
        bool announced;
    } cases[] = {{"30 frames, 20 s", 70, 20000, true}, {"80 frames, 20 s", 20, 20000, false}, {"80 frames, 5 s", 20, 5000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // Functions kept from the case before would otherwise sit at later[0] and be run in its
        // place.
        effects.later.clear();
        gate->m_vcSpeCreateInfo.clear();
        table()->m_iTollGateStartTime = now - c.intoGateMs;
        deliver(21, specialFish(161, c.createFrame, 200001, 0xA));
        if (!c.announced) {
            EXPECT_EQ(journalText(), "");
            ASSERT_EQ(gate->m_vcSpeCreateInfo.size(), 1u);
            EXPECT_EQ(gate->m_vcSpeCreateInfo[0].iCreateFrame, c.createFrame);
            continue;
        }
        EXPECT_EQ(journalText(), "ShowBossCome(0,161)|RunAfter(25)");
        EXPECT_TRUE(gate->m_vcSpeCreateInfo.empty());
        // The gate moves on during the 2.5 s wait. The boss then joins the list with the frame
        // current at that time, 150, and not with the one from the message.
        gate->SetNowTollGateFrameIndex(150);
        ASSERT_EQ(effects.later.size(), 1u);
        effects.later[0]();
        ASSERT_EQ(gate->m_vcSpeCreateInfo.size(), 1u);
        EXPECT_EQ(gate->m_vcSpeCreateInfo[0].iCreateFrame, 150);
        // Back to 100, because the next case counts its lateness from there.
        gate->SetNowTollGateFrameIndex(100);
    }
    // A toll gate that changes during the wait drops the boss.
    gate->m_vcSpeCreateInfo.clear();
    effects.later.clear();
    table()->m_iTollGateStartTime = now;
    deliver(21, specialFish(161, 100, 200002, 0xA));
    // Changing the table's gate id alone is enough; the gate object still stands at gate 2 when
    // the delayed function runs.
    table()->m_iTollGateId = 3;
    effects.later[0]();
    EXPECT_TRUE(gate->m_vcSpeCreateInfo.empty());
}

// A fly snake announced after its appearance is already out: the table
// keeps the life its track leaves it, so that it swims on when it is made;
// one announced at its start keeps none, and a new toll gate forgets them.
TEST_F(QarvSkillTollGate, AFlySnakeAlreadyOutKeepsTheLifeItsTrackLeavesIt) {
    auto track = std::make_shared<QARV_VectorTrackInfo>(900);
    track->vTrackPoint.resize(900);
    // The map is static and outlives the fixture, which is why the entry is erased at the end. Its
    // key 7 is the track number sent in the messages below.
    QARV_FishTrackUtil::m_mapVcBigTrackPoint[7] = track;
    gate->SetNowTollGateInfo(2, 0, 0, 300, {}, {}, {});
    auto& life = table()->m_dicLogicSpeLife;
    // The life left is the track's 900 points less the frames since creation and less the record's
    // own frame. At gate frame 300, creation 200 and record frame 150 leave 900 - 100 - 150 = 750;
    // creation 100 and frame 900 go below zero, and no entry is made.
    struct Case {
        const char* name;
        uint16_t type, createFrame, trackFrame;
        std::optional<int32_t> left;
    } cases[] = {
        {"at its start", 691, 290, 0, std::nullopt},
        {"after its appearance", 691, 200, 0, 800},          // 100 frames out
        {"further on its track", 691, 200, 150, 750},        // the record's own frame counts
        {"at its track's end", 691, 100, 900, std::nullopt},  // nothing left
        {"another fish", 9, 200, 0, std::nullopt},
    };
    uint32_t mainId = 200100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh id for each case, so an entry from an earlier one cannot satisfy or spoil the
        // check.
        ++mainId;
        deliver(21, specialFish(c.type, c.createFrame, mainId, 0, 7u | (uint32_t(c.trackFrame) << 16)));
        if (!c.left) {
            EXPECT_FALSE(life.count(mainId));
            continue;
        }
        ASSERT_TRUE(life.count(mainId));
        EXPECT_EQ(life[mainId].iMainID, mainId);
        EXPECT_EQ(life[mainId].iFishLeftTime, *c.left);
    }
    // Makes sure there are entries to forget before the start of gate 3 (3 << 2 | 1) is delivered.
    EXPECT_FALSE(life.empty());
    Bytes start(40, 0);
    start[0] = 8;
    start[1] = uint8_t(3 << 2 | 1);
    deliver(8, start);
    EXPECT_TRUE(life.empty());
    QARV_FishTrackUtil::m_mapVcBigTrackPoint.erase(7);
}

// Type 53 with bit 6 set in the extra word stays out of the waiting list, while the same fish
// without that bit joins it.
TEST_F(QarvSkillTollGate, LampFishSkipTheWaitingListAndFillFishJoinIt) {
    deliver(21, specialFish(53, 0, 200010, 1u << 6, 7 | (12u << 16)));
    EXPECT_TRUE(gate->m_vcSpeCreateInfo.empty());

    deliver(21, specialFish(53, 0, 200011, 0, 7 | (12u << 16)));
    ASSERT_EQ(gate->m_vcSpeCreateInfo.size(), 1u);
    EXPECT_EQ(gate->m_vcSpeCreateInfo[0].iTrackOrScript, 7);
    EXPECT_EQ(gate->m_vcSpeCreateInfo[0].iNowFrameIndex, 12);
    gate->m_vcSpeCreateInfo.clear();

    // 244 bytes are a 4-byte head and ten records of six 32-bit words: 4 + 10 * 24.
    Bytes fill(244, 0);
    fill[0] = 23;
    auto word = [&](int fishIdx, int w, uint32_t v) { putLe(fill, size_t(4 + (fishIdx * 6 + w) * 4), v, 4); };
    // Records 0, 3 and 9 are filled, the first and last among them. The empty ones between add no
    // entry and do not end the reading, so list entry 1 comes from record 3: type 43, id 303.
    for (int f : {0, 3, 9}) {
        // The high halves are signed 16-bit numbers: 0xFFFE has to arrive as -2, not 65534.
        word(f, 0, uint32_t(40 + f) | (0xFFFEu << 16));  // creation frame -2
        word(f, 1, 5 | (0xFFFFu << 16));  // frame -1
        word(f, 2, uint32_t(300 + f));
    }
    deliver(23, fill);
    ASSERT_EQ(gate->m_vcSpeCreateInfo.size(), 3u);
    EXPECT_EQ(gate->m_vcSpeCreateInfo[1].iFishType, 43);
    EXPECT_EQ(gate->m_vcSpeCreateInfo[1].iMainID, 303);
    EXPECT_EQ(gate->m_vcSpeCreateInfo[1].iCreateFrame, -2);
    EXPECT_EQ(gate->m_vcSpeCreateInfo[1].iNowFrameIndex, -1);
    EXPECT_EQ(gate->m_vcSpeCreateInfo[1].iTrackOrScript, 5);
}

// The handlers are called directly because the table logic has none registered for message 102, as
// the last checks confirm. The types sit at bytes 2 and 6, and the zeros after them add nothing to
// the list.
TEST_F(QarvSkillTollGate, SwatchBanHandlers) {
    Bytes ban(22, 0);
    ban[0] = 102;
    putLe(ban, 2, 7, 2);
    putLe(ban, 6, 9, 2);
    QARV_TollGateMsgHandler::handleForbidRandswatchCreateFishNotice(udp, ban, 22);
    EXPECT_EQ(table()->m_lisForbidRandSwitchFishType, (std::vector<int32_t>{7, 9}));
    QARV_TollGateMsgHandler::handleClearForbidRandswatchCreateFishNotice(udp, Bytes{103}, 1);
    EXPECT_TRUE(table()->m_lisForbidRandSwitchFishType.empty());
    EXPECT_FALSE(udp->HasHandler(102));
    EXPECT_FALSE(udp->HasHandler(54));
}

}  // namespace
