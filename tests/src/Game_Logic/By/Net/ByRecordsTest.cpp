/*
 * Pins the byte layout of the fishing game's messages in both directions. Records are encoded and
 * compared with literal bytes, or bytes laid out at fixed offsets by LeRecord and the by::
 * builders are decoded and checked field by field; several are then encoded again, so that a lost
 * field shows up as a changed byte. Further tests cover the bit packings of By_UdpPacked and the
 * By_UdpMsgReader functions, which walk the lists behind a record and must refuse counts the bytes
 * do not cover. The login pair at the end runs once for each of two games through a typed suite.
 */
#include <gtest/gtest.h>

#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameFishData.h"
#include "Game_Logic/By/Net/By_MainSocketMsg.h"
#include "Game_Logic/By/Net/By_MainSocketMsgId.h"
#include "Game_Logic/By/Net/By_UdpMsgReader.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Net/By_UdpSocketMsgId.h"
#include "Game_Logic/By/Net/By_UdpSpareMsg.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "operator/ByTableLayouts.h"
#include "support/LogCapture.h"

namespace {

using namespace testsupport;
using namespace localop;
using P = By_UdpPacked;

// EXPECT does not stop the test, so a failed conversion is reported here and the empty result then
// goes on to the caller's byte comparison.
template <class T>
Bytes encode(const T& rec) {
    auto b = XConvert::ToByte(rec);
    EXPECT_TRUE(b.ok());
    return b ? *b : Bytes{};
}

// A failed conversion gives a default T instead of dereferencing an empty result, so the caller's
// field checks still run beside the reported error.
template <class T>
T decode(const Bytes& bytes) {
    auto r = XConvert::ToObject<T>(bytes);
    EXPECT_TRUE(r.ok()) << r.error();
    return r ? *r : T{};
}

}  // namespace

TEST(ByRecords, ShotIs24BytesWithPaddingAfterThePositionAndTheShotType) {
    By_UdpShotReqDef s;
    s.cMsgType = 5;
    s.cShotID = 0x11;
    // A negative angle shows both sign and byte order: -90 is 0xFFA6 and goes out as A6 FF.
    s.sAngleValue = -90;
    s.cVirtualPos = 2;
    s.cPos = 3;
    s.usBetValue = 0x0102030405060708;
    s.cSpShotType = 1;
    // cPos ends at 6 and the bet starts at 8: two padding bytes, then seven after the shot type.
    EXPECT_EQ(encode(s), hexBytes("05 11 A6FF 02 03 0000 0807060504030201 01 00000000000000"));
    const auto back = decode<By_UdpShotReqDef>(encode(s));
    EXPECT_EQ(back.sAngleValue, -90);
    EXPECT_EQ(back.usBetValue, 0x0102030405060708);
}

