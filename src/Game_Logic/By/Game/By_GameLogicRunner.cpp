/*
 * Brings a fishing table up in one coroutine and takes it down again. onStart runs start, which
 * waits for the Lua state, publishes the runner, UI root and camera through By_GlobalData, opens
 * the UI, loads the coin effects, then initialises the main logic and logs in. Later steps read
 * what earlier ones stored, so the order matters. onUpdate drives the main logic from the moment
 * start stores it in m_sGameLogic until Disconnect clears that pointer.
 */
#include "Game_Logic/By/Game/By_GameLogicRunner.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/ServerConnector.h"
#include "PexaBase5/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

using engine::lua::LuaHost;

By_GameLogicRunner::By_GameLogicRunner() = default;
By_GameLogicRunner::~By_GameLogicRunner() = default;

void By_GameLogicRunner::onStart() { startTask(start()); }

// The callback fills gameSvr and the loop waits frame by frame until it has. onDestroy sets
// gameSvr back to null, so a later runner waits for its own state.
engine::Task By_GameLogicRunner::InitLuaSvr() {
    m_pHost = Bs_LuaManager::createState([](LuaHost& host) { By_GlobalData::gameSvr = &host; });
    while (!By_GlobalData::gameSvr) co_await engine::nextFrame();
}

engine::Task By_GameLogicRunner::LoadEffectAssets() {
    for (const char* path : kCoinEffects) {
        // The flag is shared with the callback, so it stays valid even if this coroutine is gone
        // when the load ends. The asset is not looked at, so a null one also ends the wait.
        auto done = std::make_shared<bool>(false);
        By_AssetLoader::LoadAsync(path, [done](engine::AssetPtr) { *done = true; });
        while (!*done) co_await engine::nextFrame();
    }
}

engine::Task By_GameLogicRunner::start() {
    By_GlobalData::InstallGameHooks();
    engine::Platform::current().app.targetFrameRate = kTargetFrameRate;
    engine::Time::setFixedDeltaTime(kTargetFixedStep);
    co_await InitLuaSvr();

    By_LuaCall::setLuaSvr(By_GlobalData::gameSvr);
    By_GlobalData::gameRunner = engine::Ref<engine::Component>(this);
    By_GlobalData::uiParent = engine::Ref<engine::SceneObject>(engine::SceneObject::find("uiroot"));
    engine::SceneObject* cam = engine::SceneObject::find("uiroot/camera");
    By_GlobalData::uiCamera = engine::Ref<engine::Camera>(cam ? cam->get<engine::Camera>() : nullptr);
    if (Bs_AgentConf::isWinAgent() && By_GlobalData::uiCamera)
        UIHelper::ProcessLeftCamera(By_GlobalData::uiCamera.get(), true);
    By_GameUI::OpenUI();
    co_await LoadEffectAssets();

    co_await engine::seconds(0.2f);

    // From here onUpdate runs LoopLogic, so Initialise follows with no wait in between.
    m_sGameLogic = By_FishMainLogic::sharedInst();
    m_sGameLogic->Initialise();
    try {
        m_sGameLogic->gameVersion = CPlatformAPI::sharedInst().GetSelfAppVersion();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("no app version: ") + e.what());
    }
    co_await engine::nextFrame();

    // The table's draws start over from one of the engine's source, which
    // the app seeds: a run with a given seed plays the same table.
    engine::Random::initState(engine::Random::range(0, 1000000));
    if (SoundMonitor* bg = SoundPlayer::GetBackground()) {
        bg->AddListener(this);
        m_listenMonitor = engine::Ref<SoundMonitor>(bg);
    }
    m_sGameLogic->LoginGame(By_GlobalData::selectedRoomType);
}

void By_GameLogicRunner::onUpdate() {
    if (m_sGameLogic) m_sGameLogic->LoopLogic();
}

// Uses instanceIfAny so that closing doesn't create the main logic; the socket steps are skipped
// when there is none.
void By_GameLogicRunner::Disconnect() {
    By_FishMainLogic* logic = By_FishMainLogic::instanceIfAny();
    ServerConnector* connector = logic ? logic->GetConnector() : nullptr;
    AllStackBase* group = logic ? logic->GetAllStack() : nullptr;
    if (connector) connector->ServerSocket().DisConnect();
    if (group) group->GetTcpClient().DisConnect();
    if (logic && logic->m_oTable.disconnect) logic->m_oTable.disconnect();
    if (connector) connector->ServerSocket().ClearMsg();
    if (group) group->GetTcpClient().ClearMsg();
    engine::Tweens::killAll();
    By_LuaCall::Close();
    By_GameContain::Close();
    if (By_GameContain::s_services.closeEffectManager) By_GameContain::s_services.closeEffectManager();
    // Cleared before the singleton is closed, because onUpdate goes on running while the component
    // lives.
    if (By_GameLogicRunner* runner = dynamic_cast<By_GameLogicRunner*>(By_GlobalData::gameRunner.get()))
        runner->m_sGameLogic = nullptr;
    By_FishMainLogic::Close();
}

void By_GameLogicRunner::onDestroy() {
    // The monitor keeps a plain pointer to its listeners.
    if (SoundMonitor* bg = m_listenMonitor.get()) bg->RemoveListener(this);
    // After Disconnect m_sGameLogic is null, so the destroy hook runs only if this runner still
    // holds the live logic.
    if (By_FishMainLogic* logic = By_FishMainLogic::instanceIfAny(); logic && m_sGameLogic == logic)
        if (logic->m_oTable.destroy) logic->m_oTable.destroy();
    if (By_GlobalData::gameSvr) {
        By_GlobalData::gameSvr->close();
        // Nulled before m_pHost is released, so that gameSvr doesn't point at a freed host.
        By_GlobalData::gameSvr = nullptr;
    }
    m_pHost.reset();
    // Another runner may have registered itself by now, and its entry must stay.
    if (By_GlobalData::gameRunner.get() == this) By_GlobalData::gameRunner = {};
}
