// The game's composition root: every hook the game's code and the shared
// layers below it read, filled when the game's table scene starts (and again
// harmlessly when the hall's loader enters the game).
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectCameras.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectCollaborators.h"
#include "Game_Logic/QARV/Game/Effects/QARV_EffectManager.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LockManager.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishKindHooks.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_RiseFish.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_TollGateMsgHandler.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_MainSocketMsg.h"
#include "Game_Logic/QARV/Global/Config/Data/QARV_ConfigManager.h"
#include "Game_Logic/QARV/Global/Config/JsonConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Global/Util/AddScreenMask.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeService.h"
#include "Game_Logic/QARV/Global/Util/CameraShakeSystem.h"
#include "Game_Logic/QARV/Global/Util/FishCamera/FishRenderLayers.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "Game_Logic/QARV/NewAdd/Common/Event/EventUtils.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_PerformFishSkipHelper.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Account/QARV_FishAccountPanelManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/ILdFish.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_BossFishSupport.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_Ostrik.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_Vandrel.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/FishRenderer/CustomFishRenderer.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/Utils/ArtKitCameraShake.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace {

// What a split shot asks of the lock manager: the most valuable lockable fish.
struct ShotLockManager : IQARV_ShotLockManager {
    QARV_FishBase* getRandomLockFish() override {
        QARV_LockManager* m = QARV_LockManager::Current();
        return m ? dynamic_cast<QARV_FishBase*>(m->getRandomLockFish()) : nullptr;
    }
};

void useMainLogicHooks() {
    using M = QARV_FishMainLogic;
    // The table login carries the app's version number; 0 (logged) when the platform cannot tell.
    M::s_appVersionNumber = [] {
        try {
            return Bs_GlobalData::current()->getAppVerNum();
        } catch (const std::exception& e) {
            LogManager::getInst()->LogError(std::string("no app version number: ") + e.what());
            return 0;
        }
    };
    // Each prop of the prop list goes to the user's props.
    M::s_addUserProp = [](const CTcpBaseMsg::PropInfoMDef& prop) { QARV_UserInfo::AddProp(prop); };
    M::s_eventLog = [](int32_t id, const std::string& text) { Lb_EventLog::sendEventLog(AppInfo::iGameId, id, text); };
    // A rising fish alive takes its new base bet; otherwise the caller stores it for the fish's creation.
    M::s_setRiseFishBet = [](int32_t mainId, int32_t subId, int32_t baseBet) {
        QARV_FishContain* fishes = QARV_FishContain::m_instance;
        auto* rising = dynamic_cast<IQARV_RiseFish*>(fishes ? fishes->FindFish(mainId, subId) : nullptr);
        if (rising) rising->SetRiseBaseBet(baseBet);
        return rising != nullptr;
    };
    M::s_dropSkipTimers = [](int32_t clientSeat) {
        QARV_PerformFishSkipHelper::DropSkipSettlementDialTimersForClientSeat(clientSeat);
    };
    // The local player's entry puts the fish layers for the seat.
    QARV_FishUdpLogic::s_selfEntered = [] {
        if (QARV_FishContain* fishes = QARV_FishContain::m_instance) fishes->AdjustPosition();
    };
    // A toll-gate change fills the pool with the new gate's performance fish.
    QARV_TollGateMsgHandler::s_preloadPerformFish = [] {
        if (QARV_TableLoading* loading = QARV_TableLoading::Current()) loading->startTask(loading->PreloadPerformFish());
    };
}

