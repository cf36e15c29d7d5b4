/*
 * Builds a running table around the process-wide singletons and lets tests drive it without a
 * screen. Messages go in through deliver(), straight to the table logic, and what comes out is
 * read as text: screen calls through calls(), effects through journalText(), and bytes that
 * reached the loopback server through sent(). A test seats its players, calls placeSeats() and
 * then startTable(); connectServer() is needed just for what must travel over the socket. Because
 * much of the state is static, the constructor and destructor both reset it.
 */
#pragma once
// A table for the seat, gun and handler tests: the logic root with its table
// message layer connected to a loopback table server, a game container with
// the real gun container and a fake fish container, a screen script that
// records every call it gets, and recording table effects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableEffects.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/PersistProfiles/QARV_SkillProfiles.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpPacked.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CNetSocket.h"
#include "engine/core/EngineHost.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSide.h"
#include "engine/prefs/Prefs.h"
#include "src/Game_Logic/QARV/Game/FishLogic/TableFakes.h"
#include "src/Game_Logic/QARV/Game/FishLogic/GameStartUp.h"
#include "src/Game_Logic/QARV/Game/Seats/RecordingGun.h"
#include "support/LogCapture.h"
#include "support/ScriptHost.h"
#include "operator/TableServer.h"
#include "operator/Wait.h"

namespace seatfixture {

using tablefakes::Journal;

// Coordinates are cut toward zero, not rounded: (1.9, -0.5, 3) gives "(1,0,3)". This keeps small
// float differences out of compared text, except right at a whole number.
inline std::string str(const engine::Vector3& v) {
    auto f = [](float x) { return std::to_string(int(x)); };
    return "(" + f(v.x) + "," + f(v.y) + "," + f(v.z) + ")";
}

// Every call into the effect layer, as one journal line.
struct RecordingEffects : IQARV_TableEffects {
    explicit RecordingEffects(Journal* j) : journal(j) {}
    // A null fish is written as 0, so clearing lock slot 2 reads "ShowLock(0,2)".
    static int32_t idOf(IQARV_TableFish* f) { return f ? f->GetFishMainID() : 0; }
    void add(std::string s) { journal->push_back(std::move(s)); }
    void ShowLock(QARV_PlayerNode*, IQARV_TableFish* fish, int32_t pos) override {
        add("ShowLock(" + std::to_string(idOf(fish)) + "," + std::to_string(pos) + ")");
    }
    void AddDropLaserGun(QARV_PlayerNode*, IQARV_TableFish* fish, int64_t bet) override {
        add("AddDropLaserGun(" + std::to_string(idOf(fish)) + "," + std::to_string(bet) + ")");
    }
    void AddDropDrillGun(QARV_PlayerNode*, IQARV_TableFish* fish) override {
        add("AddDropDrillGun(" + std::to_string(idOf(fish)) + ")");
    }
    void AddDropProp(QARV_PlayerNode*, IQARV_TableFish* fish, const QARV_DeadFishExtraInfoDef& e) override {
        add("AddDropProp(" + std::to_string(idOf(fish)) + "," + std::to_string(e.sPropID1) + ")");
    }
    void ShowDropCoinDirect(int32_t m, int64_t bet, engine::Vector3, int32_t seat) override {
        add("ShowDropCoinDirect(" + std::to_string(m) + "," + std::to_string(bet) + "," + std::to_string(seat) + ")");
    }
    void ShowBossCome(int32_t gold, int32_t type) override {
        add("ShowBossCome(" + std::to_string(gold) + "," + std::to_string(type) + ")");
    }
    void RemoveEffect(QARV_PlayerNode* node) override {
        add("RemoveEffect(" + std::to_string(node ? node->iUserID : 0) + ")");
    }
    void ShowWaveCome() override { add("ShowWaveCome"); }
    void PreInitEff() override { add("PreInitEff"); }
    // The delay is journaled in tenths of a second, so 2.5 s reads "RunAfter(25)". The function is
    // kept in `later` and does not run by itself; a test calls it when the wait should be over.
    void RunAfter(float seconds, std::function<void()> fn) override {
        add("RunAfter(" + std::to_string(int(seconds * 10)) + ")");
        later.push_back(std::move(fn));
    }
    // A plain query that leaves no journal line. Tests choose the seat with a beam through
    // laserSeat, and its default of -1 matches no real seat.
    bool HasLaserBeam(int32_t seat) override { return seat == laserSeat; }
    void StopLaserBeam(int32_t seat) override { add("StopLaserBeam(" + std::to_string(seat) + ")"); }
    void PointLaserBeam(int32_t seat, engine::Vector3) override { add("PointLaserBeam(" + std::to_string(seat) + ")"); }
    // Each list element is followed by a semicolon, the last one too: wins {5, 7} and empty params
    // give "[5;7;],[]".
    void PlayBombAnim(int32_t type, int32_t mainId, int64_t bet, const std::vector<int32_t>& wins,
                      const std::vector<int32_t>& params, bool up) override {
        std::string w, p;
        for (int32_t v : wins) w += std::to_string(v) + ";";
        for (int32_t v : params) p += std::to_string(v) + ";";
        add("PlayBombAnim(" + std::to_string(type) + "," + std::to_string(mainId) + "," + std::to_string(bet) + ",[" +
            w + "],[" + p + "]," + (up ? "1" : "0") + ")");
    }
    void HandleFishDeadMusicNew(const std::vector<IQARV_TableFish*>& dead) override {
        add("DeadMusic(" + std::to_string(dead.size()) + ")");
    }
    void ForceStopBossMusic(bool f) override { add(std::string("ForceStopBossMusic(") + (f ? "1" : "0") + ")"); }
    void PlayNormalBGM(bool) override { add("PlayNormalBGM"); }
    bool IsPerformBgmLocked() override { return bgmLocked; }
    void PlaySound(const std::string& path, bool) override { add("PlaySound(" + path + ")"); }
    void PlayEffectWithGroup(const std::string& path, int32_t group, bool) override {
        add("PlayEffect(" + path + "," + std::to_string(group) + ")");
    }
    void StopEffect(const std::string& path, float) override { add("StopEffect(" + path + ")"); }

