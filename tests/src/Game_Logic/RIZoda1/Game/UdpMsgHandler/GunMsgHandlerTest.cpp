// The second game's gun handler: gun and bet changes with their stored
// keys, shots and their cost, refused shots, net results (delays, packed
// types, drops, pool share, missing fish, bounds), unlocks and virtual nets.
#include <gtest/gtest.h>

#include <optional>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/RiZoda1_GunMsgHandler.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "HandlerFakes.h"
#include "PexaBase5/AppInfo.h"
#include "engine/prefs/Prefs.h"
#include "operator/RizodaTableLayouts.h"

namespace {

using namespace rzhandlers;
using Gun = RiZoda1_GunMsgHandler;
using P = RiZoda1_UdpPacked;

struct DeadFish {
    DeadFish(int32_t m, int32_t s, int32_t t, bool p = false, std::optional<RiZoda1_DeadFishExtraInfoDef> d = {})
        : mainId(m), subId(s), packedType(t), pool(p), drops(d) {}
    int32_t mainId, subId, packedType;
    bool pool;
    std::optional<RiZoda1_DeadFishExtraInfoDef> drops;
};

// Builds on HandlerTable, whose constructor runs first and has the seats, bets and hooks ready
// before the fish rows are added here. The tests feed wire records straight to the handler and
// then read the player nodes, the table's last-shot fields and the journal.
class RiZoda1GunMsgHandler : public ::testing::Test, public HandlerTable {
protected:
    RiZoda1GunMsgHandler() {
        // Pairs of fish type and gold per unit of bet. A win is gold times bet, so type 12 at a
        // bet of 100 pays 5 x 100 = 500. Type 90 has a row with gold 0, which makes its reported
        // win 0.
        for (auto [type, gold] : std::vector<std::pair<int32_t, int32_t>>{{7, 20}, {12, 5}, {90, 0}, {104, 30}, {125, 300}}) {
            auto a = std::make_shared<RiZoda1_FishAttribute>();
            a->m_iGoldNum = gold;
            RiZoda1_FishProfiles::m_dicFishAttri[type] = a;
        }
    }
    // The profile map and the two globals are static and outlive the fixture, so a value left here
    // would leak into the next test. This body runs before ~HandlerTable.
    ~RiZoda1GunMsgHandler() override {
        RiZoda1_FishProfiles::m_dicFishAttri.clear();
        RiZoda1_GlobalData::iWheelFishDelayDeadFrame = 0;
        RiZoda1_UserInfo::iMaxBetValue = 0;
    }
    // Net results as the table server writes them (independent layouts).
    static NetBytes net(int32_t seat, uint8_t shotId, int64_t bet, const std::vector<DeadFish>& fish,
                        int32_t count = -1) {
        // The leading 6 stays fixed even when a test delivers the bytes as message 7, because
        // deliverNet passes the type separately. The count argument lets a test claim a number of
        // fish that the bytes do not hold, such as 4000 for one fish.
        std::vector<localop::rizoda::NetFish> out;
        for (const DeadFish& f : fish) {
            localop::rizoda::NetFish n;
            n.mainId = uint32_t(f.mainId);
            n.subId = uint32_t(f.subId);
            n.killedType = f.packedType;
            n.pool = f.pool;
            n.drops = f.drops.has_value();
            // The drop record exists only when the optional is filled, so killed fish with and
            // without drops can be mixed in one result and have different lengths.
            if (f.drops) {
                n.prop1 = f.drops->sPropID1;
                // cUnused is the mark that keeps a fish on the table after its drop, so it goes
                // out under the name keepAlive.
                n.keepAlive = f.drops->cUnused;
            }
            out.push_back(n);
        }
        return localop::rizoda::netResult(6, shotId, uint8_t(seat), bet, out, count);
    }
    // Passes the real byte count as the length, so a shortened buffer is also announced as short.
    void deliverNet(int32_t type, const NetBytes& b) { Gun::handleUdpShotNetReq(udp.get(), type, b, int32_t(b.size())); }
    // A shot with fixed id 17, angle -30 and barrel slot 2, which the tests look for in the
    // table's last shot. The defaults give a plain shot that costs its bet once; special 1 makes
    // it a through shot.
    static RiZoda1_UdpShotReqDef shot(int32_t seat, int64_t bet, uint8_t special = 0, uint8_t multiply = 0) {
        RiZoda1_UdpShotReqDef s;
        s.cMsgType = 5;
        s.cShotID = 17;
        s.sAngleValue = -30;
        s.cVirtualPos = 2;
        s.cPos = static_cast<uint8_t>(seat);
        s.usBetValue = bet;
        s.cSpShotType = special;
        s.cBetMultiply = multiply;
        return s;
    }
    static NetBytes changeGun(int32_t seat, int32_t betIndex, uint16_t weapon, uint16_t maxLevel) {
        RiZoda1_UdpChangeGunReq r;
        r.cMsgType = 9;
        // Bet index and seat share one byte, with the index as the first argument and the seat as
        // the second. Swapping them would still compile, since both are plain integers.
        r.cChangGunInfo = P::SeatByte(uint32_t(betIndex), uint32_t(seat));
        r.sWeaponId = weapon;
        r.sWeaponMaxLevel = maxLevel;
        return bytesOf(r);
    }
};

// Checks that fish from one result die in list order, two frames apart, after the delay of the
// wheel fish at the head: 40, 42, 44.
TEST_F(RiZoda1GunMsgHandler, KilledFishWaitTheirDelaysInTheirOrder) {
    RiZoda1_GlobalData::iWheelFishDelayDeadFrame = 40;
    addFish(90, 5, 0);
    addFish(12, 6, 5);
    addFish(7, 7, 20);
    addFish(7, 8, 20);
    journal.clear();
    // The wins follow from the rows at bet 100: 0 for type 90, 5 x 100 = 500 for type 12 and 20 x
    // 100 = 2000 for type 7.
    deliverNet(6, net(kOtherSeat, 3, 100, {{5, 0, 90}, {6, 0, 12}, {7, 0, 7}}));
    EXPECT_EQ(only("effect.OnFishDead"),
              (std::vector<std::string>{"effect.OnFishDead(5,40)", "effect.OnFishDead(6,42)", "effect.OnFishDead(7,44)"}));
    EXPECT_EQ(only("ui.OnSpecialFishDead"), (std::vector<std::string>{"ui.OnSpecialFishDead 43 90"}));
    EXPECT_EQ(only("ui.OnFishDeadGetGold1"),
              (std::vector<std::string>{"ui.OnFishDeadGetGold1 43 90 0", "ui.OnFishDeadGetGold1 43 12 500",
                                        "ui.OnFishDeadGetGold1 43 7 2000"}));
    EXPECT_EQ(only("shot.Explosion"), (std::vector<std::string>{"shot.Explosion 3 2"}));

    journal.clear();
    // The wheel delay is still 40 but does not apply to this fish. Its wait comes from the packed
    // type: 0.3 seconds at 20 frames a second is 6 frames.
    deliverNet(7, net(kOtherSeat, 3, 100, {{8, 0, 3'012'007, true}}));
    EXPECT_EQ(only("effect.OnFishDead"), (std::vector<std::string>{"effect.OnFishDead(8,6)"}));
    EXPECT_EQ(fx.lastDead.iExtraMulti, 12);
    EXPECT_EQ(fx.lastDead.userGet, 2000);
    EXPECT_EQ(fx.lastDead.poolGet, 1800);  // 20 x 100 x 0.9, beside the win
    EXPECT_EQ(fx.lastDead.betValue, 100);
    EXPECT_EQ(fx.lastDead.userPos, kOtherSeat);
    EXPECT_TRUE(only("shot.").empty());  // a shot box explodes no shot
}

TEST_F(RiZoda1GunMsgHandler, APackedTypeCarriesMultipleAndDieSecondsToTheScripts) {
    // Replaces the 550 that HandlerTable sets. No restore is needed, because the next HandlerTable
    // sets 550 again.
    RiZoda1_GlobalData::GAME_ID = 56;
    addFish(7, 8, 20);
    addFish(104, 9, 30);
    journal.clear();
    deliverNet(6, net(kOtherSeat, 0, 100, {{8, 0, 3'012'007}, {9, 0, 1'004'104}}));
    // The values are seat 2, type 7, bet 100, gold 20 and 0.3 seconds. The packed number is
    // already split here, so the script sees type 7 and not 3012007.
    EXPECT_EQ(only("ui.ShowFishWinTips"), (std::vector<std::string>{"ui.ShowFishWinTips 2 7 100 20 0.3"}));
    // Type 104 goes to a different script call, which also gets the multiple: 1'004'104 gives type
    // 104, multiple 4 and 0.1 seconds.
    EXPECT_EQ(only("ui.OnNewBonuslFishDead"), (std::vector<std::string>{"ui.OnNewBonuslFishDead 43 2 104 4 100 0.1"}));
    EXPECT_EQ(only("ui.OnFishDeadGetGold1").back(), "ui.OnFishDeadGetGold1 43 104 0");  // a bonus fish pays by script
}

TEST_F(RiZoda1GunMsgHandler, DropsAreReadForMissingFishAndAnUnusedMarkKeepsTheFishAlive) {
    addFish(12, 6, 5);
    RiZoda1_DeadFishExtraInfoDef keep;
    keep.sPropID1 = 77;
    // A nonzero mark means that the prop is dropped while the fish lives on, hence no OnFishDead
    // and no fish6.Dead below.
    keep.cUnused = 1;
    RiZoda1_DeadFishExtraInfoDef drop;
    drop.sPropID1 = 55;
    journal.clear();
    other->iMy = 1000;
    // Fish 99 is not on the table but carries a drop record. The reader has to consume that record
    // as well, or fish 6 would not get its own prop 77.
    deliverNet(6, net(kOtherSeat, 1, 10, {{99, 0, 7, false, drop}, {6, 0, 12, false, keep}}));
    EXPECT_EQ(log.count("udp shot net: fish not found!!!7"), 1);
    // The missing fish has no death effect that could pay later, so its 200 is added at once. The
    // 50 for fish 6 is not in this sum and shows up in the interface call instead.
    EXPECT_EQ(other->iMy, 1200);  // 20 x 10, paid at once
    EXPECT_EQ(only("effect.AddDropProp"), (std::vector<std::string>{"effect.AddDropProp 43 6 77"}));
    EXPECT_TRUE(only("effect.OnFishDead").empty());
    EXPECT_EQ(only("fish6.Dead").size(), 0u);
    EXPECT_EQ(only("ui.OnFishDeadGetGold1"), (std::vector<std::string>{"ui.OnFishDeadGetGold1 43 12 50"}));
}

// The pool share is reported beside the win and must leave it unchanged. PoolShare is gold x bet x
// 0.9 cut to a whole number.
TEST_F(RiZoda1GunMsgHandler, ThePoolShareIsCarriedNotTakenOffTheWin) {
    EXPECT_EQ(Gun::PoolShare(20, 100), 1800);
    EXPECT_EQ(Gun::PoolShare(3, 7), 18);  // 18.9 truncated
    other->iMy = 0;
    deliverNet(6, net(kOtherSeat, 1, 100, {{99, 0, 7, true}}));
    // With the pool flag set the seat still gets the full 20 x 100 = 2000, neither 200 (share
    // taken off) nor 3800 (share added).
    EXPECT_EQ(other->iMy, 2000);  // the same as a fish on screen would pay
}

// A miss still has to update the last-shot fields and the count of flying shots, or the own seat
// would go on counting a shot that has landed.
TEST_F(RiZoda1GunMsgHandler, AnOwnResultWithoutFishStillRecordsItsShot) {
    self->m_iCurExistsShot = 4;
    self->m_iCurAwardFishNum = 2;
    // A leftover entry from an earlier result, so that the empty list below proves the handler
    // clears it even when no fish died.
    table().m_lisLastDeadFishInfo.push_back({});
    deliverNet(6, net(kOwnSeat, 9, 250, {}));
    EXPECT_EQ(table().m_iLastPos, kOwnSeat);
    EXPECT_EQ(table().m_iLastShotId, 9);
    EXPECT_EQ(table().m_iLastBetValue, 250);
    EXPECT_TRUE(table().m_lisLastDeadFishInfo.empty());
    // The result ends one flying shot, 4 - 1 = 3, while the award fish count stays at 2 because
    // this result adds none.
    EXPECT_EQ(self->m_iCurExistsShot, 3);
    EXPECT_EQ(self->m_iCurAwardFishNum, 2);
    deliverNet(6, net(kOwnSeat, 0, 250, {}));
    EXPECT_EQ(self->m_iCurExistsShot, 3);  // shot id 0: not a flying shot
}

TEST_F(RiZoda1GunMsgHandler, AnOwnCatchFeedsTheAwardPoolAndTheCatchTip) {
    addFish(12, 6, 5);
    auto b = net(kOwnSeat, 1, 100, {{6, 0, 12}});
    // Writing one byte gives the value 3 because the field is little-endian and its high byte is 0
    // here.
    b[26] = 3;  // sPhoneAwardPoolAdd (u16 at 26)
    b[28] = 1;  // cPhoneAwardFishNumAdd (u8 at 28)
    journal.clear();
    deliverNet(6, b);
    EXPECT_EQ(self->m_iCurAwardFishNum, 1);
    // The pool part is counted in bets: 3 x 100 = 300 gold.
    EXPECT_EQ(self->m_iCurAwardPoolGoldNum, 300);
    EXPECT_EQ(only("ui.UtLry"), (std::vector<std::string>{"ui.UtLry 42"}));
    EXPECT_EQ(only("guide."), (std::vector<std::string>{"guide.showCatchTip 1 5"}));
    // Once the hook says that the tip was shown, the same catch must not call the guide again.
    // ~HandlerTable resets the hook.
    RiZoda1_HandlerHooks::isShowedCatchTip = [] { return true; };
    journal.clear();
    addFish(12, 6, 5);
    deliverNet(6, b);
    EXPECT_TRUE(only("guide.").empty());
}

TEST_F(RiZoda1GunMsgHandler, ACountBeyondTheBytesDropsTheWholeResult) {
    addFish(12, 6, 5);
    table().m_iLastShotId = 0;
    // One fish is written but 4000 are announced. The handler has to notice this before it stores
    // anything, which is why the last shot id must still be 0 and fish 6 must not die.
    const auto b = net(kOtherSeat, 4, 100, {{6, 0, 12}}, 4000);
    deliverNet(6, b);
    EXPECT_EQ(log.count(engine::log::Level::Error, "udp shot net dropped"), 1);
    EXPECT_EQ(table().m_iLastShotId, 0);
    EXPECT_TRUE(only("effect.OnFishDead").empty());
    RiZoda1_DeadFishExtraInfoDef d;
    auto cut = net(kOtherSeat, 4, 100, {{6, 0, 12, false, d}});
    // Takes three bytes off the end, so the last drop record is incomplete while the fish count
    // itself is right. This also drops the result; the log count is cumulative and goes from 1 to
    // 2.
    cut.resize(cut.size() - 3);
    deliverNet(6, cut);
    EXPECT_EQ(log.count(engine::log::Level::Error, "udp shot net dropped"), 2);
    // A negative type cannot be split into type, multiple and seconds, so it is logged by its
    // value.
    deliverNet(6, net(kOtherSeat, 4, 100, {{6, 0, -5}}));
    EXPECT_EQ(log.count("bad fish type -5"), 1);
}

TEST_F(RiZoda1GunMsgHandler, AShotCostsBetTimesMultiplyAndAThroughShotIsFree) {
    other->iMy = 1000;
    auto s = shot(kOtherSeat, 100, 0, 2);
    // The multiply field counts extra bets, so the cost is 100 x (2 + 1) = 300 and a multiply of 0
    // costs the bet once.
    EXPECT_EQ(Gun::ShotCost(s), 300);
    other->shotBeingRequested = {true, true, true};
    Gun::handleUdpShotReq(udp.get(), &s, 24, false);
    EXPECT_EQ(other->iMy, 700);
    // The shot came from slot 2, so just that pending flag is cleared; the other two barrels are
    // still waiting for their answers.
    EXPECT_EQ(other->shotBeingRequested, (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(table().m_lastBaseShot.iShotID, 17);
    EXPECT_EQ(table().m_lastBaseShot.fAngleValue, -30.0f);
    EXPECT_EQ(table().m_lastBaseShot.iVirtual, 2);
    // The recorded numbers are seat 2, special 0, barrel slot 2 and multiply 2.
    EXPECT_EQ(only("gun.GunShot"), (std::vector<std::string>{"gun.GunShot 2 0 2 2"}));
    EXPECT_EQ(only("ui."), (std::vector<std::string>{"ui.OnShotReq 43 17 100 2", "ui.UtMy 43"}));

    journal.clear();
    auto t = shot(kOtherSeat, 100, 1, 2);
    EXPECT_EQ(Gun::ShotCost(t), 0);
    Gun::handleUdpShotReq(udp.get(), &t, 24, false);
    // A through shot costs 0 whatever its bet and multiply are, so the balance stays at the 700
    // left by the first shot.
    EXPECT_EQ(other->iMy, 700);
    EXPECT_TRUE(other->bThrough);
    EXPECT_EQ(table().m_lastBaseShot.iShotType, RiZoda1_ShotClassType::SHOT_THROUGH);
    EXPECT_EQ(only("gun.SetThroughGunEffectShow"), (std::vector<std::string>{"gun.SetThroughGunEffectShow 2 0"}));
}

// The own gun has already fired and paid through the local call (last argument true). When the
// server's echo arrives with false it may only settle the counters, or the player would pay twice
// for one shot.
TEST_F(RiZoda1GunMsgHandler, TheOwnEchoOnlyConfirmsUnlessItIsAThroughShot) {
    self->iMy = 1000;
    self->m_iShotReqConfirCount = 3;
    auto s = shot(kOwnSeat, 100);
    Gun::handleUdpShotReq(udp.get(), &s, 24, false);
    EXPECT_EQ(self->m_iShotReqConfirCount, 2);
    EXPECT_EQ(self->m_iResponseShotNum, 1);
    EXPECT_EQ(self->iMy, 1000);
    EXPECT_TRUE(only("gun.").empty());
    // The local call is the one that pays: 1000 - 100 = 900.
    Gun::handleUdpShotReq(udp.get(), &s, 24, true);  // the own gun's local call
    EXPECT_EQ(self->iMy, 900);
    auto t = shot(kOwnSeat, 100, 1);
    // A through shot of the own seat is fired from the echo itself, so this call both confirms (2
    // to 1) and shoots. Together with the local call that makes two GunShot entries.
    Gun::handleUdpShotReq(udp.get(), &t, 24, false);
    EXPECT_EQ(self->m_iShotReqConfirCount, 1);
    EXPECT_EQ(self->m_iResponseShotNum, 2);
    EXPECT_EQ(only("gun.GunShot").size(), 2u);

    Gun::handleUdpShotReq(udp.get(), nullptr, 0, false);
    EXPECT_EQ(log.count("udpLogic or pUdpShotReq is null"), 1);
    // With the guns gone the handler must log and return before it uses them.
    contain->m_gunContain.reset();
    Gun::handleUdpShotReq(udp.get(), &s, 24, true);
    EXPECT_EQ(log.count("gameContainer or gunContain is null"), 1);
}

TEST_F(RiZoda1GunMsgHandler, AWireSlotOrSeatOutsideTheTableChangesNothing) {
    auto s = shot(kOtherSeat, 100);
    // There are three pending flags, slots 0 to 2. Slot 9 must not be used as an index, so all
    // three stay set.
    s.cVirtualPos = 9;
    other->shotBeingRequested = {true, true, true};
    Gun::handleUdpShotReq(udp.get(), &s, 24, false);
    EXPECT_EQ(other->shotBeingRequested, (std::array<bool, 3>{true, true, true}));
    RiZoda1_UdpShotFailedNotice f;
    f.cPos = kOtherSeat;
    f.cVirtualPos = 1;
    // A refused shot frees its own slot, here 1, so that barrel no longer counts as waiting.
    Gun::handleUdpShotFailedNotice(udp.get(), bytesOf(f), 5);
    EXPECT_EQ(other->shotBeingRequested, (std::array<bool, 3>{true, false, true}));
    f.cPos = 7;
    f.cVirtualPos = 0;
    Gun::handleUdpShotFailedNotice(udp.get(), bytesOf(f), 5);
    // Seat 8 has no player. The journal is cleared just before the call, so even one gun or
    // interface entry would show.
    s.cPos = 8;
    journal.clear();
    Gun::handleUdpShotReq(udp.get(), &s, 24, false);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RiZoda1GunMsgHandler, AGunChangeOfAnotherSeatWithTheSameWeaponPlaysNoSound) {
    other->curWeaponId = 3;
    other->curBetIndex = 0;
    // Weapon 3 is already in hand, so only the bet changes. The gun receives the bet value of row
    // 2, which is 100, while the player node keeps the index 2.
    Gun::handleUdpChangeBetReq(udp.get(), changeGun(kOtherSeat, 2, 3, 4), 8);
    EXPECT_EQ(other->curBetIndex, 2);
    EXPECT_EQ(other->maxBetIndex, 4);
    EXPECT_EQ(only("gun."), (std::vector<std::string>{"gun.ChangeBet 2 100"}));
    EXPECT_TRUE(only("asset").empty());
    EXPECT_EQ(table().m_lastChangeBetPos, kOtherSeat);

    journal.clear();
    Gun::handleUdpChangeBetReq(udp.get(), changeGun(kOtherSeat, 1, 5, 4), 8);
    EXPECT_EQ(only("asset").size(), 1u);
    EXPECT_NE(only("asset")[0].find("gun/sounds@gun_change"), std::string::npos);
    // With a new weapon the gun is swapped first and the bet set after it, so the value 10 of row
    // 1 reaches the new gun.
    EXPECT_EQ(only("gun."), (std::vector<std::string>{"gun.ChangeGun 2 5", "gun.ChangeBet 2 10"}));
    EXPECT_EQ(other->curWeaponId, 5);
}

TEST_F(RiZoda1GunMsgHandler, TheOwnChangeKeepsItsBetAndStoresBetAndWeapon) {
    AppInfo::iUserId = 42;
    AppInfo::iGameId = 550;
    self->curBetIndex = 3;
    self->m_bAlreadyChangeBetReq = true;
    // The message names bet index 1 but the own seat stays on 3, so a late answer cannot undo a
    // bet the player has since chosen.
    Gun::handleUdpChangeBetReq(udp.get(), changeGun(kOwnSeat, 1, 6, 4), 8);
    EXPECT_FALSE(self->m_bAlreadyChangeBetReq);
    EXPECT_EQ(self->curBetIndex, 3);
    // The stored bet is the value of row 3 as text, not the index, and its key holds just the user
    // id. The weapon key holds user and game id.
    EXPECT_EQ(engine::appPrefs().getString("bet_value_42"), "1000");
    EXPECT_EQ(engine::appPrefs().getInt("weapon_id_42_550"), 6);
    EXPECT_TRUE(only("gun.ChangeBet").empty());
    Gun::handleUdpChangeBetReq(udp.get(), changeGun(3, 1, 6, 4), 8);  // an empty seat
    EXPECT_EQ(table().m_lastChangeBetPos, kOwnSeat);
    // These ids are static and the fixture does not reset them, so the test puts them back to 0.
    AppInfo::iUserId = 0;
    AppInfo::iGameId = 0;
}

TEST_F(RiZoda1GunMsgHandler, AnUnlockTakesGemsShowsItsAwardAndMayLowerTheOwnBet) {
    // Row 2 is the level unlocked below and has a bet value of 100. Changing the shared rows is
    // fine because ~HandlerTable drops them.
    RiZoda1_BetProfiles::s_listBetInfo[2]->unlockNeedDiamod = 7;
    RiZoda1_BetProfiles::s_listBetInfo[2]->unlockAwardGold = 500;
    self->iMy = 1000;
    RiZoda1_UdpUnlockBetDef u;
    u.cPosResult = P::SeatByte(0, kOwnSeat);
    u.cWeaponMaxLv = 2;
    // The handler asks the interface where to show the award. The fake returns this boxed vector,
    // and its x of 3 is the last number in the effect entry.
    uiAnswer = engine::Value::boxed(engine::Vector3{3, 4, 5});
    Gun::handleUdpUnlockBetNotice(udp.get(), u, 4);
    EXPECT_EQ(self->maxBetIndex, 2);
    EXPECT_EQ(only("effect.ShowUnlockAward"), (std::vector<std::string>{"effect.ShowUnlockAward 500 42 3"}));
    EXPECT_EQ(RiZoda1_UserInfo::iMaxBetValue, 100);
    EXPECT_EQ(only("ui.getUnlockAwardPos").size(), 1u);

    uiAnswer = engine::Value();  // no position: the rest is skipped
    u.cWeaponMaxLv = 2;
    // Set back to 0 so that a write after the missing position would be visible.
    RiZoda1_UserInfo::iMaxBetValue = 0;
    Gun::handleUdpUnlockBetNotice(udp.get(), u, 4);
    EXPECT_EQ(RiZoda1_UserInfo::iMaxBetValue, 0);
    u.cPosResult = P::SeatByte(1, kOwnSeat);  // refused
    u.cWeaponMaxLv = 3;
    Gun::handleUdpUnlockBetNotice(udp.get(), u, 4);
    EXPECT_EQ(self->maxBetIndex, 2);
    u.cPosResult = P::SeatByte(0, kOwnSeat);
    // The profiles have five rows, so level 40 has none and the maximum must stay at 2.
    u.cWeaponMaxLv = 40;  // no row
    Gun::handleUdpUnlockBetNotice(udp.get(), u, 4);
    EXPECT_EQ(self->maxBetIndex, 2);
}

// Net positions travel as whole hundredths: 150 becomes 1.5 and -250 becomes -2.5. The bet is not
// in the message and comes from the seat's current index, row 2 = 100.
TEST_F(RiZoda1GunMsgHandler, AVirtualNetOfAnotherSeatIsQueuedAndTheOwnIgnored) {
    RiZoda1_VirtualNetReq v;
    v.cPos = kOtherSeat;
    v.usNetX = 150;
    v.usNetY = -250;
    v.usNetZ = 5;
    other->curBetIndex = 2;
    Gun::handleUdpVirtualNetReq(udp.get(), bytesOf(v), 8);
    auto n = contain->GetNetGeneral();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->iPos, kOtherSeat);
    EXPECT_EQ(n->iNetID, -1);
    EXPECT_EQ(n->netType, RiZoda1_NetClassType::NET_VIRTUAL);
    EXPECT_FLOAT_EQ(n->position.x, 1.5f);
    EXPECT_FLOAT_EQ(n->position.y, -2.5f);
    EXPECT_EQ(n->iBetValue, 100);
    v.cPos = kOwnSeat;
    Gun::handleUdpVirtualNetReq(udp.get(), bytesOf(v), 8);
    // The first GetNetGeneral call took the queued net out, so null here means that the message
    // for the own seat queued nothing.
    EXPECT_EQ(contain->GetNetGeneral(), nullptr);
}

TEST_F(RiZoda1GunMsgHandler, TheSocketHandsTheMessagesToTheHandlers) {
    installRiZoda1TableHandlers();
    other->iMy = 1000;
    const NetBytes b = bytesOf(shot(kOtherSeat, 100, 0, 1));
    // Goes through the socket logic instead of calling the handler directly, which shows that type
    // 5 is bound to the shot handler. The cost is 100 x (1 + 1) = 200.
    EXPECT_TRUE(udp->HandleMsg(2, 5, MsgContent(b), int32_t(b.size())));
    EXPECT_EQ(other->iMy, 800);
    EXPECT_TRUE(udp->HandleMsg(2, 5, MsgContent(NetBytes{5, 1}), 2));  // short: the rest reads 0, seat 0 is empty
    EXPECT_EQ(other->iMy, 800);
    EXPECT_TRUE(static_cast<bool>(RiZoda1_TableCoreLink::tollGateLeftTime));
    // The install call filled these static hooks and the body of ~HandlerTable does not reset
    // them, so the test clears them itself.
    RiZoda1_GameContain::s_services.makeTollGate = nullptr;
    RiZoda1_TableCoreLink::tollGateLeftTime = nullptr;
}

}  // namespace
