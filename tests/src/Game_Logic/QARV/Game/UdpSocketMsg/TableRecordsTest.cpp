/*
 * Pins the byte layout of the table's messages by comparing encoded records with bytes laid down
 * by hand at fixed offsets, and by decoding such bytes back into fields. Numbers are
 * little-endian, and several fields share a byte or word that QARV_UdpPacked takes apart. Messages
 * with a counted tail of fish or props go through QARV_UdpMsgReader, which checks the announced
 * count against the bytes received and reports a shortfall through its complete flag and the log.
 * The last test does the same work from Lua. A changed field order, width or padding in a record
 * shows up here as a byte mismatch.
 */
#include <gtest/gtest.h>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_MainSocketMsg.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpMsgReader.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketMsgId.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "PexaBase5/Bindings.h"
#include "engine/lua/LuaHost.h"
#include "support/LogCapture.h"
#include "operator/TableLayouts.h"

namespace {

using namespace testsupport;
using namespace localop;
using P = QARV_UdpPacked;

// A failed conversion is recorded as a test failure and gives empty bytes, so the caller's
// comparison fails too instead of reading a missing value.
template <class T>
Bytes encode(const T& rec) {
    auto b = XConvert::ToByte(rec);
    EXPECT_TRUE(b.ok());
    return b ? *b : Bytes{};
}

// Gives a default record when decoding fails, so the checks after it still run and report. The
// error text is only fetched on failure, as the streamed part of the expectation is not evaluated
// otherwise.
template <class T>
T decode(const Bytes& bytes) {
    auto r = XConvert::ToObject<T>(bytes);
    EXPECT_TRUE(r.ok()) << r.error();
    return r ? *r : T{};
}

}  // namespace

TEST(TableRecords, LoginRequestIs412BytesWithEachFieldAtItsOffset) {
    QARV_UdpLoginReqDef req;
    req.cMsgType = 1;
    req.cClientWeapon = 255;
    req.sUnused = 0x0102;
    req.iUserID = 0x11223344;
    req.szUserToken = "tok";
    req.iTableID = 6;
    req.szOpenID = "o";
    req.szFaceBookName = "f";
    req.szPictureUrl = "p";
    req.iClientWeapon = 7;
    req.iClientWingId = -2;
    // Offsets not named stay zero, so the comparison also covers the unused ends of the text
    // fields. The texts have 32, 40, 64 and 256 bytes, read from the distances between their
    // offsets: the token runs from 8 to 39 and the table id starts at 40.
    const Bytes golden = LeRecord(412)
                             .u8(0, 1)
                             .u8(1, 255)
                             .u16(2, 0x0102)
                             .u32(4, 0x11223344)
                             .text(8, "tok")
                             .u32(40, 6)
                             .text(44, "o")
                             .text(84, "f")
                             .text(148, "p")
                             .u32(404, 7)
                             .u32(408, 0xFFFFFFFE)
                             .b;
    EXPECT_EQ(encode(req), golden);
}

// The token field is filled to its last byte with no closing zero, so a reader has to stop at 32
// by itself.
TEST(TableRecords, TokenOfExactly32BytesHasNoZeroAndA33ByteOneIsCut) {
    struct Case {
        const char* name;
        std::string token;
        std::string onWire;  // the 32 bytes at offset 8
    } cases[] = {
        {"32 bytes", std::string(32, 'a'), std::string(32, 'a')},
        {"33 bytes", std::string(32, 'b') + "c", std::string(32, 'b')},
        // Cut byte-wise as the server reads the field: half a character stays.
        {"cut inside a character", std::string(31, 'd') + "\xC3\xA9", std::string(31, 'd') + "\xC3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QARV_UdpLoginReqDef req;
        req.szUserToken = c.token;
        const Bytes b = encode(req);
        ASSERT_EQ(b.size(), 412u);
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 40), c.onWire);
        // Byte 40 is the low byte of the table id, left at 0 here. A 33rd token byte or a stray
        // write past the field would show up in it.
        EXPECT_EQ(b[40], 0) << "the next field starts right after";
    }
}

