// The shooting messages as the table server sends them: shots and their
// echo, refused shots, settlements of nets, shot boxes and bombs, weapon and
// bet changes, unlocked levels and virtual nets.
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_GunMsgHandler.h"
#include "src/Game_Logic/QARV/Game/Seats/SeatFixture.h"
#include "operator/TableLayouts.h"

namespace {

using namespace seatfixture;
using localop::packedFish;
using localop::SettledFish;
using localop::shotNetMessage;
using Bytes = std::vector<uint8_t>;

// A fish on the board with its own value; its death is journalled.
struct BoardFish : QARV_FishBase {
    // The gold is the fish's value in bets: a settlement multiplies it by the bet, so 20 gold at
    // bet 10 is worth 200.
    BoardFish(Journal* j, int32_t type, int32_t mainId, int32_t gold) : journal(j) {
        m_iFishType = type;
        m_iMainID = mainId;
        m_iGold = gold;
    }
    void Dead(bool, int32_t, int32_t delay) override {
        // The entry reads like dead11@7, main id and then delay. Nothing else changes, so the fish
        // stays on the board and can be settled again in the same test.
        journal->push_back("dead" + std::to_string(m_iMainID) + "@" + std::to_string(delay));
    }
    void SetDeadPos(int32_t) override {}
    engine::Vector3 GetAutoFirePosition() override { return {1, 2, 3}; }
    Journal* journal;
};

// A shot record (5) by its offsets.
Bytes shotRecord(uint8_t shotId, uint8_t seat, int64_t bet, uint8_t vpos, uint8_t skill, uint8_t multiply = 0,
                 uint8_t hits = 0, uint8_t split = 0) {
    Bytes b(32, 0);
    b[0] = 5;
    b[1] = shotId;
    // The bet is a 64-bit number in bytes 8 to 15, lowest byte first. The cast to unsigned keeps
    // the shift well defined for any value.
    for (int i = 0; i < 8; ++i) b[size_t(8 + i)] = uint8_t(uint64_t(bet) >> (8 * i));
    b[18] = vpos;
    b[19] = seat;
    b[21] = skill;
    b[22] = multiply;
    b[23] = hits;
    b[24] = split;
    return b;
}

class QarvGunMessages : public SeatTable {
protected:
    void SetUp() override {
        // Seat 0 is the local player and seat 1 another one, both with 1000 coins. Many messages
        // treat the two differently, so the tests choose the seat on purpose.
        self = seat(0, true, 1000);
        other = seat(1, false, 1000);
        placeSeats();
        startTable();
        guns()->AddGun(10, 0, 0);
        guns()->AddGun(10, 1, 1);
        // Drops the script calls made while the table and guns were set up, as tests compare the
        // whole list.
        clearCalls();
    }
    BoardFish* onBoard(int32_t type, int32_t mainId, int32_t gold) {
        board.push_back(std::make_unique<BoardFish>(&journal, type, mainId, gold));
        // The container gets a raw pointer while board keeps ownership. Growing the vector moves
        // only the owning pointers, so the fish keep their addresses.
        fishContain->fishs.push_back(board.back().get());
        return board.back().get();
    }
    // Gives null if the seat has no gun or one of another type.
    RecordingGun* gunAt(int32_t seat) { return dynamic_cast<RecordingGun*>(guns()->Gun(seat)); }

    QARV_PlayerNode* self = nullptr;
    QARV_PlayerNode* other = nullptr;
    std::vector<std::unique_ptr<BoardFish>> board;
};

TEST_F(QarvGunMessages, ShotCostsFollowTheSkillType) {
    // At bet 10, type 4 pays for the shot and its 2 splits (30), type 3 for 3 hits (30) and type 2
    // for the multiple 4 (40). Types 1 and 0 ignore all the factors, even when the record carries
    // them, and cost 10.
    struct Case {
        uint8_t skill, multiply, hits, split;
        int64_t cost;
    } cases[] = {{4, 0, 0, 2, 30}, {3, 0, 3, 0, 30}, {2, 4, 0, 0, 40}, {1, 4, 3, 2, 10}, {0, 4, 3, 2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.skill));
        // Refilled so that the costs of earlier cases do not add up.
        other->iMy = 1000;
        deliver(5, shotRecord(9, 1, 10, 1, c.skill, c.multiply, c.hits, c.split));
        EXPECT_EQ(other->iMy, 1000 - c.cost);
    }
    EXPECT_EQ(gunAt(1)->m_iFired, 5);
    QARV_TableItem* table = logic->getTableItem();
    EXPECT_EQ(table->m_lastBaseShot.iPos, 1);
    EXPECT_EQ(table->m_lastBaseShot.iBetValue, 10);
}

