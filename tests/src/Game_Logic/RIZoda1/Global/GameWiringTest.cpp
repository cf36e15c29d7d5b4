// The second fishing game's own start-up: the hall's entry fills every hook
// its table reads, and the behaviours that hang on those hooks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/Base/EmptyHooks.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_ThroughGunDrop.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_SkillProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/RIZoda1/ShellBindings.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CAsyncTcpClient.h"
#include "PexaBase5/CHttpRequest.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "PexaBase5/Video/VideoInstance.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Hook.h"
#include "engine/platform/Platform.h"
#include "operator/HallMessagePeer.h"
#include "operator/HttpServer.h"
#include "operator/Wait.h"
#include "support/TempDir.h"

namespace {

using Link = RiZoda1_TableCoreLink;
using Status = RiZoda1_TollGateStatus;

// Runs the game's entry as the hall does, so the tests see the hooks that the real registration
// installs, not ones set by hand. A test calls enter() first and replaces single hooks after it
// where it needs to watch a call.
class RiZoda1GameWiring : public ::testing::Test {
protected:
    // Registration comes last, so that the resets before it cannot undo what it installs.
    RiZoda1GameWiring() {
        engine::Platform::reset().setSandbox(sandbox.path());
        HallServices::reset();
        RiZoda1_GlobalData::values = {};
        // What the app registers at its start; the hall's loader then enters the game.
        registerRiZoda1ShellBindings();
    }
    // The session, the container, the hooks and the global values are static and outlive the
    // fixture. What stayed behind here would be found by the next test in the same process.
    ~RiZoda1GameWiring() override {
        RiZoda1_GameContain::Close();
        RiZoda1_FishMainLogic::Close();
        RiZoda1_TableItem::g_pSelfNode.reset();
        RiZoda1_AssetLoader::loadSync = nullptr;
        RiZoda1_AssetLoader::g_pLoader.reset();
        RiZoda1_SkillProfiles::Reset();
        RiZoda1_UserInfo::Reset();
        Link::Reset();
        RiZoda1_GlobalData::values = {};
        HallServices::reset();
        AppInfo::iGameId = 0;
    }
    // The hall's loader entering game 56 (Bs_LoadUi's fishing-game entry).
    void enter() {
        AppInfo::iGameId = 56;
        HallServices::initFishGame(56, "rizoda1");
    }
    // Makes a skill known and ties it to the prop that pays for it, without loading the skill
    // table.
    static void skill(int32_t type, int32_t prop) {
        auto s = std::make_shared<RiZoda1_ActiveSkillAttribute>();
        s->m_iSkillType = type;
        s->m_iPropId = prop;
        RiZoda1_SkillProfiles::m_dicActiveSkillAttri[type] = s;
    }