TEST(TableRecords, ShotIs25PackedBytes) {
    QARV_UdpShotReqDef shot;
    shot.cMsgType = 5;
    shot.cShotID = 17;
    shot.sAngleValue = 359;
    shot.uLockedMainId = 100001;
    shot.usBetValue = 5000;
    shot.usLockedSubId = 3;
    shot.cVirtualPos = 1;
    shot.cPos = 2;
    shot.cShotSkillType = 4;
    shot.cBetMultiply = 5;
    shot.cHitTimes = 6;
    shot.cSplitCount = 7;
    // By offset: 359 is 67 01 at 2, 100001 is A1 86 01 00 at 4, and 5000 is 88 13 in the eight
    // bytes from 8. The 00 at 20 is a byte this test leaves unset. Nothing pads the end, so the
    // record stops at 25.
    const Bytes golden = hexBytes(
        "05 11 6701 A1860100 8813000000000000 0300 01 02 00 04 05 06 07");
    EXPECT_EQ(encode(shot), golden);
}

TEST(TableRecords, ShotNetRequestForThreeFishFromSeatTwoIs80Bytes) {
    QARV_UdpShotNetReqDef head;
    head.cMsgType = 6;
    head.cShotID = 9;
    head.iPosAndFishNum = P::PosAndFishNum(2, 3);
    // 54 is 3 * 16 + 6: the fish count takes the upper twelve bits, and PosOf reads seat 2 out of
    // the low four.
    EXPECT_EQ(head.iPosAndFishNum, 54);
    Bytes msg = encode(head);
    for (uint32_t main : {7u, 8u, 100001u}) {
        QARV_UdpShotDeadFishInfoDef fish;
        // Only the id above 99999 gets a sub id here, so both zero and non-zero sub ids pass
        // through the packing.
        fish.iFishInfo = P::PackFish(main, main > 99999 ? 2 : 0, 30);
        const Bytes one = encode(fish);
        msg.insert(msg.end(), one.begin(), one.end());
    }
    Bytes golden = LeRecord(32).u8(0, 6).u8(1, 9).u16(2, 54).b;
    for (auto f : {packedFish(7, 0, 30), packedFish(8, 0, 30), packedFish(100001, 2, 30)}) {
        const Bytes one = LeRecord(16).u64(0, f).b;
        golden.insert(golden.end(), one.begin(), one.end());
    }
    // A head of 32 bytes and three fish of 16 each.
    EXPECT_EQ(msg.size(), 80u);
    EXPECT_EQ(msg, golden);
}

// Nearly every byte has its own value, so two swapped fields or a wrong byte order cannot pass.
// Bytes 14 and 15 stay zero: they are the gap that puts the eight-byte bet at 16.
TEST(TableRecords, ShotNetHeadHasEachFieldAtItsOffsetAndTheBetMultipleAt29) {
    QARV_UdpShotNetReqDef head;
    head.cMsgType = 68;
    head.cShotID = 0x11;
    head.iPosAndFishNum = 0x2233;
    head.iNowGoldNum = 0x44556677;
    head.iNowDiamond = 0x8899AABB;
    head.sExpAdd = 0xCCDD;
    head.usBetValue = 0x0102030405060708;
    head.cNetMark = 0x21;
    head.cExtendInfo = 0x22;
    head.sPhoneAwardPoolAdd = 0x2324;
    head.cPhoneAwardFishNumAdd = 0x25;
    head.cBetMultiply = 0x26;
    head.cUnused = {0x27, 0x28};
    const Bytes golden = LeRecord(32)
                             .u8(0, 68)
                             .u8(1, 0x11)
                             .u16(2, 0x2233)
                             .u32(4, 0x44556677)
                             .u32(8, 0x8899AABB)
                             .u16(12, 0xCCDD)
                             .u64(16, 0x0102030405060708)
                             .u8(24, 0x21)
                             .u8(25, 0x22)
                             .u16(26, 0x2324)
                             .u8(28, 0x25)
                             .u8(29, 0x26)
                             .u8(30, 0x27)
                             .u8(31, 0x28)
                             .b;
    EXPECT_EQ(encode(head), golden);
}