void useWorldHooks() {
    QARV_ShotWorld::InstallDefaults();
    QARV_ShotWorld::fishCamera = []() -> engine::Camera* {
        QARV_GameContain* c = QARV_GameContain::Instance();
        return c ? c->m_fishCamera.get() : nullptr;
    };
    QARV_ShotWorld::findFish = [](int32_t mainId, int32_t subId) -> QARV_FishBase* {
        QARV_FishContain* fishes = QARV_FishContain::m_instance;
        return fishes ? fishes->FindFish(mainId, subId) : nullptr;
    };
    QARV_ShotWorld::isHeroBoss = [](QARV_FishBase* fish) {
        return dynamic_cast<Vellu_Qorb::Game::QARV_Vandrel*>(fish) || dynamic_cast<Vellu_Qorb::Game::QARV_Ostrik*>(fish);
    };
    // Split shots pick their next fish through the running table's lock manager.
    QARV_ShotWorld::lockManager = []() -> IQARV_ShotLockManager* {
        static ShotLockManager shots;
        return QARV_LockManager::Current() ? &shots : nullptr;
    };
    QARV_FishWorld::selfIsOpposite = [] {
        QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
        return self && self->IsOppositePosition();
    };
    QARV_FishWorld::fishCamera = []() -> engine::Camera* {
        QARV_GameContain* c = QARV_GameContain::Instance();
        return c ? c->m_fishCamera.get() : nullptr;
    };
    // The depth pinning of the 2D rooms goes through the background's 2D fish camera.
    TrackUpdateHooks::fishCamera2D = []() -> engine::Camera* {
        return QARV_FishWorld::fourCamera ? QARV_FishWorld::fourCamera() : nullptr;
    };
    // Touch-to-lock reads where the player touched.
    QARV_FishContainHooks::pointerPosition = [] {
        const engine::Input& in = engine::Platform::current().input;
        return engine::Vector2{in.mouseX(), in.mouseY()};
    };
    // The fish container's script calls go where the game container's go (the open game screen).
    QARV_FishContainHooks::callGameUI = [](const std::string& name, const std::vector<engine::Value>& args) {
        if (const auto& ui = QARV_GameContain::s_services.callGameUI) ui(name, args);
    };
    TrackUpdateHooks::InstallDefaults();
    QARV_GameHooks::qualityChanged = [](int32_t level) {
        QARV_GameContain* game = QARV_GameContain::Instance();
        if (auto* bg = game ? dynamic_cast<QARV_BackGroundContain*>(game->m_bgContain.get()) : nullptr)
            bg->OnQualityChange(QualityLevel(level));
    };
    EasyCore::JsonConfig::s_lockBar = [](bool show) { show ? Bs_Lockbar::DoLock() : Bs_Lockbar::UnLock(); };
    EasyCore::JsonConfig::s_msgBox = [](const std::string& text) { CMsgBox::showWithMsg(text); };
}


// The effect layer's drops, cameras, lockable fish and fish positions.
void useEffectHooks() {
    QARV_EffectMakers::InstallDefaults();
    QARV_EffectCameras::gunCamera = &QARV_EffectCameras::SceneGun;
    QARV_EffectManager::fishAutoFirePosition = &QARV_EffectManager::FishAutoFirePoint;
    QARV_LockManager::findLockableFish = [](int32_t fishId) -> IQARV_TableFish* {
        QARV_LockManager* m = QARV_LockManager::Current();
        return m ? m->BoardFish(fishId) : nullptr;
    };
    // The boss shows ask whose show it is by the own player's server seat.
    QARV_BossFishSupport::selfServerSeat = [] {
        for (int32_t seat = 0; seat < 4; ++seat)
            if (QARV_PerformFishSkipHelper::IsSelfPerformByServerSeat(seat)) return seat;
        return -1;
    };
}

// The fish kinds' panels and the occupation notice.
void useFishKindHooks() {
    QARV_FishKindHooks::showBombCrabPanel = &QARV_FishAccountPanelManager::ShowBombCrabPanel;
    QARV_FishKindHooks::playFakeBombAnim = &QARV_FishAccountPanelManager::PlayFakeBombAnim;
    // Leaving the playing state pauses the registered death shows.
    QARV_GameHooks::pauseTimeLinePlayables = &QARV_FishAccountPanelManager::SetPauseTimeLinePlayables;
    // The occupation notice goes to the live fish of its type that can be occupied.
    QARV_FishMainLogic::s_occupyFish = [](const LdFishNotice& notice, bool mine) {
        QARV_FishContain* fishes = QARV_FishContain::m_instance;
        if (auto* ld = dynamic_cast<ILdFish*>(fishes ? fishes->GetFishByTypeOne(notice.iFishType) : nullptr))
            ld->HandleOccupyLdFish(notice, mine);
    };
}

