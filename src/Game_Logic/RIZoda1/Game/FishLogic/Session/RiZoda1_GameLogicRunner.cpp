/*
 * Starts the play scene as one coroutine spread over many frames and takes it down in one
 * synchronous pass. start() waits for the script host, fills the shared globals, opens the
 * interface and waits for the effect loads before it takes the main logic singleton; until then
 * m_sGameLogic is null and onUpdate() does nothing. Disconnect() needs the singleton's sockets, so
 * it closes them before the singleton, and onDestroy() closes the script host last.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_GameLogicRunner.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_EffectManager.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

using engine::lua::LuaHost;

RiZoda1_GameLogicRunner::RiZoda1_GameLogicRunner() = default;
RiZoda1_GameLogicRunner::~RiZoda1_GameLogicRunner() = default;

void RiZoda1_GameLogicRunner::onStart() { startTask(start()); }

engine::Task RiZoda1_GameLogicRunner::InitLuaSvr() {
    // m_pHost owns the host, while the global only borrows it. The wait is on the global, which
    // the callback sets, so start() goes on once the callback has run.
    m_pHost = Bs_LuaManager::createState([](LuaHost& host) { RiZoda1_GlobalData::gameSvr = &host; });
    while (!RiZoda1_GlobalData::gameSvr) co_await engine::nextFrame();
}

engine::Task RiZoda1_GameLogicRunner::LoadEffectAssets() {
    for (const char* path : {"/game/effect/coin/eff_jinbi_baochu_2", "/game/effect/coin/eff_jinbi_baochu_3",
                             "/game/effect/coin/fishwin"}) {
        // The flag is shared with the callback, so it stays valid whichever of the two lets go
        // last. The loaded asset is ignored, and the paths load one after another.
        auto done = std::make_shared<bool>(false);
        RiZoda1_AssetLoader::sharedInst()->LoadAsync(RiZoda1_GlobalData::strGamePath + path,
                                                     [done](engine::AssetPtr) { *done = true; });
        while (!*done) co_await engine::nextFrame();
    }
}

engine::Task RiZoda1_GameLogicRunner::start() {
    RiZoda1_GlobalData::InstallGameHooks();
    engine::Platform::current().app.targetFrameRate = 30;
    engine::Time::setFixedDeltaTime(0.05f);
    co_await InitLuaSvr();

    RiZoda1_LuaCall::setLuaSvr(RiZoda1_GlobalData::gameSvr);
    RiZoda1_GlobalData::gameRunner = this;
    RiZoda1_GlobalData::uiParent = engine::SceneObject::find("uiroot");
    if (engine::SceneObject* cam = engine::SceneObject::find("uiroot/camera"))
        RiZoda1_GlobalData::uiCamera = cam->get<engine::Camera>();
    if (Bs_AgentConf::isWinAgent()) UIHelper::ProcessLeftCamera(RiZoda1_GlobalData::uiCamera.get(), true);
    // An exception from the interface is only logged, and start-up still goes on to the login.
    try {
        if (s_openUI) s_openUI();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("RiZoda1_GameLogicRunner: no game UI: ") + e.what());
    }
    co_await LoadEffectAssets();

    co_await engine::seconds(0.2f);

    // From this assignment on onUpdate() drives the logic. There is no co_await before
    // CreateUdpLogic() has returned, so no frame runs the loop on a half-prepared logic.
    m_sGameLogic = RiZoda1_FishMainLogic::sharedInst();
    m_sGameLogic->setRunner(this);
    m_sGameLogic->Initialise();
    m_sGameLogic->CreateUdpLogic();
    try {
        m_sGameLogic->gameVersion = CPlatformAPI::sharedInst().GetSelfAppVersion();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("no app version: ") + e.what());
    }
    co_await engine::nextFrame();

    // The table's draws start over from one of the engine's source, which
    // the app seeds: a run with a given seed plays the same table.
    engine::Random::initState(engine::Random::range(0, 1000000));
    m_sGameLogic->LoginGame(RiZoda1_GlobalData::selectedRoomType);
}

void RiZoda1_GameLogicRunner::onUpdate() {
    if (m_sGameLogic) m_sGameLogic->LoopLogic();
}

// Reads the existing instance through g_pInst and checks each pointer, so the remaining steps also
// run when there is no logic or no connection.
void RiZoda1_GameLogicRunner::Disconnect() {
    engine::Time::setTimeScale(1.0f);
    RiZoda1_FishMainLogic* logic = RiZoda1_FishMainLogic::g_pInst.get();
    ServerConnector* connector = logic ? logic->GetConnector() : nullptr;
    AllStackBase* group = logic ? logic->GetAllStack() : nullptr;
    if (connector) connector->ServerSocket().DisConnect();
    if (group) group->GetTcpClient().DisConnect();
    if (RiZoda1_TableCoreLink::closeGameSocket) RiZoda1_TableCoreLink::closeGameSocket();
    // The queues are emptied only after the sockets are closed; the other way round, a message
    // arriving in between would stay queued.
    if (connector) connector->ServerSocket().ClearMsg();
    if (group) group->GetTcpClient().ClearMsg();
    engine::Tweens::killAll();
    RiZoda1_EffectManager::Close();
    RiZoda1_LuaCall::Close();
    // Cleared before the singleton closes, so a later onUpdate() finds null and skips the loop.
    m_sGameLogic = nullptr;
    RiZoda1_FishMainLogic::Close();
}

void RiZoda1_GameLogicRunner::onDestroy() {
    // The sockets must not outlive the play scene.
    if (RiZoda1_FishMainLogic::g_pInst) Disconnect();
    if (RiZoda1_GlobalData::gameSvr) {
        RiZoda1_GlobalData::gameSvr->close();
        // The global is cleared before m_pHost is released, so it never points at a freed host.
        RiZoda1_GlobalData::gameSvr = nullptr;
    }
    m_pHost.reset();
    // A newer runner may already have registered itself, and its entry must stay.
    if (RiZoda1_GlobalData::gameRunner.get() == this) RiZoda1_GlobalData::gameRunner = nullptr;
}