TEST(TableRecords, ChangeGunByteForBetFiveAtSeatThreeIs197) {
    QARV_UdpChangeGunReq req;
    req.cMsgType = 9;
    // 3 << 6 | 5 is 192 + 5 = 197, or 0xC5. The seat has two bits, which leaves six for the bet
    // index.
    req.cChangGunInfo = P::SeatByte(5, 3);
    req.sWeaponId = 0x0203;
    req.sWeaponMaxLevel = 9;
    EXPECT_EQ(encode(req), hexBytes("09 C5 0302 0900 0000 0000"));
    EXPECT_EQ(P::SeatOf(197), 3u);
    EXPECT_EQ(P::ValueOf(197), 5u);
}

TEST(TableRecords, LoginResultIs240BytesAndAnnouncesItsTwoFish) {
    TableLogin login;
    login.result = 1;
    login.tollGate = 5;
    login.swatch = 3;
    login.lineup = 4;
    login.frame = 777;
    login.userId = 4242;
    login.coins = 123456789012;
    login.weaponNew = 12;
    login.adviceBet = 500;
    login.propMax = 99;
    login.fish = {{100001, 0, 20}, {12, 1, 30}};
    const Bytes bytes = tableLoginRes(login);
    // A fixed part of 240 bytes and two fish of 12 each.
    ASSERT_EQ(bytes.size(), 264u);
    // The count is in the low byte and the whole message's length in the 24 bits above: 264 * 256
    // + 2 is 67,586, or 0x10802, sent as 02 08 01 00.
    EXPECT_EQ(readLe(bytes, 164, 4), 264u * 256 + 2);
    EXPECT_EQ(Bytes(bytes.begin() + 164, bytes.begin() + 168), hexBytes("02 08 01 00"));

    const auto msg = QARV_UdpMsgReader::ReadLoginRes(bytes);
    EXPECT_TRUE(msg.complete);
    const auto& r = msg.res;
    EXPECT_EQ(P::LoginResultOf(r.cResutAndTGID), 1u);
    EXPECT_EQ(P::TollGateOf(r.cResutAndTGID), 5u);
    EXPECT_EQ(P::SwatchOf(r.cTGSwatchAndLineup), 3u);
    EXPECT_EQ(P::LineupOf(r.cTGSwatchAndLineup), 4u);
    EXPECT_EQ(r.iTGNowFrameIndex, 777);
    EXPECT_EQ(r.sExtraInfo.iUserID, 4242);
    // This amount needs more than 32 bits, so a coin field narrowed to an int would fail here.
    EXPECT_EQ(r.sExtraInfo.iUserMy, 123456789012);
    EXPECT_EQ(r.sExtraInfo.iCurrentWeaponNew, 12);
    EXPECT_EQ(r.iAdviceBetValue, 500);
    EXPECT_EQ(r.iPropMaxNum, 99);
    EXPECT_EQ(P::FishNumOfDataLen(r.iFishNumDataLen), 2u);
    EXPECT_EQ(P::MessageLenOf(r.iFishNumDataLen), 264u);
    ASSERT_EQ(msg.fish.size(), 2u);
    EXPECT_EQ(msg.fish[0].iMainIDAndFishType, 100001);
    EXPECT_EQ(msg.fish[1].iMultiFishFlag, 1);
    EXPECT_EQ(msg.fish[1].iFishUtFrame, 30);
    EXPECT_EQ(P::FishNumDataLen(2, 264), 264u * 256 + 2);
}