TEST(ByRecords, TableRecordsSitAtTheirOffsets) {
    By_UdpShotNetReqDef n;
    n.cMsgType = 6;
    n.cShotID = 7;
    n.iPosAndFishNum = P::PosAndFishNum(2, 3);
    n.iNowGoldNum = 0x11223344;
    n.iNowDiamond = 0x55;
    n.sExpAdd = 0x0A0B;
    n.usBetValue = 1000;
    n.cNetMark = 1;
    n.cExtendInfo = 2;
    n.sPhoneAwardPoolAdd = 0x0304;
    n.cPhoneAwardFishNumAdd = 5;
    // The 8-byte bet must start at a multiple of 8, so two zero bytes follow sExpAdd, which ends
    // at 14. The last field ends at 29 and three more zero bytes round the record up to 32.
    EXPECT_EQ(encode(n), hexBytes("06 07 3600 44332211 55000000 0B0A 0000 E803000000000000 01 02 0403 05 000000"));

    // The player record is nested at 8 and takes 128 bytes, so its user id (8 inside it) is
    // written at 16, its nickname (40 inside it) at 48, and the outer fields go on at 136. Byte 1
    // holds the bet index above two low bits: 6 << 2 reads back as 6.
    LeRecord p(160);
    p.u8(0, 19).u8(1, 6 << 2).u8(2, 7).u8(3, 8).u16(4, 2).u32(16, 99).text(48, "bob").u32(136, 12).u64(144, 7777);
    p.u8(152, 1);
    const auto notice = decode<By_PlayerExtraInfoNoticeDef>(p.b);
    EXPECT_EQ(P::UseGunBetIndexOf(notice.cUseGunType), 6u);
    EXPECT_EQ(notice.cTaskInfo, 7);
    EXPECT_EQ(notice.sTaskIndexPos, 2);
    EXPECT_EQ(notice.sExtraInfo.iUserID, 99);
    EXPECT_EQ(notice.sExtraInfo.szNickName.text(), "bob");
    EXPECT_EQ(notice.iNowLevel, 12);
    EXPECT_EQ(notice.iNowExp, 7777);
    EXPECT_EQ(notice.iSpecialType, 1);
    EXPECT_EQ(encode(notice), p.b) << "160 bytes, 153-159 zero";

    // Six arrays of five bytes stand back to back from 13 to 42, and single bytes follow at 43 and
    // 44. Nothing pads between them, so a wrong array length would shift each later field.
    LeRecord conf(48);
    conf.u8(0, 107).u8(1, 1).u8(2, 9).u8(3, 50).u16(4, 300).u16(6, 1000).u8(8, 1).u8(9, 2).u8(10, 30).u8(11, 4);
    // The text call is used here to write raw bytes: each string is simply the five values of one
    // array.
    conf.u8(12, 5).text(13, "\x01\x02\x03\x04\x05").text(18, "\x06\x07\x08\x09\x0A").u8(23, 11).u8(28, 21);
    conf.u8(33, 31).u8(38, 41).u8(42, 45).u8(43, 60).u8(44, 1);
    const auto gc = decode<By_UdpGameConfSer>(conf.b);
    EXPECT_EQ(gc.cRoomMaxGunLev, 9);
    EXPECT_EQ(gc.sKillEffectMin, 300);
    EXPECT_EQ(gc.sReliedLimit, 1000);
    EXPECT_EQ(gc.cMaxNetFish, 30);
    EXPECT_EQ(gc.cSkillRangeAdd.items(), (std::array<uint8_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(gc.cSkillFlexpeedRate.items()[4], 10);
    EXPECT_EQ(gc.cSkillRagePower.items()[0], 11);
    EXPECT_EQ(gc.cSkillRageLast.items()[0], 21);
    EXPECT_EQ(gc.cSkillDefenseLast.items()[0], 31);
    // First and last element are set with zeros between them, which fixes both ends of the array:
    // 38 and 42.
    EXPECT_EQ(gc.cSkillSubmarineShotNum.items(), (std::array<uint8_t, 5>{41, 0, 0, 0, 45}));
    EXPECT_EQ(gc.cSkillExpAdd, 60);
    EXPECT_EQ(gc.cIfAwardFishOn, 1);
    EXPECT_EQ(encode(gc), conf.b);

    // The track sits in the low 16 bits and the frame in the high 16, so (40 << 16) | 17 reads as
    // track 17, frame 40. The extra word 0x4A is 0x40, 0x08 and 0x02 together and satisfies both
    // checks, while 0x08 alone must not read as a boss arrival.
    const auto fish = decode<By_SpeFishCreateNoticeDef>(by::specialFish(42, 150001, 300, (40u << 16) | 17, 0x4A));
    EXPECT_EQ(fish.cFishType, 42);
    EXPECT_EQ(fish.iCreateFrame, 300);
    EXPECT_EQ(P::TrackOf(fish.iTrackAndFrame), 17u);
    EXPECT_EQ(P::FrameOf(fish.iTrackAndFrame), 40u);
    EXPECT_EQ(fish.iMainID, 150001u);
    EXPECT_TRUE(P::IsGodLampFish(fish.iExtraInfo));
    EXPECT_TRUE(P::IsBossArrival(fish.iExtraInfo));
    EXPECT_FALSE(P::IsBossArrival(0x08));

    By_UdpLockFishDef lock;
    lock.cMsgType = 70;
    lock.cPos = 1;
    lock.cGunPos = 3;
    // The field is signed, but the word uses all 32 bits: main ids from 131072 up set the top bit,
    // so 200000 turns the number negative. The cast keeps the bits, which is what the byte
    // comparison below relies on.
    lock.iFishInfo = int32_t(by::fishInfo(200000, 3, 17).value());
    EXPECT_EQ(encode(lock), concat({hexBytes("46 01 03 00"), LeRecord(4).u32(0, by::fishInfo(200000, 3, 17).value()).b}));

    By_UdpBombFishReq bomb;
    bomb.cMsgType = 39;
    // Here the seat is in bits 5-7 and the number in bits 0-4: (2 << 5) | 3 = 0x43, the second
    // byte expected below.
    bomb.cPosAndcNum = P::BombPosAndNum(2, 3);
    bomb.sPropId = 321;
    bomb.iGoldNum = 0x01020304;
    bomb.cShotId = 9;
    bomb.cBombType = 1;
    bomb.sBetValue = 500;
    bomb.iNumbFishMain = 7;
    EXPECT_EQ(encode(bomb), hexBytes("27 43 4101 04030201 09 01 F401 07000000"));

    By_UdpTollGateNoticeDef tg;
    tg.cMsgType = 8;
    // Four 8-byte amounts start at 8, after the type byte and its padding, and end at 40. The -1
    // in the last one must fill all eight bytes from 32 on.
    tg.iPlayerGoldNum = FixedArray<int64_t, 4>{1, 2, 3, -1};
    const Bytes tgBytes = encode(tg);
    ASSERT_EQ(tgBytes.size(), 40u);
    EXPECT_EQ(readLe(tgBytes, 8, 8), 1u);
    EXPECT_EQ(readLe(tgBytes, 32, 8), ~uint64_t(0));

    EXPECT_EQ(decode<By_UdpPlayerLeaveNoticeDef>(hexBytes("0A 000000 39300000")).iLeaveUserID, 12345);
    EXPECT_EQ(decode<By_UdpHeartBeatNoticeDef>(hexBytes("03 00 8002")).iFrameInServer, 640);
    const auto vnet = decode<By_VirtualNetReq>(hexBytes("34 02 38FF 6400 0100"));
    // Despite its prefix the field is signed: the bytes 38 FF are 0xFF38, which is -200.
    EXPECT_EQ(vnet.usNetX, -200);
    EXPECT_EQ(vnet.usNetY, 100);
    // Ten 16-bit fish types start at 2, so the last one is at 2 + 9 * 2 = 20 and ends with the
    // 22-byte record.
    const auto forbid = decode<By_ForbidRandSwatchCreateFish>(LeRecord(22).u8(0, 102).u16(2, 7).u16(20, 9).b);
    EXPECT_EQ(forbid.usFishType.items()[0], 7);
    EXPECT_EQ(forbid.usFishType.items()[9], 9);
}

// The sizes include trailing padding. ShotNet is 32 although its last field ends at 29, so a field
// added inside the padding would pass here and show only in the tests that compare bytes.
TEST(ByRecords, RecordSizesMatchTheWireTable) {
    struct Row {
        const char* name;
        int64_t size, want;
    } rows[] = {
        {"PlayerExtraInfo", XConvert::GetObjectSize<By_UdpPlayerExtraInfoDef>(), 128},
        {"FishInTollGate", XConvert::GetObjectSize<By_UdpFishInTollGateDef>(), 12},
        {"ShotFailed", XConvert::GetObjectSize<By_UdpShotFailedNotice>(), 5},
        {"ShotNet", XConvert::GetObjectSize<By_UdpShotNetReqDef>(), 32},
        {"DeadFish", XConvert::GetObjectSize<By_UdpShotDeadFishInfoDef>(), 4},
        {"DeadFishExtra", XConvert::GetObjectSize<By_DeadFishExtraInfoDef>(), 8},
        {"SpeFishCreate", XConvert::GetObjectSize<By_SpeFishCreateNoticeDef>(), 24},
        {"LockFish", XConvert::GetObjectSize<By_UdpLockFishDef>(), 8},
        {"MeleeAttack", XConvert::GetObjectSize<By_UdpMeleeAttackDef>(), 12},
        {"MissionStart", XConvert::GetObjectSize<By_MissionStartNotice>(), 36},
        {"MyselfExtra", XConvert::GetObjectSize<By_MyselfExtraRes>(), 60},
        {"UpgradeAward", XConvert::GetObjectSize<By_UdpUpgradeAwardRes>(), 32},
        {"ServerExtraInfo", XConvert::GetObjectSize<By_ServerExtraInfoResDef>(), 36},
        {"RefreshMyRes", XConvert::GetObjectSize<By_RefreshMyRes>(), 56},
        {"BullNotice", XConvert::GetObjectSize<By_BullNoticeDef>(), 212},
    };
    for (const auto& r : rows) EXPECT_EQ(r.size, r.want) << r.name;
}

// The head holds the version at 0, the type at 1 and a length at 4. That length counts the head as
// well: 20 for the 20-byte address record here and 16 for the 16-byte refresh request below.
TEST(ByRecords, PlayServerRecordsFollowTheEightByteHead) {
    LeRecord udp(20);
    udp.u8(0, 3).u8(1, 33).u32(4, 20).u32(8, 9004).u32(12, 10).u32(16, 101);
    const auto where = decode<ServerUdpInfoRes>(udp.b);
    EXPECT_EQ(where.msgHeadInfo.iMsgBodyLen, 20);
    EXPECT_EQ(where.iUdpMainPort, 9004);
    EXPECT_EQ(where.iMaxTableForOnePort, 10);
    EXPECT_EQ(where.iStartTableId, 101);
    EXPECT_EQ(decode<FishMainInfoResDef>(LeRecord(20).u8(1, 79).u8(16, 15).b).cChildTypeMsg,
              By_MainSocketMsgId::GET_USER_EXTRA_INFO_RES);
    // The top bit of the last word is set to prove that iSpeFish is read as unsigned.
    const auto extra = decode<By_ServerExtraInfoResDef>(LeRecord(36).u32(8, 2).u32(28, 5).u32(32, 0x80000001).b);
    EXPECT_EQ(extra.iMinPlayerNum, 2);
    EXPECT_EQ(extra.iTableRate, 5);
    EXPECT_EQ(extra.iSpeFish, 0x80000001u);

    By_RefreshMyReq ask;
    ask.msgHeadInfo.cVersion = 3;
    ask.msgHeadInfo.cMsgType = 165;
    ask.msgHeadInfo.iMsgBodyLen = 16;
    ask.iUserID = 0x0A0B0C0D;
    ask.iRefreshType = 2;
    EXPECT_EQ(encode(ask), hexBytes("03 A5 0000 10000000 0D0C0B0A 02000000"));
    LeRecord m(56);
    // The amount at 16 is above 32 bits on purpose: a field of only four bytes could not return
    // 9000000001.
    m.u8(0, 3).u8(1, 165).u32(12, 4242).u64(16, 9000000001).u32(24, 5).u32(28, 6).u64(32, 7).u32(40, 8);
    m.u32(44, 9).u32(48, 1);
    const auto my = decode<By_RefreshMyRes>(m.b);
    EXPECT_EQ(my.iMy, 9000000001);
    EXPECT_EQ(my.iFuzhiMy, 7);
    EXPECT_EQ(my.iRefreshType, 1);
    EXPECT_EQ(encode(my), m.b);

    // The type byte behind the text is signed, so 0xFF comes back as -1.
    const auto bull = decode<By_BullNoticeDef>(LeRecord(212).u8(1, 238).text(8, "hello").u8(208, 0xFF).b);
    EXPECT_EQ(bull.cType, -1);
    EXPECT_EQ(bull.szBullContent.text(), "hello");

    // Message 37: three props behind the 20-byte record take body bytes 20-67.
    LeRecord head(20);
    // The word at 16 is the number of props that follow, and the reader goes by it: 20 + 3 * 16 =
    // 68 bytes in all.
    head.u8(0, 3).u8(1, 37).u32(12, 4242).u32(16, 3);
    Bytes msg = head.b;
    // Id and number differ from prop to prop (301 and 1, up to 303 and 3), so a reader that
    // stepped by a wrong size or returned one prop three times would be noticed.
    for (int i = 1; i <= 3; ++i) {
        const Bytes prop = LeRecord(16).u32(0, uint32_t(300 + i)).u32(4, uint32_t(i)).u32(8, 60).u32(12, 0).b;
        msg.insert(msg.end(), prop.begin(), prop.end());
    }
    ASSERT_EQ(msg.size(), 68u);
    const auto read = By_UdpMsgReader::ReadUserPropInfo(msg);
    ASSERT_TRUE(read.ok()) << read.error();
    ASSERT_EQ(read->props.size(), 3u);
    EXPECT_EQ(read->props[0].iPropID, 301);
    EXPECT_EQ(read->props[2].iPropID, 303);
    EXPECT_EQ(read->props[2].iPropNum, 3);
    EXPECT_EQ(read->props[2].iLastTime, 60);
}

// These numbers travel in the messages themselves: 107 is the first byte of the configuration
// record above, and 165 is the A5 in the refresh request. Changing a constant would therefore
// change the protocol, and two names may share one number.
TEST(ByRecords, IdsKeepTheirNumbers) {
    using U = By_UdpSocketMsgId;
    EXPECT_EQ(U::UDP_LOGIN_REQ_MSG, 1);
    EXPECT_EQ(U::UDP_SHOT_NET_REQ_MSG, 6);
    EXPECT_EQ(U::UDP_KEEP_ALIVE_REQ, 69);
    EXPECT_EQ(U::UDP_RELIEF_REQ, 69) << "a second name";
    EXPECT_EQ(U::UDP_FREEZE_NET_REQ_MSG, 85);
    EXPECT_EQ(U::UDP_GAME_CONF_SER, 107);
    EXPECT_EQ(U::UDP_THROUGH_SHOT_OVER_NOTICE, 117);
    EXPECT_EQ(U::UDP_UNLOCK_BET_MSG, 120);
    EXPECT_EQ(By_MainSocketMsgId::ASK_ACCOUNT_INFO_RES, By_MainSocketMsgId::PLAYER_EXTRA_INFO_MSG);
    EXPECT_EQ(By_MainSocketMsgId::CLIENT_REFRESH_MY_MSG, 165);
    EXPECT_EQ(By_MainSocketMsgId::SHOUT_INFO_MSG, 231);
}

TEST(ByRecords, BitPackingsGoToTheirFieldsAndBack) {
    // Seat in bits 6-7, value in 0-5.
    struct SeatRow {
        uint32_t value, seat;
        uint8_t byte;
    } seats[] = {{5, 3, 0xC5}, {0, 0, 0}, {63, 1, 0x7F}, {1, 2, 0x81}};
    // For example value 5 at seat 3 gives (3 << 6) | 5 = 0xC5. The row with 63 fills the value
    // completely and must not spill into the seat.
    for (const auto& r : seats) {
        SCOPED_TRACE(int(r.byte));
        EXPECT_EQ(P::SeatByte(r.value, r.seat), r.byte);
        EXPECT_EQ(P::SeatOf(r.byte), r.seat);
        EXPECT_EQ(P::ValueOf(r.byte), r.value);
    }
    // Skill seconds: rage 0-9, multiple shot 10-19, lock 20-29.
    const uint32_t left = P::SkillLeftTime(3, 0, 10);
    EXPECT_EQ(left, 3u | (10u << 20));
    EXPECT_EQ(P::RageSecondsOf(left), 3u);
    EXPECT_EQ(P::MultiShotSecondsOf(left), 0u);
    EXPECT_EQ(P::LockSecondsOf(left), 10u);
    // Ten seconds become 200 frames, so the game counts 20 frames a second.
    EXPECT_EQ(P::FramesOfSeconds(P::LockSecondsOf(left)), 200);
    // With all bits set the lock still reads as ten bits, 1023, so bits 30 and 31 are masked away.
    EXPECT_EQ(P::LockSecondsOf(0xFFFFFFFF), 1023u);
    // Dead and lock fish.
    struct FishRow {
        // The fish word holds the main id in bits 14-31, the sub id in 9-13, the type in 2-8 and
        // two flags below. The rows reach the largest value of each field: 262143, 31 and 127.
        uint32_t main, sub, type;
    } fish[] = {{1, 0, 0}, {150000, 31, 127}, {262143, 1, 5}, {49999, 7, 64}};
    for (const auto& r : fish) {
        SCOPED_TRACE(r.main);
        const auto v = P::PackFish(r.main, r.sub, r.type);
        ASSERT_TRUE(v);
        EXPECT_EQ(v, by::fishInfo(r.main, r.sub, r.type));
        // Both flags are set with | 3 to show that they do not leak into the ids or the type. Bit
        // 0 says that drop info follows, bit 1 marks a pool share.
        EXPECT_EQ(P::FishMainId(*v | 3), r.main);
        EXPECT_EQ(P::FishSubId(*v | 3), r.sub);
        EXPECT_EQ(P::FishTypeOf(*v | 3), r.type);
        EXPECT_FALSE(P::HasDropInfo(*v));
        EXPECT_TRUE(P::HasDropInfo(*v | 1));
        EXPECT_TRUE(P::IsPoolShare(*v | 2));
    }
    {
        LogCapture log;
        // 262144 << 14 is 2 to the 32nd, which leaves nothing in a 32-bit word: the fish would
        // read as main id 0. PackFish returns no value instead, so callers have to check the
        // result.
        EXPECT_FALSE(P::PackFish(262144, 0, 1)) << "19 bits would wrap into another fish";
        EXPECT_EQ(log.count("does not fit 18 bits"), 1);
    }
    // The scripts' bomb list: type 0-6, sub 7-11, main 12-31.
    const uint32_t bomb = P::BombFish(1000000, 17, 100);
    // This word gives the main id 20 bits and has no flags, so it takes 1000000, which PackFish
    // would refuse. The two formats cannot be read with each other's functions.
    EXPECT_EQ(bomb, (1000000u << 12) | (17u << 7) | 100u);
    EXPECT_EQ(P::BombFishMainId(bomb), 1000000u);
    EXPECT_EQ(P::BombFishSubId(bomb), 17u);
    EXPECT_EQ(P::BombFishTypeOf(bomb), 100u);
    EXPECT_EQ(P::BombFishMainId(0xFFFFFFFF), 0xFFFFFu);
    // Counts and stages.
    EXPECT_EQ(P::PosAndFishNum(2, 3), 0x36);
    // The fish number is the upper twelve bits of the 16-bit field, 0xFFF3 >> 4 = 0xFFF. A shot
    // result can therefore announce at most 4095 fish.
    EXPECT_EQ(P::FishNumOf(0xFFF3), 0xFFFu);
    EXPECT_EQ(P::PosOf(0xFFF3), 3u);
    // The count is the low byte and the message length the 24 bits above it, which is why the
    // all-ones word below splits into 255 and 0xFFFFFF.
    EXPECT_EQ(P::FishNumDataLen(5, 292), (292u << 8) | 5);
    EXPECT_EQ(P::FishNumOfDataLen(0xFFFFFFFF), 255u);
    EXPECT_EQ(P::MessageLenOf(0xFFFFFFFF), 0xFFFFFFu);
    EXPECT_EQ(P::BombPosAndNum(3, 9), 0x69);
    EXPECT_EQ(P::BombSeatOf(0xFF), 7u);
    EXPECT_EQ(P::BombFishNumOf(0xFF), 31u);
    // Effect and stage share a byte: the low two bits are the effect and the upper six the stage,
    // so the 7 above must not disturb the 2.
    EXPECT_EQ(P::ShowEffectOf((7 << 2) | 2), 2u);
    EXPECT_EQ(P::TollGateOf(0xFF), 63u);
    EXPECT_EQ(P::UseGunBetIndexOf(0xFF), 63u);
    EXPECT_EQ(P::TrackOf(0xFFFF0001), 1u);
    EXPECT_EQ(P::FrameOf(0xFFFF0001), 0xFFFFu);
}

TEST(ByRecords, TheTablesFishWordRefusesWhatItsFieldsCannotHold) {
    EXPECT_EQ(by::fishInfo(150000, 31, 127, true, true), 0x927C3FFFu);
    EXPECT_EQ(by::fishInfo(262143, 0, 0), 0xFFFFC000u);
    struct Row {
        // Each row breaks one limit: the type ends at 127, the sub id at 31 and the main id at
        // 262143.
        uint32_t main, sub, type;
    } refused[] = {{1, 0, 128}, {1, 0, 1000}, {1, 32, 5}, {262144, 0, 5}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.type);
        // The capture is closed again by GetCapturedStderr in the same pass. GoogleTest allows one
        // stderr capture at a time, so a second start without that call would abort the run.
        testing::internal::CaptureStderr();
        EXPECT_EQ(by::fishInfo(r.main, r.sub, r.type), std::nullopt);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("does not fit the fish word"), std::string::npos);
    }
    // A net result leaves out the fish its word cannot name and counts the rest.
    testing::internal::CaptureStderr();
    const Bytes net = by::netResult(6, 9, 1, 500, {{.mainId = 1, .subId = 2, .type = 5}, {.mainId = 1, .type = 1000}});
    EXPECT_NE(testing::internal::GetCapturedStderr().find("type 1000"), std::string::npos);
    // The count field is 0x0011, one fish at seat 1, although two were given. The fish that stays
    // is (1 << 14) | (2 << 9) | (5 << 2) = 0x4414, sent as 14 44 00 00.
    EXPECT_EQ(net, hexBytes("06 09 1100 000000000000000000000000 F401000000000000 0000000000000000 14440000"));
}

