/*
 * Compares shared record templates with hand-written bytes in both directions. Typed suites run
 * each case once per game prefix: requests are filled in and encoded, notices are decoded from
 * bytes and read field by field, and some notices are encoded again to prove that nothing is lost.
 * Numbers are little-endian and fields sit at their natural alignment, so many expected strings
 * contain zero padding.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "Game_Logic/FishShared/FishSpareMsg.h"
#include "Game_Logic/FishShared/FishTableMsg.h"
#include "operator/TableLayouts.h"

// The table records the fishing games share, checked once per game against
// bytes written from the layouts: each game's records are their own types
// with their own names, on one layout.
namespace {

using namespace localop;

// The prefix is a template value, so every game gets distinct record types from one template; Rec
// applies it to whichever record a case names.
template <FishRecordPrefix P>
struct Game {
    static constexpr FishRecordPrefix prefix = P;
    template <template <FishRecordPrefix> class R>
    using Rec = R<P>;
    static std::string named(const char* stem) { return std::string(P.text) + stem; }
};

template <class T>
Bytes encode(const T& rec) {
    // A failed conversion is reported without stopping the test, and the empty result then fails
    // the caller's comparison too.
    auto b = XConvert::ToByte(rec);
    EXPECT_TRUE(b.ok()) << b.error();
    return b ? *b : Bytes{};
}

template <class T>
T decode(const Bytes& bytes) {
    auto r = XConvert::ToObject<T>(bytes);
    EXPECT_TRUE(r.ok()) << r.error();
    // On failure a default record comes back, so the field checks after it still have something to
    // read.
    return r ? *r : T{};
}

template <class G>
class FishTableRecords : public ::testing::Test {};
using AllFishGames = ::testing::Types<Game<"By_">, Game<"RiZoda1_">, Game<"QARV_">>;
TYPED_TEST_SUITE(FishTableRecords, AllFishGames);

// Records the first two games share and the third lays out its own way.
template <class G>
class FishTableRecordsOfTwo : public ::testing::Test {};
using TwoFishGames = ::testing::Types<Game<"By_">, Game<"RiZoda1_">>;
// A separate suite, so its cases are not instantiated for the third prefix.
TYPED_TEST_SUITE(FishTableRecordsOfTwo, TwoFishGames);

}  // namespace

TYPED_TEST(FishTableRecords, EachGameNamesTheRecordWithItsPrefix) {
    using G = TypeParam;
    using Broke = typename G::template Rec<fish_msg::BrokeReq>;
    using Drops = typename G::template Rec<fish_msg::DeadFishExtraInfoDef>;
    EXPECT_EQ(std::string(Broke::recordName), G::named("BrokeReq"));
    EXPECT_EQ(std::string(Drops::recordName), G::named("DeadFishExtraInfoDef"));
    // rfind with position 0 matches only at the start, so the debug text must begin with the
    // prefixed name.
    EXPECT_EQ(XConvert::ToDebugString(Broke{}).rfind(G::named("BrokeReq"), 0), 0u) << XConvert::ToDebugString(Broke{});
    static_assert(!std::is_same_v<fish_msg::BrokeReq<"By_">, fish_msg::BrokeReq<"QARV_">>);
}

TYPED_TEST(FishTableRecords, RequestsWriteTheirFieldsAtTheirAlignedOffsets) {
    using G = TypeParam;
    typename G::template Rec<fish_msg::BuyPropReq> buy;
    buy.cMsgType = 0x11;
    buy.cErrorType = 1;
    buy.cPos = 2;
    buy.usBuyPropNum = 5;
    buy.usBuyPropID = 321;
    buy.usCostMy = 0x1234;
    // 321 is 0x0141 and is written 41 01; 0x1234 becomes 34 12. Four single bytes put the first
    // 16-bit field at 4, so no padding is needed.
    EXPECT_EQ(encode(buy), hexBytes("11 01 02 05 4101 3412"));

    typename G::template Rec<fish_msg::UdpBuyShotReqDef> shot;
    shot.cMsgType = 0x30;
    shot.cPos = 3;
    shot.iGoldNum = -2;
    EXPECT_EQ(encode(shot), hexBytes("30 03 0000 FEFFFFFF")) << "the gold sits at 4, after two padding bytes";

    typename G::template Rec<fish_msg::UdpFreezeReqDef> freeze;
    freeze.cMsgType = 0x55;
    freeze.cShotID = 9;
    freeze.cPos = 1;
    freeze.uiSpeShotExtraInfo = 0xA1B2C3D4;
    // Three single bytes leave one padding byte before the 32-bit value at 4.
    EXPECT_EQ(encode(freeze), hexBytes("55 09 01 00 D4C3B2A1"));

    typename G::template Rec<fish_msg::UsePropReq> use;
    use.cMsgType = 0x20;
    use.cPosResult = 0x41;
    use.iPropID = 0x0102;
    use.sExtraDataA = -1;
    use.sExtraDataB = 7;
    use.iExtraDataC = 0x01020304;
    // The 16-bit fields at 2, 4 and 6 bring the 32-bit one to 8 without padding; -1 fills its two
    // bytes with FF.
    EXPECT_EQ(encode(use), hexBytes("20 41 0201 FFFF 0700 04030201"));

    typename G::template Rec<fish_msg::UdpKeepAliveReqDef> alive;
    alive.cMsgType = 69;
    EXPECT_EQ(encode(alive), hexBytes("45 00"));

    typename G::template Rec<fish_msg::SelectSeatReq> seat;
    seat.cMsgType = 0x0E;
    seat.cPos = 1;
    seat.cSelectSeat = -1;
    seat.cCostMy = 100;
    // Four one-byte fields in a row: -1 is FF and 100 is 64.
    EXPECT_EQ(encode(seat), hexBytes("0E 01 FF 64"));

    typename G::template Rec<fish_msg::ChangeBetReq> bet;
    bet.cMsgType = 0x31;
    bet.cPos = 1;
    bet.cBetValue = 5000;
    // 5000 is 0x1388, written 88 13 00 00 after two padding bytes.
    EXPECT_EQ(encode(bet), hexBytes("31 01 0000 88130000"));
}

TYPED_TEST(FishTableRecords, NoticesReadTheirFieldsFromTheirOffsets) {
    using G = TypeParam;
    LeRecord level(24);
    // Only the first and last elements of the two arrays are set (4 and 10, 12 and 18), so a wrong
    // element size or array start would move a value or lose it.
    level.u8(0, 0x5A).u8(1, 2).u16(2, 31).u16(4, 101).u16(10, 104).u16(12, 1).u16(18, 4).u32(20, 123456);
    const auto lv = decode<typename G::template Rec<fish_msg::CurrentPlayerLevel>>(level.b);
    EXPECT_EQ(lv.cPlayerPos, 2);
    EXPECT_EQ(lv.iPlayerLevel, 31);
    EXPECT_EQ(lv.sPresentPropID.items(), (std::array<uint16_t, 4>{101, 0, 0, 104}));
    EXPECT_EQ(lv.sPresentPropNum.items(), (std::array<uint16_t, 4>{1, 0, 0, 4}));
    EXPECT_EQ(lv.iPlayerExp, 123456);
    // Encoding again also covers byte 0, which no check above reads.
    EXPECT_EQ(encode(lv), level.b);

    // The money fields are eight-byte aligned: 9-15 are padding.
    LeRecord up(32);
    up.u8(0, 95).u8(1, 1).u8(2, 2).u8(3, 7).u8(4, 3).u8(5, 2).u16(6, 0x0141).u8(8, 6);
    // 9,000,000,000 does not fit in 32 bits, so a truncated money field would show; all bits set
    // must read as -1, which shows that the field is signed.
    up.u64(16, 9000000000ull).u64(24, ~uint64_t(0));
    const auto award = decode<typename G::template Rec<fish_msg::UdpUpgradeAwardRes>>(up.b);
    EXPECT_EQ(award.weaponIds, 7);
    EXPECT_EQ(award.cPos, 2);
    EXPECT_EQ(award.propIds, 0x0141);
    EXPECT_EQ(award.propNums, 6);
    EXPECT_EQ(award.my, 9000000000ll);
    EXPECT_EQ(award.sDiamond, -1);
    // The padding must come back as zeros, and the bytes at 4 and 5, not checked by name, must
    // survive.
    EXPECT_EQ(encode(award), up.b);

    const auto melee = decode<typename G::template Rec<fish_msg::UdpMeleeAttackDef>>(
        hexBytes("23 02 2C01 40E20100 05 06 07 00"));
    // 2C 01 is 0x012C, or 300, and 40 E2 01 00 is 0x0001E240, or 123456. The last of the 12 bytes
    // rounds the record up to a multiple of four.
    EXPECT_EQ(melee.usFishType, 300);
    EXPECT_EQ(melee.sMainID, 123456u);
    EXPECT_EQ(melee.cIntervalTime, 5);
    EXPECT_EQ(melee.cChangeNum, 6);
    EXPECT_EQ(melee.cFishNum, 7);

    const auto failed = decode<typename G::template Rec<fish_msg::UdpShotFailedNotice>>(hexBytes("04 01 02 03 04"));
    // All single bytes, so the record is 5 bytes long with no padding; the three checked fields
    // are at 2, 3 and 4.
    EXPECT_EQ(failed.cFailType, 2);
    EXPECT_EQ(failed.cFailShotType, 3);
    EXPECT_EQ(failed.cVirtualPos, 4);

    const auto drops = decode<typename G::template Rec<fish_msg::DeadFishExtraInfoDef>>(hexBytes("4101 0300 02 00 01 01"));
    EXPECT_EQ(drops.sPropID1, 321);
    EXPECT_EQ(drops.sPropID2, 3);
    EXPECT_EQ(drops.cPropNum1, 2);
    EXPECT_EQ(drops.cAvoidGold, 1);
    EXPECT_EQ(drops.cUnused, 1);

    const auto fish = decode<typename G::template Rec<fish_msg::UdpFishInTollGateDef>>(
        hexBytes("01020304 FFFFFFFF 64000000"));
    // Each byte differs, so the result proves the byte order: 01 02 03 04 reads as 0x04030201.
    EXPECT_EQ(fish.iMainIDAndFishType, 0x04030201);
    EXPECT_EQ(fish.iMultiFishFlag, -1);
    EXPECT_EQ(fish.iFishUtFrame, 100);
}

TYPED_TEST(FishTableRecordsOfTwo, LoginRequestIs404BytesWithItsTextsAtTheirOffsets) {
    using G = TypeParam;
    typename G::template Rec<fish_msg::UdpLoginReqDef> req;
    req.cMsgType = 1;
    req.cClientWeapon = 255;
    req.iUserID = 77;
    req.szUserToken = "tok";
    req.iTableID = 3;
    req.szOpenID = "open";
    req.szFaceBookName = "fb";
    req.szPictureUrl = "http://p";
    LeRecord want(404);
    // The starts leave the texts 32, 40, 64 and 256 bytes of room, the last one up to 404. Shorter
    // texts leave zeros behind them, and bytes 2 and 3 are padding before the user number.
    want.u8(0, 1).u8(1, 255).u32(4, 77).text(8, "tok").u32(40, 3).text(44, "open").text(84, "fb").text(148, "http://p");
    EXPECT_EQ(encode(req), want.b);
}

TYPED_TEST(FishTableRecordsOfTwo, PhoneAwardAndChangeGunRecordsKeepTheirLayouts) {
    using G = TypeParam;
    typename G::template Rec<fish_msg::UdpPhoneAwardReq> ask;
    ask.cMsgType = 65;
    ask.cAwardLv = 2;
    // 65 is 0x41; the record is four bytes long though only the first two are set here.
    EXPECT_EQ(encode(ask), hexBytes("41 02 0000"));

    const auto gun = decode<typename G::template Rec<fish_msg::UdpChangeGunReq>>(hexBytes("09 C5 0700 0A00 0000"));
    // The byte C5 must read as 197, not as a negative number.
    EXPECT_EQ(gun.cChangGunInfo, 0xC5);
    EXPECT_EQ(gun.sWeaponId, 7);
    EXPECT_EQ(gun.sWeaponMaxLevel, 10);
}
