// The table scene's own start-up (no fixture wiring) with the game's demo
// content, against loopback servers, into a seated table: every hook of the
// game and of the video clips is filled then, but those listed as empty on
// purpose.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/EmptyHooks.h"
#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameLogicRunner.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/Loader/AbHeadRule.h"
#include "PexaBase5/Loader/AssetLoader.h"
#include "PexaBase5/ServerConnector.h"
#include "engine/assets/BundlePacker.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/EngineHost.h"
#include "engine/core/Hook.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Bindings.h"
#include "engine/render/Camera.h"
#include "RoomListing.h"
#include "src/Game_Logic/QARV/Game/FishLogic/GameStartUp.h"
#include "operator/FishTableStandIn.h"
#include "operator/LocalCentre.h"
#include "operator/ProxyServers.h"
#include "operator/TableServer.h"
#include "operator/Wait.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using localop::LeRecord;

// Starts the table scene from the game's packed demo content and lets the scene's own start-up
// fill the hooks. The constructor packs the bundles, sets up the player and the servers' answers,
// and brings in the scene last, because the runner in it needs all of that. The test steps frames
// until the player is seated and his props have come, then compares every hook of the game and the
// video clips with the list of those meant to be empty.
class QarvStartUpHooks : public ::testing::Test {
protected:
    QarvStartUpHooks() : settleBefore(CNetSocket::s_iConnectSettleMs), pauseBefore(ServerConnector::s_iServerListPauseMs) {
        CNetSocket::s_iConnectSettleMs = 5;
        ServerConnector::s_iServerListPauseMs = 0;
        // The game's demo content, packed as the lobby downloads it.
        engine::pack::Options options;
        // Bundles are packed with the head that AbHeadRule makes for their name, the same rule
        // that the loader's side supplies.
        options.head = [](std::string_view stem) { return AbHeadRule::makeHead(stem); };
        std::string error;
        EXPECT_TRUE(engine::pack::packFolder(std::string(HALL_SOURCE_DIR) + "/content/bundles", "torvekby1",
                                             bundles.str(), options, error))
            << error;
        AssetLoader::_assetBundlePath = bundles.str();
        // Both sets of bindings come before the scene: a Lua state sees only the classes
        // registered when it is made, and the runner makes its state during the start.
        engine::registerRenderBindings();
        registerQARVBindings();
        // Reset has to come before the assignments below, or it would wipe the table, the seat and
        // the room.
        QARV_GlobalData::Reset();
        QARV_GlobalMethod::InitBy("torvekby1", 57);
        QARV_GlobalData::values.iTableId = 125;
        QARV_GlobalData::values.iSitId = 2;
        QARV_GlobalData::selectedRoomType = 1;
        AppInfo::iGameId = 57;
        AppInfo::iUserId = 1001;
        AppInfo::strToken = "tok-123";
        QARV_UserInfo::Reset();
        // A value other than the 0 that the destructor restores, so that the test can recognise it
        // in the login request.
        Bs_GlobalData::current()->g_iAppVerNum = 0x0213;
        roomflow::listRoom(centre, proxy.port());
        centre.afterLogin(33, LeRecord(12).u32(0, uint32_t(table.port() - 4)).u32(4, 10).u32(8, 100).b);
        centre.afterLogin(79, LeRecord(12).u32(4, 1001).u8(8, 15).b);
        centre.seatAs(2, 125);
        table.on(1, [this](const localop::ReceivedFrame&) {
            localop::TableLogin login;
            login.result = 1;
            login.tollGate = 4;
            login.frame = 30;
            login.userId = 1001;
            // Then the seat's props: prop 1001, 5 of them.
            const localop::Bytes props = LeRecord(4 + 16).u8(0, 116).u16(2, 1).u32(4, 1001).u32(8, 5).b;
            // One login frame is answered with two messages, and the login result goes first, so
            // that the player is seated before his props arrive.
            return localop::PeerActions{table.tableMessage(localop::tableLoginRes(login)), table.tableMessage(props)};
        });
        // The table scene as its bundle's file holds it: the table's eyes and the runner.
        std::ifstream in(std::string(HALL_SOURCE_DIR) + "/content/bundles/torvekby1/scenes/torvekby1_game.scene.json",
                         std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        auto scene = engine::Template::parse(
            "torvekby1_game", std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
        EXPECT_TRUE(scene) << error;
        // EXPECT does not stop a constructor, so a scene that failed to parse has to be kept from
        // the dereference by hand.
        if (scene) {
            EXPECT_FALSE(engine::instantiateRoots(*scene, nullptr, error, {}).empty()) << error;
        }
    }
    // Runners disconnect before they are destroyed, and one more frame lets them go. After that
    // the loader and its path are cleared, since the temporary folder that the path names
    // disappears with the fixture.
    ~QarvStartUpHooks() override {
        for (auto* r : engine::findAll<QARV_GameLogicRunner>()) r->Disconnect();
        for (auto* r : engine::findAll<QARV_GameLogicRunner>()) engine::destroyNow(r->sceneObject());
        host.step(0.02);
        QARV_AssetLoader::g_pLoader.reset();
        AssetLoader::_assetBundlePath.clear();
        roomflow::forgetTable();
        CNetSocket::s_iConnectSettleMs = settleBefore;
        ServerConnector::s_iServerListPauseMs = pauseBefore;
        roomflow::forgetPlayer();
        // The runner's start changes the engine's fixed step, so the usual 0.02 is set again for
        // later tests.
        engine::Time::setFixedDeltaTime(0.02f);
        Bs_GlobalData::current()->g_iAppVerNum = 0;
        QARV_UserInfo::Reset();
    }

    int settleBefore;
    int32_t pauseBefore;
    qarvtest::DesktopDevice device;
    // Declared ahead of the engine host, so the folder with the packed bundles is removed only
    // after the host is gone.
    testsupport::TempDir bundles{"qarv_startup_assets"};
    engine::EngineHost host;
    testsupport::LogCapture log;
    localop::ConnectProxy proxy;
    localop::LocalCentre centre{{57, 1}};
    localop::TableServer table;
};

TEST_F(QarvStartUpHooks, ASeatedTableLeavesOnlyTheListedHooksEmpty) {
    // The scene file must bring exactly one runner: with none nothing would start, with two the
    // table would be entered twice.
    ASSERT_EQ(engine::findAll<QARV_GameLogicRunner>().size(), 1u);
    ASSERT_TRUE(localop::waitFor(
        [&] {
            // Stepping the engine is enough here, with no call to LoopLogic, because the scene's
            // runner moves the flow on.
            host.step(0.02);
            QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
            // The player's own node is null until the seat is set up, so it is tested before its
            // login flag.
            return self && self->m_bUdpLoginSuccess;
        },
        localop::Ms(8000)))
        << "the table never seated the player";
    // The table sees its fish through the scene's main camera.
    engine::SceneObject* eye = engine::SceneObject::find("MainCamera");
    ASSERT_NE(eye, nullptr);
    EXPECT_EQ(QARV_GlobalData::values.uiMainCamera.get(), eye->get<engine::Camera>());
    // The table login carried the app's version; the props of message 116 are the user's.
    const auto logins = table.framesOfType(1);
    ASSERT_EQ(logins.size(), 1u);
    // The two bytes at offset 2 of the login request hold the version set in the constructor.
    EXPECT_EQ(localop::readLe(logins[0].payload, 2, 2), 0x0213u);
    // The props come in a message of their own after the login answer, so being seated does not
    // mean that they are there yet; they get a wait of their own.
    ASSERT_TRUE(localop::waitFor(
        [&] {
            host.step(0.02);
            return QARV_UserInfo::GetPropNum(1001) != 0;
        },
        localop::Ms(2000)));
    EXPECT_EQ(QARV_UserInfo::GetPropNum(1001), 5);

    // Exactly the hooks listed as empty on purpose are empty: none other, and
    // none of those is filled (the list would be stale).
    std::string emptyNotListed, listedButFilled;
    for (const char* owner : {"QARV", "video"})
        for (const engine::hooks::Entry& h : engine::hooks::of(owner)) {
            // whyEmpty gives the reason for a hook left empty on purpose; an empty reason means
            // that the hook is not on the list.
            const bool listed = !whyEmpty(h.name).empty();
            // Only hooks for product use count as missing. The other direction has no such limit:
            // a listed hook that is filled is reported whatever its use.
            if (h.use == engine::HookUse::Product && !h.filled && !listed) emptyNotListed += h.name + "\n";
            if (listed && h.filled) listedButFilled += h.name + "\n";
        }
    // The names are collected first and compared as text, so one failure prints all hooks
    // concerned and not just the first.
    EXPECT_EQ(emptyNotListed, "");
    EXPECT_EQ(listedButFilled, "");
}

}  // namespace
