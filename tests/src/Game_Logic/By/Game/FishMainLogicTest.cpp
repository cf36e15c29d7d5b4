// The first fishing game's session against loopback room servers: centre,
// play server and its group channel from LocalCentre; the table connection is
// recorded, not opened.
#include <chrono>
#include <functional>

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/GameBindings.h"
#include "PexaBase5/CTcpClient.h"
#include "engine/lua/LuaHost.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "engine/core/Log.h"
#include "src/PexaBase5/Session/SessionFixture.h"
#include "operator/LocalCentre.h"
#include "operator/SessionFaults.h"
#include "operator/Wait.h"

namespace {

using sessiontest::Wire;
using localop::Bytes;
using localop::LocalCentre;

// Runs the session from room login to table entry against a local centre and play server. Proxies
// are switched off so that connections go straight to the loopback address, and each text key maps
// to itself so that a box can be recognised by its key.
class FishMainLogic : public sessiontest::SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        Bs_PyLogic::Instance()->m_bUsePy = false;
        // One empty entry is enough for the list to count as present, so no request for it gets in
        // the way.
        Bs_PyLogic::m_listPy.assign(1, {});  // no proxy list is due
        By_FishConfig::setIRoomType(1);
        // Table 1 with seat 0 is the place asked for on entry; the expected table port below
        // follows from this number.
        By_GlobalData::iTableId = 1;
        By_GlobalData::iSitId = 0;
        std::string texts = "[0]\n";
        for (const char* key : {"fish.msgbox.serive.off", "fish.msgbox.connect.server.failed", "fish.msgbox.sitdown.error"})
            texts += std::string(key) + "=" + key + "\n";
        LocalizationHelper::SetData("fish-test-texts", texts);
    }
    void TearDown() override {
        LocalizationHelper::Clear("fish-test-texts");
        Bs_PyLogic::Instance()->m_bUsePy = true;
        Bs_PyLogic::m_listPy.clear();
        By_FishConfig::setIRoomType(1);
        SessionFixture::TearDown();
    }

    void addRoom(int32_t roomType, uint16_t centrePort) {
        CHttpBaseMsg::HttpRoomInfoDef room;
        room.iGameId = AppInfo::iGameId;
        room.iRoomTypeId = roomType;
        room.iCentServerIP = 0x0100007Fu;
        room.iCentServerPort = centrePort;
        RoomInfo::m_listRoomInfo.push_back(room);
    }
    // Steps the engine and the session before each look at the condition. A condition that is true
    // from the start therefore still gives one full step, and one that is false throughout lets
    // the whole time pass.
    template <class Pred>
    bool run(By_FishMainLogic& s, Pred done, int ms = 5000) {
        return localop::waitFor(
            [&] {
                host.step(0.01);
                s.LoopLogic();
                return done();
            },
            localop::Ms(ms));
    }
};

// Body of message 33: the room's main port at byte 0, the tables per port at 4 and the first table
// number at 8.
Bytes udpInfoBody(int32_t mainPort, int32_t perPort, int32_t startTable) {
    return Wire(12).le32(0, uint32_t(mainPort)).le32(4, uint32_t(perPort)).le32(8, uint32_t(startTable)).b;
}
// Body of message 34, with the room type at byte 4 and the kick limit at 12; the other fields stay
// zero.
Bytes extraInfoBody(int32_t roomType, int32_t kickLimit) {
    return Wire(28).le32(4, uint32_t(roomType)).le32(12, uint32_t(kickLimit)).b;
}

