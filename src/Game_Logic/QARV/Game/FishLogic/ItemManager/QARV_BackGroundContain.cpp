/*
 * Finds the scene's cameras by path and runs a timed full-screen freeze effect. PlayScreenFreeze
 * loads the effect on first use and arms a frame counter; Update advances it, calls
 * StopScreenFreeze when it runs out, and hides the effect after a further wait in seconds. The
 * constructor lends the middle camera to QARV_FishWorld through a hook, which the destructor takes
 * back.
 */
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_AssetLoader.h"
#include "Game_Logic/QARV/Shared/QARV_Tools.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace {

// Null both when the path finds no object and when the object has no Camera, so the camera fields
// must be tested before use.
engine::Camera* cameraOf(const char* path) {
    engine::SceneObject* obj = engine::SceneObject::find(path);
    return obj ? obj->get<engine::Camera>() : nullptr;
}

}  // namespace

const std::string& QARV_BackGroundContain::BG_PATH() {
    static const std::string path = QARV_GlobalData::strGamePath + "/game/bg/prefab/";
    return path;
}

QARV_BackGroundContain* QARV_BackGroundContain::Current() {
    QARV_GameContain* contain = QARV_GameContain::Instance();
    // The cast also gives null when the game container holds no background, or one of another
    // class.
    return contain ? dynamic_cast<QARV_BackGroundContain*>(contain->m_bgContain.get()) : nullptr;
}

QARV_BackGroundContain::QARV_BackGroundContain(QARV_FishMainLogic* mainLogic, QARV_FishUdpLogic* udpLogic,
                                               QARV_GameContain* contain)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(contain) {
    m_bgContain = engine::SceneObject::create("bgContain");
    fishMainCamera = cameraOf("MainCamera");
    threeCamera = cameraOf("FishThreeCamera/Top");
    fourCamera = cameraOf("FishThreeCamera/Middle");
    fiveCamera = cameraOf("FishThreeCamera/Bottom");
    fishGunCamera = cameraOf("FishGunCamera");
    fishGuideCamera = cameraOf("FishGuideCamera");
    QARV_GlobalData::values.uiMainCamera = fishMainCamera;
    if (fourCamera) fourCamera->orthographicSize = 5;
    // The hook captures this and reads fourCamera at each call, so it must not outlive the
    // container; the destructor clears it first.
    QARV_FishWorld::fourCamera = [this] { return fourCamera.get(); };
}

QARV_BackGroundContain::~QARV_BackGroundContain() {
    QARV_FishWorld::fourCamera = {};
    Dispose();
    if (m_bgContain) engine::destroy(m_bgContain.get());
}

void QARV_BackGroundContain::AdjustCameraBg() {
    QARV_PlayerNode* self = fishMainLogic ? fishMainLogic->GetSelfNode() : nullptr;
    if (!self || self->cTableNumExtra < 2) return;
    for (engine::Camera* cam : {fishGunCamera.get(), fishGuideCamera.get()})
        if (cam) cam->transform()->setEulerAngles({90, 180, 0});
    // The sign flips on each call that gets this far: 0.02 becomes -0.02, and a second call brings
    // it back. The camera angles above are absolute and do not change on a repeat.
    m_restFishCameraRect = -m_restFishCameraRect;
}

void QARV_BackGroundContain::playFreezeClip(float speed, bool forward) {
    if (!m_screenFreezeEffect) return;
    QARV_Tools::PlayAni(m_screenFreezeEffect->getInChildren<engine::ClipPlayer>(true), kFreezeClip, speed, forward);
}

void QARV_BackGroundContain::PlayScreenFreeze(int32_t frames) {
    // The effect object is kept between freezes and only switched on and off; a failed load is
    // tried again at the next freeze.
    if (!m_screenFreezeEffect) {
        const std::string path = QARV_GlobalData::strGamePath + "/game/effect/player_skill/prefab/skill_eff_bingdong";
        auto* tmpl = dynamic_cast<engine::Template*>(QARV_AssetLoader::sharedInst()->Load(path).get());
        if (tmpl) {
            m_screenFreezeEffect = engine::instantiateTemplate(*tmpl, m_bgContain ? m_bgContain->transform() : nullptr);
            m_screenFreezeEffect->transform()->setLocalPosition({});
            m_screenFreezeEffect->transform()->setLocalRotation(engine::Quaternion::identity());
        } else {
            // The timing still runs so that a later freeze behaves the same.
            LogManager::getInst()->LogError("PlayScreenFreeze: no effect " + path);
        }
    }
    _iLastFrame = frames;
    m_bPlayScreenFreeze = true;
    // Cancels a hide still pending from an earlier stop, which would otherwise switch off the new
    // freeze partway through.
    m_bStopScreenFreeze = false;
    m_iPlayScreenFreezeCnt = 0;
    if (m_screenFreezeEffect) m_screenFreezeEffect->setActive(true);
    playFreezeClip(2, true);
}

void QARV_BackGroundContain::StopScreenFreeze() {
    m_bPlayScreenFreeze = false;
    m_bStopScreenFreeze = true;
    m_fWaitStopTime = 1;
    m_iPlayScreenFreezeCnt = 0;
    playFreezeClip(-2, false);
}

void QARV_BackGroundContain::Update() {
    // The count rises before the test: with 3 frames the third Update stops the freeze, and with 0
    // or less the first one does. The wait then starts on the next Update, because the branch
    // below is an else.
    if (m_bPlayScreenFreeze && ++m_iPlayScreenFreezeCnt >= _iLastFrame) StopScreenFreeze();
    else if (m_bStopScreenFreeze) {
        // This phase runs on seconds, not frames, and leaves the reversed clip time to play before
        // the object is hidden.
        m_fWaitStopTime -= engine::Time::deltaTime();
        if (m_fWaitStopTime <= 0) {
            m_bStopScreenFreeze = false;
            if (m_screenFreezeEffect) m_screenFreezeEffect->setActive(false);
        }
    }
    if (m_bStart) ++m_iUtCount;
}

void QARV_BackGroundContain::PrefabLoad() {
    QARV_AssetLoader::sharedInst()->Load(BG_PATH() + "bg_1");
    QARV_AssetLoader::sharedInst()->Load(BG_PATH() + "xiuyuqi");
}