// A fish's special status coming (55) and going (54) as the table writes
// them, read with the game's records.
TEST(ByRecords, FishStatusNoticesSitAtTheirOffsets) {
    const Bytes on = by::fishStatusAppear(0x82, 3, 150011, 3u << 25);
    EXPECT_EQ(on, hexBytes("37 82 03 00 FB490200 00000006"));
    const auto a = decode<By_FishStatusAppearNoticeDef>(on);
    EXPECT_EQ(a.cContinuedTime, 0x82);
    EXPECT_EQ(a.cSubID, 3);
    EXPECT_EQ(a.iMainID, 150011u);
    // On appearing, the status is taken from the last word, where 3 << 25 resolves to the defense
    // status; on going, the number 3 has a byte of its own at offset 1.
    EXPECT_EQ(By_GameFishData::ResolveLogicStatus(a).speStatus, By_FishSpeStatus::DEFENSE_FISH_STATUS);
    // The top bit of 0x82 is not part of the count: the low bits give 2, in steps of 1200, which
    // is one minute at 20 frames a second.
    EXPECT_EQ(By_GameFishData::ResolveLogicStatus(a).iContinueTime, 2 * 1200);
    const Bytes off = by::fishStatusDisappear(3, 3, 150011);
    EXPECT_EQ(off, hexBytes("36 03 03 00 FB490200"));
    const auto d = decode<By_FishStatusDisappearNoticeDef>(off);
    EXPECT_EQ(d.cRemoveFishSpeStatus, 3);
    EXPECT_EQ(d.iMainID, 150011u);
}