TEST(FishMainLogicSeats, TablePortFromTheRoomsFirstPort) {
    // The port is the main port plus 2 plus (table - start) / perPort. Table 25 with ten per port
    // gives 9000 + 2 + 24 / 10 = 9004, and table 11 gives 9003. Zero tables per port must not
    // divide and gives the first table port, 9002. A table below the start rounds towards zero: (1
    // - 5) / 3 is -1, so 9001.
    struct Case { int32_t perPort, start, table, expected; };
    for (const Case& c : {Case{10, 1, 25, 9004}, Case{0, 1, 25, 9002}, Case{10, 1, 1, 9002}, Case{10, 1, 11, 9003},
                          Case{3, 5, 1, 9001}}) {
        SCOPED_TRACE(c.table);
        EXPECT_EQ(By_FishMainLogic::TablePort(9000, c.start, c.perPort, c.table), c.expected);
    }
}

// A player in seat 2 or 3 sees the table turned by two places, so server seat 0 is drawn at 2 and
// seat 3 at 1. For seats 0 and 1, and with no seat yet, the numbers stay as the server gives them.
TEST(FishMainLogicSeats, OwnSeatsTwoAndThreeTurnTheTable) {
    for (int32_t self : {0, 1, -1}) {
        for (int32_t s = 0; s < 4; ++s) EXPECT_EQ(By_FishMainLogic::MapSeat(self, s), s);
    }
    const int32_t fromThree[4] = {2, 3, 0, 1};
    for (int32_t self : {2, 3})
        for (int32_t s = 0; s < 4; ++s) EXPECT_EQ(By_FishMainLogic::MapSeat(self, s), fromThree[s]);
    EXPECT_EQ(By_FishMainLogic::MapSeat(255, 2), 2);  // unset reads as -1
}

TEST_F(FishMainLogic, EntryReachesTheTablePortAndFastMatchRoomsDoNotSit) {
    // The room type that decides about sitting down comes from message 34, not from the login,
    // which uses type 3 in both cases.
    struct Case { int32_t roomType; bool sits; };
    for (const Case& c : {Case{1, true}, Case{21, false}}) {
        SCOPED_TRACE(c.roomType);
        LocalCentre room({AppInfo::iGameId, 3});
        room.useCipher(cipher);
        RoomInfo::m_listRoomInfo.clear();
        addRoom(3, room.centre().port());
        box.shown.clear();
        By_FishMainLogic s;
        s.Initialise();
        std::vector<std::pair<std::string, int32_t>> tables;
        // Records host and port instead of opening a table connection, so the test ends where the
        // table server would come in.
        s.m_oTable.connect = [&](const std::string& h, int32_t p) { tables.emplace_back(h, p); };
        ASSERT_TRUE(s.LoginGame(3));
        EXPECT_EQ(AppInfo::iRoomTypeId, 3);
        // The node can exist before the login is answered, so the user id is checked too. The two
        // room messages are pushed only after that.
        ASSERT_TRUE(run(s, [&] { return s.GetSelfNode() && s.GetSelfNode()->iUserID == AppInfo::iUserId; }));
        ASSERT_TRUE(room.push(33, udpInfoBody(7000, 10, 1)));
        ASSERT_TRUE(room.push(34, extraInfoBody(c.roomType, 42)));
        if (c.sits) {
            ASSERT_TRUE(run(s, [&] { return !tables.empty(); }));
            // Port 7002 is the main port 7000 plus 2, as table 1 is the first table of the first
            // port.
            EXPECT_EQ(tables, (std::vector<std::pair<std::string, int32_t>>{{"127.0.0.1", 7002}}));
            EXPECT_EQ(s.GetGameStatus(), 2);
        } else {
            // There is no event to wait for when nothing should happen. The test waits until
            // message 34 has been taken in and the servers are idle, then gives the session twenty
            // more steps in which a wrong sit request could still go out.
            run(s, [&] { return s.iClientKickLimit == 42 && room.idle(); }, 500);
            for (int i = 0; i < 20; ++i) run(s, [] { return true; });
            EXPECT_TRUE(tables.empty());
        }
        EXPECT_EQ(room.centre().framesOfType(225).size(), 1u);
        EXPECT_EQ(room.play().framesOfType(225).size(), 1u);
        // One request of type 226 when the player sits down and none in a fast match room; the
        // logins counted above are the same in both.
        EXPECT_EQ(room.play().framesOfType(226).size(), c.sits ? 1u : 0u);
        EXPECT_EQ(s.iUdpMainPort, 7000);
        EXPECT_EQ(s.iClientKickLimit, 42);
        EXPECT_TRUE(box.shown.empty());
    }
}