TEST_F(QarvGunMessages, TheOwnEchoOnlyCountsAndTheLocalCallCharges) {
    // The request flag is raised to show that the echo leaves it alone; only the local call below
    // frees the slot.
    self->shotBeingRequested[1] = true;
    self->m_iShotReqConfirCount = 1;
    deliver(5, shotRecord(9, 0, 10, 1, 0));
    EXPECT_EQ(self->m_iShotReqConfirCount, 0);
    EXPECT_EQ(self->m_iResponseShotNum, 1);
    // The echo must not charge, or an own shot would be paid twice: once by the local call and
    // once here.
    EXPECT_EQ(self->iMy, 1000);
    EXPECT_TRUE(self->shotBeingRequested[1]);
    EXPECT_EQ(gunAt(0)->m_iFired, 0);
    EXPECT_EQ(calls(), "");

    QARV_UdpShotReqDef shot;
    shot.cShotID = 9;
    shot.usBetValue = 10;
    shot.cVirtualPos = 1;
    // The last argument marks the local call. It charges the bet, frees the slot, fires the gun
    // and tells the scripts, none of which the echo did.
    QARV_GunMsgHandler::handleUdpShotReq(udp, shot, 32, true);
    EXPECT_EQ(self->iMy, 990);
    EXPECT_FALSE(self->shotBeingRequested[1]);
    EXPECT_EQ(gunAt(0)->m_iFired, 1);
    EXPECT_EQ(calls(), "UtMy,obj|OnShotReq,obj,9,10");
}

TEST_F(QarvGunMessages, ARefusedShotGivesItsChargeBack) {
    QARV_UdpShotReqDef shot;
    shot.usBetValue = 10;
    shot.cVirtualPos = 1;
    shot.cShotSkillType = 2;
    shot.cBetMultiply = 3;
    QARV_GunMsgHandler::handleUdpShotReq(udp, shot, 32, true);
    // Skill type 2 costs the bet times its multiple: 10 * 3 = 30.
    EXPECT_EQ(self->iMy, 970);
    self->shotBeingRequested[1] = true;
    // Byte 4 names the virtual position of the refused shot. The refund is the 30 that was
    // charged, not the plain bet of 10.
    deliver(4, {4, 0, 0, 0, 1});
    EXPECT_FALSE(self->shotBeingRequested[1]);
    EXPECT_EQ(self->iMy, 1000);
    deliver(4, {4, 0, 0, 0, 1});  // once only
    EXPECT_EQ(self->iMy, 1000);
    deliver(4, {4, 0, 0, 0, 7});  // a slot from the wire outside 0..2
    EXPECT_EQ(log.count(engine::log::Level::Error, "virtual position 7 out of range"), 1);
    // A shot with virtual position 200 is dropped before it costs the other seat anything.
    deliver(5, shotRecord(9, 1, 10, 200, 0));
    EXPECT_EQ(other->iMy, 1000);
}

TEST_F(QarvGunMessages, DeathsAfterADelayedFishComeTwoFramesApart) {
    QARV_GlobalData::values.iThroughShotDelayDeadFrame = 5;
    // The fish of type 1594 takes the configured delay of 5, and the fish after it in the same
    // settlement follow at 7, 9 and 11.
    onBoard(1594, 10, 1);
    for (int32_t id : {11, 12, 13}) onBoard(3, id, 2);
    std::vector<SettledFish> fish;
    for (int32_t id : {10, 11, 12, 13}) fish.push_back({packedFish(uint32_t(id), 0, id == 10 ? 1594 : 3)});
    deliver(6, shotNetMessage(6, 4, 1, 10, 1, fish));
    EXPECT_EQ(journalText(),
              "AddDropLaserGun(10,10)|AddDropProp(10,0)|dead10@5|AddDropProp(11,0)|dead11@7|AddDropProp(12,0)|"
              "dead12@9|AddDropProp(13,0)|dead13@11|DeadMusic(4)");
    journal.clear();
    // Without the delayed fish the same three die at once, so the spacing does not carry over from
    // the earlier settlement.
    fish.erase(fish.begin());
    deliver(6, shotNetMessage(6, 4, 1, 10, 1, fish));
    EXPECT_EQ(journalText(), "AddDropProp(11,0)|dead11@0|AddDropProp(12,0)|dead12@0|AddDropProp(13,0)|dead13@0|DeadMusic(3)");
}

