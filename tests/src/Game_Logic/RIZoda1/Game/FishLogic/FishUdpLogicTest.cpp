// The second game's game-socket logic: the script first, then the native
// handlers; the login result, heartbeat catch-up, players' extra
// information, leaving, the configuration and a through shot's end.
#include <gtest/gtest.h>

#include <cstdio>

#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_BetProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LocalizationHelper.h"
#include "ItemManager/TableCoreFakes.h"
#include "engine/prefs/Prefs.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"

namespace {

using namespace rzfakes;

// Padding can lengthen the result but not cut it, so a record is kept whole. If the conversion
// gives nothing, the result is empty, or all zeros up to the padded size.
template <class T>
NetBytes bytesOf(const T& rec, size_t padTo = 0) {
    auto b = XConvert::ToByte(rec);
    NetBytes out = b ? *b : NetBytes{};
    if (out.size() < padTo) out.resize(padTo);
    return out;
}

class RiZoda1FishUdpLogic : public ::testing::Test, public TableHarness {
protected:
    RiZoda1FishUdpLogic() {
        RiZoda1_BetProfiles::Reset();
        // The bet table is indexed from 0, so the maximum index of 3 set below caps a bet at 1000
        // and leaves 5000 out of reach. The login-bet test depends on that gap.
        for (int64_t v : {1, 10, 100, 1000, 5000}) {
            auto b = std::make_shared<RiZoda1_BetAttribute>();
            b->goldValue = v;
            RiZoda1_BetProfiles::s_listBetInfo.push_back(b);
        }
        RiZoda1_FishParam::g_iMaxBetIndex = 3;
        RiZoda1_AssetLoader::loadSync = [](const std::string&) -> engine::AssetPtr { return nullptr; };
        // The player sits in seat 1 as user 42, the same user that loginRes() names. The node, the
        // seat table and the static self pointer all share this one object, so a change made
        // through any of them shows in the tests.
        self->cTableNumExtra = 1;
        self->iUserID = 42;
        RiZoda1_TableItem::g_iServerPos = 1;
        RiZoda1_TableItem::g_pSelfNode = self;
        table().SetPlayerNode(1, self);
        // The services are static. Emptying them first means that a test has just the two hooks
        // set below plus those it adds itself.
        RiZoda1_FishUdpLogic::s_services = {};
        // Calls to the interface become lines such as "ui.OnLoginRes 42", the name followed by its
        // arguments, so tests can count or compare them as text.
        RiZoda1_FishUdpLogic::s_services.callGameUI = [this](const std::string& name, const std::vector<engine::Value>& a) {
            std::string entry = "ui." + name;
            for (const auto& v : a) entry += " " + v.toString();
            journal.push_back(entry);
        };
        RiZoda1_FishUdpLogic::s_services.forward = [this](int32_t type, const NetBytes&, int32_t len) {
            journal.push_back("forward " + std::to_string(type) + " " + std::to_string(len));
        };
    }
    // On a failure the captured log goes to stderr to help find the cause. The logic is destroyed
    // before the services and tables it works with are reset.
    ~RiZoda1FishUdpLogic() override {
        if (HasFailure())
            for (const auto& l : log.lines) std::fprintf(stderr, "log: %s\n", l.text.c_str());
        udp.reset();
        RiZoda1_FishUdpLogic::s_services = {};
        RiZoda1_BetProfiles::Reset();
        RiZoda1_FishParam::Reset();
        // A test may have pointed this at a script host that is local to its body and already
        // gone, so the pointer must not reach the next test.
        RiZoda1_GlobalData::gameSvr = nullptr;
    }
    // Left to the tests and not done in the fixture's constructor, so that a test can install its
    // script first. The logic gets the harness's container, and checks on contain therefore see
    // what the handlers did.
    void make() {
        udp = std::make_unique<RiZoda1_FishUdpLogic>(&main);
        udp->gameContainer = contain;
    }
    // A negative length means the whole buffer. Passing another one lets a test report a length
    // that disagrees with the bytes.
    bool deliver(int32_t type, const NetBytes& b, int32_t len = -1) {
        return udp->HandleMsg(2, type, MsgContent(b), len < 0 ? static_cast<int32_t>(b.size()) : len);
    }
    // Several fields are packed: the result is in the low two bits with the gate above it, 1 | 7
    // << 2 = 29. The swatch and line-up share a short as low and high byte, 3 | 9 << 8 = 2307. The
    // fish count is the low byte below the message length, so 5 fish and 300 bytes give 76805.
    static RiZoda1_UdpLoginResDef loginRes(uint32_t fish, uint32_t length) {
        RiZoda1_UdpLoginResDef r;
        r.cMsgType = 2;
        r.cResutAndTGID = static_cast<uint8_t>(1 | (7 << 2));
        r.cTGSwatchAndLineup = static_cast<uint16_t>(3 | (9 << 8));
        r.iTGNowFrameIndex = 40;
        r.iFishNumDataLen = fish | (length << 8);
        r.sExtraInfo.iUserID = 42;
        r.sExtraInfo.iUserMy = 777;
        return r;
    }
    std::shared_ptr<RiZoda1_PlayerNode> self = std::make_shared<RiZoda1_PlayerNode>();
    std::unique_ptr<RiZoda1_FishUdpLogic> udp;
    testsupport::LogCapture log;
};

TEST_F(RiZoda1FishUdpLogic, TheScriptAnswersFirstAndOnlyTrueSkipsTheNativeHandler) {
    testsupport::ScriptHost lua;
    RiZoda1_GlobalData::gameSvr = lua.lua.get();
    ASSERT_TRUE(lua.run(R"(
        answers = { [107] = true, [3] = false, [116] = 1 }
        by_gamemsg = { handleMsg = function(t, b, n) seen = (seen or 0) + 1; return answers[t] end,
                       handleMainMsg = function(t, b) return t == 33 end }
    )"));
    make();
    RiZoda1_UdpGameConfSer conf;
    conf.cMsgType = 107;
    conf.cRoomMaxGunLev = 9;
    EXPECT_TRUE(deliver(107, bytesOf(conf)));
    // The message carried a maximum of 9. Finding the fixture's 3 shows that the native handler
    // did not run after the script answered true.
    EXPECT_EQ(RiZoda1_FishParam::g_iMaxBetIndex, 3);  // the script took it
    RiZoda1_UdpHeartBeatNoticeDef beat;
    beat.iFrameInServer = 5;
    // For type 3 the script answers false, so the native handler runs and records the server's
    // frame.
    EXPECT_TRUE(deliver(3, bytesOf(beat)));
    EXPECT_EQ(table().m_iServerFrameIndex, 5);
    // Main messages take a separate path to the script's handleMainMsg, whose answer is returned.
    // They do not pass through handleMsg, which is why seen stays at 2.
    EXPECT_TRUE(udp->handleMainMsg(33, {}));
    EXPECT_FALSE(udp->handleMainMsg(34, {}));
    EXPECT_EQ(lua.global("seen").asInt(), 2);
}

// The type is logged as two upper-case hex digits, 11 as 0B, and the call returns false. Type 8 is
// handed on whole through the forward hook with its length of 3.
TEST_F(RiZoda1FishUdpLogic, AnUnregisteredTypeIsLoggedInHex) {
    make();
    EXPECT_FALSE(deliver(11, {11}));
    EXPECT_EQ(log.count("other iMsgType=0B"), 1);
    EXPECT_FALSE(udp->handleMainMsg(33, {}));  // no script table
    EXPECT_TRUE(deliver(8, {8, 1, 2}));
    EXPECT_EQ(count("forward 8 3"), 1);
}

// A lag of 119 - 100 = 19 frames is left alone, while 20 is made up at once with 20 runs. A local
// frame of 0 is not caught up however far ahead the server is, nor is a local frame ahead of the
// server's. The server's frame is recorded in every case.
TEST_F(RiZoda1FishUdpLogic, TheHeartbeatCatchesUpTwentyFramesOrMore) {
    make();
    ASSERT_TRUE(contain->GameStart());
    // local frame, server frame, frames run
    const std::vector<std::tuple<int32_t, uint16_t, int>> cases = {{0, 500, 0}, {100, 119, 0}, {100, 120, 20}, {130, 100, 0}};
    for (const auto& [local, server, frames] : cases) {
        journal.clear();
        tollGate->frame = local;
        RiZoda1_UdpHeartBeatNoticeDef beat;
        beat.cMsgType = 3;
        beat.iFrameInServer = server;
        deliver(3, bytesOf(beat));
        EXPECT_EQ(count("effect.Ut50Millic"), frames) << local << " " << server;
        EXPECT_EQ(table().m_iServerFrameIndex, server);
    }
}

// No table follows a refused login: the player is told, the socket closed,
// not left on the loading screen.
TEST_F(RiZoda1FishUdpLogic, ARefusedLoginShowsItsBoxInsteadOfWaiting) {
    make();
    RecordingBox box;
    CMsgBox::sharedInst().ImpMsgBox(&box);
    // The key is mapped to itself, so the box's text can be compared with the key and does not
    // depend on a translation.
    LocalizationHelper::SetData("rizoda1-udp-texts",
                                "[0]\nfish.msgbox.connect.server.failed=fish.msgbox.connect.server.failed\n");
    auto r = loginRes(0, 232);
    // The low two bits hold the result and are now 0, while gate 7 stays in place. The length of
    // 232 matches the record, so the result alone causes the refusal.
    r.cResutAndTGID = 7 << 2;
    deliver(2, bytesOf(r));
    // The box is a local object, so the shared message box has to let go of it before this test
    // returns.
    CMsgBox::sharedInst().ImpMsgBox(nullptr);
    LocalizationHelper::Clear("rizoda1-udp-texts");
    EXPECT_FALSE(self->m_bUdpLoginSuccess);
    EXPECT_EQ(log.count("udp login failed not implement"), 1);
    EXPECT_FALSE(contain->m_bStart);
    EXPECT_EQ(box.shown, std::vector<std::string>{"fish.msgbox.connect.server.failed"});
}

TEST_F(RiZoda1FishUdpLogic, TheLoginResultReadsItsFishOnlyWhenTheLengthMatches) {
    make();
    // The record takes 232 bytes and five fish of 12 bytes each take 60 more, 292 in all. The
    // message is padded to 300 because the received length has to equal the length it declares.
    NetBytes msg = bytesOf(loginRes(5, 300), 300);
    for (int i = 0; i < 5; ++i) {
        RiZoda1_UdpFishInTollGateDef f;
        f.iMainIDAndFishType = 100 + i;
        f.iMultiFishFlag = i;
        f.iFishUtFrame = 10 * i;
        const NetBytes b = bytesOf(f);
        std::copy(b.begin(), b.end(), msg.begin() + 232 + 12 * i);
    }
    // The buffer still has all 300 bytes; just the reported length is one short. The handler must
    // trust neither the fish nor the successful result, and it logs declared against received,
    // 300/299.
    deliver(2, msg, 299);
    EXPECT_EQ(log.count("udp login failed not implement300/299"), 1);
    EXPECT_FALSE(contain->m_bStart);
    std::vector<int32_t> seenIds;
    RiZoda1_FishUdpLogic::s_services.setNowTollGateInfo = [&](int32_t gate, int32_t swatch, int32_t lineup, int32_t frame,
                                                              const std::vector<int32_t>& ids, const std::vector<int32_t>&,
                                                              const std::vector<int32_t>&) {
        journal.push_back("tollgate " + std::to_string(gate) + " " + std::to_string(swatch) + " " +
                          std::to_string(lineup) + " " + std::to_string(frame));
        seenIds = ids;
    };
    // The same bytes with the right length now pass, so the refusal before left nothing behind
    // that blocks a later login.
    deliver(2, msg, 300);
    EXPECT_TRUE(self->m_bUdpLoginSuccess);
    EXPECT_EQ(seenIds, (std::vector<int32_t>{100, 101, 102, 103, 104}));
    ASSERT_EQ(table().m_iEnterFrames.size(), 5u);
    // The last fish was given frame 10 * 4 = 40. Together with the ids above, this shows that the
    // 12-byte records are read in order and at the right offsets.
    EXPECT_EQ(table().m_iEnterFrames.back(), 40);
    EXPECT_EQ(count("tollgate 7 3 9 40"), 1);
    EXPECT_TRUE(contain->m_bStart);
    EXPECT_EQ(self->iMy, 777);
    EXPECT_TRUE(RiZoda1_FishConfig::g_bLoginSuccess);
    EXPECT_EQ(count("ui.OnLoginRes 42"), 1);
    EXPECT_EQ(count("ui.ChangeBg 0 0"), 1);
    // The fixture does not reset this static flag, so the test lowers it itself.
    RiZoda1_FishConfig::g_bLoginSuccess = false;
}

// Advice from the server comes first, then the stored bet, then the lowest bet. An advice of 5000
// is cut to 1000, the bet at the highest index allowed, and an advice of 10 wins over a stored
// 100.
TEST_F(RiZoda1FishUdpLogic, TheLoginBetFromTheAdviceTheStoredBetOrOne) {
    make();
    // advice, stored, bet
    const std::vector<std::tuple<int64_t, std::string, int64_t>> cases = {
        {0, "", 1}, {5000, "", 1000}, {0, "100", 100}, {10, "100", 10}};
    for (const auto& [advice, stored, bet] : cases) {
        if (stored.empty()) engine::appPrefs().deleteKey("bet_value_42");
        else engine::appPrefs().setString("bet_value_42", stored);
        auto r = loginRes(0, 232);
        r.iAdviceBetValue = advice;
        self->m_bAlreadySitedown = true;  // the seat's gun is not the point here
        deliver(2, bytesOf(r));
        EXPECT_EQ(self->curBetValue(), bet) << advice << " " << stored;
    }
    // Preferences are shared beyond this test, so the stored bet must not stay behind for other
    // tests that log in as user 42.
    engine::appPrefs().deleteKey("bet_value_42");
}

TEST_F(RiZoda1FishUdpLogic, ExtraInformationRefillsTheSeatWithItsSkillTimes) {
    make();
    auto other = std::make_shared<RiZoda1_PlayerNode>();
    other->cTableNumExtra = 2;
    table().SetPlayerNode(2, other);
    std::vector<std::string> guns;
    RiZoda1_FishUdpLogic::s_services.addGun = [&](int64_t bet, int32_t seat, int32_t display) {
        guns.push_back(std::to_string(bet) + "@" + std::to_string(seat) + "/" + std::to_string(display));
    };
    RiZoda1_FishUdpLogic::s_services.addGunStatus = [&](int32_t seat, int32_t status) {
        guns.push_back("status " + std::to_string(status) + "@" + std::to_string(seat));
    };
    RiZoda1_PlayerExtraInfoNoticeDef n;
    n.cMsgType = 19;
    n.cUseGunType = 2 << 2;
    n.sTaskIndexPos = 2;
    // Three skill times share one number, ten bits each. A unit is worth 20 frames, so 5, 5 and 10
    // become 100, 100 and 200.
    n.sExtraInfo.iSkillLeftTime = 5u | (5u << 10) | (10u << 20);
    n.sExtraInfo.iUserMy = 55;
    deliver(19, bytesOf(n));
    EXPECT_EQ(other->rageRemainFrame, 100);
    EXPECT_EQ(other->multiRemainFrame, 100);
    EXPECT_EQ(other->lockRemainFrame, 200);
    EXPECT_EQ(other->curBetValue(), 100);
    EXPECT_EQ(other->iMy, 55);
    // Order matters in this comparison: the gun is made first, with bet 100 at seat 2 and display
    // 2, and its three running skills are put on it afterwards.
    EXPECT_EQ(guns, (std::vector<std::string>{"100@2/2", "status 6@2", "status 9@2", "status 2@2"}));
    // A second notice resets the seat, so its gun is made anew.
    deliver(19, bytesOf(n));
    EXPECT_EQ(guns.size(), 8u);
    // Position 4 is refused with a log line that names it, in place of a write to a seat.
    n.sTaskIndexPos = 4;
    deliver(19, bytesOf(n));
    EXPECT_EQ(log.count("HandlePlayerExtraInfoServer Error pos cPos = 4"), 1);
}

TEST_F(RiZoda1FishUdpLogic, AnUnseatedLeaveOnlyTellsTheScript) {
    make();
    RiZoda1_UdpPlayerLeaveNoticeDef n;
    n.cMsgType = 10;
    n.iLeaveUserID = 999;
    deliver(10, bytesOf(n));
    // The whole journal is compared, not a count, so any other call for a user who has no seat
    // would fail here.
    EXPECT_EQ(journal, (Journal{"ui.OnUdpPlayerLeave 999 0"}));
    journal.clear();
    n.iLeaveUserID = 42;
    deliver(10, bytesOf(n));
    EXPECT_EQ(count("ui.OnUdpPlayerLeave 42 2"), 1);
    EXPECT_EQ(count("ui.setBuffVisible 2 1 false"), 1);
}

// The room's limits replace the fixture's maximum of 3. Position 1 is the player's own seat, so
// the end of the through shot must lower that node's flag and remove shot 33; position 5 is just
// logged.
TEST_F(RiZoda1FishUdpLogic, TheConfigurationSetsTheRoomsBetRangeAndAThroughShotEnds) {
    make();
    RiZoda1_UdpGameConfSer conf;
    conf.cMsgType = 107;
    conf.cRoomMinGunLev = 1;
    conf.cRoomMaxGunLev = 4;
    conf.cIfAwardFishOn = 1;
    deliver(107, bytesOf(conf));
    EXPECT_EQ(RiZoda1_FishParam::g_iMinBetIndex, 1);
    EXPECT_EQ(RiZoda1_FishParam::g_iMaxBetIndex, 4);
    EXPECT_TRUE(RiZoda1_FishParam::g_bAwardFishOn);

    self->bThrough = true;
    RiZoda1_UdpThroughShotOverNotice over;
    over.cMsgType = 117;
    over.cPos = 1;
    over.cShotID = 33;
    RiZoda1_FishUdpLogic::s_services.removeShot2 = [this](int32_t seat, int32_t shot) {
        journal.push_back("removeShot2 " + std::to_string(seat) + " " + std::to_string(shot));
    };
    deliver(117, bytesOf(over));
    EXPECT_FALSE(self->bThrough);
    EXPECT_EQ(count("removeShot2 1 33"), 1);
    over.cPos = 5;
    deliver(117, bytesOf(over));
    EXPECT_EQ(log.count("handleUdpThroughShotOverNotice Error pos cPos = 5"), 1);
}

}  // namespace

#include "Game_Logic/RIZoda1/Game/FishLogic/FishTrack/RiZoda1_FishTrackData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishRandSwatchData.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/SpawnData/RiZoda1_FishScriptData.h"
#include "PexaBase5/AESCrypt.h"
#include "PexaBase5/CNetSocket.h"
#include "operator/TableLayouts.h"
#include "operator/TableServer.h"
#include "operator/Wait.h"

namespace {

// Against a loopback table: the socket opens, the table loads, the login
// goes out encrypted, the result starts the frame, keep-alives follow.
TEST_F(RiZoda1FishUdpLogic, ALoopbackTableSeesTheLoginAfterLoadingAndKeepAlives) {
    CNetSocket::s_iConnectSettleMs = 5;
    localop::TableServer server;
    // Server and client take the key and padding from the same place, so the server can open the
    // login and the test can read its fields.
    server.useCipher(std::make_shared<localop::PayloadCipher>(AESCrypt::KEY(), AESCrypt::KeyPadByte()));
    // Empty assets of the right kind are enough here: the loaders check the kind, and the test
    // needs the loading to finish, not real fish. Any other key gives null.
    RiZoda1_AssetLoader::loadSync = [](const std::string& key) -> engine::AssetPtr {
        if (key.ends_with("/track")) return std::make_shared<RiZoda1_FishTrackData>();
        if (key.ends_with("/group")) return std::make_shared<RiZoda1_FishScriptData>();
        if (key.ends_with("/rand")) return std::make_shared<RiZoda1_FishRandSwatchData>();
        return nullptr;
    };
    AppInfo::iUserId = 4321;
    self->iTableNum = 6;
    RiZoda1_GameContain::Close();  // the logic makes its own container
    contain = nullptr;
    udp = std::make_unique<RiZoda1_FishUdpLogic>(&main);
    // The link has to be installed before connectGameSocket is called, since that call goes
    // through the link to reach this logic.
    udp->InstallLink();
    RiZoda1_TableCoreLink::connectGameSocket("127.0.0.1", server.port());
    // One pass moves the engine by 0.05 s and lets the logic handle what has arrived. The socket
    // works in real time, so the waits below repeat this until their condition holds.
    const auto pump = [&] {
        host.step(0.05);
        udp->LoopLogic();
    };
    ASSERT_TRUE(localop::waitFor([&] {
        pump();
        return server.framesOfType(1).size() == 1;
    }, localop::Ms(5000)));
    ASSERT_TRUE(udp->gameContainer);
    const auto login = server.framesOfType(1)[0];
    EXPECT_TRUE(login.encrypted);
    EXPECT_TRUE(login.decrypted);
    ASSERT_EQ(login.payload.size(), 404u);
    EXPECT_EQ(localop::readLe(login.payload, 4, 4), 4321u);
    // Tables count from 1 in the player's node and from 0 in the message, so table 6 is sent as 5.
    EXPECT_EQ(localop::readLe(login.payload, 40, 4), 5u);  // table number - 1

    // Sending is retried until the server reports success. The answer declares 232 bytes and no
    // fish, which is the shortest complete login result.
    ASSERT_TRUE(localop::waitFor([&] {
        return server.send({server.tableMessage(bytesOf(loginRes(0, 232)))});
    }));
    ASSERT_TRUE(localop::waitFor([&] {
        pump();
        return self->m_bUdpLoginSuccess;
    }, localop::Ms(5000)));
    EXPECT_TRUE(udp->gameContainer->m_bStart);
    // Moving the manual clock on by 31 s makes a keep-alive due without waiting that long in the
    // test; the passes after it then send the message of type 69.
    host.manualClock().advanceNs(31'000'000'000);
    ASSERT_TRUE(localop::waitFor([&] {
        pump();
        return !server.framesOfType(69).empty();
    }, localop::Ms(5000)));
    // Close also takes down the container that the logic made for itself, which the missing
    // instance shows.
    udp->Close();
    EXPECT_EQ(RiZoda1_GameContain::Instance(), nullptr);
    // These two statics are not covered by the fixture's clean-up and would otherwise leave later
    // tests with a login and a user id.
    RiZoda1_FishConfig::g_bLoginSuccess = false;
    AppInfo::iUserId = 0;
}

}  // namespace
