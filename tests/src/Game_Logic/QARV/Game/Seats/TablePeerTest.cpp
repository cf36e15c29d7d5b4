// A loopback table server scripting the seats' messages, and the local
// gun's shot going out from a touch.
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "engine/platform/Platform.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"
#include "operator/TableLayouts.h"

namespace {

using namespace seatfixture;
using localop::packedFish;
using Bytes = std::vector<uint8_t>;

// Runs a real socket client against the loopback server, so a message passes through receiving,
// unpacking and dispatch before a test looks at the seats. Seat 0 is the local player and seat 3
// another one, both starting with 1000 coins.
class QarvTablePeer : public SeatTable {
protected:
    void SetUp() override {
        self = seat(0, true, 1000);
        other = seat(3, false, 1000);
        placeSeats();
        // Set before connecting, because the connection's status message is what builds the table
        // that asks for this service.
        QARV_GameContain::s_services.makeTollGate = [](QARV_GameContain& c) {
            return std::make_unique<QARV_FishTollGate>(QARV_FishMainLogic::existingInst(), c.fishUdpLogic, &c);
        };
        // The connection's status starts the table, as it does for real.
        connectServer();
        ASSERT_TRUE(localop::waitFor([&] {
            udp->getUdpSocket()->PumpMsg();
            return udp->gameContainer != nullptr;
        }));
        udp->gameContainer->GameStart();
        guns()->AddGun(10, 0, 0);
        guns()->AddGun(10, 3, 3);
    }
    // The server sends each message; the client pumps until all arrived.
    void fromServer(const std::vector<Bytes>& messages, const std::function<bool()>& arrived) {
        localop::PeerActions actions;
        // All messages go out in one send, in list order, so a condition met by the last one also
        // covers those before it.
        for (const Bytes& m : messages) actions.push_back(server.tableMessage(m));
        ASSERT_TRUE(localop::waitFor([&] { return server.send(actions); }));
        ASSERT_TRUE(localop::waitFor([&] {
            udp->getUdpSocket()->PumpMsg();
            return arrived();
        }));
    }

    QARV_PlayerNode* self = nullptr;
    QARV_PlayerNode* other = nullptr;
};

TEST_F(QarvTablePeer, TheServersMessagesReachTheirHandlers) {
    Bytes shot(32, 0);
    shot[0] = 5, shot[1] = 3, shot[8] = 10, shot[18] = 1, shot[19] = 3;  // seat 3, bet 10
    // 0xC4 is 3 << 6 | 4: the seat sits in the top two bits and the value below. The 0xC0 in the
    // next two messages is seat 3 with value 0.
    Bytes change{9, 0xC4, 0, 0, 6, 0, 0, 0, 0, 0};  // seat 3, bet index 4
    Bytes skill{12, 0xC0, 104, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Bytes unlock{120, 0xC0, 1, 5};
    Bytes lockRelease(16, 0);
    lockRelease[0] = 70, lockRelease[1] = 3;
    Bytes gate(40, 0);
    // 5 << 2 | 2 is 22: toll gate 5 above a two-bit show effect of 2.
    gate[0] = 8, gate[1] = uint8_t(5 << 2 | 2);
    Bytes special(32, 0);
    special[0] = 21, special[2] = 53, special[12] = 1, special[14] = 3;  // main 0x30001
    Bytes fill(244, 0);
    fill[0] = 23, fill[4] = 44;
    Bytes refused{4, 0, 0, 0, 1};
    // Starts true so that the refusal, sent last, has something to clear. The wait below ends on
    // that change.
    self->shotBeingRequested[1] = true;
    auto skillOf = std::make_shared<QARV_ActiveSkillAttribute>();
    skillOf->m_iDuration = 3;
    QARV_SkillProfiles::m_dicActiveSkillAttri[104] = skillOf;
    auto* tollGate = dynamic_cast<QARV_FishTollGate*>(udp->gameContainer->m_fishTollGate.get());
    ASSERT_NE(tollGate, nullptr);

    fromServer({shot, localop::shotNetMessage(7, 3, 3, 10, 1, {{packedFish(9, 0, 7), 2}}), change, skill, unlock,
                lockRelease, gate, special, fill, refused},
               [&] { return !self->shotBeingRequested[1]; });
    // The shot costs its bet of 10 and the net result pays bet 10 times multiple 2, so 1000
    // becomes 1010.
    EXPECT_EQ(other->iMy, 1000 - 10 + 20);  // charged, then a shot box paid for a fish not on the board
    EXPECT_EQ(other->curBetIndex, 4);
    // The skill's duration of 3 set above becomes 60 frames, 20 for each unit.
    EXPECT_EQ(other->multiRemainFrame, 60);
    EXPECT_EQ(other->maxBetIndex, 5);
    EXPECT_TRUE(guns()->Gun(3)->InStatus(2));
    EXPECT_EQ(logic->getTableItem()->m_iTollGateId, 5);
    // One entry comes from the special fish and one from the fill notice, whose nine other slots
    // are zero and add nothing.
    ASSERT_EQ(tollGate->m_vcSpeCreateInfo.size(), 2u);
    EXPECT_EQ(tollGate->m_vcSpeCreateInfo[0].iMainID, 0x30001);
    EXPECT_EQ(tollGate->m_vcSpeCreateInfo[1].iFishType, 44);
}

TEST_F(QarvTablePeer, ATouchSendsTheLocalShotAndTheEchoOnlyConfirms) {
    // Cleared before AddGun, since the gun SetUp gave seat 0 was made earlier.
    QARV_GunContain::s_makeGun = {};  // the game's own gun
    guns()->AddGun(10, 0, 0);
    QARV_FishParam::m_globalParam->m_iShotMaxNum = 20;  // the login result's limit
    self->curBetIndex = 3;  // 10
    auto& in = engine::Platform::current().input;
    QARV_GunContain::s_pointerOverUi = [] { return false; };
    in.releaseMouse(0);  // a press left by an earlier test
    in.snapshot();
    in.pressMouse(0);
    in.snapshot();
    guns()->CheckInput();
    QARV_GunContain::s_pointerOverUi = {};
    const auto out = sent(1);
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(out[0].size(), 25u);
    const auto s = localop::readClientShot(out[0]);
    EXPECT_EQ(s.shotId, 1);
    EXPECT_EQ(s.bet, 10);
    EXPECT_EQ(s.virtualPos, 1);
    EXPECT_EQ(s.seat, 0);
    // The bet is taken when the shot is sent, before the server answers. The echo must therefore
    // leave 990 alone and only bring the waiting count back to 0.
    EXPECT_EQ(self->iMy, 990);
    EXPECT_EQ(self->m_iShotReqConfirCount, 1);
    EXPECT_EQ(guns()->Gun(0)->InStatus(0), false);

    // The server's echo only confirms.
    Bytes echo(out[0]);
    fromServer({echo}, [&] { return self->m_iResponseShotNum == 1; });
    in.releaseMouse(0);
    in.snapshot();
    EXPECT_EQ(self->iMy, 990);
    EXPECT_EQ(self->m_iShotReqConfirCount, 0);
}

}  // namespace