    // Not owned; the journal has to outlive this object.
    Journal* journal;
    int32_t laserSeat = -1;
    bool bgmLocked = false;
    // Entries pile up until a test clears them, so later[0] is the oldest function still kept, not
    // the newest.
    std::vector<std::function<void()>> later;
};

// The screen functions the seats and handlers call, each recording its
// name and arguments (objects as "obj") in `calls`.
inline const char* kScreenScript = R"(
    calls = {}
    torvekby1_gameui = {}
    local names = { 'OnAutoFireTimesUpdate', 'CancelSkill', 'CancelAuto', 'SetAutoFire', 'OnMouseButtonDown',
        'OnMouseButtonUp', 'OnShotReq', 'OnSpecialFishDead', 'OnBlockBullFishDead', 'OnFishDeadGetGold1',
        'UtDiamond', 'UtLry', 'OnBombFishDeadGetGold1', 'HandleChangeBetAndCancelAuto', 'UtMy', 'UseSkillFaild',
        'UseSkillSuceed', 'UtPropNum', 'UtBagPropNum', 'ShowGunInfo', 'OnUdpPlayerEnter', 'OnUdpPlayerLeave',
        'UtBetValue' }
    for _, n in ipairs(names) do
        torvekby1_gameui[n] = function(...)
            local parts = { n }
            for i = 1, select('#', ...) do
                local v = select(i, ...)
                if type(v) == 'userdata' or type(v) == 'table' then v = 'obj' end
                parts[#parts + 1] = tostring(v)
            end
            table.insert(calls, table.concat(parts, ','))
        end
    end
)";

// The constructor brings up the logic root but seats nobody and opens no connection, so a derived
// SetUp can still replace factories in s_services before startTable() begins the game.
class SeatTable : public ::testing::Test {
protected:
    // The order matters: statics are reset first, then user, bets and script are set, and the
    // effects and factories are in place before Initialise() runs the logic that may use them.
    SeatTable() {
        registerQARVBindings();
        QARV_GlobalData::Reset();
        QARV_FishParam::Reset();
        QARV_UserInfo::Reset();
        QARV_SkillProfiles::Reset();
        QARV_GlobalData::iFishGameState = 1;
        CNetSocket::s_iConnectSettleMs = 5;
        // The sound player asks the device for its storage root.
        auto* side = engine::Platform::current().scripted();
        side->defineClass("com.plovik.base.AndroidApi");
        side->setStaticResult("com.plovik.base.AndroidApi", "GetSDExternalPath", ::testing::TempDir());
        AppInfo::iUserId = 1001;
        AppInfo::iGameId = 57;
        AppInfo::iRoomTypeId = 1;
        // Seven bets at indexes 0 to 6, the same range the two index limits below allow; a bet of
        // 10, for example, is index 3.
        auto& bets = QARV_FishParam::values.m_lBetValue;
        const int64_t values[] = {1, 2, 5, 10, 20, 50, 100};
        for (size_t i = 0; i < 7; ++i) bets[i] = values[i];
        QARV_FishParam::g_iMinBetIndex = 0;
        QARV_FishParam::g_iMaxBetIndex = 6;
        // The loader knows the screen module alone. Another module name gets nullopt, so a script
        // that requires something new needs an entry here.
        script.lua->setLoader([](const std::string& name) -> std::optional<std::string> {
            if (name == "torvekby1/uiqv/game/uiqv@torvekby1_gameui") return std::string(kScreenScript);
            return std::nullopt;
        });
        QARV_GlobalData::values.gameSvr = script.lua.get();
        QARV_LuaCall::setLuaSvr(script.lua.get());
        QARV_GameUI::OpenUI();
        IQARV_TableEffects::s_current = &effects;
        qarvtest::useGameStartUp();
        auto& s = QARV_GameContain::s_services;
        s.makeFishContain = [this](QARV_GameContain& c) {
            // The container owns the fake; fishContain is a borrowed pointer that tests use to add
            // fish, and it must not be used once the container is closed.
            auto f = std::make_unique<tablefakes::FakeFishContain>(&journal, &c);
            fishContain = f.get();
            return f;
        };
        // The handlers are tested against a recording gun.
        QARV_GunContain::s_makeGun = [] { return std::make_unique<RecordingGun>(); };
        logic = QARV_FishMainLogic::sharedInst();
        logic->Initialise();
        udp = logic->getUdpLogic();
    }
    // Closes the screen while its script is still attached, then the logic and the container. The
    // effects pointer and the factories go after that, because they refer to members of this
    // fixture and would dangle in the next test.
    ~SeatTable() override {
        if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->Close();
        QARV_FishMainLogic::Close();
        QARV_GameContain::Close();
        QARV_LuaCall::Close();
        // Steps the host once more while the effects object is still registered, so work left over
        // from closing can still reach it.
        host.step(0.02);
        IQARV_TableEffects::s_current = nullptr;
        QARV_GameContain::s_services = {};
        QARV_GunContain::s_makeGun = {};
        QARV_TableItem::g_pSelfNode = nullptr;
        QARV_TableItem::g_iServerPos = 0;
        QARV_TableItem::g_iClientPos = 0;
        QARV_GlobalData::Reset();
        QARV_FishParam::Reset();
        QARV_UserInfo::Reset();
        QARV_SkillProfiles::Reset();
        // The keys carry the user and game ids set in the constructor, 1001 and 57. Left in the
        // preferences, a saved bet or weapon would leak into the next test.
        engine::appPrefs().deleteKey("bet_value_1001");
        engine::appPrefs().deleteKey("weapon_id_1001_57");
        AppInfo::iUserId = 0;
        AppInfo::iGameId = 0;
        AppInfo::iRoomTypeId = 0;
    }