TEST(TableRecords, GameConfigIs560BytesWithBetsAndSkillsAtTheirOffsets) {
    LeRecord w(560);
    w.u8(0, 107).u8(1, 2).u8(2, 9).u8(9, 10).u8(10, 3).u8(11, 4).u8(13, 0xAA).u8(38, 0xBB).u8(43, 0xCC).u8(44, 1);
    // Sixty bets of eight bytes run from 48 to 527. The four skill ids follow from 528 and their
    // four cooldowns from 544, so index 3 is at 540 and 556, the latter ending the record at 560.
    for (int i = 0; i < 60; ++i) w.u64(48 + 8 * size_t(i), uint64_t(1000 + i));
    w.u32(528, 101).u32(540, 107).u32(544, 30).u32(556, 0xFFFFFFFF);
    const auto c = decode<QARV_UdpGameConfSer>(w.b);
    EXPECT_EQ(c.cRoomMinGunLev, 2);
    EXPECT_EQ(c.cRoomMaxGunLev, 9);
    EXPECT_EQ(c.cCgBetMultiplier, 10);
    EXPECT_EQ(c.cMultiBetMultiplier, 3);
    EXPECT_EQ(c.cSplitBetMultiplier, 4);
    EXPECT_EQ(c.cSkillRangeAdd[0], 0xAA);
    EXPECT_EQ(c.cSkillSubmarineShotNum[0], 0xBB);
    EXPECT_EQ(c.cSkillExpAdd, 0xCC);
    EXPECT_EQ(c.cIfAwardFishOn, 1);
    EXPECT_EQ(c.lBetValue[0], 1000);
    EXPECT_EQ(c.lBetValue[59], 1059);
    EXPECT_EQ(c.iSkillId[0], 101);
    EXPECT_EQ(c.iSkillId[3], 107);
    EXPECT_EQ(c.iSkillCD[0], 30);
    EXPECT_EQ(c.iSkillCD[3], -1);
    // Encoding the decoded record again must give the same 560 bytes, which also catches a field
    // that is read but written elsewhere.
    EXPECT_EQ(encode(c), w.b);
}

TEST(TableRecords, PlayerNoticeIs168BytesWithThe136BytePlayerDataAtEight) {
    LeRecord w(168);
    w.u8(0, 19).u8(1, 5 << 2).u8(3, 8).u16(4, 3);
    // Offsets are written as 8 plus the place inside the player data, so they can be compared with
    // that record alone. It fills 8 to 143, and the notice's own fields go on at 144.
    w.u8(8 + 2, 6).u16(8 + 4, 7).u32(8 + 8, 555).u64(8 + 16, 9999999999).u32(8 + 24, 77).text(8 + 40, "nick");
    w.text(8 + 80, "user").u32(8 + 124, 31).u32(8 + 128, 41);
    // The experience value is eight bytes wide and starts at 152, leaving 148 to 151 as a gap.
    // 3,000,000,000 would turn negative in a signed 32-bit field.
    w.u32(144, 12).u64(152, 3000000000).u32(160, 2);
    const auto n = decode<QARV_PlayerExtraInfoNoticeDef>(w.b);
    EXPECT_EQ(P::UseGunBetIndexOf(n.cUseGunType), 5u);
    EXPECT_EQ(n.cUseSkillType, 8);
    EXPECT_EQ(n.sTaskIndexPos, 3);
    const auto& x = n.sExtraInfo;
    EXPECT_EQ(x.iCurrentWeaponMaxLevel, 6);
    EXPECT_EQ(x.sVipLevl, 7);
    EXPECT_EQ(x.iUserID, 555);
    EXPECT_EQ(x.iUserMy, 9999999999);
    EXPECT_EQ(x.iDiamond, 77);
    EXPECT_EQ(x.szNickName.text(), "nick");
    EXPECT_EQ(x.szUserName.text(), "user");
    EXPECT_EQ(x.iCurrentWeaponNew, 31);
    EXPECT_EQ(x.iCurrentWingId, 41);
    EXPECT_EQ(n.iNowLevel, 12);
    EXPECT_EQ(n.iNowExp, 3000000000);
    EXPECT_EQ(n.iSpecialType, 2);
    EXPECT_EQ(encode(n), w.b);
}