// The seat's state the table tells as it grants a through shot keeps the bet
// level the seat unlocked: a notice that put it back to 0 would take the
// unlocked bet from the seat.
TEST(ByRecords, ASeatsStateNoticeCarriesItsHighestUnlockedLevel) {
    const Bytes b = by::playerExtraInfo(2, 1, 3, 0x01020304, 0x1122, "ann", 1);
    ASSERT_EQ(b.size(), 160u);
    // Byte 1 is the bet index 1 << 2 = 04, and the unlocked level 3 is at 10, inside the player
    // record that starts at 8. The user id follows at 16 and the 8-byte amount at 24.
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 32),
              hexBytes("13 04 00 00 0200 0000 00 00 03 00 0000 0000 04030201 00000000 2211000000000000"));
    EXPECT_EQ(Bytes(b.begin() + 48, b.begin() + 52), hexBytes("616E6E00"));
    EXPECT_EQ(b[152], 1);
    const auto notice = decode<By_PlayerExtraInfoNoticeDef>(b);
    EXPECT_EQ(P::UseGunBetIndexOf(notice.cUseGunType), 1u);
    EXPECT_EQ(notice.sTaskIndexPos, 2);
    EXPECT_EQ(notice.sExtraInfo.iCurrentWeaponMaxLevel, 3);
    EXPECT_EQ(notice.sExtraInfo.iUserID, 0x01020304);
    EXPECT_EQ(notice.sExtraInfo.iUserMy, 0x1122);
    EXPECT_EQ(notice.iSpecialType, 1);
}

