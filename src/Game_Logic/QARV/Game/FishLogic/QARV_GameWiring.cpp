// The game's composition root: every hook the game's code and the shared
// layers below it read, filled when the game's table scene starts (and again
// harmlessly when the hall's loader enters the game).
#include <memory>
#include <string>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_Lockbar.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/QARV/Game/Effects/QARV_LockManager.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishBase.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableLoading.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Global/Config/JsonConfig.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/PersistData/QARV_UserInfo.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GameHooks.h"
#include "Game_Logic/QARV/Global/Util/QARV_SoundPlayerNew.h"
#include "Game_Logic/QARV/Global/Util/Quality/QualityManager.h"
#include "Game_Logic/QARV/NewAdd/Main/Game/View/Entity/Fish/Component/TrackUpdate/TrackUpdateHooks.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/Video/VideoGameHooks.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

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
    // The table login carries the app's version number.
    M::s_appVersionNumber = [] { return Bs_GlobalData::current()->getAppVerNum(); };
    // Each prop of the prop list goes to the user's props.
    M::s_addUserProp = [](const CTcpBaseMsg::PropInfoMDef& prop) { QARV_UserInfo::AddProp(prop); };
    M::s_eventLog = [](int32_t id, const std::string& text) { Lb_EventLog::sendEventLog(AppInfo::iGameId, id, text); };
}

void useWorldHooks() {
    QARV_ShotWorld::InstallDefaults();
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
    QARV_GameHooks::qualityChanged = [](int32_t level) { QualityManager::ChangeQualityLevel(QualityLevel(level)); };
    EasyCore::JsonConfig::s_lockBar = [](bool show) { show ? Bs_Lockbar::DoLock() : Bs_Lockbar::UnLock(); };
    EasyCore::JsonConfig::s_msgBox = [](const std::string& text) { CMsgBox::showWithMsg(text); };
}

void useTableParts() {
    auto& s = QARV_GameContain::s_services;
    if (!s.makeTollGate)
        s.makeTollGate = [](QARV_GameContain& c) -> std::unique_ptr<IQARV_FishTollGate> {
            return std::make_unique<QARV_FishTollGate>(QARV_FishMainLogic::existingInst(), c.fishUdpLogic, &c);
        };
}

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
}

}  // namespace

void QARV_TableLoading::InstallGameHooks() {
    UseSpawningData();
    UseTableSubsystems();
    useMainLogicHooks();
    useWorldHooks();
    useTableParts();
    useVideoHooks();
}