TEST(TableRecords, MainSocketRecordsStartWithTheInnerHead) {
    LeRecord w(56);
    // These records carry the message type in byte 1 of an eight-byte head, unlike the table's own
    // messages, which have it in byte 0.
    w.u8(0, 3).u8(1, 165).u32(8, 0).u32(12, 42).u64(32, 5000).u32(40, 3).u32(48, 1);
    const auto r = decode<QARV_RefreshMyRes>(w.b);
    EXPECT_EQ(r.msgHeadInfo.cMsgType, 165);
    EXPECT_EQ(r.iUserID, 42);
    EXPECT_EQ(r.iFuzhiMy, 5000);
    EXPECT_EQ(r.iFuzhiDiamond, 3);
    EXPECT_EQ(r.iRefreshType, 1);
    LeRecord ld(304);
    // Only the first and last user ids are set: five ids from 12 put index 4 at 28. In the same
    // way the tax amounts start at 56 and end with index 4 at 88, and the last show id at 100 is
    // followed directly by the name at 101.
    ld.u8(1, 73).u32(8, 2).u32(12, 10).u32(28, 14).u32(40, 1595).u64(48, 800).u64(88, 9).u8(96, 1).u8(100, 5);
    ld.text(101, "boss");
    const auto n = decode<LdFishNotice>(ld.b);
    EXPECT_EQ(n.iUserId[0], 10);
    EXPECT_EQ(n.iUserId[4], 14);
    EXPECT_EQ(n.iFishType, 1595);
    EXPECT_EQ(n.lBet, 800);
    EXPECT_EQ(n.lTaxCoin[4], 9);
    EXPECT_EQ(n.cShowId[4], 5);
    EXPECT_EQ(n.cNickName.text(), "boss");
}

TEST(PackedFields, FishPacksAndUnpacksBothWays) {
    const uint64_t v = P::PackFish(100000, 3, 1595);
    // From the top: 18 bits of main id, 10 of sub id and 18 of fish type. The remaining 18 low
    // bits hold a 16-bit random multiple and two flags.
    EXPECT_EQ(v, 100000ull * (1ull << 46) + 3ull * (1ull << 36) + 1595ull * (1ull << 18));
    EXPECT_EQ(v, packedFish(100000, 3, 1595));
    EXPECT_EQ(P::FishMainId(v), 100000u);
    EXPECT_EQ(P::FishSubId(v), 3u);
    EXPECT_EQ(P::FishType(v), 1595u);
    EXPECT_EQ(P::RandomMultiple(v), 0u);
    EXPECT_FALSE(P::HasExtraInfo(v));
    // The largest ids keep every bit, and the server's low bits read apart.
    const uint64_t s = packedFish(0x3FFFF, 0x3FF, 0x3FFFF, 0xFFFF, true, true);
    EXPECT_EQ(s, ~0ull);
    EXPECT_EQ(P::FishMainId(s), 0x3FFFFu);
    EXPECT_EQ(P::FishSubId(s), 0x3FFu);
    EXPECT_EQ(P::FishType(s), 0x3FFFFu);
    EXPECT_EQ(P::RandomMultiple(s), 0xFFFFu);
    EXPECT_TRUE(P::HasExtraInfo(s));
    EXPECT_TRUE(P::IsAwardPoolFish(s));
    // Packing on the client's side leaves the low 18 bits at zero even when the three ids are at
    // their largest.
    EXPECT_EQ(P::PackFish(0x3FFFF, 0x3FF, 0x3FFFF), ~0ull << 18);
}

