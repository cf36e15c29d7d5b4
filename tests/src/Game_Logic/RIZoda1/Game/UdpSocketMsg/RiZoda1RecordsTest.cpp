/*
 * Pins the wire layout of the table and main-socket records, byte by byte. Records are built by
 * hand at fixed little-endian offsets, converted with XConvert and compared in both directions, so
 * a moved field or changed padding fails here. Packed integers are taken apart with the
 * RiZoda1_UdpPacked helpers. Messages of variable length go through RiZoda1_UdpMsgReader, which
 * must check each announced count against the bytes that really arrived. The last checks cover how
 * scripts and scenes reach these types by name.
 */
#include <gtest/gtest.h>

#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/Bindings.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_MainSocketMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpNetMsgConvert.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketMsgId.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSpareMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "PexaBase5/Bindings.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/lua/LuaHost.h"
#include "support/LogCapture.h"
#include "operator/RizodaTableLayouts.h"

namespace {

using namespace testsupport;
using namespace localop;
namespace riz = localop::rizoda;
using P = RiZoda1_UdpPacked;

// A failed conversion is reported and gives empty bytes, so the caller's comparison fails as well
// and nothing reads a missing result. EXPECT is used because gtest's ASSERT macros cannot return
// from a function with a result.
template <class T>
Bytes encode(const T& rec) {
    auto b = XConvert::ToByte(rec);
    EXPECT_TRUE(b.ok());
    return b ? *b : Bytes{};
}

// On failure the caller gets a default record after the error text is reported, so its field
// checks can still run.
template <class T>
T decode(const Bytes& bytes) {
    auto r = XConvert::ToObject<T>(bytes);
    EXPECT_TRUE(r.ok()) << r.error();
    return r ? *r : T{};
}

}  // namespace

// The 8-byte bet has to start at a multiple of 8, which leaves bytes 6 and 7 empty. The fields end
// at 18, and the size is rounded up to 24. The angle -90 is 0xFFA6 and travels as A6 FF.
TEST(RiZoda1Records, ShotIs24BytesWithZerosAt6To7And18To23) {
    RiZoda1_UdpShotReqDef s;
    s.cMsgType = 5;
    s.cShotID = 0x11;
    s.sAngleValue = -90;
    s.cVirtualPos = 2;
    s.cPos = 3;
    s.usBetValue = 0x0102030405060708;
    s.cSpShotType = 1;
    s.cBetMultiply = 2;
    EXPECT_EQ(encode(s), hexBytes("05 11 A6FF 02 03 0000 0807060504030201 01 02 000000000000"));
    const auto back = decode<RiZoda1_UdpShotReqDef>(encode(s));
    EXPECT_EQ(back.sAngleValue, -90);
    EXPECT_EQ(back.usBetValue, 0x0102030405060708);
}

// The fields before the bet end at 14, so two zero bytes bring it to offset 16. The eight bytes
// after it fill the record to 32, with no padding at the end.
TEST(RiZoda1Records, ShotNetIs32BytesWithZerosAt14To15) {
    RiZoda1_UdpShotNetReqDef n;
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
    n.cUnused0 = 6;
    n.cUnused1 = 7;
    n.cUnused2 = 8;
    EXPECT_EQ(encode(n), hexBytes("06 07 3600 44332211 55000000 0B0A 0000 E803000000000000 01 02 0403 05 06 07 08"));
}

