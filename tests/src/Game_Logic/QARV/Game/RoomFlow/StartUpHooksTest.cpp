// The table scene's own start-up (no fixture wiring) against loopback servers,
// into a seated table: every hook of the game and of the video clips is
// filled then, but those listed as empty on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/EmptyHooks.h"
#include "Game_Logic/QARV/Bindings.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameLogicRunner.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "PexaBase5/CNetSocket.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/ServerConnector.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "RoomListing.h"
#include "operator/LocalCentre.h"
#include "operator/ProxyServers.h"
#include "operator/TableServer.h"
#include "operator/Wait.h"
#include "support/LogCapture.h"

namespace {

using localop::LeRecord;

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += n + "\n";
    return out;
}

class QarvStartUpHooks : public ::testing::Test {
protected:
    QarvStartUpHooks() : settleBefore(CNetSocket::s_iConnectSettleMs), pauseBefore(ServerConnector::s_iServerListPauseMs) {
        CNetSocket::s_iConnectSettleMs = 5;
        ServerConnector::s_iServerListPauseMs = 0;
        registerQARVBindings();
        QARV_GlobalData::Reset();
        QARV_GlobalData::values.iTableId = 125;
        QARV_GlobalData::values.iSitId = 2;
        QARV_GlobalData::selectedRoomType = 1;
        AppInfo::iGameId = 57;
        AppInfo::iUserId = 1001;
        AppInfo::strToken = "tok-123";
        QARV_UserInfo::Reset();
        Bs_GlobalData::current()->g_iAppVerNum = 0x0213;
        // No bundles here: the game's assets are missing (the loader's test seams).
        QARV_AssetLoader::loadSync = [](const std::string&) -> engine::AssetPtr { return nullptr; };
        QARV_AssetLoader::loadAsync = [](const std::string&, QARV_AssetLoader::AssetCallback cb) { cb(nullptr); };
        HallServices::loadTextAsset = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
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
            return localop::PeerActions{table.tableMessage(localop::tableLoginRes(login)), table.tableMessage(props)};
        });
    }
    ~QarvStartUpHooks() override {
        QARV_FishMainLogic::Close();
        if (QARV_TableLoading::Current()) QARV_TableLoading::Close();
        QARV_LuaCall::Close();
        for (auto* r : engine::findAll<QARV_GameLogicRunner>()) engine::destroyNow(r->sceneObject());
        host.step(0.02);
        QARV_AssetLoader::loadSync = {};
        QARV_AssetLoader::loadAsync = {};
        QARV_AssetLoader::g_pLoader.reset();
        HallServices::loadTextAsset = {};
        roomflow::forgetTable();
        CNetSocket::s_iConnectSettleMs = settleBefore;
        ServerConnector::s_iServerListPauseMs = pauseBefore;
        roomflow::forgetPlayer();
        engine::Time::setFixedDeltaTime(0.02f);
        Bs_GlobalData::current()->g_iAppVerNum = 0;
        QARV_UserInfo::Reset();
    }

    int settleBefore;
    int32_t pauseBefore;
    engine::EngineHost host;
    testsupport::LogCapture log;
    localop::ConnectProxy proxy;
    localop::LocalCentre centre{{57, 1}};
    localop::TableServer table;
};

TEST_F(QarvStartUpHooks, ASeatedTableLeavesOnlyTheListedHooksEmpty) {
    engine::SceneObject::create("runner")->add<QARV_GameLogicRunner>();
    ASSERT_TRUE(localop::waitFor(
        [&] {
            host.step(0.02);
            QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
            return self && self->m_bUdpLoginSuccess;
        },
        localop::Ms(8000)))
        << "the table never seated the player";
    // The table login carried the app's version; the props of message 116 are the user's.
    const auto logins = table.framesOfType(1);
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(localop::readLe(logins[0].payload, 2, 2), 0x0213u);
    ASSERT_TRUE(localop::waitFor(
        [&] {
            host.step(0.02);
            return QARV_UserInfo::GetPropNum(1001) != 0;
        },
        localop::Ms(2000)));
    EXPECT_EQ(QARV_UserInfo::GetPropNum(1001), 5);

    const EmptyHooks empty = emptyHooksOf({"QARV", "video"});
    // Still empty at a table without the game's bundles: filled by pieces that
    // come up from their assets (effect manager, game screen) or not filled yet.
    // The list may only shrink.
    const std::vector<std::string> notYet{
        "FCameraShakeToken::s_doCancelShake", "QARV_BossFishSupport::selfServerSeat", "QARV_EffectCameras::gunCamera",
        "QARV_EffectMakers::makeCoinDrop", "QARV_EffectMakers::makePropDrop", "QARV_EffectMakers::startCoinNumPerform",
        "QARV_EffectManager::fishAutoFirePosition", "QARV_FishContainHooks::delayRealTime",
        "QARV_GameContain::s_services.callGameUI", "QARV_GameHooks::callGameUI", "QARV_GameHooks::fishGoldValue",
        "QARV_GameHooks::isSpeFish", "QARV_GameHooks::levelPercent", "QARV_GameHooks::levelPercent1",
        "QARV_GameHooks::pauseTimeLinePlayables", "QARV_GameHooks::userLevel", "QARV_LockManager::findLockableFish",
        "TrackUpdateHooks::is3DRoom", "TrackUpdateHooks::keepRotationAngle", "TrackUpdateHooks::rotationWithModelAxis",
        "TrackUpdateHooks::selfSeat"};
    std::vector<std::string> unexpected;
    for (const std::string& name : empty.unexpected)
        if (std::find(notYet.begin(), notYet.end(), name) == notYet.end()) unexpected.push_back(name);
    EXPECT_EQ(joined(unexpected), "");
    for (const std::string& name : empty.onPurpose) EXPECT_FALSE(whyEmpty(name).empty()) << name;
}

}  // namespace
