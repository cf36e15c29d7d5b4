/*
 * Builds and drives the scenery around the table: the constructor finds the cameras and creates
 * the parent object for backgrounds, and FirstBG then puts the boss background under it. The
 * SetBossBG functions act on a child that FirstBG looks up, so before it has succeeded they do
 * nothing. Update advances the screen freeze on each call, and the stage change as well once
 * ReadyChangeTollGate has set m_bStart. The freeze passes through two states, playing and then a
 * short wait before the effect is hidden.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_AssetLoader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Tools/RiZoda1_Tools.h"
#include "Game_Logic/Utils/FishBodyRig.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/TransformUtils.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr const char* kFreezeClip = "eff_jiebing";

// An instance of a template asset, or null (logged) when it does not load.
engine::SceneObject* instantiateKey(const std::string& key, engine::Transform* parent) {
    engine::AssetPtr asset = RiZoda1_AssetLoader::sharedInst()->Load(key);
    auto* tmpl = dynamic_cast<engine::Template*>(asset.get());
    engine::SceneObject* go = tmpl ? engine::instantiateTemplate(*tmpl, parent) : nullptr;
    // Logged here just for an asset that loaded but gave no scene object; when Load itself answers
    // null, this function adds no line.
    if (!go && asset) LogManager::getInst()->LogError("RiZoda1_BackGroundContain: not a scene object " + key);
    return go;
}

engine::ClipPlayer* clipsOf(engine::SceneObject* go) { return go ? go->getInChildren<engine::ClipPlayer>(true) : nullptr; }

}  // namespace

RiZoda1_BackGroundContain::RiZoda1_BackGroundContain(RiZoda1_FishMainLogic* mainLogic, RiZoda1_FishUdpLogic* udpLogic,
                                                     RiZoda1_GameContain* game)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(game) {
    m_bgContain = engine::SceneObject::create("bgContain");
    m_strPath = RiZoda1_GlobalData::strGamePath + "/game/bg/prefab/";
    cameras = engine::SceneObject::find("cameras");
    engine::SceneObject* c = cameras.get();
    fishMainCamera = fish_body::ChildCamera(c, "FishMainCamera");
    threeCamera = fish_body::ChildCamera(c, "FishThreeCamera");
    fourCamera = fish_body::ChildCamera(c, "FishFourCamera");
    fiveCamera = fish_body::ChildCamera(c, "FishFiveCamera");
    fishBossCamera = fish_body::ChildCamera(c, "FishBossCamera");
    fishGunCamera = fish_body::ChildCamera(c, "FishGunCamera");
    // A virtual call inside a constructor runs this class's version, so an override of
    // InitAllCamera in a derived class is not reached from here.
    InitAllCamera();
    if (RiZoda1_GlobalData::GAME_ID != 550 || !fishMainCamera) return;
    engine::Transform* main = fishMainCamera->transform();
    main->setPosition({0.0f, -89.5f, -12.5f});
    main->setRotation(engine::Quaternion::euler({35.0f, 0.0f, 0.0f}));
    fishMainCamera->fieldOfView = 30;
    // The other view cameras take over the main camera's position, rotation and field of view, so
    // their pictures line up. The gun camera is left out and keeps its own placement.
    for (engine::Camera* cam : {threeCamera.get(), fourCamera.get(), fiveCamera.get(), fishBossCamera.get()})
        if (cam) InitCamera(cam, main->position(), main->rotation(), fishMainCamera->fieldOfView);
}

RiZoda1_BackGroundContain::~RiZoda1_BackGroundContain() = default;

void RiZoda1_BackGroundContain::InitAllCamera() {
    (void)engine::Quaternion::euler(vecCameraRotX);  // computed and unused, as the game does
}

void RiZoda1_BackGroundContain::InitCamera(engine::Camera* camera, engine::Vector3 pos, engine::Quaternion rot,
                                           float fieldOfView) {
    if (!camera) return;
    camera->transform()->setPosition(pos);
    camera->transform()->setRotation(rot);
    camera->fieldOfView = fieldOfView;
}

void RiZoda1_BackGroundContain::moveBossCamera(float x, float y, float z) {
    if (fishBossCamera) fishBossCamera->transform()->setPosition({x, y, z});
}

// Turns the view half a circle for a player whose cTableNumExtra is 2 or more in game 550, and
// mirrors the background container along z to go with it. Rotations and scale are set to fixed
// values, but m_restFishCameraRect is negated: 0.02 becomes -0.02, and a second call would make it
// 0.02 again. Call it once for a seating, after g_pSelfNode is set.
void RiZoda1_BackGroundContain::AdjustCameraBg() {
    RiZoda1_PlayerNode* self = RiZoda1_TableItem::g_pSelfNode.get();
    if (RiZoda1_GlobalData::GAME_ID != 550 || !self || self->cTableNumExtra < 2) return;
    if (cameras) cameras->transform()->setRotation(engine::Quaternion::euler({0.0f, 180.0f, 0.0f}));
    if (fishGunCamera) fishGunCamera->transform()->setRotation(engine::Quaternion::euler({90.0f, 180.0f, 0.0f}));
    if (m_bgContain) m_bgContain->transform()->setLocalScale({1.0f, 1.0f, -1.0f});
    m_restFishCameraRect = -m_restFishCameraRect;
}

// Each call builds a new instance and returns it inactive, so it is not seen before it has been
// placed; the caller switches it on. Null means the asset gave no object.
engine::SceneObject* RiZoda1_BackGroundContain::GetBossBg() {
    engine::SceneObject* bg = instantiateKey(m_strPath + "by_bg4", m_bgContain ? m_bgContain->transform() : nullptr);
    if (!bg) return nullptr;
    bg->setActive(false);
    bg->transform()->setLocalPosition(vecBgPos);
    bg->transform()->setRotation(engine::Quaternion::euler(vecBgRot));
    bg->transform()->setLocalScale(vecBgScale);
    if (auto* canvas = bg->getInChildren<engine::Canvas>(true)) {
        canvas->setWorldCamera(fiveCamera.get());
        canvas->planeDistance = 100;
    }
    return bg;
}

// m_curBg and m_bossBg refer to the same object afterwards, so hiding the boss background hides
// the current one too. If the background cannot be built, the earlier references stay as they are.
void RiZoda1_BackGroundContain::FirstBG() {
    engine::SceneObject* bg = GetBossBg();
    if (!bg) return;
    m_curBg = bg;
    m_bossBg = bg;
    m_bossScaleBg = Utilities::TransformUtils::getChildObj(bg, "bg");
    bg->setActive(true);
}

// Hides both backgrounds whichever value is passed.
void RiZoda1_BackGroundContain::SetBG2State(bool) {
    if (m_curBg1) m_curBg1->setActive(false);
    if (m_bossBg) m_bossBg->setActive(false);
}

void RiZoda1_BackGroundContain::SetBossBGMove(float x, float y, float z) {
    if (m_bossScaleBg) m_bossScaleBg->transform()->setPosition({x, y, z});
}

void RiZoda1_BackGroundContain::SetBossBGScale(float scale) {
    if (m_bossScaleBg) m_bossScaleBg->transform()->setLocalScale({scale, scale, scale});
}

void RiZoda1_BackGroundContain::SetBossBgRotation(float angle) {
    if (m_bossScaleBg) m_bossScaleBg->transform()->setRotation(engine::Quaternion::euler({0.0f, 0.0f, angle}));
}

void RiZoda1_BackGroundContain::InitBg() {
    if (!m_curBg) return;
    m_curBg->transform()->setLocalPosition(vecBgPos);
    m_curBg->transform()->setLocalEulerAngles(vecBgRot);
    m_curBg->transform()->setLocalScale(vecBgScale);
}

// Counts bosses so that the camera is switched on by the first and off by the last. With two
// bosses the count goes 0, 1, 2 and the camera comes on at the first step; the first departure
// gives 1 and leaves it on, the second gives 0 and turns it off.
void RiZoda1_BackGroundContain::FishBossAppear() {
    if (m_iFishBossNum == 0 && fishBossCamera) fishBossCamera->sceneObject()->setActive(true);
    ++m_iFishBossNum;
}

void RiZoda1_BackGroundContain::FishBossDisAppear() {
    if (m_iFishBossNum <= 1 && fishBossCamera) fishBossCamera->sceneObject()->setActive(false);
    // An extra departure keeps the count at 0, so the next boss still finds 0 and switches the
    // camera on.
    if (m_iFishBossNum > 0) --m_iFishBossNum;
}

// The effect object is created on first use and kept for later freezes. A call during a running
// freeze starts the count again with the new length and cancels a pending hide. The state is set
// before the null check, so the countdown runs even when the effect did not load.
void RiZoda1_BackGroundContain::PlayScreenFreeze(int32_t frames) {
    if (!m_screenFreezeEffect) {
        m_screenFreezeEffect =
            instantiateKey(RiZoda1_GlobalData::strGamePath + "/game/effect/player_skill/prefab/skill_eff_bingdong",
                           m_bgContain ? m_bgContain->transform() : nullptr);
        if (m_screenFreezeEffect) {
            m_screenFreezeEffect->transform()->setPosition({});
            m_screenFreezeEffect->transform()->setRotation(engine::Quaternion::identity());
        }
    }
    _iLastFrame = frames;
    m_bPlayScreenFreeze = true;
    m_bStopScreenFreeze = false;
    m_iPlayScreenFreezeCnt = 0;
    if (!m_screenFreezeEffect) return;
    m_screenFreezeEffect->setActive(true);
    RiZoda1_Tools::PlayAni(clipsOf(m_screenFreezeEffect.get()), kFreezeClip, 2, true);
}

// Does not hide the effect itself: it opens a wait of one second, during which the clip started
// below can play, and HandleFreezeEff hides the object when that time is up.
void RiZoda1_BackGroundContain::StopScreenFreeze() {
    m_bPlayScreenFreeze = false;
    m_bStopScreenFreeze = true;
    m_fWaitStopTime = 1;
    m_iPlayScreenFreezeCnt = 0;
    RiZoda1_Tools::PlayAni(clipsOf(m_screenFreezeEffect.get()), kFreezeClip, -2, false);
}

// The freeze length is counted in calls, the wait after it in seconds. With _iLastFrame at 3, the
// third call stops the freeze and already takes its frame time off the wait; at 0.05 seconds a
// frame the effect is hidden about 20 calls later. A length of 0 or less stops on the first call.
void RiZoda1_BackGroundContain::HandleFreezeEff() {
    if (m_bPlayScreenFreeze && ++m_iPlayScreenFreezeCnt >= _iLastFrame) StopScreenFreeze();
    if (!m_bStopScreenFreeze) return;
    m_fWaitStopTime -= engine::Time::deltaTime();
    if (m_fWaitStopTime <= 0) {
        m_bStopScreenFreeze = false;
        if (m_screenFreezeEffect) m_screenFreezeEffect->setActive(false);
    }
}

void RiZoda1_BackGroundContain::Update() {
    HandleFreezeEff();
    if (m_bStart) {
        // Raised before the two handlers, so they see 1 on the first update after
        // ReadyChangeTollGate.
        ++m_iUtCount;
        HandleWave();
        HandleBg();
    }
}

void RiZoda1_BackGroundContain::ReadyChangeTollGate() {
    m_bStart = true;
    m_iUtCount = 0;
    engine::SceneObject* wave = instantiateKey(m_strPath + "xiuyuqi", nullptr);
    // Stored before the null check, so a failed load clears the reference to the previous wave.
    // m_bStart is already true by then and the count goes on without a wave.
    m_changeEffect = wave;
    if (!wave) return;
    wave->setActive(false);
    // The wave becomes a sibling of the current background, or stays at the scene root without
    // one. Its local position and scale are set after the parent, as they are measured against it.
    engine::Transform* parent = m_curBg ? m_curBg->transform()->parent() : nullptr;
    wave->transform()->setParent(parent, false);
    wave->transform()->setLocalPosition(m_waveStartPos);
    wave->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
}