TEST(RiZoda1Records, ServerRecordsSitAtTheirOffsets) {
    // Player notice (19): 160 bytes, the nested player at 8.
    LeRecord p(160);
    // The user id at 16 and the nickname at 48 are offsets 8 and 40 inside the nested player. The
    // gun byte keeps its bet index above the low two bits, hence 6 << 2.
    p.u8(0, 19).u8(1, 6 << 2).u16(4, 2).u32(16, 99).text(48, "bob").u32(136, 12).u64(144, 7777).u8(152, 1);
    const auto notice = decode<RiZoda1_PlayerExtraInfoNoticeDef>(p.b);
    EXPECT_EQ(P::UseGunBetIndexOf(notice.cUseGunType), 6u);
    EXPECT_EQ(notice.sTaskIndexPos, 2);
    EXPECT_EQ(notice.sExtraInfo.iUserID, 99);
    EXPECT_EQ(notice.sExtraInfo.szNickName.text(), "bob");
    EXPECT_EQ(notice.iNowLevel, 12);
    EXPECT_EQ(notice.iNowExp, 7777);
    EXPECT_EQ(notice.iSpecialType, 1);
    // Encoding back to the same 160 bytes also covers what is not named above: padding and unset
    // fields must return as zeros.
    EXPECT_EQ(encode(notice), p.b);

    // Special fish (21): 28 bytes.
    LeRecord f(28);
    // Frame 40 sits in the upper half of the word at 8 and track 17 in the lower half. 0x4A at 20
    // carries the god-lamp bit and the boss mark together, so both tests on it must be true.
    f.u8(0, 21).u16(2, 300).u32(4, 100).u32(8, (40u << 16) | 17).u32(12, 50001).u32(16, 3).u32(20, 0x4A).u32(24, 9);
    const auto fish = decode<RiZoda1_SpeFishCreateNoticeDef>(f.b);
    EXPECT_EQ(fish.iCreateFrame, 300);
    EXPECT_EQ(fish.iFishType, 100u);
    EXPECT_EQ(P::TrackOf(fish.iTrackAndFrame), 17u);
    EXPECT_EQ(P::FrameOf(fish.iTrackAndFrame), 40u);
    EXPECT_EQ(fish.iMainID, 50001u);
    EXPECT_EQ(fish.iMultiFishFlag, 3u);
    EXPECT_TRUE(P::IsGodLampFish(fish.iExtraInfo));
    EXPECT_TRUE(P::IsBossArrival(fish.iExtraInfo));
    EXPECT_EQ(fish.iSubId, 9u);

    // Boss arrival (64): 4 bytes, or 32 in game 56.
    EXPECT_EQ(decode<RiZoda1_UdpBossAppearNoticeDef>(hexBytes("40 2A 0000")).cFishType, 42);
    LeRecord stone(32);
    stone.u8(0, 64).u8(1, 43).u32(4, 1).u64(8, 1700000000123).u32(16, 1).u32(20, 2).u32(24, 3).u32(28, 4);
    const auto boss = decode<RiZoda1_UdpStoneBossAppearNoticeDef>(stone.b);
    EXPECT_EQ(boss.cFishType, 43);
    EXPECT_EQ(boss.iBossDisapStamp, 1700000000123);
    EXPECT_EQ(boss.iRoomBuffType.items(), (std::array<int32_t, 4>{1, 2, 3, 4}));
    // The value at offset 4 has no check of its own; the round trip is what shows it is kept.
    EXPECT_EQ(encode(boss), stone.b);

    // Gold again (165): 56 bytes behind the head.
    LeRecord m(56);
    // The user id is at 12 in this answer, while the request below has it at 8. The last field
    // ends at 52, and four zero bytes round the record up to 56.
    m.u8(0, 3).u8(1, 165).u32(8, 0).u32(12, 4242).u64(16, 9000000001).u32(24, 5).u32(28, 6).u64(32, 7).u32(40, 8);
    m.u32(44, 9).u32(48, 1);
    const auto my = decode<RiZoda1_RefreshMyRes>(m.b);
    EXPECT_EQ(my.msgHeadInfo.cMsgType, 165);
    EXPECT_EQ(my.iUserID, 4242);
    EXPECT_EQ(my.iMy, 9000000001);
    EXPECT_EQ(my.iFuzhiMy, 7);
    EXPECT_EQ(my.iTotalIlNum, 9);
    EXPECT_EQ(my.iRefreshType, 1);
    EXPECT_EQ(encode(my), m.b);

    RiZoda1_RefreshMyReq ask;
    ask.msgHeadInfo.cVersion = 3;
    ask.msgHeadInfo.cMsgType = 165;
    ask.iUserID = 0x0A0B0C0D;
    // 0xA5 is 165. The user id 0x0A0B0C0D appears reversed because the wire is little-endian.
    EXPECT_EQ(encode(ask), hexBytes("03 A5 0000 00000000 0D0C0B0A 00000000"));
    LeRecord udp(20);
    udp.u8(0, 3).u8(1, 33).u32(8, 9004).u32(12, 10).u32(16, 101);
    const auto where = decode<RiZoda1_ServerUdpInfoRes>(udp.b);
    EXPECT_EQ(where.iUdpMainPort, 9004);
    EXPECT_EQ(where.iMaxTableForOnePort, 10);
    EXPECT_EQ(where.iStartTableId, 101);
    EXPECT_EQ(decode<RiZoda1_FishMainInfoResDef>(LeRecord(20).u8(16, 15).b).cChildTypeMsg, 15);
}

