// The game's composition root: the hooks its table reads beyond those its
// parts set while they live, filled when the hall's loader enters the game and
// when its runner starts. Each call overwrites what another game left in the
// shared hooks.
#include <functional>
#include <string>

#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/RIZoda1/Game/Effects/EffectBindings.h"
#include "Game_Logic/RIZoda1/Game/Effects/RiZoda1_ThroughGunDrop.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/ProfileStages.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/TollGate/RiZoda1_FishTollGate.h"
#include "Game_Logic/RIZoda1/Game/UdpMsgHandler/HandlerBindings.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_SoundPlayer.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_GameUI.h"
#include "Game_Logic/RIZoda1/UI/RiZoda1_GuideUI.h"
#include "Game_Logic/RIZoda1/Weapons/WeaponBindings.h"
#include "Game_Logic/Utils/UIHelper.h"
#include "PexaBase5/Video/VideoGameHooks.h"

namespace {

void useSessionHooks() {
    using Link = RiZoda1_TableCoreLink;
    // The skill checks read the stage of the session's table and the props of its prop map.
    Link::table = []() -> RiZoda1_TableItem* {
        RiZoda1_FishMainLogic* logic = RiZoda1_FishMainLogic::g_pInst.get();
        return logic ? logic->getTableItem() : nullptr;
    };
    Link::sessionPropNum = [](int32_t propId) {
        RiZoda1_FishMainLogic* logic = RiZoda1_FishMainLogic::g_pInst.get();
        const CTcpBaseMsg::PropInfoMDef* prop = logic ? logic->GetPropInfo(propId) : nullptr;
        return prop ? prop->iPropNum : 0;
    };
    RiZoda1_FishTollGate::s_sendEventLog = [](int32_t pos, int32_t type, const std::string& text) {
        Lb_EventLog::sendEventLog(pos, type, text);
    };
    RiZoda1_ThroughGunDrop::changeThroughGunBody = [](int32_t seat) {
        if (RiZoda1_GameContain* c = RiZoda1_GameContain::Instance())
            if (c->m_gunContain) c->m_gunContain->ChangeThroughGunBody(seat);
    };
}

// The shared clip player and panel open this game's assets, play its sounds
// and stand on its UI camera.
void useVideoHooks() {
    using V = VideoGameHooks;
    V::gamePath = [] { return RiZoda1_GlobalData::strGamePath; };
    V::load = [](const std::string& path) { return RiZoda1_AssetLoader::sharedInst()->Load(path); };
    V::loadAsync = [](const std::string& path, std::function<void(engine::AssetPtr)> done) {
        RiZoda1_AssetLoader::sharedInst()->LoadAsync(path, std::move(done));
    };
    // The game's effects play once; their length is not known here.
    V::playEffect = [](const std::string& path, bool loop) {
        RiZoda1_SoundPlayer::PlaySound(path, loop);
        return 0.0f;
    };
    // One effect source: stopping the clip's sound stops what plays on it.
    V::stopEffect = [](const std::string&) { RiZoda1_SoundPlayer::StopSound(); };
    V::gameRunning = [] {
        const RiZoda1_GameContain* c = RiZoda1_GameContain::Instance();
        return c && c->m_bStart;
    };
    V::getGameObject = [](const std::string& key) -> engine::SceneObject* {
        RiZoda1_GameContain* c = RiZoda1_GameContain::Instance();
        return c ? c->GetGameObject(key) : nullptr;
    };
    V::attachToUiCamera = [](engine::SceneObject* panel) {
        UIHelperForLua::setCanvasMode(panel, RiZoda1_GlobalData::uiCamera.get());
        UIHelperForLua::setCanvasScaler(panel, 1, 1);
    };
    // This game's tables hold no timeline clips: a panel that listens hears nothing.
    V::addTimelineVideoListener = [](std::function<void(int32_t)>) { return -1; };
    V::removeTimelineVideoListener = [](int) {};
}

}  // namespace

void RiZoda1_GlobalData::InstallGameHooks() {
    rizoda1_profile_stages::Install();
    installRiZoda1TableHandlers();
    installRiZoda1EffectHooks();
    installRiZoda1WeaponHooks();  // after the effects: a leaving seat runs their part first
    RiZoda1_GameUI::installHooks();
    RiZoda1_GuideUI::installHooks();
    useSessionHooks();
    useVideoHooks();
}