    // A seated player at a server seat; the local one also becomes the
    // table's own node. Client seats follow the local seat's side.
    QARV_PlayerNode* seat(int32_t serverSeat, bool self, int64_t coins = 1000) {
        // User ids follow from the seat: a remote player at server seat 1 is user 2001, while the
        // local one is 1001 wherever it sits. displayPos is not set until placeSeats().
        auto node = std::make_shared<QARV_PlayerNode>();
        node->cTableNumExtra = int8_t(serverSeat);
        node->iUserID = self ? AppInfo::iUserId : 2000 + serverSeat;
        node->iMy = coins;
        if (self) {
            QARV_TableItem::g_iServerPos = serverSeat;
            QARV_TableItem::g_pSelfNode = node.get();
            logic->m_sPlayerNode = node;
        }
        nodes.push_back(node);
        return node.get();
    }
    // Puts every seat made so far at its client seat.
    void placeSeats() {
        // Seat the local player before this runs, since client seats depend on its server seat. A
        // player added later is not on the table until this is called again.
        for (auto& n : nodes) {
            n->displayPos = logic->GetClientPos(n->cTableNumExtra);
            logic->m_sTableItem->SetPlayerNode(n->displayPos, n);
        }
        QARV_TableItem::g_iClientPos = logic->GetClientPos(QARV_TableItem::g_iServerPos);
    }
    QARV_GameContain* startTable() {
        // Reports a successful connect directly, so the table starts without a socket. The
        // container is used right after it and has to exist by then.
        udp->HandleConnectResult(true);
        udp->gameContainer->GameStart();
        return udp->gameContainer;
    }
    QARV_GunContain* guns() { return QARV_GunContain::Current(); }
    void connectServer() {
        udp->connect("127.0.0.1", server.port());
        // A failed ASSERT leaves just this helper, not the calling test, which goes on unless it
        // checks for a fatal failure.
        ASSERT_TRUE(localop::waitFor([&] { return server.openCount() >= 1; }));
    }
    // The payloads the server read, in order, past the table login the
    // connection sends by itself.
    std::vector<std::vector<uint8_t>> sent(size_t n) {
        // The list is rebuilt on each attempt, so frames are not counted twice. It may hold more
        // than n payloads, and after a timeout fewer: the EXPECT reports that but does not stop
        // the caller, so check the size before indexing.
        std::vector<std::vector<uint8_t>> out;
        localop::waitFor([&] {
            out.clear();
            for (const auto& f : server.frames())
                if (f.type() != 1) out.emplace_back(f.payload.begin(), f.payload.end());
            return out.size() >= n;
        });
        EXPECT_GE(out.size(), n);
        return out;
    }
    void deliver(int32_t type, const std::vector<uint8_t>& bytes) {
        // The bytes skip the socket, and their count is passed as the message length. Callers
        // repeat the type as the first byte, as in deliver(12, {12, ...}).
        udp->HandleMsg(0, type, MsgContent(NetBytes(bytes)), int32_t(bytes.size()));
    }
    // Calls are joined with '|' and the arguments inside one with ',', for example
    // "UtDiamond,obj|UtLry". No calls gives an empty string.
    std::string calls() {
        EXPECT_TRUE(script.run("joined = table.concat(calls, '|')"));
        return script.global("joined").asString();
    }
    // The recorders look up the global `calls` by name each time, so they carry on into the new
    // table.
    void clearCalls() { EXPECT_TRUE(script.run("calls = {}")); }
    std::string journalText() const {
        std::string out;
        for (const auto& j : journal) out += (out.empty() ? "" : "|") + j;
        return out;
    }

    // Members are destroyed in reverse order, so the host goes last. The journal must stay
    // declared ahead of effects, which keeps its address.
    engine::EngineHost host;
    testsupport::LogCapture log;
    testsupport::ScriptHost script;
    Journal journal;
    RecordingEffects effects{&journal};
    localop::TableServer server;
    tablefakes::FakeFishContain* fishContain = nullptr;
    QARV_FishMainLogic* logic = nullptr;
    QARV_FishUdpLogic* udp = nullptr;
    // Shares ownership of the nodes, which keeps the raw pointers returned by seat() and
    // g_pSelfNode valid until the fixture is gone.
    std::vector<std::shared_ptr<QARV_PlayerNode>> nodes;
};

}  // namespace seatfixture
