/*
 * Answers a shot's questions about the running table. Each call tries its hook first; the fish
 * camera and the fish look-up then fall back to the running containers, while the event log is
 * silently skipped. InstallDefaults sets the gun camera, event log and desktop-flag hooks, and
 * Reset empties all seven.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Shot/QARV_ShotWorld.h"

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

engine::Camera* QARV_ShotWorld::FishCamera() {
    // A set hook is final: even a null from it is returned. The other two sources are tried in
    // turn only without a hook.
    if (fishCamera) return fishCamera();
    if (engine::Camera* c = QARV_FishWorld::FishCamera()) return c;
    QARV_GameContain* gc = QARV_GameContain::Instance();
    return gc ? gc->m_fishCamera.get() : nullptr;
}

QARV_FishBase* QARV_ShotWorld::FindFish(int32_t mainId, int32_t subId) {
    if (findFish) return findFish(mainId, subId);
    return QARV_FishContain::m_instance ? QARV_FishContain::m_instance->FindFish(mainId, subId) : nullptr;
}

void QARV_ShotWorld::SendEventLog(int32_t pos, int32_t id, const std::string& text) {
    if (eventLog) eventLog(pos, id, text);
}

void QARV_ShotWorld::InstallDefaults() {
    // Looked up once per table scene: shots ask for it every frame.
    gunCamera = [cached = engine::Ref<engine::Camera>()]() mutable -> engine::Camera* {
        // The search repeats on each call while nothing is cached, so a camera that appears late
        // is still found.
        if (!cached)
            if (engine::SceneObject* obj = engine::SceneObject::find(QARV_GlobalData::NODE_FISH_GUN_CAMERA))
                cached = obj->get<engine::Camera>();
        return cached.get();
    };
    eventLog = [](int32_t pos, int32_t id, const std::string& text) { Lb_EventLog::sendEventLog(pos, id, text); };
    isWinAgent = [] { return Bs_AgentConf::isWinAgent(); };
}

void QARV_ShotWorld::Reset() {
    gunCamera = {};
    fishCamera = {};
    findFish = {};
    lockManager = {};
    eventLog = {};
    isWinAgent = {};
    isHeroBoss = {};
}