TEST_F(QarvGunMessages, CoinsWonByValueOrRandomMultiple) {
    onBoard(7, 21, 20);
    onBoard(7, 22, 20);
    // The bet is 10 with a multiple of 2, so 20 a unit. The first fish pays its own value, 20 * 20
    // = 400. The second carries a random multiple of 3 that replaces its value: 3 * 20 = 60.
    deliver(6, shotNetMessage(6, 4, 1, 10, 2, {{packedFish(21, 0, 7)}, {packedFish(22, 0, 7, 3)}}));
    EXPECT_EQ(calls(), "OnFishDeadGetGold1,obj,7,400|OnFishDeadGetGold1,obj,7,60");
    EXPECT_EQ(other->iMy, 1000);  // the coin drop brings them, not the handler
    EXPECT_EQ(logic->getTableItem()->m_iLastBetValue, 20);
}

TEST_F(QarvGunMessages, ASmallScorePaysDirectlyAndTheRestStillCounts) {
    onBoard(7, 21, 20);
    onBoard(7, 22, 20);
    // The first fish carries a small score of 5 and is paid as 5 * 10 = 50 through the direct coin
    // drop, without a Dead call. The second has none, so it dies normally and is worth 20 * 10 =
    // 200.
    Bytes msg = shotNetMessage(6, 4, 0, 10, 1, {{packedFish(21, 0, 7), 5}, {packedFish(22, 0, 7)}});
    msg[28] = 2;  // award fish
    deliver(6, msg);
    // The fish paid directly still counts for the death music, which gets 2.
    EXPECT_EQ(journalText(), "AddDropProp(21,0)|ShowDropCoinDirect(5,10,0)|AddDropProp(22,0)|dead22@0|DeadMusic(2)");
    EXPECT_EQ(self->m_iCurAwardFishNum, 2);
    EXPECT_EQ(calls(), "OnFishDeadGetGold1,obj,7,50|OnFishDeadGetGold1,obj,7,200|UtLry,obj");
}

TEST_F(QarvGunMessages, AKeptFishIsNotKilledUnlessOccupiable) {
    tablefakes::FakeEffectManager manager(&journal);
    // The lambda refers to a local manager, so the service has to be emptied before this test
    // returns.
    QARV_GameContain::s_services.effectManager = [&] { return &manager; };
    onBoard(7, 21, 20);
    onBoard(192, 22, 20);
    // Both fish are marked to be kept alive. Type 7 just drops its prop 44 and lives on, while
    // type 192 is passed to the effect manager. Neither gets a Dead call, yet both count for the
    // music.
    SettledFish kept{packedFish(21, 0, 7, 0, true)};
    kept.extra = true;
    kept.keepAlive = 1;
    kept.prop1 = 44;
    SettledFish ld{packedFish(22, 0, 192, 0, true)};
    ld.extra = true;
    ld.keepAlive = 1;
    deliver(6, shotNetMessage(6, 4, 1, 10, 1, {kept, ld}));
    // The occupiable fish is handed over (the container leaves its death to it).
    EXPECT_EQ(journalText(), "AddDropProp(21,44)|AddDropProp(22,0)|effect.OnFishDead(22,0)|DeadMusic(2)");
    QARV_GameContain::s_services.effectManager = {};
}