// The table tells another seat's shot in the shot's own 24 bytes: the client
// reads its id, angle, seat and bet where its own shot has them.
TEST(ByRecords, AnotherSeatsShotAsTheTableTellsItSitsWhereTheClientsOwnShotDoes) {
    const Bytes shot = by::shot(200, -30, 1, 0x0A);
    EXPECT_EQ(shot, hexBytes("05 C8 E2FF 00 01 0000 0A00000000000000 00 00000000000000"));
    const auto s = decode<By_UdpShotReqDef>(shot);
    // An id above 127 makes sure that the byte is read as unsigned; as a signed one it would be
    // -56.
    EXPECT_EQ(s.cShotID, 200);
    EXPECT_EQ(s.sAngleValue, -30);
    EXPECT_EQ(s.cPos, 1);
    EXPECT_EQ(s.usBetValue, 10);
    EXPECT_EQ(s.cSpShotType, 0);
}

TEST(ByRecords, NetResultReadsItsFishAndTheDropsThatFollowThem) {
    std::vector<by::NetFish> fish(3);
    fish[0] = {.mainId = 11, .subId = 1, .type = 7};
    fish[1] = {.mainId = 12, .subId = 2, .type = 40, .drops = true, .pool = true, .prop1 = 321, .prop2 = 5,
               .num1 = 2, .num2 = 1, .avoidGold = 1, .keepAlive = 1};
    fish[2] = {.mainId = 150001, .subId = 31, .type = 9};
    const Bytes msg = by::netResult(6, 9, 1, 500, fish);
    // Only the fish with drops is followed by 8 extra bytes, so the words start at 32, 36 and 48,
    // with the drop info at 40.
    ASSERT_EQ(msg.size(), 32u + 4 + 12 + 4);
    auto r = By_UdpMsgReader::ReadShotNet(msg);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->head.cShotID, 9);
    EXPECT_EQ(r->head.usBetValue, 500);
    ASSERT_EQ(r->fish.size(), 3u);
    EXPECT_FALSE(r->fish[0].extra);
    EXPECT_EQ(P::FishTypeOf(r->fish[0].info.iFishInfo), 7u);
    ASSERT_TRUE(r->fish[1].extra);
    EXPECT_TRUE(P::IsPoolShare(r->fish[1].info.iFishInfo));
    EXPECT_EQ(r->fish[1].extra->sPropID1, 321);
    EXPECT_EQ(r->fish[1].extra->cUnused, 1);
    // The third fish is found only if the reader steps over the drop info of the second one;
    // otherwise it would take the bytes at 40 for a fish.
    EXPECT_EQ(P::FishMainId(r->fish[2].info.iFishInfo), 150001u);

    By_DeadFishExtraInfoDef copy;
    copy.CopyFrom(*r->fish[1].extra);
    // CopyFrom has to carry all eight bytes and Clear has to zero them, so both are compared as
    // encoded bytes and not field by field.
    EXPECT_EQ(encode(copy), Bytes(msg.begin() + 40, msg.begin() + 48));
    copy.Clear();
    EXPECT_EQ(encode(copy), Bytes(8, 0));
}

