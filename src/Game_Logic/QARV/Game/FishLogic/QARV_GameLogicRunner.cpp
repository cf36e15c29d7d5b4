/*
 * Runs start-up as a coroutine across many frames while onUpdate already ticks; m_sGameLogic stays
 * null until the Lua state, screen and coin effects are there, which holds the pumping back.
 * Disconnect cuts the sockets and closes the logic root, while onDestroy detaches the music
 * listener and ends the Lua state. m_pHost owns that state, and the global gameSvr only points at
 * it.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_GameLogicRunner.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_LuaManager.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

using engine::lua::LuaHost;

namespace {

engine::Camera* cameraAt(const char* path) {
    engine::SceneObject* obj = engine::SceneObject::find(path);
    return obj ? obj->get<engine::Camera>() : nullptr;
}

}  // namespace

void QARV_GameLogicRunner::onStart() { startTask(start()); }

engine::Task QARV_GameLogicRunner::start() {
    QARV_TableLoading::InstallGameHooks();
    engine::Platform::current().app.targetFrameRate = 60;
    engine::Time::setFixedDeltaTime(0.05f);

    auto& g = QARV_GlobalData::values;
    // Cleared first because the wait below ends on a non-null pointer; one left from an earlier
    // table would end it at once.
    g.gameSvr = nullptr;
    m_pHost = Bs_LuaManager::createState([](LuaHost& host) { QARV_GlobalData::values.gameSvr = &host; });
    while (!g.gameSvr) co_await engine::nextFrame();

    QARV_LuaCall::setLuaSvr(g.gameSvr);
    g.gameRunner = this;
    g.uiParent = engine::SceneObject::find("uiroot");
    g.uiCamera = cameraAt("uiroot/camera");
    g.uiCameraLow = cameraAt("uiroot/camera_low");
    if (Bs_AgentConf::isWinAgent())
        if (engine::Camera* cam = g.uiCamera.get()) UIHelper::ProcessLeftCamera(cam, true);
    QARV_GameUI::OpenUI();
    for (int32_t i = 1; i <= kCoinEffects; ++i) {
        // The flag is shared with the callback, which can then still write it if the coroutine is
        // gone. The asset itself is ignored, so a null answer also lets the loop go on.
        auto answered = std::make_shared<bool>(false);
        QARV_AssetLoader::sharedInst()->LoadAsync(
            QARV_GlobalData::strGamePath + "/game/effect/newcoin/eff_jinbi_baochu_0" + std::to_string(i),
            [answered](engine::AssetPtr) { *answered = true; });
        while (!*answered) co_await engine::nextFrame();
    }
    co_await engine::seconds(s_wait02);

    // The table's loading runs on the container this start-up makes.
    QARV_FishUdpLogic::s_startContainer = &QARV_TableLoading::Start;
    // No wait stands between here and the version line, so onUpdate first pumps the logic root
    // when it is initialised, during the one-frame wait and before the login.
    m_sGameLogic = QARV_FishMainLogic::sharedInst();
    m_sGameLogic->setRunner(this);
    m_sGameLogic->Initialise();
    m_sGameLogic->gameVersion = CPlatformAPI::sharedInst().GetSelfAppVersion();
    co_await engine::nextFrame();

    engine::Random::initState(SeedOf(engine::WallClock::localTicks()));
    SoundPlayer::sharedInst();
    if (SoundMonitor* music = SoundPlayer::GetBackground()) music->AddListener(this);
    m_sGameLogic->LoginGame(QARV_GlobalData::selectedRoomType);
}

void QARV_GameLogicRunner::onUpdate() {
    if (m_sGameLogic) m_sGameLogic->LoopLogic();
}

void QARV_GameLogicRunner::Disconnect() {
    // Before start-up has set the member, or after an earlier Disconnect, this falls back to a
    // root that may exist elsewhere; any socket without an owner stays null and is skipped.
    QARV_FishMainLogic* logic = m_sGameLogic ? m_sGameLogic : QARV_FishMainLogic::existingInst();
    CTcpClient* play = logic && logic->GetConnector() ? &logic->GetConnector()->ServerSocket() : nullptr;
    CTcpClient* group = logic && logic->GetAllStack() ? &logic->GetAllStack()->GetTcpClient() : nullptr;
    CTcpClient* table = logic && logic->getUdpLogic() ? logic->getUdpLogic()->getUdpSocket() : nullptr;
    for (CTcpClient* s : {play, group, table})
        if (s) s->DisConnect();
    // A second pass, after all the sockets are cut: a connected one could refill its queue behind
    // the clearing.
    for (CTcpClient* s : {play, group, table})
        if (s) s->ClearMsg();
    engine::Tweens::killAll();
    QARV_LuaCall::Close();
    QARV_TableLoading::Close();
    // Dropped before the root closes, so that onUpdate does not call into it afterwards.
    m_sGameLogic = nullptr;
    QARV_FishMainLogic::Close();
}

void QARV_GameLogicRunner::onDestroy() {
    if (SoundMonitor* music = SoundPlayer::GetBackground()) music->RemoveListener(this);
    auto& g = QARV_GlobalData::values;
    // Cleared only while it is still this runner, so a successor's entry survives.
    if (g.gameRunner == this) g.gameRunner = nullptr;
    if (g.gameSvr) {
        g.gameSvr->close();
        g.gameSvr = nullptr;
    }
    // Comes last, as gameSvr points into this host and is closed through that pointer above.
    m_pHost.reset();
}