TEST_F(QarvGunMessages, FishNotOnTheBoardArePaidAndATruncatedSettlementPaysNothingExtra) {
    // For a fish that is not on the board the value comes from this hook, by type.
    QARV_GameHooks::fishGoldValue = [](int32_t) { return 6; };
    deliver(6, shotNetMessage(6, 4, 1, 10, 1, {{packedFish(99, 0, 7)}, {packedFish(98, 0, 7, 0), 3}}));
    // The first fish pays 6 * 10 = 60 and the second, with a score of 3, pays 3 * 10 = 30. The
    // coins go straight to the seat, as there is no fish to drop them.
    EXPECT_EQ(other->iMy, 1000 + 60 + 30);
    EXPECT_EQ(log.count(engine::log::Level::Error, "udp shot net: fish not found!!!7,iMainID99,iSubID:0"), 1);
    other->iMy = 1000;
    // The message announces 9 fish but holds one. That one is paid, the reading stops at the end
    // of the data and the difference is logged.
    deliver(6, shotNetMessage(6, 4, 1, 10, 1, {{packedFish(99, 0, 7)}}, 9));
    EXPECT_EQ(other->iMy, 1060);
    EXPECT_EQ(log.count(engine::log::Level::Error, "announced 9 fish, read 1"), 1);
    // The hook is static, so it is emptied for the tests that follow.
    QARV_GameHooks::fishGoldValue = {};
}

TEST_F(QarvGunMessages, OwnShotCountsAndOtherShotsBurstOnlyOnNets) {
    self->m_iCurExistsShot = 3;
    // A second argument of 0 leaves the count of own shots alone, while 8 in the next message
    // takes one off.
    deliver(6, shotNetMessage(6, 0, 0, 10, 1, {}));
    EXPECT_EQ(self->m_iCurExistsShot, 3);
    deliver(6, shotNetMessage(6, 8, 0, 10, 1, {}));
    EXPECT_EQ(self->m_iCurExistsShot, 2);
    // Message 7 does not touch the count, even with the same 8.
    deliver(7, shotNetMessage(7, 8, 0, 10, 1, {}));
    EXPECT_EQ(self->m_iCurExistsShot, 2);
    EXPECT_EQ(journalText(), "");
}

TEST_F(QarvGunMessages, BombSettlements) {
    // A bomb settlement without fish still pays its total multiple: 30 * 10 = 300 coins on top of
    // 1000.
    Bytes empty = shotNetMessage(68, 0, 1, 10, 1, {});
    empty[4] = 30;  // total multiple
    empty[8] = 77;  // the bomb fish
    // Lowest byte first, 0x063B is 1595.
    empty[12] = 0x3B, empty[13] = 0x06;  // its type 1595
    deliver(68, empty);
    EXPECT_EQ(other->iMy, 1300);
    EXPECT_EQ(journalText(), "PlayBombAnim(1595,77,10,[],[30;0;0;0;1;],1)");
    journal.clear();

    onBoard(7, 21, 20);
    QARV_GameHooks::fishGoldValue = [](int32_t) { return 6; };
    // Three sources of value meet here: fish 21 is on the board and lists its own 20, the one of
    // type 8888 lists 40, the same as its main id, and the absent ones list 6 from the hook.
    std::vector<SettledFish> fish{{packedFish(21, 0, 7)}, {packedFish(40, 0, 8888)}, {packedFish(99, 0, 7)}};
    for (int i = 0; i < 20; ++i) fish.push_back({packedFish(99, 0, 7)});
    Bytes bomb = shotNetMessage(68, 0, 1, 10, 1, fish);
    // Of the 23 fish 16 are settled, hence 20, 40 and fourteen sixes. Only fish 21 is on the board
    // and dies. The total multiple is 0 this time, so the coins stay at 1300.
    deliver(68, bomb);
    QARV_GameHooks::fishGoldValue = {};
    EXPECT_EQ(other->iMy, 1300);
    EXPECT_EQ(journalText(), "dead21@0|PlayBombAnim(0,0,10,[20;40;6;6;6;6;6;6;6;6;6;6;6;6;6;6;],[0;0;0;0;1;],1)");
    EXPECT_EQ(log.count(engine::log::Level::Error, "23 fish, settling 16"), 1);
}