TEST(RiZoda1Records, BulletinIs212BytesAndItsTextKeepsItsZeroPadding) {
    LeRecord b(212);
    // The text field is 200 bytes long, from 8 to 207, so the type lands at 208. It is a signed
    // byte: 0xFF reads as -1.
    b.u8(0, 3).u8(1, 238).text(8, "hello").u8(208, 0xFF);
    const auto bull = decode<RiZoda1_BullNoticeDef>(b.b);
    EXPECT_EQ(bull.cType, -1);
    // text() stops at the first NUL, while str() keeps the whole field: 5 letters and 195 zeros.
    EXPECT_EQ(bull.szBullContent.text(), "hello");
    EXPECT_EQ(bull.szBullContent.str(), "hello" + std::string(195, '\0'));
    EXPECT_EQ(encode(bull), b.b);

    // The type names used by the script below come from these registrations.
    registerPexaBase5Bindings();
    registerRiZoda1UdpSocketMsgBindings();
    auto host = engine::lua::LuaHost::create();
    host->init(false);
    std::string errors;
    // Script errors are collected here so that a failed doString can print them. The hook refers
    // to the local string, so the string must live as long as the hook can be called.
    host->setErrorHook([&](const std::string& text) { errors += text; });
    // The script leaves its results in globals, which are read back below. It covers assigning a
    // text to a fixed-size field, cutting it at the NUL, converting a record to bytes and reading
    // message ids.
    ASSERT_TRUE(host->doString(R"(
        local b = RiZoda1_BullNoticeDef()
        b.szBullContent = "hi"
        whole = #b.szBullContent
        cut = XConvert.ByteArray2Str(b.szBullContent)
        local r = RiZoda1_UdpChangeGunReq()
        r.cMsgType = RiZoda1_UdpSocketMsgId.UDP_CHANGE_GUN_REQ_MSG
        r.cChangGunInfo = RiZoda1_UdpPacked.SeatByte(5, 3)
        r.sWeaponId = 515
        wire = XConvert.ToByte(r)
        leave = RiZoda1_UdpSocketMsgId.UDP_PLAYER_LEAVE
        refresh = RiZoda1_MainSocketMsgId.CLIENT_REFRESH_MY_MSG
    )")) << errors;
    EXPECT_EQ(host->global("whole").asInt(), 200) << "scripts get the whole field, NULs included";
    EXPECT_EQ(host->global("cut").asString(), "hi");
    // 0xC5 is 197, seat 3 above value 5, and weapon 515 is 0x0203, sent as 03 02. The remaining
    // zeros are fields the script did not set.
    EXPECT_EQ(host->global("wire").asBytes().vec(), hexBytes("09 C5 0302 0000 0000"));
    EXPECT_EQ(host->global("leave").asInt(), 10);
    EXPECT_EQ(host->global("refresh").asInt(), 165);
    host->close();
}

TEST(RiZoda1Records, PackedValues) {
    // The seat takes the top two bits and the value the lower six: 3 * 64 + 5 = 197.
    EXPECT_EQ(P::SeatByte(5, 3), 197);
    EXPECT_EQ(P::SeatOf(197), 3u);
    EXPECT_EQ(P::ValueOf(197), 5u);
    struct Killed {
        int32_t value, type, multiple, delay;
    } killed[] = {{3012007, 7, 12, 3}, {7, 7, 0, 0}, {999999, 999, 999, 0}, {25000123, 123, 0, 25}};
    for (const auto& k : killed) {
        SCOPED_TRACE(k.value);
        EXPECT_EQ(P::KilledFishType(k.value), k.type);
        EXPECT_EQ(P::KilledFishMultiple(k.value), k.multiple);
        EXPECT_EQ(P::KilledFishDelay(k.value), k.delay);
    }
    const uint32_t ref = P::PackFish(100000, 17);
    // The main id starts at bit 14 and the sub id at bit 9: 100000 * 16384 + 17 * 512 =
    // 1638408704. That leaves five bits for the sub id, so 31 is its largest value.
    EXPECT_EQ(ref, 1638408704u);
    // Bits 0 and 1 are the drop and pool flags. Setting both must not disturb either id.
    EXPECT_EQ(P::FishMainId(ref | 3), 100000u);
    EXPECT_EQ(P::FishSubId(ref | 3), 17u);
    EXPECT_TRUE(P::HasDropInfo(ref | 1));
    EXPECT_TRUE(P::IsPoolShare(ref | 2));
    EXPECT_FALSE(P::HasDropInfo(ref | 2));
    EXPECT_EQ(P::FishTypeOf(P::PackFishWithType(5, 1, 120)), 120u);
    EXPECT_EQ(P::PosAndFishNum(2, 3), 0x36);
    // The fish count is the upper 12 bits, so 0xFFF (4095) is the largest number a message can
    // announce.
    EXPECT_EQ(P::FishNumOf(0xFFF3), 0xFFFu);
    EXPECT_EQ(P::PosOf(0xFFF3), 3u);
    EXPECT_EQ(P::FishNumDataLen(5, 300), (300u << 8) | 5);
    EXPECT_EQ(P::BombPosAndNum(3, 9), (3 << 5) | 9);
    EXPECT_EQ(P::ShowEffectOf((7 << 2) | 2), 2u);
}

TEST(RiZoda1Records, ShortMessagesReadAsFarAsTheyGo) {
    // A 2-byte heartbeat: the frame index keeps 0.
    EXPECT_EQ(decode<RiZoda1_UdpHeartBeatNoticeDef>(Bytes{3, 0}).iFrameInServer, 0);
    // A 4-byte stage notice: its stage fields, no gold.
    const auto tg = decode<RiZoda1_UdpTollGateNoticeDef>(Bytes{8, (4 << 2) | 1, 0x02, 0x07});
    EXPECT_EQ(P::TollGateOf(tg.cShowEffect), 4u);
    EXPECT_EQ(P::ShowEffectOf(tg.cShowEffect), 1u);
    EXPECT_EQ(P::LineupOf(tg.cTGSwatchAndLineup), 7u);
    EXPECT_EQ(P::SwatchOf(tg.cTGSwatchAndLineup), 2u);
    EXPECT_EQ(tg.iPlayerGoldNum.items(), (std::array<int64_t, 4>{}));
    // A player notice cut inside the nickname is an error; the next message reads.
    LeRecord p(160);
    p.u8(0, 19).text(48, "abcdefgh");
    // 58 bytes end ten bytes into the nickname. Missing whole fields are filled with zeros, but a
    // field cut in the middle is refused, and the error names it.
    const Bytes cut(p.b.begin(), p.b.begin() + 58);
    const auto bad = XConvert::ToObject<RiZoda1_PlayerExtraInfoNoticeDef>(cut);
    ASSERT_FALSE(bad.ok());
    EXPECT_NE(bad.error().find("szNickName"), std::string::npos) << bad.error();
    EXPECT_EQ(decode<RiZoda1_UdpHeartBeatNoticeDef>(riz::heartBeat(640)).iFrameInServer, 640);
}

TEST(RiZoda1Records, NetResultReadsItsEntriesAndTheDropsThatFollowThem) {
    std::vector<riz::NetFish> fish(3);
    // Killed type 3012007 packs delay 3, multiple 12 and type 7 into one number.
    fish[0] = {.mainId = 11, .subId = 1, .killedType = 3012007};
    fish[1] = {.mainId = 12, .subId = 2, .killedType = 40, .drops = true, .pool = true, .prop1 = 321, .prop2 = 5,
               .num1 = 2, .num2 = 1, .avoidGold = 1, .keepAlive = 1};
    fish[2] = {.mainId = 50001, .subId = 31, .killedType = 1000009};
    const Bytes msg = riz::netResult(6, 9, 1, 500, fish);
    // The head takes 32 bytes, the three entries 8 each and the one drop block 8. The second entry
    // starts at 40, its drops at 48 and the third entry at 56, so a reader that steps over entries
    // by a fixed size would misread the third.
    ASSERT_EQ(msg.size(), 64u);
    EXPECT_EQ(readLe(msg, 48, 2), 321u) << "the drops sit right after the second entry";
    auto r = RiZoda1_UdpMsgReader::ReadShotNet(msg);
    ASSERT_TRUE(r.ok()) << r.error();
    EXPECT_EQ(r->head.cShotID, 9);
    EXPECT_EQ(r->head.usBetValue, 500);
    EXPECT_EQ(P::PosOf(r->head.iPosAndFishNum), 1u);
    ASSERT_EQ(r->fish.size(), 3u);
    // Drops belong to an entry through its flag bit, so the entries without it must have no extra
    // part.
    EXPECT_FALSE(r->fish[0].extra);
    EXPECT_EQ(P::KilledFishMultiple(r->fish[0].info.iFishType), 12);
    ASSERT_TRUE(r->fish[1].extra);
    EXPECT_TRUE(P::IsPoolShare(r->fish[1].info.iFishInfo));
    EXPECT_EQ(r->fish[1].extra->sPropID1, 321);
    EXPECT_EQ(r->fish[1].extra->sPropID2, 5);
    EXPECT_EQ(r->fish[1].extra->cPropNum1, 2);
    EXPECT_EQ(r->fish[1].extra->cPropNum2, 1);
    EXPECT_EQ(r->fish[1].extra->cAvoidGold, 1);
    // The keepAlive value given to the builder arrives in the last byte of the drops, which this
    // record names cUnused.
    EXPECT_EQ(r->fish[1].extra->cUnused, 1);
    EXPECT_EQ(P::FishMainId(r->fish[2].info.iFishInfo), 50001u);
    EXPECT_EQ(P::FishSubId(r->fish[2].info.iFishInfo), 31u);
    EXPECT_FALSE(r->fish[2].extra);

    RiZoda1_DeadFishExtraInfoDef copy;
    copy.CopyFrom(*r->fish[1].extra);
    EXPECT_EQ(encode(copy), Bytes(msg.begin() + 48, msg.begin() + 56));
    copy.Clear();
    EXPECT_EQ(encode(copy), Bytes(8, 0));

    // A 2-byte net message announces nothing and reads.
    EXPECT_TRUE(RiZoda1_UdpMsgReader::ReadShotNet(Bytes{6, 1}).ok());
}

TEST(RiZoda1Records, CountsBeyondTheBytesDropTheMessage) {
    // The capture has to exist before the first read, since the refusals are counted from it at
    // the end.
    LogCapture log;
    std::vector<riz::NetFish> three(3, riz::NetFish{.mainId = 1, .killedType = 1});
    std::vector<riz::NetFish> dropsCut(1, riz::NetFish{.mainId = 1, .drops = true});
    // The message is complete here; the case below removes its last byte, so the entry still
    // announces drops but their 8 bytes are one short.
    const Bytes dropless = riz::netResult(6, 1, 0, 10, dropsCut);
    riz::Login login;
    login.fish = {{1, 0, 5}, {2, 0, 6}, {3, 0, 7}};
    const Bytes loginOk = riz::loginResult(login);
    // The count is raised to 4 while the list keeps its three fish, so the announced number and
    // the bytes disagree.
    login.announcedFish = 4;
    const Bytes loginOver = riz::loginResult(login);
    // 32 bytes hold two entries of 16, but the head announces three.
    const Bytes props = concat({hexBytes("74 00 0300"), LeRecord(32).b});
    LeRecord main(20);
    main.u8(0, 3).u8(1, 37);
    struct Case {
        const char* what;
        bool ok;
        // A plain function pointer lets readers with different result types share one table; the
        // lambdas capture nothing, so they convert to it.
        bool (*read)(const Bytes&);
        Bytes msg;
    } cases[] = {
        {"net, 3 entries", true, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadShotNet(m).ok(); },
         riz::netResult(6, 1, 0, 10, three)},
        {"net, 4 announced", false, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadShotNet(m).ok(); },
         riz::netResult(6, 1, 0, 10, three, 4)},
        {"net, 4095 announced", false, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadShotNet(m).ok(); },
         riz::netResult(7, 1, 0, 10, three, 4095)},
        {"net, drops cut", false, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadShotNet(m).ok(); },
         Bytes(dropless.begin(), dropless.end() - 1)},
        {"login, 3 fish", true, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadLoginRes(m).ok(); }, loginOk},
        {"login, 4 announced", false, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadLoginRes(m).ok(); },
         loginOver},
        {"props, 3 of 2", false, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadPropList(m).ok(); }, props},
        {"props, 2 of 2", true, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadPropList(m).ok(); },
         concat({hexBytes("74 00 0200"), LeRecord(32).b})},
        {"main props, 0", true, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadUserPropInfo(m).ok(); },
         main.b},
        {"main props, huge", false, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadUserPropInfo(m).ok(); },
         LeRecord(main).u32(16, 0x7FFFFFFF).b},
        {"main props, negative", false,
         [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadUserPropInfo(m).ok(); },
         LeRecord(main).u32(16, 0xFFFFFFFF).b},
        {"main props, 1", true, [](const Bytes& m) { return RiZoda1_UdpMsgReader::ReadUserPropInfo(m).ok(); },
         concat({LeRecord(main).u32(16, 1).b, LeRecord(16).u32(0, 321).b})},
    };
    int refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read(c.msg), c.ok);
        refused += c.ok ? 0 : 1;
    }
    // Seven cases are refused, and a message that reads well must not log the word, so the counts
    // have to match exactly.
    EXPECT_EQ(log.count("dropped"), refused) << "each refusal is logged";

    const auto loginRead = RiZoda1_UdpMsgReader::ReadLoginRes(loginOk);
    ASSERT_TRUE(loginRead.ok());
    ASSERT_EQ(loginRead->fish.size(), 3u);
    // The middle value of each login fish is 0, so the packed field equals the main id alone.
    EXPECT_EQ(loginRead->fish[2].iMainIDAndFishType, 3);
    EXPECT_EQ(loginRead->fish[2].iFishUtFrame, 7);
    const auto mainRead = RiZoda1_UdpMsgReader::ReadUserPropInfo(concat({LeRecord(main).u32(16, 1).b, LeRecord(16).u32(0, 321).b}));
    ASSERT_TRUE(mainRead.ok());
    EXPECT_EQ(mainRead->props.at(0).iPropID, 321);
}

// The component is created from its registered name, as a scene would do it. Finding the same
// pointer by type shows that the name leads to exactly this class, and after one step it must be
// active.
TEST(RiZoda1Records, ScenePrefabsAddTheEmptyComponentByName) {
    registerRiZoda1UdpSocketMsgBindings();
    engine::EngineHost host;
    auto* obj = engine::SceneObject::create("udp_msg");
    engine::Component* c = obj->add("RiZoda1_UdpNetMsgConvert");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(obj->get<RiZoda1_UdpNetMsgConvert>(), c);
    host.step(0.05);
    EXPECT_TRUE(c->isActiveAndEnabled());
}