// A play or centre server that breaks off or answers what cannot be read ends
// the entry with its box, within about the answer time, never the step bound.
TEST_F(FishMainLogic, HostileServersEndTheEntryWithTheirBoxInAboutASecond) {
    using localop::FramedServer;
    using localop::PeerAction;
    using localop::PeerActions;
    using localop::ReceivedFrame;
    ServerConnector::s_fCentAnswerSeconds = 5.0f;  // longer than any case may take
    // Short, so that a play server that stays silent is given up after about a second. The cases
    // that rely on it allow 3 seconds; those where a server breaks off or is cut off must end
    // within 1.5, without waiting for this limit.
    GameLogicBase::s_fPlayAnswerSeconds = 1.0f;
    const Bytes answer = LocalCentre::authenRes(0, LocalCentre::kUserId);
    // The ready-made answer starts with a head of 8 bytes. It is cut off here because the cases
    // below wrap the body again as a message of type 232.
    const Bytes loggedIn(answer.begin() + 8, answer.end());
    // One faulty server: script prepares the room before the login, box and log name the message
    // and the error expected, and most is the longest the entry may take.
    struct Case {
        const char* name;
        std::function<void(LocalCentre&)> script;
        const char* box;
        const char* log;
        double most;  // seconds of real time
    };
    const std::vector<Case> cases = {
        {"silent play server",
         [](LocalCentre& r) { localop::applySessionFault(r, localop::SessionFault::SilentPlay); },
         "base.msgbox.connect.off", "no answer from 127.0.0.1", 3.0},
        {"a frame head and nothing more",
         [](LocalCentre& r) { localop::applySessionFault(r, localop::SessionFault::PlayHeadOnly); },
         "base.msgbox.connect.off", "no answer from 127.0.0.1", 3.0},
        {"closed in the middle of the answer",
         [&](LocalCentre& r) {
             FramedServer& play = r.play();
             // The handler keeps a reference to the play server, which belongs to the same room
             // object and so lives as long as the handler does.
             play.on(225, [&play, loggedIn](const ReceivedFrame&) {
                 // Seals a proper login answer but sends only its first 40 bytes before closing,
                 // so the client holds a frame that can no longer be completed.
                 const Bytes whole = play.sealed(232, loggedIn).bytes;
                 return PeerActions{PeerAction::write(Bytes(whole.begin(), whole.begin() + 40)), PeerAction::close()};
             });
         },
         "base.msgbox.connect.off", "closed the session before the table", 1.5},
        {"a frame longer than any may be",
         [](LocalCentre& r) { localop::applySessionFault(r, localop::SessionFault::PlayProtocolError); },
         "base.msgbox.connect.off", "closed the session before the table", 1.5},
        {"random bytes", [](LocalCentre& r) { r.play().reply(225, {PeerAction::garbage(64)}); },
         "base.msgbox.connect.off", "closed the session before the table", 1.5},
        // A plain frame is refused while the session encrypts: it answers nothing.
        {"a plain login answer",
         [loggedIn](LocalCentre& r) {
             // The body is a good login answer and only the encryption is missing, so this case
             // fails for that reason alone.
             r.play().reply(225, {FramedServer::frame(localop::message(232, loggedIn))});
             r.play().reply(LocalCentre::kKeepAlive, {});  // an answered keep-alive would count as an answer
         },
         "base.msgbox.connect.off", "no answer from 127.0.0.1", 3.0},
        {"a plain centre answer",
         [](LocalCentre& r) { r.centre().reply(225, {FramedServer::frame(localop::message(240, Bytes(12, 1)))}); },
         "base.msgbox.center.off", "does not decrypt, closed", 1.5},
        // Sealed with another pass phrase: it opens into bytes that are no server list.
        {"a centre answer sealed with another key",
         [](LocalCentre& r) {
             // The frame is marked as encrypted and so passes the check that stops a plain one. It
             // fails a step later, when the opened bytes are read as a message, hence the
             // different log text from the case before.
             r.centre().reply(225, {FramedServer::frame(localop::PayloadCipher("0therphrase1", 0x5a).encrypt(
                                                            localop::message(240, Bytes(12, 1)), {}),
                                                        true)});
         },
         "base.msgbox.center.off", "instead of its server list", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalCentre room({AppInfo::iGameId, 3});
        room.useCipher(cipher);
        // The faults must be in place before LoginGame, as the first answer may be due within the
        // first few steps.
        c.script(room);
        RoomInfo::m_listRoomInfo.clear();
        addRoom(3, room.centre().port());
        box.shown.clear();
        engine::log::LogCapture logs;
        By_FishMainLogic s;
        s.Initialise();
        std::vector<int32_t> tables;
        s.m_oTable.connect = [&](const std::string&, int32_t p) { tables.push_back(p); };
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(s.LoginGame(3));
        // Waits longer than any case allows, so a slow ending is reported by the time check below
        // with its real duration and not as a missing box.
        ASSERT_TRUE(run(s, [&] { return !box.shown.empty(); }, 6000));
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(took, c.most);
        // One box, nothing after it: the closes that follow are quiet.
        run(s, [] { return false; }, 200);
        // Comparing the whole list after a further 200 ms catches a second box, which the closing
        // of the other connection might bring up.
        EXPECT_EQ(box.shown, std::vector<std::string>{c.box});
        EXPECT_GE(logs.count(engine::log::Level::Error, c.log), 1u);
        // Both connections must be down once the box is up, and no table may have been tried.
        EXPECT_FALSE(s.GetConnector()->ServerSocket().IsConnect());
        EXPECT_FALSE(s.GetConnector()->CentServerSocket().IsConnect());
        EXPECT_TRUE(tables.empty());
    }
    // Both limits are static and shared by every session, so they are put back for the tests that
    // follow.
    ServerConnector::s_fCentAnswerSeconds = 10.0f;
    GameLogicBase::s_fPlayAnswerSeconds = 0.0f;
}

TEST_F(FishMainLogic, ScriptBodiesGetAFreshHeadAndOnlyAllowedTypesLeave) {
    LocalCentre room({AppInfo::iGameId, 3});
    room.useCipher(cipher);
    addRoom(3, room.centre().port());
    By_FishMainLogic s;
    s.Initialise();
    ASSERT_TRUE(s.LoginGame(3));
    // The seat's node is there from the start; the play server's login answer fills it.
    ASSERT_TRUE(run(s, [&] { return s.GetSelfNode() && s.GetSelfNode()->iUserID == AppInfo::iUserId; }));
    engine::log::LogCapture logs;
    // Type 226 is one that the session sends by itself on entry. From a script it is refused with
    // -3 and logged.
    EXPECT_EQ(s.SendMsgFromLua(226, engine::Bytes(std::vector<uint8_t>(4, 1))), -3);
    EXPECT_GE(logs.count(engine::log::Level::Error, "not allowed"), 1u);
    std::vector<uint8_t> body(20);
    // Rising values from A0 on, so that a shifted or shortened body would show.
    for (size_t i = 0; i < body.size(); ++i) body[i] = uint8_t(0xA0 + i);
    EXPECT_GT(s.SendMsgFromLua(165, engine::Bytes(body)), 0);
    ASSERT_TRUE(run(s, [&] { return !room.play().framesOfType(165).empty(); }));
    const Bytes got = room.play().framesOfType(165).front().payload;
    ASSERT_EQ(got.size(), 28u);
    // The script passes only the body and the session puts the head in front: byte 1 is the type
    // and bytes 4 to 7 hold the whole length, 20 + 8 = 28, low byte first.
    EXPECT_EQ((Bytes{got.begin(), got.begin() + 8}), (Bytes{3, 165, 0, 0, 28, 0, 0, 0}));
    EXPECT_EQ((Bytes{got.begin() + 8, got.end()}), Bytes(body.begin(), body.end()));
    // Message 165 was sent later on the same connection and has arrived, so a 226 that had slipped
    // through would be here by now.
    EXPECT_EQ(room.play().framesOfType(226).size(), 0u);
}

TEST_F(FishMainLogic, LoginWithoutARoomRecordShowsTheServiceBox) {
    By_FishMainLogic s;
    s.Initialise();
    // The missing record is noticed inside LoginGame itself: it returns false and the box is there
    // before any step has run.
    EXPECT_FALSE(s.LoginGame(9));
    EXPECT_EQ(box.shown, std::vector<std::string>{"fish.msgbox.serive.off"});
}

// Feeds raw messages to the session without a connection. The type is taken from byte 1, as in a
// real head, and is 0 for a message too short to have one.
struct Fed : By_FishMainLogic {
    bool feed(const Bytes& msg) {
        return HandleMsg(1, msg.size() > 1 ? msg[1] : 0, MsgContent(NetBytes(msg)), int32_t(msg.size()));
    }
};

// A refresh answer of 56 bytes: result at 8, user at 12, coins as 64 bits at 32 and diamonds at
// 40. The head is written last, over the first 8 bytes.
Bytes refreshRes(int32_t result, int32_t user, int64_t coins, int32_t diamonds) {
    return Wire(56).le32(8, uint32_t(result)).le32(12, uint32_t(user)).le64(32, uint64_t(coins))
        .le32(40, uint32_t(diamonds)).head(165).b;
}

TEST_F(FishMainLogic, MoneyRefreshAddsOnlyForAGoodAnswerAtTheUsersSeat) {
    Fed s;
    s.Initialise();
    auto other = s.GenNewPlayerNode();
    other->iUserID = 2002;
    other->iMy = 100;
    s.m_sPlayerNode = s.GenNewPlayerNode();
    s.m_sPlayerNode->cTableNumExtra = 0;
    s.m_sTableItem->SetPlayerNode(1, other);
    // The balance carries over from case to case. A result other than 0 or a user who is not at
    // the table adds nothing, 50 coins turn 100 into 150, and diamonds alone leave the coins as
    // they are.
    struct Case { int32_t result, user; int64_t coins; int32_t diamonds; int64_t after; };
    for (const Case& c : {Case{0, 2002, 0, 0, 100}, Case{3, 2002, 50, 0, 100}, Case{0, 4004, 50, 0, 100},
                          Case{0, 2002, 50, 0, 150}, Case{0, 2002, 0, 2, 150}}) {
        EXPECT_TRUE(s.feed(refreshRes(c.result, c.user, c.coins, c.diamonds)));
        EXPECT_EQ(other->iMy, c.after);
    }
}

TEST_F(FishMainLogic, PropListCountMustFitItsBytes) {
    Fed s;
    s.Initialise();
    // Count and number of records are given separately so that they can disagree. The count stands
    // at byte 16, and records of 16 bytes follow from byte 20, each with its id first and its
    // number 4 bytes later.
    auto props = [](int32_t count, int32_t records) {
        Wire w(20 + 16 * size_t(records));
        w.le32(16, uint32_t(count));
        for (int32_t i = 0; i < records; ++i) w.le32(20 + 16 * size_t(i), uint32_t(10301 + i)).le32(24 + 16 * size_t(i), 5);
        return w.head(37).b;
    };
    engine::log::LogCapture logs;
    // Three records are announced and one is there. The list is dropped as a whole, so even the
    // first record, which is complete, is not stored.
    EXPECT_TRUE(s.feed(props(3, 1)));
    EXPECT_EQ(s.GetPropInfo(10301), nullptr);
    EXPECT_GE(logs.count(engine::log::Level::Error, "do not fit"), 1u);
    // A negative count is taken without effect on what follows; the good list after it is stored
    // in full.
    EXPECT_TRUE(s.feed(props(-1, 0)));
    EXPECT_TRUE(s.feed(props(2, 2)));
    ASSERT_NE(s.GetPropInfo(10302), nullptr);
    EXPECT_EQ(s.GetPropInfo(10302)->iPropNum, 5);
}

TEST_F(FishMainLogic, OtherTypesGoToTheTableAndUnknownChildrenAreLogged) {
    Fed s;
    s.Initialise();
    std::vector<int32_t> toTable;
    // Without a table the answer is false. Once the hook is set, the same type is passed on and
    // the hook's own answer comes back.
    EXPECT_FALSE(s.feed(Wire(8).head(91).b));  // no table attached yet
    s.m_oTable.handleMainMsg = [&](int32_t t, const NetBytes&, int32_t) { toTable.push_back(t); return true; };
    EXPECT_TRUE(s.feed(Wire(12).head(91).b));
    engine::log::LogCapture logs;
    // Type 79 belongs to the session, which looks at the child type in byte 16. An unknown child
    // is logged and still counts as handled, and it does not go on to the table, so the list there
    // holds only 91.
    EXPECT_TRUE(s.feed(Wire(20).u8(16, 0x1b).head(79).b));
    EXPECT_EQ(logs.count(engine::log::Level::Error, "other child msg msgType=1B"), 1u);
    EXPECT_EQ(toTable, std::vector<int32_t>{91});
}

TEST_F(FishMainLogic, BusyElsewhereFollowsOnlyTheSameGame) {
    By_FishMainLogic s;
    s.Initialise();
    // The room type is taken over only when the game is the same. For another game the call
    // returns false and the 6 set here stays.
    EXPECT_TRUE(s.CallWillEnterOtherRoom(AppInfo::iGameId, 6, 1));
    EXPECT_EQ(AppInfo::iRoomTypeId, 6);
    EXPECT_FALSE(s.CallWillEnterOtherRoom(AppInfo::iGameId + 1, 2, 1));
    EXPECT_EQ(AppInfo::iRoomTypeId, 6);
    // Counted over both calls together.
    EXPECT_EQ(box.shown.size(), 1u);
}

TEST_F(FishMainLogic, ScriptsReachTheSessionAndItsSeats) {
    // The bindings are registered before the Lua host is made, so that By_FishMainLogic is known
    // when the script runs.
    registerByGameBindings();
    auto lua = engine::lua::LuaHost::create();
    lua->init(false);
    std::string error;
    lua->setErrorHook([&](const std::string& e) { error = e; });
    // Drops any shared session left from before, so the script gets a new one with no seat taken.
    By_FishMainLogic::Close();
    ASSERT_TRUE(lua->doString(R"(
        local s = By_FishMainLogic.sharedInst()
        same = s == By_FishMainLogic.sharedInst()
        players = s:GetMaxPlayers()
        unseated = s:GetClientPos(2)
        refused = s:SendMsgFromLua(225, 'abc')
    )")) << error;
    // Two calls of sharedInst give values that compare equal in the script, so scripts may compare
    // sessions directly.
    EXPECT_EQ(lua->global("same"), engine::Value(true));
    EXPECT_EQ(lua->global("players"), engine::Value(4));
    EXPECT_EQ(lua->global("unseated"), engine::Value(2));  // no own seat yet: as the server says
    // The login type 225 is refused with the same -3 as the sit request, even with no connection
    // open.
    EXPECT_EQ(lua->global("refused"), engine::Value(-3));
    // The session is closed while the Lua state that used it is still open.
    By_FishMainLogic::Close();
    lua->close();
}

}  // namespace