TEST_F(QarvGunMessages, WeaponAndBetChanges) {
    tablefakes::FakeFish locked(&journal, 5, 66);
    self->lockedFish[1] = &locked;
    self->set_m_bAutoFire(true);
    self->m_bAlreadyChangeBetReq = true;
    self->curBetIndex = 3;
    // The top two bits of byte 1 are the seat and the low six the bet index, so 0x05 is seat 0
    // with index 5. Byte 2 is the weapon and byte 4 the highest allowed index.
    deliver(9, {9, 0x05, 0, 0, 6, 0, 0, 0, 0, 0});  // own seat, same weapon 0
    EXPECT_FALSE(self->m_bAlreadyChangeBetReq);
    EXPECT_EQ(self->curBetIndex, 3);  // the local index was set when asked
    EXPECT_EQ(self->maxBetIndex, 6);
    EXPECT_TRUE(self->m_bAutoFire());
    EXPECT_EQ(self->lockedFish[1], &locked);
    // The stored bet is 10, the value of the local index 3, and not the 50 of the index in the
    // message.
    EXPECT_EQ(engine::appPrefs().getString("bet_value_1001", ""), "10");
    // The fallback of 255 tells a stored weapon 0 from one that was never stored.
    EXPECT_EQ(engine::appPrefs().getInt("weapon_id_1001_57", 255), 0);

    // Only a real change of weapon ends auto fire and drops the locks; the message before, with
    // the same weapon, left both alone.
    deliver(9, {9, 0x05, 3, 0, 6, 0, 0, 0, 0, 0});  // weapon 3
    EXPECT_FALSE(self->m_bAutoFire());
    EXPECT_EQ(self->lockedFish[1], nullptr);
    EXPECT_EQ(self->m_iGunStatus, QARV_ChangeGunType::Multi);
    EXPECT_TRUE(self->m_bSpecialGunNeedFirstClickBeforeLock);
    EXPECT_EQ(gunAt(0)->m_iWeaponId, 3);
    EXPECT_EQ(engine::appPrefs().getInt("weapon_id_1001_57", 255), 3);
    EXPECT_NE(calls().find("HandleChangeBetAndCancelAuto,obj"), std::string::npos);

    // 0x44 is seat 1 with index 4. Another seat takes its index from the message, and its gun gets
    // the matching value of 20.
    deliver(9, {9, 0x44, 0, 0, 6, 0, 0, 0, 0, 0});  // seat 1, bet index 4
    EXPECT_EQ(other->curBetIndex, 4);
    EXPECT_EQ(gunAt(1)->m_iBetValue, 20);
    EXPECT_EQ(logic->getTableItem()->m_lastChangeBetPos, 1);
}

TEST_F(QarvGunMessages, UnlockAndVirtualNet) {
    // Byte 1 again has the seat in its top two bits, but here the low bits are a result: 0x41 is
    // seat 1 with result 1, 0x40 is success. Byte 3 is the new highest index.
    deliver(120, {120, 0x41, 1, 5});  // result 1: nothing
    EXPECT_EQ(other->maxBetIndex, 0);
    deliver(120, {120, 0x40, 1, 5});
    EXPECT_EQ(other->maxBetIndex, 5);

    // The local seat's own virtual net is ignored, so no net comes into being.
    QARV_GunMsgHandler::handleUdpVirtualNetReq(udp, Bytes{52, 0, 100, 0, 0, 0, 0, 0}, 8);  // own seat
    EXPECT_EQ(udp->gameContainer->GetNetGeneral(), nullptr);
    // The position is two signed 16-bit numbers in hundredths, lowest byte first: 0x012C is 300,
    // or 3.0, and 0xFF9C is -100, or -1.0.
    QARV_GunMsgHandler::handleUdpVirtualNetReq(udp, Bytes{52, 1, 0x2C, 0x01, 0x9C, 0xFF, 0, 0}, 8);
    auto net = udp->gameContainer->GetNetGeneral();
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->iPos, 1);
    EXPECT_EQ(net->iNetID, -1);
    EXPECT_EQ(net->netType, QARV_NetClassType::NET_VIRTUAL);
    EXPECT_FLOAT_EQ(net->position.x, 3.0f);
    EXPECT_FLOAT_EQ(net->position.y, -1.0f);
    EXPECT_EQ(net->iBetValue, 1);
}

}  // namespace
