// The dispatcher: which ids it takes, what a malformed message leaves, the
// special-action chain of id 147, and the requests it asks the script for.
#include "QeltFixture.h"

#include "Game_Logic/Qelt/Bindings.h"
#include "engine/core/Random.h"
#include "support/ScriptHost.h"

namespace qelttest {
namespace {

using Level = engine::log::Level;

// The id in the log line is upper-case hex, padded to two digits and taken as 32 bits: 132 gives
// 84, 9 gives 09 and -1 gives FFFFFFFF.
TEST_F(QeltTest, OnlyTheSeventeenReceivedIdsAreTaken) {
    EXPECT_FALSE(handle(132, Msg(12).head(132)));
    EXPECT_EQ(log.count(Level::Info, "qelt recv other msg: 84"), 1);
    EXPECT_FALSE(handle(9, Msg(16).head(9)));  // a request id
    EXPECT_EQ(log.count(Level::Info, "qelt recv other msg: 09"), 1);
    EXPECT_FALSE(handle(-1, Msg(8)));
    EXPECT_EQ(log.count(Level::Info, "qelt recv other msg: FFFFFFFF"), 1);
    EXPECT_TRUE(view->calls.empty());
}

// A cut tile array makes the whole message fail, with one error line and no view call, while a
// missing single number is tolerated and reads as zero.
TEST_F(QeltTest, AMessageTooShortForItsTilesIsDroppedWhole) {
    struct Case {
        int id;
        size_t length;
    };
    // Each is cut inside one of its tile arrays.
    for (const Case& c : std::vector<Case>{{128, 30}, {130, 20}, {136, 40}, {140, 12}, {148, 30}, {149, 20},
                                           {150, 60}, {151, 20}, {154, 20}, {155, 300}, {147, 16}}) {
        SCOPED_TRACE(c.id);
        // Clearing per case lets the count below be exactly 1 for each id instead of a running
        // total.
        log.clear();
        EXPECT_FALSE(handle(c.id, Msg(c.length).head(c.id)));
        EXPECT_EQ(log.count(Level::Error, "qelt msg dropped"), 1);
    }
    EXPECT_TRUE(view->calls.empty());
    // Numbers past the end only keep their zero.
    ASSERT_TRUE(handle(133, Msg(10).head(133).u8(8, 1).u8(9, 0x22)));
    // The 10 bytes end right after cGetMj at offset 9, so the fields behind it have no bytes and
    // stay 0, yet the message is accepted.
    EXPECT_EQ(view->turn.cGetMj, 0x22);
    EXPECT_EQ(view->turn.cSendType, 0);
    // The run fills bytes 12 to 39, which leaves two of the 42 bytes, and iAddExp is expected to
    // stay 0 rather than be built from a fragment.
    ASSERT_TRUE(handle(128, Msg(42).head(128).le32(8, 3).run(12, 28, 1)));
    EXPECT_EQ(view->deal.iAddExp, 0);
}

// The return value says that the id was taken and the message parsed, not that a receiver heard
// it, so a well-formed 142 still gives true once the view has been released.
TEST_F(QeltTest, AViewThatIsGoneGetsNothing) {
    view.reset();
    EXPECT_TRUE(handle(142, Msg(12).head(142).u8(8, 1).u8(9, 0x11)));
}

// ---- id 147 ----

Msg lead(size_t length, int32_t iLen, std::initializer_list<int> offered) {
    // Builds the leading record of id 147. Offset 8 holds iLen, the position in the message where
    // the first sub-record starts; offset 12 holds the number of offered actions, and the flags
    // follow from offset 13, one byte per action. Flags 0, 1, 2 and 3 announce the sequence,
    // triplet, quad and ready-hand records.
    Msg m(length);
    m.head(147).le32(8, iLen).u8(12, int(offered.size()));
    // All six flags are written before the offered ones are raised, so an action that is not
    // listed reads as not offered.
    for (size_t k = 0; k < 6; ++k) m.u8(13 + k, 0);
    for (int a : offered) m.u8(13 + size_t(a), 1);
    return m;
}

// The sequence record needs 12 bytes: its own length at 0, the table tile at 4, the count at 5 and
// six tiles from 6. A larger size appends bytes that a reader has to skip by the length field.
Msg chi(int32_t iLen, size_t size = 12) { return Msg(size).le32(0, iLen).u8(4, 0x14).u8(5, 2).run(6, 6, 0x12); }
Msg pen(int32_t iLen) { return Msg(8).le32(0, iLen).u8(4, 0x27); }
// Three tiles at 5 to 7 are paired by position with three type bytes at 8 to 10; the count at 4
// says how many are in use, here 2.
Msg gun(int32_t iLen) { return Msg(12).le32(0, iLen).u8(4, 2).run(5, 3, 0x31).u8(8, 0).u8(9, 1).u8(10, 0); }
// Fourteen discards at 5 to 18 are followed by fourteen rows of 13 tiles, 182 bytes from 19 to
// 200; the record is then padded to 204.
Msg ting(int32_t iLen) { return Msg(204).le32(0, iLen).u8(4, 2).run(5, 14, 0x01).run(19, 182, 0x10); }

// With no flag set, an iLen of 999 in a 20-byte message is stored as it came and is no error. The
// triplet left from an earlier offer must go back to its default, or the player could be shown an
// action that is no longer open.
TEST_F(QeltTest, SpecialActionsWithNoneOfferedStoreOnlyTheLeadingRecord) {
    auto data = QELT_GameData::GetInst();
    data->m_spcPen.cPenMj = 0x11;  // an earlier offer
    ASSERT_TRUE(handle(147, lead(20, 999, {})));  // the offset is never read then
    EXPECT_EQ(data->m_spcServer.iLen, 999);
    EXPECT_EQ(wire(data->m_spcPen), wire(SpcPenInfoDef()));
    EXPECT_EQ(wire(data->m_spcTing), wire(SpcTingInfoDef()));
    // One message leads to one view call, however many sub-records it could carry.
    EXPECT_EQ(view->calls, std::vector<std::string>{"SpcSever"});
}

// The leading part is 24 bytes long here instead of 20, so this passes only if the first
// sub-record is found through iLen and not at a fixed position.
TEST_F(QeltTest, OnlyTheReadyHandIsReadAtTheLeadingOffset) {
    ASSERT_TRUE(handle(147, lead(24, 24, {3}).add(ting(204))));
    auto data = QELT_GameData::GetInst();
    EXPECT_EQ(data->m_spcServer.cSpcStatu[3], 1);
    EXPECT_EQ(data->m_spcTing.iLen, 204);
    EXPECT_EQ(data->m_spcTing.cCanSendNum, 2);
    EXPECT_EQ(vals(data->m_spcTing.cCanSendMj), runOf(14, 0x01));
    // Row 13 is the last one: its first byte is the value 13 * 13 places into the run that began
    // at 0x10, which proves the stride of 13 over the whole table.
    EXPECT_EQ(vals(data->m_spcTing.cSendMjHu[13].mjCds), runOf(13, 0x10 + 13 * 13));
    EXPECT_EQ(wire(data->m_spcChi), wire(SpcChiInfoDef()));
}

// The quad is expected at 20 + 16 = 36. Stepping by the 12 bytes that a sequence needs would land
// at 32, inside the padding, and give wrong tiles.
TEST_F(QeltTest, TheQuadFollowsTheSequenceByTheSequencesOwnLength) {
    // The sequence record claims 16 bytes: the quad starts 4 bytes after its end.
    ASSERT_TRUE(handle(147, lead(20, 20, {0, 2}).add(chi(16, 16)).add(gun(12))));
    auto data = QELT_GameData::GetInst();
    EXPECT_EQ(data->m_spcChi.cTableMj, 0x14);
    EXPECT_EQ(data->m_spcChi.cChiNum, 2);
    EXPECT_EQ(vals(data->m_spcChi.cChiMj), runOf(6, 0x12));
    EXPECT_EQ(data->m_spcGun.cGunNum, 2);
    EXPECT_EQ(vals(data->m_spcGun.cGunMj), runOf(3, 0x31));
    EXPECT_EQ(vals(data->m_spcGun.cGunType), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(wire(data->m_spcPen), wire(SpcPenInfoDef()));
}

// The records lie end to end in the order of their flags: sequence at 20, triplet at 32, quad at
// 40, ready hand at 52, ending at 256. The fifth offered action, flag 4, counts in cSpcNum but
// brings no record.
TEST_F(QeltTest, AllFourSubRecordsInOrder) {
    ASSERT_TRUE(handle(147, lead(20, 20, {0, 1, 2, 3, 4}).add(chi(12)).add(pen(8)).add(gun(12)).add(ting(204))));
    auto data = QELT_GameData::GetInst();
    EXPECT_EQ(data->m_spcServer.cSpcNum, 5);
    EXPECT_EQ(data->m_spcChi.iLen, 12);
    EXPECT_EQ(data->m_spcPen.cPenMj, 0x27);
    EXPECT_EQ(data->m_spcGun.iLen, 12);
    EXPECT_EQ(data->m_spcTing.cCanSendNum, 2);
}

// A valid offer goes in first, so that a refused message has something to damage. Each case then
// has to fail as a whole: one error naming the record, no view call, and the stored records
// unchanged byte for byte.
TEST_F(QeltTest, ServerOffsetsThatDoNotFitLeaveTheStoreAsItWas) {
    ASSERT_TRUE(handle(147, lead(20, 20, {1}).add(pen(8))));
    auto data = QELT_GameData::GetInst();
    const auto server = wire(data->m_spcServer);
    const auto held = wire(data->m_spcPen);
    // Drops the call made by the valid offer, so the check after the loop sees calls from refused
    // messages alone.
    view->calls.clear();
    struct Case {
        const char* name;
        Msg msg;
    };
    // The limits at work: the leading offset may not be below the leading record's end or past the
    // message. A sub-record's length must cover its fields, so 8 is too short for a sequence, and
    // must stay inside the message: a triplet at 20 claiming 9 bytes would end at 29 in a message
    // of 28.
    const std::vector<Case> cases{
        {"leading offset 0", lead(20, 0, {1}).add(pen(8))},
        {"leading offset negative", lead(20, -4, {1}).add(pen(8))},
        {"leading offset inside the leading record", lead(20, 12, {1}).add(pen(8))},
        {"leading offset past the end", lead(20, 40, {1}).add(pen(8))},
        {"sub-record length 0", lead(20, 20, {0, 1}).add(chi(0)).add(pen(8))},
        {"sub-record length negative", lead(20, 20, {0, 1}).add(chi(-12)).add(pen(8))},
        {"sub-record length short", lead(20, 20, {0, 1}).add(chi(8)).add(pen(8))},
        {"sub-record length past the end", lead(20, 20, {0, 1}).add(chi(400)).add(pen(8))},
        {"sub-record cut by the end", lead(20, 20, {3}).add(Msg(100).le32(0, 204))},
        {"last length past the end", lead(20, 20, {1}).add(pen(9))},
        {"leading record cut", Msg(16).head(147)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_FALSE(handle(147, c.msg));
        EXPECT_EQ(log.count(Level::Error, "SpcSeverMsgDef"), 1);
        EXPECT_EQ(wire(data->m_spcServer), server);
        EXPECT_EQ(wire(data->m_spcPen), held);
        // Several cases offer a sequence as well; its store must still hold the default, so no
        // sub-record is written before the whole chain has been accepted.
        EXPECT_EQ(wire(data->m_spcChi), wire(SpcChiInfoDef()));
    }
    EXPECT_TRUE(view->calls.empty());
}

// Works on the parser alone, without the store or a view. The fixed seed makes a failing round
// repeatable.
TEST(QeltSpcParse, ArbitraryBytesNeverReadOutsideTheMessage) {
    // Seeded noise with lengths and offsets near the edges, under the sanitizers.
    engine::SeededRandom rnd(77);
    int accepted = 0;
    for (int i = 0; i < 3000; ++i) {
        Msg m(size_t(rnd.next(0, 300)), 0);
        for (auto& byte : m.b) byte = uint8_t(rnd.next(0, 256));
        if (m.b.size() >= 20) {
            // Pure noise would nearly always give an absurd offset and be refused at once. An
            // offset from just below zero to just past the end, with flags of 0 or 1, gets more
            // rounds into the sub-record steps.
            m.le32(8, rnd.next(-8, int(m.b.size()) + 8));
            for (size_t k = 13; k < 17; ++k) m.u8(k, rnd.next(0, 2));
        }
        QeltSpcOffer out;
        // The reason is filled exactly when the parse is refused, and callers can rely on both
        // halves of that.
        std::string why;
        if (Qelt_MsgHandler::ParseSpcSever(m.bytes(), out, why)) {
            ++accepted;
            EXPECT_TRUE(why.empty());
        } else {
            EXPECT_FALSE(why.empty());
        }
    }
    // Without this the loop would also pass if the parser refused everything.
    EXPECT_GT(accepted, 0);
}

// ---- requests ----

class QeltRequests : public QeltTest {
protected:
    QeltRequests() {
        EXPECT_TRUE(script.run(R"(
            calls = {}
            qelt_msg_logic = {}
            for _, name in ipairs{'sendChangeMjReq', 'sendMoPaiReq', 'sendSendMjReq', 'sendSoMjReq',
                                  'sendCheaReq', 'sendPenReq', 'sendGunReq', 'sendWhoPaiReq'} do
                qelt_msg_logic[name] = function(...)
                    local args = {}
                    for i, v in ipairs{...} do args[i] = math.type(v) .. ' ' .. v end
                    table.insert(calls, name .. '(' .. table.concat(args, ',') .. ')')
                end
            end
        )"));
    }
    // Joins the recorded calls and empties the list, so each use reports what happened since the
    // previous one.
    std::string calls() {
        EXPECT_TRUE(script.run("joined = table.concat(calls, '|') calls = {}"));
        return script.global("joined").toString();
    }
    // Registered before the state is made: a state sees what was there when it was made.
    struct Registered {
        Registered() { registerQeltBindings(); }
    } registered;
    // Has to stay declared below the registration: members are constructed in declaration order,
    // and the constructor body already uses this one.
    testsupport::ScriptHost script;
};

// Tiles travel as their byte value, so 0x25 arrives as 37. The -1 for sendPenReq must arrive as -1
// and not as 255.
TEST_F(QeltRequests, EachRequestCallsItsScriptFunctionWithSignedBytes) {
    handler->sendChangeMjReq(1);
    handler->sendMoPaiReq();
    handler->sendSendMjReq(0x25, 1);
    handler->sendSoMjReq(0x37);
    handler->sendCheaReq(0x12);
    handler->sendPenReq(-1);
    handler->sendGunReq(0x31);
    handler->sendWhoPaiReq(0);
    EXPECT_EQ(calls(),
              "sendChangeMjReq(integer 1)|sendMoPaiReq()|sendSendMjReq(integer 37,integer 1)|sendSoMjReq(integer 55)|"
              "sendCheaReq(integer 18)|sendPenReq(integer -1)|sendGunReq(integer 49)|sendWhoPaiReq(integer 0)");
}

TEST_F(QeltRequests, ScriptsReachTheDispatcherAndAMissingFunctionIsLogged) {
    // The tile byte holds the number divided by nine in its high half and the remainder plus one
    // in its low half: 20 is 2 * 9 + 2, giving 0x23 or 35. Removing sendGunReq must not raise a
    // script error, since the chunk has to run to its end to set the two globals.
    ASSERT_TRUE(script.run(R"(
        local h = Qelt_MsgHandler.GetInst()
        h:sendSendMjReq(QELT_JudgeCd.MakeCdNumToChar(20), 0)
        qelt_msg_logic.sendGunReq = nil
        h:sendGunReq(1)
        unknown = h:HandleMsg(132, '\3\132\0\0\12\0\0\0\0\0\0\0')
        ids = Qelt_MsgIds.SPC_SERVER_MSG .. ',' .. Qelt_MsgIds.AGAIN_LOGIN_RES_MSG
    )"));
    EXPECT_EQ(calls(), "sendSendMjReq(integer 35,integer 0)");
    EXPECT_EQ(log.count(Level::Warning, "qelt_msg_logic.sendGunReq"), 1);
    EXPECT_FALSE(script.global("unknown").asBool());
    EXPECT_EQ(script.global("ids").toString(), "147,155");
    // A byte out of the signed range is refused at the boundary.
    EXPECT_FALSE(script.run("Qelt_MsgHandler.GetInst():sendPenReq(200)"));
    // So is a message that is no byte array.
    EXPECT_FALSE(script.run("Qelt_MsgHandler.GetInst():HandleMsg(128, {1, 2})"));
}

}  // namespace
}  // namespace qelttest
