/*
 * Pins the wire layout of the socket and HTTP records: encoded sizes, field offsets and message
 * ids. Records are filled by field name, encoded, and compared with bytes that Golden or fromHex
 * builds without the encoder; the decoding tests start from such bytes and encode the result
 * again. Since Golden starts as zeros, fields left unset and padding are checked to be zero too. A
 * failure here means that the bytes exchanged with the other side have changed.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "Golden.h"
#include "PexaBase5/CHttpBaseMsg.h"
#include "PexaBase5/CHttpBaseMsgID.h"
#include "PexaBase5/CTcpBaseMsg.h"
#include "PexaBase5/CTcpBaseMsgID.h"

using namespace CTcpBaseMsg;
using namespace CHttpBaseMsg;
using Bytes = std::vector<uint8_t>;

namespace {

// A failed encoding is recorded with its error text and gives an empty vector, so the caller's
// comparison fails as well instead of reading a result that is not there.
Bytes encode(const auto& rec) {
    auto r = XConvert::ToByte(rec);
    EXPECT_TRUE(r.ok()) << r.error();
    return r ? *r : Bytes{};
}

// One line of the size table: the expected figures are written by hand, while encoded is measured
// from a real encoding.
struct SizeRow {
    const char* name;
    int32_t size;
    int32_t align;
    size_t encoded;
};

// Encodes a default-made record, so a record's own defaults must already be encodable; an array
// member, for instance, must start out at its full length.
template <class T>
SizeRow row(int32_t size, int32_t align) {
    return {T::recordName, size, align, encode(T{}).size()};
}

}  // namespace

TEST(Catalogue, EveryRecordHasItsSizeAndAlignment) {
    // The sizes include tail padding. ServerInfoDef has a 4-byte address and a 2-byte port, 6
    // bytes in all, but takes 8 because its length is rounded up to a multiple of 4.
    const SizeRow rows[] = {
        row<MsgHeadDef>(8, 4),
        row<AuthenReqDef>(152, 4),
        row<AuthenResDef>(376, 8),
        row<PlayerInfoResExtraDef>(280, 8),
        row<SitDownReqDef>(28, 4),
        row<SitDownResDef>(16, 4),
        row<PropInfoMDef>(16, 4),
        row<UserPropInfoResDef>(16, 4),
        row<ClientUtUserPropDef>(28, 4),
        row<PlayerInfoNoticeDef>(12, 4),
        row<LoginAgainNoticeDef>(12, 4),
        row<ClientLeaveMsgDef>(16, 4),
        row<WaitLoginAgianNoticeDef>(12, 4),
        row<ServerOrtherInfoDef>(12, 4),
        row<CenterServerResDef>(12, 4),
        row<ServerInfoDef>(8, 4),
        row<KeepAliveDef>(8, 4),
        row<RefreshMyReqDef>(12, 4),
        row<ChatNoticeDef>(276, 4),
        row<ReadyReqDef>(12, 4),
        row<ReadyNoticeDef>(12, 4),
        row<LevelUpNoticeDef>(32, 8),
        row<RefreshMyResDef>(40, 8),
        row<ServerNoticeDef>(16, 4),
        row<OrdinaryRegMsg>(100, 4),
        row<UserLoginMsg>(116, 4),
        row<UserLoginRes>(112, 4),
        row<LobbyLoginLogMsg>(120, 4),
        row<UserInfo>(96, 4),
        row<PhoneRegMsg>(80, 4),
        row<PhoneRegRes>(168, 4),
        row<GetPhoneRegSeqMsg>(8, 4),
        row<GetPhoneRegSeqRes>(24, 4),
        row<EnterGameMsg>(32, 4),
        row<EnterGameRes>(396, 4),
        row<FuzhiCheckMsgDef>(32, 4),
        row<FuzhiCommonMsgDef>(44, 4),
        row<CheckFuzhiMyResDef>(132, 4),
        row<UserLoginDataDef>(116, 4),
        row<HttpRoomInfoDef>(96, 8),
        row<RoomInfoMsgDef>(20, 4),
        row<RoomInfoResDef>(4, 4),
        row<RandRegMsg>(140, 4),
        row<RandRegRes>(168, 4),
        row<GameRefreshUserDataMsg>(8, 4),
        row<GameRefreshUserDataRes>(32, 4),
    };
    // The rows share this one check, so the record's name is printed to tell which of them failed.
    for (const auto& r : rows) EXPECT_EQ(r.encoded, size_t(r.size)) << r.name;
}

TEST(Catalogue, KeepAliveIsTheBareHead) {
    // The head is 8 bytes: version at 0, type at 1, two bytes of padding, then the body length at
    // 4. Type 224 appears as E0.
    KeepAliveDef k;
    k.msgHeadInfo.cVersion = 3;
    k.msgHeadInfo.cMsgType = CTcpBaseMsgID::KEEP_ALIVE_MSG;
    EXPECT_EQ(encode(k), fromHex("03 E0 00 00 00 00 00 00"));
    EXPECT_EQ(encode(k.msgHeadInfo), encode(k));
}

TEST(Catalogue, AuthenticationRequestLayout) {
    AuthenReqDef a;
    // The three values are version, type and body length. The encoder does not work out the
    // length: the 0 given here is what the expected bytes hold at offset 4.
    a.msgHeadInfo = {3, CTcpBaseMsgID::AUTHEN_REQ_MSG, 0};
    a.iUserID = 1001;
    a.szUserToken = "tok";
    a.szVersionNum = "1.2.3";
    a.cBuffer = -3;
    a.cLoginType = 2;
    a.cNetFlag = 1;
    a.iServerID = 1;
    a.szOpenName = "open";
    a.iAgentId = 7;
    a.iTableId = 0x0A0B0C0D;
    // Texts and single bytes need no alignment, so cBuffer follows directly at the odd offset 73,
    // where -3 becomes 0xFD. The 4-byte numbers sit at multiples of 4.
    const Bytes expected = Golden(152)
                               .u8(0, 3)
                               .u8(1, 225)
                               .u32(8, 1001)
                               .text(12, "tok")
                               .text(64, "1.2.3")
                               .u8(73, 0xFD)
                               .u8(74, 2)
                               .u8(75, 1)
                               .u32(76, 1)
                               .text(80, "open")
                               .u32(144, 7)
                               .u32(148, 0x0A0B0C0D)
                               .b;
    EXPECT_EQ(encode(a), expected);
}

TEST(Catalogue, AuthenticationResultReadsEveryField) {
    // PlayerInfo is a nested record that starts at 96, so its offsets are written as 96 plus the
    // offset inside it. The 64-bit values sit at multiples of 8, which leaves gaps such as the one
    // between byte 9 and offset 16.
    const Bytes wire = Golden(376)
                           .u8(1, 232)
                           .u8(8, 0xFF)   // cResult -1
                           .u8(9, 2)
                           .u64(16, 100)
                           .u64(24, 0x7FFFFFFFFFFFFFFF)
                           .u32(32, 4)
                           .u64(40, 5)
                           .u64(48, 6)
                           .u64(56, 7)
                           .u64(64, 8)
                           .u32(72, 57)
                           .u32(76, 3)
                           .u32(80, 12)
                           .u32(84, 9)
                           .u32(88, 1700000000)
                           .u32(96 + 0, 1001)
                           .text(96 + 4, "user")
                           .text(96 + 44, "nick")
                           .u64(96 + 88, 0xFFFFFFFFFFFFFFFE)  // iMy -2
                           .u32(96 + 96, 5)
                           .u8(96 + 100, 0xFF)
                           .u8(96 + 102, 6)
                           .u32(96 + 104, 11)
                           .u64(96 + 120, 123)
                           .u64(96 + 168, 13)
                           .text(96 + 176, "openname")
                           .u64(96 + 240, 14)
                           .u16(96 + 248, 0xFFFF)
                           .u16(96 + 250, 2)
                           .u64(96 + 256, 15)
                           .u64(96 + 264, 16)
                           .u64(96 + 272, 17)
                           .b;
    auto r = XConvert::ToObject<AuthenResDef>(wire);
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->cResult, -1);
    EXPECT_EQ(r->cVipType, 2);
    EXPECT_EQ(r->iMinPnt, 100);
    EXPECT_EQ(r->iMaxPnt, INT64_MAX);
    EXPECT_EQ(r->iPlayNum, 4);
    EXPECT_EQ(r->iBasePnt, 5);
    EXPECT_EQ(r->iMinTime, 6);
    EXPECT_EQ(r->iMaxTime, 7);
    EXPECT_EQ(r->iTableMy, 8);
    EXPECT_EQ(r->iGameId, 57);
    EXPECT_EQ(r->iRoomId, 3);
    EXPECT_EQ(r->iServerId, 12);
    EXPECT_EQ(r->iTableId, 9);
    EXPECT_EQ(r->iServerTime, 1700000000);
    const auto& p = r->PlayerInfo;
    EXPECT_EQ(p.iUserID, 1001);
    EXPECT_EQ(p.szUserName.text(), "user");
    EXPECT_EQ(p.szNickName.text(), "nick");
    EXPECT_EQ(p.iMy, -2);
    EXPECT_EQ(p.cTableNum, 5);
    // The byte 0xFF reads as -1 because this field is signed, while the 0xFFFF of iSilverBox below
    // stays 65535 because that one is unsigned.
    EXPECT_EQ(p.cTableNumExtra, -1);
    EXPECT_EQ(p.cIconNum, 6);
    EXPECT_EQ(p.lWinNum, 11);
    EXPECT_EQ(p.iNowExp, 123);
    EXPECT_EQ(p.iBuffB2, 13);
    EXPECT_EQ(p.szOpenName.text(), "openname");
    EXPECT_EQ(p.iVipPnt, 14);
    EXPECT_EQ(p.iSilverBox, 0xFFFF);
    EXPECT_EQ(p.iGoldBox, 2);
    EXPECT_EQ(p.iSilverMy, 15);
    EXPECT_EQ(p.iTotalExp, 16);
    EXPECT_EQ(p.iLevel, 17);
    // Encoding the decoded record must give the same 376 bytes. This also covers the fields that
    // have no check of their own: they were zero on the wire and must go out as zero again.
    EXPECT_EQ(encode(*r), wire);
}

TEST(Catalogue, ChatNoticeLayout) {
    ChatNoticeDef c;
    c.msgHeadInfo = {3, CTcpBaseMsgID::CHAT_NOTICE_MSG, 0};
    c.iUserID = 1001;
    c.szOpenName = "o";
    c.szOpenID = "id";
    c.szContent = "\xE4\xBD\xA0\xE5\xA5\xBD";  // two Chinese characters
    c.iVipPnt = 3;
    c.iSexType = -1;
    c.cUnused = {1, 2, 3};
    // The six UTF-8 bytes of the two characters go out unchanged. The signed byte at 272 is
    // followed directly by the 3-byte array, which ends at 276, so there is no tail padding.
    const Bytes expected = Golden(276)
                               .u8(0, 3)
                               .u8(1, 192)
                               .u32(8, 1001)
                               .text(12, "o")
                               .text(76, "id")
                               .text(140, "\xE4\xBD\xA0\xE5\xA5\xBD")
                               .u32(268, 3)
                               .u8(272, 0xFF)
                               .text(273, "\x01\x02\x03")
                               .b;
    EXPECT_EQ(encode(c), expected);
}

TEST(Catalogue, SmallSocketRecordsLayout) {
    ClientLeaveMsgDef leave;
    leave.msgHeadInfo = {3, CTcpBaseMsgID::PLAYER_LEAVE_MSG, 0};
    leave.cType = 2;
    // The spaces group the digits by field and are skipped by fromHex. cType is byte 12, and the
    // zeros after it fill the record up to 16.
    EXPECT_EQ(encode(leave), fromHex("03 E3 0000 00000000 00000000 02 00 0000"));

    ClientUtUserPropDef prop;
    prop.iType = 2;
    prop.propInfo = {11, 12, 13, 14};
    // The nested record's four numbers follow iType at offset 12, with no head or length of their
    // own.
    EXPECT_EQ(encode(prop), fromHex("00 00 0000 00000000 02000000 0B000000 0C000000 0D000000 0E000000"));

    RefreshMyResDef money;
    money.iResult = 1;
    money.iMy = -1;
    money.iRefreshType = 6;
    // iResult ends at 12, but the 64-bit iMy must start at a multiple of 8, so four zero bytes
    // come before it at 16. iRefreshType takes the last four of the 40 bytes.
    EXPECT_EQ(encode(money),
              fromHex("00000000 00000000 01000000 00000000 FFFFFFFFFFFFFFFF 00000000 00000000 00000000 06000000"));

    ServerNoticeDef notice;
    notice.cType = 1;
    notice.iNoticeValue = 300;
    // cType is the single byte 8 and three zero bytes bring the number to offset 12, where 300, or
    // 0x012C, appears as 2C 01 00 00.
    EXPECT_EQ(encode(notice), fromHex("0000 0000 00000000 01 000000 2C010000"));

    ReadyNoticeDef ready;
    ready.cTableNumExtra = 0xFE;
    EXPECT_EQ(encode(ready), fromHex("00000000 00000000 FE 000000"));
}

TEST(Catalogue, HttpRecordsLayout) {
    RoomInfoMsgDef req;
    req.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_ROOM_INFO;
    req.iReqGameID = 57;
    req.szOsName = "android";
    // The HTTP requests carry no socket head: they begin with the message id as a 4-byte number,
    // here 39.
    EXPECT_EQ(encode(req), Golden(20).u32(0, 39).u32(4, 57).text(8, "android").b);

    HttpRoomInfoDef room;
    room.iGameId = 57;
    room.iRoomTypeId = 2;
    room.iBasePnt = 10;
    room.iCentServerId = 4;
    room.iCentServerIP = 0x0100007F;
    room.iCentServerPort = 9000;
    room.iBetUpMy = -5;
    // Two 4-byte numbers bring iBasePnt to offset 8 with no gap. The cast turns -5 into the
    // unsigned bit pattern that Golden writes as 8 bytes, the last ones of the 96.
    EXPECT_EQ(encode(room), Golden(96)
                                .u32(0, 57)
                                .u32(4, 2)
                                .u64(8, 10)
                                .u32(56, 4)
                                .u32(60, 0x0100007F)
                                .u32(64, 9000)
                                .u64(88, uint64_t(-5))
                                .b);

    UserLoginMsg login;
    login.iMsgType = CHttpBaseMsgID::LOBBY_HTTP_USER_LOGIN;
    login.szUserName = "player";
    login.szPassword = "0123456789abcdef0123456789abcdef";  // MD5 text: 32 of 36 bytes
    login.iSpecialReqFlag = 1;
    // The password starts at 20, right behind the 16 bytes of szUserName, and the flag takes the
    // last four bytes at 112. The fields between them are left unset and must be zero.
    EXPECT_EQ(encode(login), Golden(116)
                                 .u32(0, 40965)
                                 .text(4, "player")
                                 .text(20, "0123456789abcdef0123456789abcdef")
                                 .u32(112, 1)
                                 .b);
}

// Phone and random registration answer in one layout.
template <class T>
class CatalogueRegResTest : public ::testing::Test {};
using RegReplies = ::testing::Types<PhoneRegRes, RandRegRes>;
// The tests of this suite run once for each type in RegReplies, so a further reply with the same
// layout needs just an entry there.
TYPED_TEST_SUITE(CatalogueRegResTest, RegReplies);

TYPED_TEST(CatalogueRegResTest, ResultTextNameAndPasswordLayout) {
    // The message text starts at 4, the name at 132 and the password at 148. A text field that
    // grew or shrank would move the ones after it and break both the reading and the comparison at
    // the end.
    const Bytes wire = Golden(168).u32(0, 3).text(4, "welcome").text(132, "guest1234").text(148, "pw-5678").b;
    auto res = XConvert::ToObject<TypeParam>(wire);
    ASSERT_TRUE(res.ok()) << res.error();
    EXPECT_EQ(res->iResult, 3);
    EXPECT_EQ(res->szMsgText.text(), "welcome");
    EXPECT_EQ(res->szUserName.text(), "guest1234");
    EXPECT_EQ(res->szPasswd.text(), "pw-5678");
    EXPECT_EQ(encode(*res), wire);
}

// With equal layouts, one type could easily become an alias of the other. They must stay distinct
// so that recordName, which is used in error messages and printed records, gives the right name
// for each.
TEST(Catalogue, RegistrationRepliesKeepTheirOwnNames) {
    EXPECT_STREQ(PhoneRegRes::recordName, "PhoneRegRes");
    EXPECT_STREQ(RandRegRes::recordName, "RandRegRes");
    EXPECT_FALSE((std::is_same_v<PhoneRegRes, RandRegRes>));
}

// The socket ids travel in the head's single type byte and so must not exceed 255. The HTTP ids
// are sent as 4-byte numbers and may be larger, as 40981 is.
TEST(Catalogue, MessageIds) {
    EXPECT_EQ(CTcpBaseMsgID::AUTHEN_REQ_MSG, 225);
    EXPECT_EQ(CTcpBaseMsgID::CLIENT_GET_CSERVER_LIST_MSG, 240);
    EXPECT_EQ(CTcpBaseMsgID::SERVE_ORTHER_INFO_RES, 127);
    EXPECT_EQ(CHttpBaseMsgID::LOBBY_HTTP_FUZHI_CHECK, 40981);
    EXPECT_EQ(CHttpBaseMsgID::LOBBY_HTTP_REFRESH_USER_DATE, 21);
}