TEST(ByRecords, CountsBeyondTheBytesDropTheMessage) {
    LogCapture log;
    using Read = bool (*)(const Bytes&);
    // The lambdas capture nothing and so convert to the plain function pointer, which lets one
    // table of cases drive four readers.
    const Read net = [](const Bytes& m) { return By_UdpMsgReader::ReadShotNet(m).ok(); };
    const Read login = [](const Bytes& m) { return By_UdpMsgReader::ReadLoginRes(m).ok(); };
    const Read props = [](const Bytes& m) { return By_UdpMsgReader::ReadPropList(m).ok(); };
    const Read mainProps = [](const Bytes& m) { return By_UdpMsgReader::ReadUserPropInfo(m).ok(); };
    std::vector<by::NetFish> three(3, by::NetFish{.mainId = 1, .type = 1});
    // One fish with drops makes 32 + 4 + 8 = 44 bytes. The case below cuts the last one off, so
    // the count is right but the drop info is incomplete.
    const Bytes dropped = by::netResult(6, 1, 0, 10, std::vector<by::NetFish>(1, by::NetFish{.mainId = 1, .drops = true}));
    by::Login ok;
    ok.fish = {{1, 0, 5}, {2, 0, 6}, {3, 0, 7}};
    by::Login over = ok;
    // Only the announced number changes; the three fish behind it stay the same.
    over.announcedFish = 4;
    LeRecord main(20);
    main.u8(0, 3).u8(1, 37);
    struct Case {
        const char* what;
        bool ok;
        Read read;
        Bytes msg;
    } cases[] = {
        {"net, 3 fish", true, net, by::netResult(6, 1, 0, 10, three)},
        {"net, 4 announced", false, net, by::netResult(6, 1, 0, 10, three, 4)},
        {"net, 4095 announced", false, net, by::netResult(7, 1, 0, 10, three, 4095)},
        {"net, drops cut", false, net, Bytes(dropped.begin(), dropped.end() - 1)},
        {"login, 3 fish", true, login, by::loginResult(ok)},
        {"login, 4 announced", false, login, by::loginResult(over)},
        {"props, 2 of 2", true, props, by::propList({{1, 2, 3, 4}, {5, 6, 7, 8}})},
        {"props, 3 of 2", false, props, by::propList({{1, 2, 3, 4}, {5, 6, 7, 8}}, 3)},
        {"props, 65535 of 0", false, props, by::propList({}, 65535)},
        {"main props, 0", true, mainProps, main.b},
        {"main props, huge", false, mainProps, LeRecord(main).u32(16, 0x7FFFFFFF).b},
        {"main props, negative", false, mainProps, LeRecord(main).u32(16, 0xFFFFFFFF).b},
    };
    int refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(c.msg), c.ok);
        // The expected number of log lines is taken from the table, eight at present, so a new row
        // needs no change here. It also means that an accepted message must not log a drop.
        refused += c.ok ? 0 : 1;
    }
    EXPECT_EQ(log.count("dropped"), refused) << "each refusal is logged";
    const auto read = By_UdpMsgReader::ReadLoginRes(by::loginResult(ok));
    ASSERT_TRUE(read.ok());
    ASSERT_EQ(read->fish.size(), 3u);
    EXPECT_EQ(read->fish[2].iMainIDAndFishType, 3);
    EXPECT_EQ(read->fish[2].iFishUtFrame, 7);
}