// The screen shakes: the effect manager's shake components and the game screen's background shake.
void useShakeHooks() {
    using Games_Logic::Common::Util::CameraShakeTrigger;
    auto& h = CameraShakeTrigger::hooks();
    h.startDefaultShake = [] {
        if (QARV_TableCameraShake* s = QARV_EffectManager::Instance() ? QARV_EffectManager::Instance()->cameraShake.get() : nullptr)
            s->Shake();
    };
    h.cancelShake = [] {
        if (QARV_TableCameraShake* s = QARV_EffectManager::HasInstance() ? QARV_EffectManager::Instance()->cameraShake.get() : nullptr)
            s->Cancel();
    };
    h.callGameUi = [](const char* name) {
        if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc(name);
    };
    h.doShakeFish = [] {
        if (QARV_EffectManager* fx = QARV_EffectManager::Instance()) fx->DoShakeFish();
    };
    h.cancelShakeFish = [] {
        if (QARV_EffectManager::HasInstance()) QARV_EffectManager::Instance()->CancelShakeFish();
    };
    // A shake token cancels its shake through the table's shake system, when there is one.
    FCameraShakeToken::s_doCancelShake = [](const std::shared_ptr<CameraShakeData>& data) {
        if (auto* s = QMXR::Fish::GameSystem::CameraShake::CameraShakeSystem::Get()) s->DoCancelShake(data);
    };
    // The cameras the fishing core shakes itself stay out of the art kit's object shakes.
    Y8_ArtToolKit::Y8_CameraShakeUIX::needShakeOf() = [](const engine::SceneObject& o) {
        const auto* stack = o.get<AddCameraToStack>();
        return stack && stack->NeedShake;
    };
}

// The timeline clips' video event, for the video panel's listeners by id.
struct VideoListener {
    std::function<void(int32_t)> fn;
    void On(const Vellu_Qorb::Events::EventTypes::TimeLineVideoEvent& e) { fn(e.flag); }
};
std::map<int, std::unique_ptr<VideoListener>>& videoListeners() {
    static std::map<int, std::unique_ptr<VideoListener>> listeners;
    return listeners;
}
using VideoAction = Vellu_Qorb::Events::Action<const Vellu_Qorb::Events::EventTypes::TimeLineVideoEvent&>;

// The video clips' panels and players open this game's assets and play its sounds.
void useVideoHooks() {
    using V = VideoGameHooks;
    V::gamePath = [] { return QARV_GlobalData::strGamePath; };
    V::load = [](const std::string& path) { return QARV_AssetLoader::sharedInst()->Load(path); };
    V::loadAsync = [](const std::string& path, std::function<void(engine::AssetPtr)> done) {
        QARV_AssetLoader::sharedInst()->LoadAsync(path, std::move(done));
    };
    V::playEffect = [](const std::string& path, bool loop) { return QARV_SoundPlayerNew::PlayEffect1(path, loop); };
    V::stopEffect = [](const std::string& path) { QARV_SoundPlayerNew::StopEffect(path, 0); };
    V::gameRunning = [] { return QARV_GlobalData::iFishGameState == 1; };
    V::getGameObject = [](const std::string& key) -> engine::SceneObject* {
        QARV_GameContain* c = QARV_GameContain::Instance();
        return c ? c->GetGameObject(key) : nullptr;
    };
    V::attachToUiCamera = [](engine::SceneObject* panel) {
        UIHelperForLua::setCanvasMode(panel, QARV_GlobalData::values.uiCamera.get());
        UIHelperForLua::setCanvasScaler(panel, 1, 1);
    };
    V::addTimelineVideoListener = [](std::function<void(int32_t)> fn) {
        static int lastId = 0;
        auto listener = std::make_unique<VideoListener>(VideoListener{std::move(fn)});
        Vellu_Qorb::Events::EventUtils::AddListener(VideoAction(listener.get(), &VideoListener::On));
        videoListeners()[++lastId] = std::move(listener);
        return lastId;
    };
    V::removeTimelineVideoListener = [](int id) {
        auto it = videoListeners().find(id);
        if (it == videoListeners().end()) return;
        Vellu_Qorb::Events::EventUtils::RemoveListener(VideoAction(it->second.get(), &VideoListener::On));
        videoListeners().erase(it);
    };
}

}  // namespace

void QARV_TableLoading::InstallGameHooks() {
    // The table's own shader: the screen mask its shows darken the cameras with.
    if (!engine::Shaders::find(Common::Util::AddScreenMask::kShaderName))
        engine::Shaders::add(Common::Util::AddScreenMask::kShaderName);
    CustomFishRenderer::DeclareGrabScreenShaders();
    UseSpawningData();
    UseTableSubsystems();
    useMainLogicHooks();
    useWorldHooks();
    useShakeHooks();
    useEffectHooks();
    QARV_ConfigManager::InstallHooks();
    QARV_GameUI::InstallHooks();
    useVideoHooks();
    useFishKindHooks();
}