TEST(PackedFields, SmallFieldsReadTheirBits) {
    EXPECT_EQ(P::PosOf(54), 2u);
    EXPECT_EQ(P::FishNumOf(54), 3u);
    // Twelve bits for the count make 4,095 the most fish one message can announce.
    EXPECT_EQ(P::FishNumOf(0xFFFF), 4095u);
    // 0x07 splits into a low pair of bits, 3, and the rest, 7 >> 2 = 1.
    EXPECT_EQ(P::ShowEffectOf(0x07), 3u);
    EXPECT_EQ(P::TollGateOf(0x07), 1u);
    EXPECT_EQ(P::TrackOf(0x00120034), 0x34u);
    // The word holds the track in its low half and the frame in its high half. The same 0xFFFE is
    // 65,534 unsigned and -2 signed, so the caller has to choose the right reader.
    EXPECT_EQ(P::FrameOf(0xFFFE0034), 0xFFFEu);
    EXPECT_EQ(P::SignedFrameOf(0xFFFE0034), -2);
    EXPECT_TRUE(P::IsGodLampFish(0x40));
    EXPECT_TRUE(P::IsBossArrival(0x0A));
    // 0x0A and 0x02 differ in bit 0x08 alone, so that bit decides.
    EXPECT_FALSE(P::IsBossArrival(0x02));
    // Both bytes carry the number 5. Without the top bit it counts 20 frames each, giving 100;
    // with it each counts sixty times as much, giving 6000.
    EXPECT_EQ(P::ContinueFramesOf(0x85), 6000);
    EXPECT_EQ(P::ContinueFramesOf(0x05), 100);
    // Each value is below 8 and placed at its own shift, so a reader that takes a neighbour's bits
    // returns a wrong number.
    const uint32_t extra = 1u << 17 | 5u << 18 | 6u << 21 | 1u << 24 | 7u << 25;
    EXPECT_TRUE(P::ImmuneBulletOf(extra));
    EXPECT_EQ(P::FastTimesOf(extra), 5u);
    EXPECT_EQ(P::SlowTimesOf(extra), 6u);
    EXPECT_TRUE(P::StopOf(extra));
    EXPECT_EQ(P::SpeStatusOf(extra), 7u);
}

// The flag in a fish's packed word says whether drop data follows it. With the drops a fish takes
// 24 bytes instead of 16, so the second one here starts at 56. Reading it at 48 would take drop
// bytes for a fish.
TEST(TableReaders, ExtraInfoMovesTheNextFishBy24AndCountZeroIsTheHeadAlone) {
    const Bytes msg = shotNetMessage(6, 4, 1, 300, 2,
                                     {{packedFish(5, 0, 11, 0, true), 0, true, 1001, 1002, 1, 2, 1},
                                      {packedFish(6, 0, 12), 7}});
    ASSERT_EQ(msg.size(), 32u + 24 + 16);
    const auto m = QARV_UdpMsgReader::ReadShotNet(msg);
    EXPECT_TRUE(m.complete);
    EXPECT_EQ(m.head.usBetValue, 300);
    EXPECT_EQ(m.head.cBetMultiply, 2);
    ASSERT_EQ(m.fish.size(), 2u);
    ASSERT_TRUE(m.fish[0].extra);
    EXPECT_EQ(m.fish[0].extra->sPropID1, 1001);
    EXPECT_EQ(m.fish[0].extra->sPropID2, 1002);
    EXPECT_EQ(m.fish[0].extra->cPropNum2, 2);
    EXPECT_EQ(m.fish[0].extra->cUnused, 1);
    EXPECT_EQ(P::FishMainId(m.fish[1].info.iFishInfo), 6u);
    EXPECT_EQ(m.fish[1].info.iSmallScoreMultiple, 7);
    EXPECT_FALSE(m.fish[1].extra);

    const auto empty = QARV_UdpMsgReader::ReadShotNet(shotNetMessage(7, 1, 0, 10, 1, {}));
    EXPECT_TRUE(empty.complete);
    EXPECT_TRUE(empty.fish.empty());
    EXPECT_EQ(empty.head.cMsgType, 7);
}