// The table login request and result of the first two fishing games: one
// layout, checked once per game against bytes written from it, read through
// each game's own bit packings.
namespace {

// The typed tests need the same names from both games. The skill in bits 10-19 has a different
// reader name in each, so multiSeconds hides that difference.
struct ByGame {
    using LoginReq = By_UdpLoginReqDef;
    using LoginRes = By_UdpLoginResDef;
    using P = By_UdpPacked;
    static uint32_t multiSeconds(uint32_t v) { return P::MultiShotSecondsOf(v); }
};
struct RizodaGame {
    using LoginReq = RiZoda1_UdpLoginReqDef;
    using LoginRes = RiZoda1_UdpLoginResDef;
    using P = RiZoda1_UdpPacked;
    static uint32_t multiSeconds(uint32_t v) { return P::MultiBarrelSecondsOf(v); }
};

template <class G>
class FishFamilyLogin : public ::testing::Test {};
using Games = ::testing::Types<ByGame, RizodaGame>;
TYPED_TEST_SUITE(FishFamilyLogin, Games);

// The token has 32 bytes from 8 to 39, and the table id follows at 40. A token of full length has
// no closing zero, so a reader has to stop at the field's size.
TYPED_TEST(FishFamilyLogin, RequestIs404BytesAndItsTokenIsCutOrZeroFilledTo32) {
    typename TypeParam::LoginReq req;
    req.cMsgType = 1;
    req.cClientWeapon = 255;
    req.sUnused = 0x0102;
    req.iUserID = 0x0A0B0C0D;
    req.iTableID = 6;
    struct Case {
        std::string token, onWire;
    } cases[] = {
        {std::string(40, 'k'), std::string(32, 'k')},
        {"0123456789abcdef0123456789abcdefTAIL", "0123456789abcdef0123456789abcdef"},
        {"12345", "12345"},
        {"", ""},
    };
    // One request is reused from the longest token to the empty one. Bytes left over from an
    // earlier token would show up behind a shorter one, as in the 27 zeros expected after 12345.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        req.szUserToken = c.token;
        LeRecord want(404);
        want.u8(0, 1).u8(1, 255).u16(2, 0x0102).u32(4, 0x0A0B0C0D).text(8, c.onWire).u32(40, 6);
        const Bytes got = encode(req);
        EXPECT_EQ(got, want.b);
        if (c.onWire.size() == 5) {
            EXPECT_EQ(Bytes(got.begin() + 13, got.begin() + 40), Bytes(27, 0));
        }
    }
}