    // Declared before the host, so the host is destroyed first and the folder is still there while
    // it shuts down.
    testsupport::TempDir sandbox{"rizoda1_wiring"};
    engine::EngineHost host;
};

TEST_F(RiZoda1GameWiring, TheHallsEntryIntoASeatedTableLeavesOnlyTheListedHooksEmpty) {
    // Another fishing game played before: the shared clip hooks still point at it.
    VideoGameHooks::gamePath = [] { return std::string("qarv"); };
    // One hook holds another game's value and one is empty. The entry has to overwrite the first
    // and fill the second, so both are set before enter().
    VideoGameHooks::addTimelineVideoListener = nullptr;
    enter();
    RiZoda1_FishMainLogic* logic = RiZoda1_FishMainLogic::sharedInst();
    logic->Initialise();
    auto self = std::make_shared<RiZoda1_PlayerNode>();
    self->cTableNumExtra = 1;
    self->iUserID = 42;
    // The same node is the player's own node and the occupant of seat 1, so hooks that depend on a
    // seated player can be filled too.
    RiZoda1_TableItem::g_pSelfNode = self;
    logic->getTableItem()->SetPlayerNode(1, self);
    // The game socket connects: the table's container is made.
    logic->CreateUdpLogic()->HandleStatus(0);
    ASSERT_TRUE(RiZoda1_GameContain::Instance());

    const EmptyHooks empty = emptyHooksOf({"RIZoda1", "video"});
    // Both lists have to be empty: no hook of the two groups is forgotten, and none is left unset
    // on purpose once the player is seated and the container exists.
    EXPECT_EQ(empty.unexpected, std::vector<std::string>{});
    EXPECT_EQ(empty.onPurpose, std::vector<std::string>{});
    EXPECT_EQ(VideoGameHooks::GamePath(), "rizoda1");
}

TEST_F(RiZoda1GameWiring, ABossClipOpensItsPlayerUnderThisGamesRoot) {
    enter();
    std::vector<std::string> asked;
    RiZoda1_AssetLoader::loadSync = [&](const std::string& key) -> engine::AssetPtr {
        asked.push_back(key);
        // No asset is given back, yet Build() still returns a clip; the test needs just the key
        // that was asked for.
        return nullptr;
    };
    auto clip = QMXR::Fish::Video::VideoInstance::Builder().VideoClipName("boss_come").Build();
    ASSERT_TRUE(clip);
    // The first part of the key is the path that enter() passed to the hall's entry. Exactly one
    // load is expected.
    EXPECT_EQ(asked, std::vector<std::string>{"rizoda1/game/video/BY_VideoPlayer"});
}

TEST_F(RiZoda1GameWiring, SkillsLampAndSummonAreRefusedInTheSessionsBossAndLeavingStages) {
    enter();
    RiZoda1_FishMainLogic* logic = RiZoda1_FishMainLogic::sharedInst();
    logic->Initialise();
    skill(101, 7);
    // Both skills draw on prop 7, of which the user gets one. With the prop held and 60 left on
    // the stage clock, the stage is the one thing that differs between the cases.
    skill(108, 7);
    RiZoda1_UserInfo::AddProp(7, 1);
    Link::tollGateLeftTime = [] { return 60; };  // well before the stage's end
    // This node is not seated at the table, so JudgeUseSkill has to get the stage from the
    // session. For example, skill 101 gives 9 while the session is in BOSS and 0 once it is set to
    // NORMAL.
    RiZoda1_PlayerNode node;
    node.iMy = 100;
    const struct {
        Status status;
        int32_t code;
    } cases[] = {{Status::BOSS, 9}, {Status::ALL_FISH_LEAVE, 9}, {Status::NORMAL, 0}};
    for (const auto& c : cases)
        for (int32_t type : {101, 108}) {
            logic->getTableItem()->m_screenStatus = c.status;
            int32_t cost = 0;
            EXPECT_EQ(node.JudgeUseSkill(type, cost), c.code) << type << " in stage " << int(c.status);
        }
}

TEST_F(RiZoda1GameWiring, APlayersPropCountIsTheSessions) {
    enter();
    RiZoda1_FishMainLogic* logic = RiZoda1_FishMainLogic::sharedInst();
    logic->Initialise();
    // The four props go to the session and the node is told nothing, so GetPropNum can answer 4
    // only by asking the session. A prop that was not added counts as 0.
    ASSERT_TRUE(logic->AddProp(10302, 4, 0, 0));
    RiZoda1_PlayerNode node;
    EXPECT_EQ(node.GetPropNum(10302), 4);
    EXPECT_EQ(node.GetPropNum(10303), 0);
}

TEST_F(RiZoda1GameWiring, TheThroughShotBodyChangeReachesTheSeatsGun) {
    enter();
    struct Guns : IRiZoda1_GunContain {
        // Points to the test's own list, because the container takes ownership of this object and
        // the test still has to read the seats afterwards.
        std::vector<int32_t>* changed;
        explicit Guns(std::vector<int32_t>* c) : changed(c) {}
        void InitGunPos() override {}
        void Update() override {}
        void CheckControl() override {}
        IRiZoda1_Gun* GetGun(int32_t) override { return nullptr; }
        void Clear() override {}
        void ChangeThroughGunBody(int32_t seat) override { changed->push_back(seat); }
    };
    std::vector<int32_t> changed;
    RiZoda1_GameContain::s_services.makeGunContain = [&](RiZoda1_GameContain&) {
        return std::make_unique<Guns>(&changed);
    };
    ASSERT_TRUE(RiZoda1_GameContain::create(RiZoda1_FishMainLogic::sharedInst(), nullptr));
    RiZoda1_ThroughGunDrop::changeThroughGunBody(2);
    EXPECT_EQ(changed, std::vector<int32_t>{2});
}

TEST_F(RiZoda1GameWiring, TheStagesEventLogReachesTheHall) {
    // No settling time is wanted before the request goes out. The value is static, so it is put
    // back to 500 below.
    CAsyncTcpClient::s_iConnectSettleMs = 0;
    CHttpRequest::ResetFailCounts();
    localop::HallMessagePeer peer;
    localop::HttpServer server;
    peer.attach(server, "/hall");
    Bs_GlobalHttpLogic::getInst()->setURL(server.url("/hall?d="));
    enter();
    RiZoda1_FishTollGate::s_sendEventLog(56, 337, "RiZoda1_FishTollGate_DebugLog:tid2");
    const bool arrived = localop::waitFor([&] {
        // The request moves on only while the host is stepped, so each check of the condition also
        // runs a frame. The wait ends after five seconds at the latest.
        host.step(0.01);
        return peer.count() >= 1;
    }, localop::Ms(5000));
    // Restored before the assertion, since a failing ASSERT_TRUE leaves the test at once and would
    // skip these lines.
    CAsyncTcpClient::s_iConnectSettleMs = 500;
    CHttpRequest::ResetFailCounts();
    ASSERT_TRUE(arrived);
    EXPECT_EQ(peer.messages()[0].type, 40977);
    // The three arguments of the log call turn up in the same order: 56 as the position, 337 as
    // the type and the text as the detail.
    EXPECT_NE(peer.messages()[0].body.find(R"("event_pos":56,"event_type":337,"event_detail":"RiZoda1_FishTollGate_DebugLog:tid2")"),
              std::string::npos)
        << peer.messages()[0].body;
}

}  // namespace