// A count in a message is only a claim: the readers give the records that arrived whole, mark the
// message incomplete and log it once. A record cut anywhere is left out altogether.
TEST(TableReaders, CountsNeverReadPastTheReceivedBytes) {
    LogCapture log;
    struct Case {
        const char* name;
        Bytes msg;
        size_t fish;
    } cases[] = {
        {"head announces five, two sent", shotNetMessage(6, 1, 0, 10, 1, {{packedFish(1, 0, 1)}, {packedFish(2, 0, 1)}}, 5), 2},
        {"last fish cut in half",
         [] {
             Bytes b = shotNetMessage(6, 1, 0, 10, 1, {{packedFish(1, 0, 1)}, {packedFish(2, 0, 1)}});
             // 64 bytes become 56, so the second fish has 8 of its 16.
             b.resize(b.size() - 8);
             return b;
         }(),
         1},
        {"drops of the last fish cut off",
         [] {
             Bytes b = shotNetMessage(68, 0, 0, 10, 0, {{packedFish(1, 0, 1)}, {packedFish(2, 0, 1, 0, true), 0, true}});
             // The second fish's packed word is complete and only the last drop byte is missing,
             // yet the fish must not be returned without its drops.
             b.resize(b.size() - 1);
             return b;
         }(),
         1},
        {"all 4095 announced, none sent", shotNetMessage(6, 1, 0, 10, 1, {}, 4095), 0},
        {"head itself cut", Bytes{6, 1, 0x31, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of 1 below belongs to this message alone.
        log.clear();
        const auto m = QARV_UdpMsgReader::ReadShotNet(c.msg);
        EXPECT_EQ(m.fish.size(), c.fish);
        EXPECT_FALSE(m.complete);
        EXPECT_EQ(log.count("shot net message"), 1);
    }

    log.clear();
    TableLogin login;
    login.fish = {{1, 0, 0}, {2, 0, 0}};
    login.announcedFish = 9;
    const auto lr = QARV_UdpMsgReader::ReadLoginRes(tableLoginRes(login));
    EXPECT_EQ(lr.fish.size(), 2u);
    EXPECT_FALSE(lr.complete);

    // A 4-byte head announcing three props, with room for a single 16-byte record after it.
    Bytes props = LeRecord(4 + 16).u8(0, 116).u16(2, 3).u32(4, 1001).u32(8, 5).b;
    const auto pl = QARV_UdpMsgReader::ReadPropList(props);
    ASSERT_EQ(pl.props.size(), 1u);
    EXPECT_EQ(pl.props[0].iPropNum, 5);
    EXPECT_FALSE(pl.complete);

    // The count 0x80000000 is negative as a signed number. It must give no props, even though 16
    // bytes follow the head.
    const Bytes main = LeRecord(20 + 16).u8(1, 37).u32(16, 0x80000000).b;
    const auto up = QARV_UdpMsgReader::ReadUserPropInfo(main);
    EXPECT_TRUE(up.props.empty());
    EXPECT_FALSE(up.complete);
    // One line each from the login, prop list and user prop readers since the log was cleared.
    EXPECT_EQ(log.count("records announced"), 3);
}

TEST(TableReaders, ShortRecordsKeepZeroForTheMissingNumbers) {
    TableLogin login;
    login.frame = 0x0102;
    login.userId = 9;
    Bytes cut = tableLoginRes(login);
    // The cut falls between the two bytes of the number at 6. The frame index before it is whole
    // and is kept, while the half-received number reads as 0 and not as its first byte.
    cut.resize(7);  // half of sFrozenFrameRemain, none of the player's data
    const auto r = decode<QARV_UdpLoginResDef>(cut);
    EXPECT_EQ(r.cMsgType, 2);
    EXPECT_EQ(r.iTGNowFrameIndex, 0x0102);
    EXPECT_EQ(r.sFrozenFrameRemain, 0);
    EXPECT_EQ(r.sExtraInfo.iUserID, 0);
    EXPECT_EQ(r.iFishNumDataLen, 0u);
    // A text that does not fit is a read error.
    Bytes notice(60, 0);
    EXPECT_FALSE(XConvert::ToObject<QARV_PlayerExtraInfoNoticeDef>(notice).ok());
}

// The notice is a 4-byte type and ten slots of 24 bytes, 244 in all. A slot's first word holds the
// fish type in its low half and the creation frame in its high half.
TEST(TableReaders, FillNoticeSplitsItsWordsIntoTenFish) {
    LeRecord w(244);
    w.u32(0, 23);
    w.u16(4, 1595).u16(6, 0xFFFF).u32(8, 0x00050006).u32(12, 200001).u32(16, 3).u32(20, 0x40).u32(24, 2);
    // The tenth slot starts at 4 + 9 * 24 = 220, so this checks the step between slots up to the
    // last one.
    w.u16(4 + 9 * 24, 7);
    const auto pack = decode<QARV_FillFishCreateNoticePackDef>(w.b);
    EXPECT_EQ(pack.cMsgType, 23u);
    const auto nodes = QARV_UdpMsgReader::FillFishNodes(pack);
    EXPECT_EQ(nodes[0].cFishType, 1595);
    EXPECT_EQ(nodes[0].iCreateFrame, 0xFFFF);
    // The frame is kept unsigned, so a caller that wants -1 must cast it to 16 bits first.
    EXPECT_EQ(int16_t(nodes[0].iCreateFrame), -1);
    EXPECT_EQ(P::TrackOf(nodes[0].iTrackAndFrame), 6u);
    EXPECT_EQ(P::FrameOf(nodes[0].iTrackAndFrame), 5u);
    EXPECT_EQ(nodes[0].iMainID, 200001u);
    EXPECT_EQ(nodes[0].iMultiFishFlag, 3u);
    EXPECT_TRUE(P::IsGodLampFish(nodes[0].iExtraInfo));
    EXPECT_EQ(nodes[0].iSourcePos, 2u);
    EXPECT_EQ(nodes[1].cFishType, 0) << "an empty slot";
    EXPECT_EQ(nodes[9].cFishType, 7);
}

TEST(TableRecordScripts, ScriptsReadAndWriteRecordsByFieldName) {
    // The bindings are registered before the host is created, so that the script finds the record
    // types by name.
    registerPexaBase5Bindings();
    registerQARVBindings();
    auto host = engine::lua::LuaHost::create();
    host->init(false);
    std::string errors;
    // Collects script errors so that a failed doString below prints the reason.
    host->setErrorHook([&](const std::string& text) { errors += text; });
    ASSERT_TRUE(host->doString(R"(
        local req = QARV_UdpChangeGunReq()
        req.cMsgType = QARV_UdpSocketMsgId.UDP_CHANGE_GUN_REQ_MSG
        req.cChangGunInfo = QARV_UdpPacked.SeatByte(5, 3)
        req.sWeaponId = 515
        wire = XConvert.ToByte(req)
        local res = QARV_UdpLoginResDef()
        res.sExtraInfo.iUserID = 77
        userId = res.sExtraInfo.iUserID
        local lock = QARV_UdpLockFishDef()
        lock.iFishInfo = QARV_UdpPacked.PackFish(100000, 3, 1595)
        fishType = QARV_UdpPacked.FishType(lock.iFishInfo)
        refresh = QARV_MainSocketMsgId.CLIENT_REFRESH_MY_MSG
    )")) << errors;
    // 515 is 0x0203, sent as 03 02. The fields the script never set go out as zeros.
    EXPECT_EQ(host->global("wire").asBytes().vec(), hexBytes("09 C5 0302 0000 0000 0000"));
    EXPECT_EQ(host->global("userId").asInt(), 77);
    EXPECT_EQ(host->global("fishType").asInt(), 1595);
    EXPECT_EQ(host->global("refresh").asInt(), 165);
    host->close();
}