TYPED_TEST(FishFamilyLogin, ResultIs232BytesWithThePlayerNestedAt8AndItsLastFieldEndingAt226) {
    using P = typename TypeParam::P;
    LeRecord r(232);
    // Byte 1 is the stage above a two-bit result, (5 << 2) | 1, and 0x0903 is swatch 3 in the low
    // byte with lineup 9 above it.
    r.u8(0, 2).u8(1, (5 << 2) | 1).u16(2, 0x0903).u16(4, 1200).u16(6, 7);
    // the nested player, 128 bytes at 8; skill seconds left: rage 5, multi 3, lock 10
    r.u8(8, 1).u8(9, 12).u8(10, 8).u8(11, 9).u16(12, 3).u16(14, 30).u32(16, 4242).u64(24, 9000000000).u32(32, 77);
    r.u64(40, 123456789).text(48, "nick").text(88, "user").u32(128, 5 | (3 << 10) | (10 << 20));
    r.u8(136, 1).u8(137, 20).u8(138, 3).u8(139, 4).u32(140, 5000).u64(144, 1).u32(152, 2);
    // No fish follow, so the count is 0 and the announced length is just the 232 bytes of the
    // record.
    r.u32(156, P::FishNumDataLen(0, 232)).u64(160, 3).u32(168, 4).u64(176, 5).u64(184, 6).u32(192, 7);
    r.u64(200, 250).u32(208, 10).u32(212, 33).u64(216, 123456).u8(224, 4).u8(225, 1);
    EXPECT_EQ(XConvert::GetObjectSize<typename TypeParam::LoginRes>(), 232);
    const auto res = decode<typename TypeParam::LoginRes>(r.b);
    EXPECT_EQ(P::LoginResultOf(res.cResutAndTGID), 1u);
    EXPECT_EQ(P::TollGateOf(res.cResutAndTGID), 5u);
    EXPECT_EQ(P::SwatchOf(res.cTGSwatchAndLineup), 3u);
    EXPECT_EQ(P::LineupOf(res.cTGSwatchAndLineup), 9u);
    EXPECT_EQ(res.iTGNowFrameIndex, 1200);
    EXPECT_EQ(res.sFrozenFrameRemain, 7);
    const auto& x = res.sExtraInfo;
    EXPECT_EQ(x.cSexType, 1);
    EXPECT_EQ(x.iCurrentWeapon, 12);
    EXPECT_EQ(x.iCurrentWeaponMaxLevel, 8);
    EXPECT_EQ(x.sVipLevl, 3);
    EXPECT_EQ(x.sVipDay, 30);
    EXPECT_EQ(x.iUserID, 4242);
    EXPECT_EQ(x.iUserMy, 9000000000);
    EXPECT_EQ(x.iDiamond, 77);
    EXPECT_EQ(x.iExp, 123456789);
    EXPECT_EQ(x.szNickName.text(), "nick");
    EXPECT_EQ(x.szUserName.text(), "user");
    EXPECT_EQ(P::RageSecondsOf(x.iSkillLeftTime), 5u);
    // The skill word is 5 | (3 << 10) | (10 << 20), so the middle ten bits give 3 in both games.
    EXPECT_EQ(TypeParam::multiSeconds(x.iSkillLeftTime), 3u);
    EXPECT_EQ(P::LockSecondsOf(x.iSkillLeftTime), 10u);
    EXPECT_EQ(P::FramesOfSeconds(P::LockSecondsOf(x.iSkillLeftTime)), 200);
    EXPECT_EQ(res.cPhoneAwardStepNeedCatch, 20);
    EXPECT_EQ(res.cPhoneAwardStepCatched, 3);
    EXPECT_EQ(res.cUnused1, 4);
    EXPECT_EQ(res.iPhoneAwardPool, 5000u);
    EXPECT_EQ(P::MessageLenOf(res.iFishNumDataLen), 232u);
    EXPECT_EQ(res.iJpGameOpenType, 7);
    EXPECT_EQ(res.iAdviceBetValue, 250);
    EXPECT_EQ(res.iPropMaxNum, 10);
    EXPECT_EQ(res.iNowLevel, 33);
    EXPECT_EQ(res.iNowExp, 123456);
    EXPECT_EQ(res.iBetIndex, 4);
    EXPECT_EQ(res.iSpecialType, 1);
    EXPECT_EQ(encode(res), r.b) << "every byte has its field, 226-231 zero";
}

}  // namespace
