// The mahjong records against byte layouts written by hand: every received
// record through the dispatcher, every request through the encoder.
#include "QeltFixture.h"

#include "Game_Logic/Qelt/QELT_JudgeCd.h"
#include "Game_Logic/Qelt/Qelt_MsgIds.h"

namespace qelttest {
namespace {

using V = std::vector<int>;

// The first list is taken by value, so appending to it leaves the caller's list alone.
std::vector<int> concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(QeltJudgeCd, TileNumbersAndTileBytes) {
    struct Case {
        int number;
        int byte;
    };
    // The high four bits hold the suit, number / 9, and the low four the rank, number % 9 + 1. For
    // 33 that is 3 and 7, so 0x37. The cases sit at the edges of suits, where an error of one
    // would show, and 0xFF stands for no tile.
    for (const Case& c : std::vector<Case>{{0, 0x01}, {8, 0x09}, {9, 0x11}, {17, 0x19}, {27, 0x31}, {33, 0x37}, {-1, 0xFF}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(QELT_JudgeCd::MakeCdNumToChar(c.number), int8_t(uint8_t(c.byte)));
        EXPECT_EQ(QELT_JudgeCd::MakeCharToCdNum(c.byte), c.number);
    }
    // Only the low 8 bits count, read as a signed byte.
    EXPECT_EQ(QELT_JudgeCd::MakeCharToCdNum(-1), -1);
    // 0x137 loses its upper bits and becomes 0x37, which is number 33.
    EXPECT_EQ(QELT_JudgeCd::MakeCharToCdNum(0x137), 33);
    for (int n = 0; n <= 33; ++n) EXPECT_EQ(QELT_JudgeCd::MakeCharToCdNum(QELT_JudgeCd::MakeCdNumToChar(n)), n);
}

TEST_F(QeltTest, DealAndTurnRecordsReachTheView) {
    // The expected offsets are spelled out by hand instead of being taken from the structs, so a
    // moved or resized field fails here. The runs hold rising values, which also exposes a shift
    // by one byte.
    ASSERT_TRUE(handle(128, Msg(48).head(128).le32(8, 7).run(12, 13, 1).u8(25, 0xFF).run(26, 14, 0x11).u8(40, 1).u8(41, 0x05).le32(44, 250)));
    EXPECT_EQ(view->deal.msgHeadInfo.cVersion, 3);
    EXPECT_EQ(view->deal.msgHeadInfo.cMsgType, 128);
    EXPECT_EQ(view->deal.msgHeadInfo.iMsgBodyLen, 48);
    EXPECT_EQ(view->deal.iBetIndex, 7);
    // The fourteenth byte, 0xFF, has to come back as -1, which needs a signed tile type.
    EXPECT_EQ(vals(view->deal.cCompMj), concat(runOf(13, 1), {-1}));
    EXPECT_EQ(vals(view->deal.cUserMj), runOf(14, 0x11));
    EXPECT_EQ(view->deal.cCanChange, 1);
    EXPECT_EQ(view->deal.cBaiPai, 5);
    EXPECT_EQ(view->deal.iAddExp, 250);  // behind the padding at 42

    // 8 + 14 + 14 = 36, so this record has no padding at all.
    ASSERT_TRUE(handle(130, Msg(36).head(130).run(8, 14, 0x21).run(22, 14, 0x31)));
    EXPECT_EQ(vals(view->change.cCompMj), runOf(14, 0x21));
    EXPECT_EQ(vals(view->change.cUserMj), runOf(14, 0x31));

    ASSERT_TRUE(handle(133, Msg(12).head(133).u8(8, 1).u8(9, 0x17).u8(10, 2).u8(11, 1)));
    EXPECT_EQ(V({view->turn.cTableNumExtra, view->turn.cGetMj, view->turn.cSendType, view->turn.cMoPaiEnd}),
              V({1, 0x17, 2, 1}));

    // Three bytes follow the header and end at 11; the length of 12 includes one byte of padding.
    ASSERT_TRUE(handle(135, Msg(12).head(135).u8(8, 0).u8(9, 0x23).u8(10, 1)));
    EXPECT_EQ(V({view->discard.cTableNumExtra, view->discard.cSendMj, view->discard.cListen}), V({0, 0x23, 1}));

    ASSERT_TRUE(handle(136, Msg(44).head(136).run(8, 9, 1).run(17, 9, 0x11).run(26, 9, 0x21).run(35, 9, 0x31)));
    EXPECT_EQ(vals(view->soMj.cMjOneVec), runOf(9, 1));
    EXPECT_EQ(vals(view->soMj.cMjTonVec), runOf(9, 0x11));
    EXPECT_EQ(vals(view->soMj.cMjSoVec), runOf(9, 0x21));
    EXPECT_EQ(vals(view->soMj.cMjWordVec), runOf(9, 0x31));
    // The list holds the calls of the whole test in order, so a record passed on twice or to the
    // wrong method fails even if its fields were right.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"Deal", "ChangeMjRes", "SendMjServer", "SendMjNotice", "SoMjSever"}));
}

TEST_F(QeltTest, ClaimRecordsReachTheView) {
    // The fields end at 13 and the record is padded to 16, a multiple of four.
    ASSERT_TRUE(handle(140, Msg(16).head(140).u8(8, 1).u8(9, 0x14).run(10, 3, 0x13)));
    EXPECT_EQ(view->chea.cTableNumExtra, 1);
    EXPECT_EQ(view->chea.cCheaMjTable, 0x14);
    EXPECT_EQ(vals(view->chea.cCheaMj), runOf(3, 0x13));

    ASSERT_TRUE(handle(142, Msg(12).head(142).u8(8, 2).u8(9, 0x28)));
    EXPECT_EQ(V({view->pen.cTableNumExtra, view->pen.cPenMj}), V({2, 0x28}));

    ASSERT_TRUE(handle(144, Msg(12).head(144).u8(8, 1).u8(9, 0x31).u8(10, 0).u8(11, 0xFF)));
    EXPECT_EQ(V({view->gun.cTableNumExtra, view->gun.cGunMj, view->gun.cGunType, view->gun.cBaiPai}), V({1, 0x31, 0, -1}));

    // The seat of this record is four bytes wide.
    ASSERT_TRUE(handle(154, Msg(28).head(154).le32(8, 257).run(12, 13, 0x11)));
    // 257 is 0x101. Read as a single byte it would become 1, a believable seat, so a field that is
    // too narrow cannot pass unnoticed.
    EXPECT_EQ(view->listen.cTableNumExtra, 257);
    EXPECT_EQ(vals(view->listen.cListenCds), runOf(13, 0x11));

    // 12 + 14 = 26 and 26 + 16 = 42, so the two tile blocks touch and the flush type follows
    // directly; one byte of padding fills the 44.
    ASSERT_TRUE(handle(151, Msg(44).head(151).le32(8, 1).run(12, 14, 1).run(26, 16, 0x30).u8(42, 0)));
    EXPECT_EQ(view->flush.iTablePos, 1);
    EXPECT_EQ(vals(view->flush.cCds), runOf(14, 1));
    EXPECT_EQ(meldBytes(view->flush.cpgCd), runOf(16, 0x30));
    EXPECT_EQ(view->flush.cFlushType, 0);
}

TEST_F(QeltTest, RoundEndRecordsReachTheView) {
    // iKeWin is negative to check that the sign survives the four bytes.
    ASSERT_TRUE(handle(148, Msg(40).head(148).le32(8, 300).le32(12, -5).run(16, 10, 1).run(26, 10, 0x11).run(36, 3, 0x21)));
    EXPECT_EQ(view->haiDi.iShunWin, 300);
    EXPECT_EQ(view->haiDi.iKeWin, -5);
    EXPECT_EQ(vals(view->haiDi.cFanCd), runOf(10, 1));
    EXPECT_EQ(vals(view->haiDi.cHuCdMark), runOf(10, 0x11));
    EXPECT_EQ(vals(view->haiDi.cFanType), runOf(3, 0x21));

    ASSERT_TRUE(handle(149, Msg(28).head(149).run(8, 10, 2).run(18, 10, 0x12)));
    EXPECT_EQ(vals(view->duiHua.cFanCd), runOf(10, 2));
    EXPECT_EQ(vals(view->duiHua.cFanHuaNum), runOf(10, 0x12));
    // The text is matched as it is logged, so a change to the wording has to be made here too.
    EXPECT_EQ(log.count(engine::log::Level::Info, "=====进入对花游戏@handleDuiHuaGameServer:"), 1);

    Msg result(184);
    // The byte blocks follow one another without gaps: 13 + 14 = 27, + 16 = 43, + 14 = 57, + 16 =
    // 73. Only the next four-byte value, at 76, forces padding.
    result.head(150).le32(8, 2).u8(12, 1).run(13, 14, 1).run(27, 16, 0x40).run(43, 14, 0x11).run(57, 16, 0x50).u8(73, 0x19);
    result.le32(76, -1200).le32(80, 300).run(84, 15, 0x60).le32run(100, 15, 1000).le32(160, 4321).u8(164, 3).u8(165, 1);
    result.le32(168, 5).le32(172, 77).le32(176, 2).le32(180, 40);
    ASSERT_TRUE(handle(150, result));
    const ResultServerMsgDef& r = view->result;
    EXPECT_EQ(r.iResultType, 2);
    EXPECT_EQ(r.cWhoType, 1);
    EXPECT_EQ(vals(r.cCompCd), runOf(14, 1));
    EXPECT_EQ(meldBytes(r.compCpgCd), runOf(16, 0x40));
    EXPECT_EQ(vals(r.cUserCd), runOf(14, 0x11));
    EXPECT_EQ(meldBytes(r.userCpgCd), runOf(16, 0x50));
    EXPECT_EQ(r.cWhoCd, 0x19);
    EXPECT_EQ(r.iMyResult, -1200);  // behind the padding at 74
    EXPECT_EQ(r.iHaiDlWinMy, 300);
    EXPECT_EQ(vals(r.cFanType), runOf(15, 0x60));
    std::vector<int> values;
    // The fifteen values rise by one from 1000, as written at offset 100, so a skipped or repeated
    // entry is visible.
    for (int k = 0; k < 15; ++k) values.push_back(1000 + k);
    EXPECT_EQ(vals(r.iFunValue), values);  // behind the padding at 99
    EXPECT_EQ(r.iTotalFanValue, 4321);
    EXPECT_EQ(V({r.cYiManIndex, r.cTMKType}), V({3, 1}));
    EXPECT_EQ(V({r.iBetIndex, r.iTMKBetPoint, r.iTmkCnt, r.iAddExp}), V({5, 77, 2, 40}));  // behind 166
}

TEST_F(QeltTest, ReconnectionRecordReachesTheView) {
    // The tiles end at 212 + 14 * 13 = 394. The eight-byte iMy aligns the whole record to 8, which
    // brings its length to 400.
    Msg m(400);
    m.head(155).le32(8, 7).le64(16, 0x0102030405060708LL).u8(24, 2).run(25, 14, 1).run(39, 16, 0x40).run(55, 14, 0x11);
    m.run(69, 16, 0x50).run(85, 5, 0x21).run(90, 16, 0x01).run(106, 16, 0x11).u8(122, 4).u8(123, 6).le32(124, 13);
    m.u8(128, 1).le32(132, 900).le32(136, 3).le32(140, 26).u8(144, 0x15).u8(145, 0x16).u8(146, 1).run(147, 13, 0x21);
    m.u8(160, 0).run(161, 13, 0x31).u8(174, 2).run(175, 6, 0).u8(181, 0x13).u8(182, 2).run(183, 6, 0x11).u8(189, 0x27);
    m.u8(190, 1).run(191, 3, 0x33).run(194, 3, 0).u8(197, 2).run(198, 14, 0x01).run(212, 182, 0);
    ASSERT_TRUE(handle(155, m));
    const AgainLoginResDef& a = view->again;
    EXPECT_EQ(a.iStatus, 7);
    // All eight bytes differ, so a wrong byte order or swapped halves would change the value.
    EXPECT_EQ(a.iMy, 0x0102030405060708LL);  // behind the padding at 12
    EXPECT_EQ(a.cSendType, 2);
    EXPECT_EQ(vals(a.cCompCd), runOf(14, 1));
    EXPECT_EQ(meldBytes(a.compCpgCd), runOf(16, 0x40));
    EXPECT_EQ(vals(a.cUserCd), runOf(14, 0x11));
    EXPECT_EQ(meldBytes(a.userCpgCd), runOf(16, 0x50));
    EXPECT_EQ(vals(a.cBaiPai), runOf(5, 0x21));
    EXPECT_EQ(vals(a.cSendCdComp), runOf(16, 0x01));
    EXPECT_EQ(vals(a.cSendCdUser), runOf(16, 0x11));
    EXPECT_EQ(V({a.cUserListenCdIndex, a.cCompListenCdIndex}), V({4, 6}));
    EXPECT_EQ(V({a.iYiManFan, a.cTMKType, a.iTMKBetPoint, a.iTMkCnt, a.iTMKYiManFan}), V({13, 1, 900, 3, 26}));
    EXPECT_EQ(V({a.cLastSendMj, a.cLastTakeMj, a.cUserListenFlag, a.cCompListenFlag}), V({0x15, 0x16, 1, 0}));
    EXPECT_EQ(vals(a.cUserListenCds), runOf(13, 0x21));
    EXPECT_EQ(vals(a.cCompListenCds), runOf(13, 0x31));
    EXPECT_EQ(a.cSpcNum, 2);
    EXPECT_EQ(vals(a.cSpcStatu), runOf(6, 0));
    EXPECT_EQ(V({a.cChiTableMj, a.cChiNum, a.cPenMj, a.cGunNum, a.cTingCanSendNum}), V({0x13, 2, 0x27, 1, 2}));
    EXPECT_EQ(vals(a.cChiMj), runOf(6, 0x11));
    EXPECT_EQ(vals(a.cGunMj), runOf(3, 0x33));
    EXPECT_EQ(vals(a.cGunType), runOf(3, 0));
    EXPECT_EQ(vals(a.cTingCanSendMj), runOf(14, 0x01));
    // The 182 bytes form fourteen groups of thirteen. Group k starts with the value 13 * k, so
    // group 1 begins at offset 225 with 13.
    for (size_t k = 0; k < 14; ++k) EXPECT_EQ(vals(a.cTingSendMjHu[k].mjCds), runOf(13, int(13 * k))) << k;
}

TEST_F(QeltTest, ItemAnswerIsDecodedButChangesNothing) {
    const Msg m = Msg(20).head(104).le32(8, 1).le32(12, 2).le32(16, 3);
    // The view gets no call for this record, so its fields are checked by decoding the bytes
    // directly.
    auto r = XConvert::ToObject<UseSeeCdItemResDef>(std::span<const uint8_t>(m.b));
    ASSERT_TRUE(r);
    EXPECT_EQ(V({r->iResult, r->iType, r->iNum}), V({1, 2, 3}));
    // Encoding the whole start record gives a snapshot in which a change to any encoded field
    // would show.
    const auto before = wire(QELT_GameData::GetInst()->StartInfo());
    EXPECT_TRUE(handle(104, m));
    EXPECT_TRUE(view->calls.empty());
    EXPECT_EQ(wire(QELT_GameData::GetInst()->StartInfo()), before);
    EXPECT_EQ(QELT_GameData::GetInst()->m_iStatu, QELT_GameData::PS_WAIT_DESK);
}

TEST_F(QeltTest, StartInformationReplacesTheWholeRecord) {
    auto data = QELT_GameData::GetInst();
    data->SetBetIndex(9);  // as a deal would
    Msg m(168);
    // Thirty bet scopes of four bytes fill 8 to 127 with 100 to 129.
    m.head(105).le32run(8, 30, 100).le32(128, 29).le32(132, 0).le32(136, 3).le32(140, 13).le32(144, 26);
    m.le32(148, 4).le32(152, 1).le32(156, 1).le32(160, 500).le32(164, 6);
    ASSERT_TRUE(handle(105, m));
    const QeltInfoNoticeDef& s = data->StartInfo();
    EXPECT_EQ(s.iBetScopes[0], 100);
    EXPECT_EQ(s.iBetScopes[29], 129);
    EXPECT_EQ(V({s.iMaxBetIndex, s.iMinBetIndex, s.iBetMyTimes, s.iYiManFan, s.iTMKYiManFan}), V({29, 0, 3, 13, 26}));
    EXPECT_EQ(V({s.iBetIndex, s.iGameType, s.iTmkType, s.iTMKBetPoint, s.iTmkCnt}), V({4, 1, 1, 500, 6}));
    // The record's index 4 replaces the 9 set before, and the bet point is looked up with it:
    // scope 4 is 100 + 4 = 104.
    EXPECT_EQ(data->GetBetIndex(), 4);
    EXPECT_EQ(data->GetBetPoint(), 104);
    // A second one replaces the bet index again.
    m.le32(148, 2);
    ASSERT_TRUE(handle(105, m));
    EXPECT_EQ(data->GetBetIndex(), 2);
    EXPECT_EQ(data->GetBetPoint(), 102);
    // The record goes into the game data alone; no view method is called.
    EXPECT_TRUE(view->calls.empty());
}

TEST(QeltRequestRecords, EncodeToTheirLayouts) {
    // Every request starts with the same header and user id. The length comes from the record
    // type, so it is compared with the handwritten length in head().
    auto headed = [](auto rec, int id) {
        rec.msgHeadInfo.cVersion = 3;
        rec.msgHeadInfo.cMsgType = uint8_t(id);
        rec.msgHeadInfo.iMsgBodyLen = XConvert::GetObjectSize<decltype(rec)>();
        rec.iUserID = 0x01020304;
        return rec;
    };
    using B = std::vector<uint8_t>;
    // 0x01020304 with its lowest byte first.
    const B uid{4, 3, 2, 1};
    // The length is written as one byte followed by zeros, which is enough for lengths up to 255;
    // the longest request here has 80.
    auto head = [&](int id, int len, B rest) {
        B out{3, uint8_t(id), 0, 0, uint8_t(len), 0, 0, 0};
        out.insert(out.end(), uid.begin(), uid.end());
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    };
    YZReadyReqDef ready = headed(YZReadyReqDef(), 9);
    // -2 becomes FE FF FF FF in two's complement, lowest byte first.
    ready.iBetIndex = -2;
    EXPECT_EQ(wire(ready), head(9, 16, {0xFE, 0xFF, 0xFF, 0xFF}));
    // A request without fields of its own is just the header and user id, 8 + 4 = 12 bytes.
    EXPECT_EQ(wire(headed(UseSeeCdItemReqDef(), 40)), head(40, 12, {}));
    EXPECT_EQ(wire(headed(MoPaiReqMsgDef(), 131)), head(131, 12, {}));
    ChangeMjReqMsgDef change = headed(ChangeMjReqMsgDef(), 129);
    change.cChange = 1;
    // One byte of data still makes the record 16 long. The three padding bytes are compared too
    // and have to be zero.
    EXPECT_EQ(wire(change), head(129, 16, {1, 0, 0, 0}));
    SendMjReqMsgDef send = headed(SendMjReqMsgDef(), 134);
    send.cSendMj = 0x25;
    send.cListen = 1;
    EXPECT_EQ(wire(send), head(134, 16, {0x25, 1, 0, 0}));
    SoMjReqMsgDef so = headed(SoMjReqMsgDef(), 137);
    so.cSoMj = 0x37;
    EXPECT_EQ(wire(so), head(137, 16, {0x37, 0, 0, 0}));
    CheaReqMsgDef chea = headed(CheaReqMsgDef(), 139);
    chea.cCheaFirstMj = 0x12;
    EXPECT_EQ(wire(chea), head(139, 16, {0x12, 0, 0, 0}));
    PenReqMsgDef pen = headed(PenReqMsgDef(), 141);
    pen.cPenMj = -1;
    EXPECT_EQ(wire(pen), head(141, 16, {0xFF, 0, 0, 0}));
    GunReqMsgDef gun = headed(GunReqMsgDef(), 143);
    gun.cGunMj = 0x31;
    EXPECT_EQ(wire(gun), head(143, 16, {0x31, 0, 0, 0}));
    WhoPaiReqMsgDef who = headed(WhoPaiReqMsgDef(), 145);
    who.cWhoType = 1;
    EXPECT_EQ(wire(who), head(145, 16, {1, 0, 0, 0}));
    PeiPaiReqDef pei = headed(PeiPaiReqDef(), 153);
    B tiles;
    for (size_t k = 0; k < 5; ++k)
        for (size_t j = 0; j < 13; ++j) {
            // The values 0 to 64 are all different, so swapped rows and columns would give another
            // byte order.
            pei.cPeiCd[k].mjCds[j] = int8_t(k * 13 + j);
            tiles.push_back(uint8_t(k * 13 + j));
        }
    // 12 + 5 * 13 = 77, and three zero bytes fill it up to 80.
    tiles.insert(tiles.end(), {0, 0, 0});
    EXPECT_EQ(wire(pei), head(153, 80, tiles));
}

}  // namespace
}  // namespace qelttest
