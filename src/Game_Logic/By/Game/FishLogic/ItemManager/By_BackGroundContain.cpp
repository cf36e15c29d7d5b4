/*
 * Manages the table's background, the cameras that view it, the screen freeze effect and the boss
 * camera. FirstBG sets the starting picture, and ReadyChangeTollGate begins a change that Update
 * then carries through by counting its own calls: the next picture is placed on the first, a wave
 * uncovers it, and the old one is destroyed at the end. The freeze effect also runs from Update
 * but keeps its own counters, so it works with or without a change in progress.
 */
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_BackGroundContain.h"

#include <algorithm>

#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Global/By_AssetLoader.h"
#include "Game_Logic/By/Tools/By_Tools.h"
#include "Game_Logic/Utils/FishBodyRig.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {

constexpr const char* kFreezeClip = "eff_jiebing";
constexpr const char* kWaveKey = "by/game/bg/prefab/xiuyuqi";
constexpr const char* kFreezeKey = "by/game/effect/player_skill/prefab/skill_eff_bingdong";
constexpr const char* kScrollShader = "Custom/Fish/BgScroll";
constexpr const char* kPlainShader = "Custom/Fish/FishBg";

// An instance of a template asset, or null (the loader logs a missing one).
engine::SceneObject* instantiateKey(const std::string& key, engine::Transform* parent) {
    auto tmpl = By_AssetLoader::LoadAs<engine::Template>(key);
    return tmpl ? engine::instantiateTemplate(*tmpl, parent) : nullptr;
}

// The background renderer's own material; templates carry none, so a bare
// renderer gets one on the plain background shader.
std::shared_ptr<engine::Material> materialOf(engine::SceneObject* go) {
    auto* r = go ? go->getInChildren<engine::Renderer>(true) : nullptr;
    if (!r) return nullptr;
    if (!r->sharedMaterial()) r->setSharedMaterial(std::make_shared<engine::Material>(kPlainShader));
    return r->material();
}

// Both pictures of a change use this shader with a different _Type, 0 for the next and 1 for the
// current one. _xPos starts at 0 and is moved by HandleWave.
void useScroll(engine::Material* m, float type) {
    if (!m) return;
    m->setShaderName(kScrollShader);
    m->setFloat(engine::propertyId("_Type"), type);
    m->setFloat(engine::propertyId("_xPos"), 0);
}

}  // namespace

By_BackGroundContain::By_BackGroundContain(By_FishMainLogic* mainLogic, By_FishUdpLogic* udpLogic,
                                           By_GameContain* game)
    : fishMainLogic(mainLogic), fishUdpLogic(udpLogic), gameContainer(game) {
    m_bgContain = engine::SceneObject::create("bgContain");
    cameras = engine::SceneObject::find("cameras");
    engine::SceneObject* c = cameras.get();
    fishMainCamera = fish_body::ChildCamera(c, "FishMainCamera");
    threeCamera_ = fish_body::ChildCamera(c, "FishThreeCamera");
    fourCamera_ = fish_body::ChildCamera(c, "FishFourCamera");
    fiveCamera = fish_body::ChildCamera(c, "FishFiveCamera");
    fishBossCamera = fish_body::ChildCamera(c, "FishBossCamera");
    fishGunCamera = fish_body::ChildCamera(c, "FishGunCamera");
    // Without the main camera there is no pose to copy, so the other cameras keep theirs. The
    // object still works, as later uses of the cameras test for null.
    if (!fishMainCamera) {
        LogManager::getInst()->LogError("By_BackGroundContain: no FishMainCamera under cameras");
        return;
    }
    // The main camera must be posed first because the loop below copies its position, rotation and
    // field of view. The gun camera is not in that loop and keeps its own setup.
    engine::Transform* main = fishMainCamera->transform();
    main->setPosition(pos_MainCamera);
    main->setRotation(engine::Quaternion::euler({rotX_MainCamera, 0.0f, 0.0f}));
    fishMainCamera->fieldOfView = fieldOfView_MainCamera;
    for (engine::Camera* cam : {threeCamera_.get(), fourCamera_.get(), fiveCamera.get(), fishBossCamera.get()}) {
        if (!cam) continue;
        cam->transform()->setPosition(main->position());
        cam->transform()->setRotation(main->rotation());
        cam->fieldOfView = fishMainCamera->fieldOfView;
    }
}

By_BackGroundContain::~By_BackGroundContain() = default;

// A remembered number of 1 or more wins over the room type: 7 gives the key ending in "bg_7" and
// the number 7. The number is returned beside the key so that the caller can store it as the
// current one.
std::pair<std::string, int32_t> By_BackGroundContain::FirstBgOf(int32_t roomType, int32_t remembered) {
    if (remembered >= 1) return {std::string(BG_PATH) + "bg_" + std::to_string(remembered), remembered};
    switch (roomType) {
        case 1: return {std::string(BG_PATH) + "bg_1", 1};
        case 2: return {std::string(BG_PATH) + "bg_3", 2};
        case 3:
        case 10: return {std::string(BG_PATH) + "bg_5", 3};
        case 4:
        case 5: return {std::string(BG_PATH) + "bg_7", 4};
        default: return {std::string(BG_PATH) + "bg_1", 2};
    }
}

// Position and scale are relative to the background container, while the rotation can be set in
// world or local terms; the two differ once a parent is rotated. Returns null when the template
// could not be loaded.
engine::SceneObject* By_BackGroundContain::placeBg(const std::string& key, bool worldRotation) {
    engine::SceneObject* bg = instantiateKey(key, m_bgContain ? m_bgContain->transform() : nullptr);
    if (!bg) return nullptr;
    bg->setActive(true);
    engine::Transform* t = bg->transform();
    t->setLocalPosition(m_bgPosition);
    if (worldRotation)
        t->setRotation(engine::Quaternion::euler(m_bgRot));
    else
        t->setLocalEulerAngles(m_bgRot);
    t->setLocalScale(m_bgScale);
    return bg;
}

engine::SceneObject* By_BackGroundContain::GetBg(int32_t /*stageId*/) {
    auto [key, num] = FirstBgOf(By_FishConfig::iRoomType(), By_FishParam::rememberEquipFishSceneBgNum);
    // Stored even if placing fails, since GetRandomBg uses it to avoid picking the same number
    // next.
    curBgNum = num;
    return placeBg(key, true);
}

void By_BackGroundContain::FirstBG() {
    m_curBg = GetBg(0);
    // Depends on m_curBg from the line above. The material is kept so that the wave can set its
    // values on each update without searching the object again.
    m_curBg_m = materialOf(m_curBg.get());
}

engine::SceneObject* By_BackGroundContain::GetRandomBg() {
    const int32_t room = By_FishConfig::iRoomType();
    // A room type outside 0 to 3 falls back to row 0, which keeps the index within the table.
    const std::vector<int32_t>& row = bgNumArr[room >= 0 && room <= 3 ? static_cast<size_t>(room) : 0];
    std::vector<int32_t> candidates;
    std::copy_if(row.begin(), row.end(), std::back_inserter(candidates), [this](int32_t n) { return n != curBgNum; });
    // Null here means that the row offers nothing but the current number, and curBgNum stays as it
    // was.
    if (candidates.empty()) return nullptr;
    // The size is passed as the upper bound, so this relies on range leaving that bound out.
    curBgNum = candidates[static_cast<size_t>(engine::Random::range(0, static_cast<int>(candidates.size())))];
    const std::string key = std::string(BG_PATH) + "bg_" + std::to_string(curBgNum);
    engine::SceneObject* bg = placeBg(key, false);
    auto* r = bg ? bg->getInChildren<engine::Renderer>(true) : nullptr;
    auto m = r ? r->sharedMaterial() : nullptr;
    LogManager::getInst()->LogError("use bg pic:" + key);
    LogManager::getInst()->LogError(std::string("mat shader: ") + (m ? "1" : "0") + " " +
                                    (m && !m->shaderName().empty() ? "1" : "0"));
    return bg;
}

// Applies when the player's own seat is 2 or higher; seats 0 and 1, or no own player yet, keep the
// default view.
void By_BackGroundContain::AdjustCameraBg() {
    std::shared_ptr<By_PlayerNode> self = By_TableItem::SelfNode();
    if (!self || self->cTableNumExtra < 2) return;
    if (cameras) cameras->transform()->setRotation(engine::Quaternion::euler({0.0f, 180.0f, 0.0f}));
    // The gun camera sits under the camera rig, so its world rotation has to be set after the rig
    // has turned.
    if (fishGunCamera) fishGunCamera->transform()->setRotation(engine::Quaternion::euler({90.0f, 180.0f, 0.0f}));
    // A scale of -1 on z mirrors everything under the container, including backgrounds placed
    // there later.
    if (m_bgContain) m_bgContain->transform()->setLocalScale({1.0f, 1.0f, -1.0f});
}

void By_BackGroundContain::ReadyChangeTollGate() {
    m_bStart = true;
    // Zeroing the count makes the next Update call number 1, the one on which HandleBg places the
    // next picture. Both fields are set before the wave is loaded, so the pictures are still
    // swapped if it is missing.
    m_iUtCount = 0;
    engine::SceneObject* wave = instantiateKey(kWaveKey, nullptr);
    m_changeEffect = wave;
    if (!wave) return;
    wave->setActive(true);
    // The wave shares the current picture's parent, so its start position and x steps are in the
    // same space as the pictures.
    wave->transform()->setParent(m_curBg ? m_curBg->transform()->parent() : nullptr, false);
    wave->transform()->setLocalPosition(m_waveStartPos);
    wave->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
}

void By_BackGroundContain::Update() {
    // Comes before the m_bStart test because a freeze can run while no change is under way.
    HandleFreezeEff();
    if (!m_bStart) return;
    // Counted before the handlers run, so they see 1 on the first update of a change and never 0.
    ++m_iUtCount;
    HandleWave();
    HandleBg();
}

void By_BackGroundContain::HandleWave() {
    if (m_iUtCount < DELAY_CHANGE_TOLLGATE_WAVE_TIME) return;
    // Tested before the movement so that the wave is gone from this count on. The handle is
    // cleared as well, which makes the next call harmless.
    if (m_iUtCount >= CHANGE_TOLLGATE_END_TIME) {
        if (m_changeEffect) engine::destroy(m_changeEffect.get());
        m_changeEffect = nullptr;
        return;
    }
    if (!m_changeEffect) return;
    engine::Transform* t = m_changeEffect->transform();
    engine::Vector3 p = t->localPosition();
    p.x += 0.36f;
    t->setLocalPosition(p);
    // Turns the wave's x into a share of the picture: -14.5 gives 0, -2.5 gives 0.5, and 9.5 or
    // more gives 1. Both materials get the same value, so the edge of one picture meets the edge
    // of the other.
    const float xPos = std::min((p.x + 14.5f) / 24.0f, 1.0f);
    for (engine::Material* m : {m_nextBg_m.get(), m_curBg_m.get()})
        if (m) m->setFloat(engine::propertyId("_xPos"), xPos);
}

void By_BackGroundContain::HandleBg() {
    if (m_iUtCount == 1) {
        m_nextBg = GetRandomBg();
        m_nextBg_m = materialOf(m_nextBg.get());
        useScroll(m_nextBg_m.get(), 0);
        useScroll(m_curBg_m.get(), 1);
    } else if (m_iUtCount == CHANGE_TOLLGATE_END_TIME + 1) {
        // Cleared before the test for a next picture, so the change ends even when none was found
        // and the current picture stays.
        m_bStart = false;
        if (!m_nextBg) return;
        // The old picture is destroyed while m_curBg still points to it; after the assignment
        // below it could no longer be reached from here.
        if (m_curBg) engine::destroy(m_curBg.get());
        m_curBg = m_nextBg;
        m_curBg_m = m_nextBg_m;
        m_nextBg = nullptr;
        m_nextBg_m = nullptr;
        // The scroll shader is needed only while two pictures share the screen.
        if (m_curBg_m) m_curBg_m->setShaderName(kPlainShader);
    }
}

// The effect is created on first use and then kept hidden for reuse. A call during a running
// freeze starts the count again with the new length, and a call during the fade cancels the
// pending hide.
void By_BackGroundContain::PlayScreenFreeze(int32_t frames) {
    if (!m_screenFreezeEffect) {
        m_screenFreezeEffect = instantiateKey(kFreezeKey, nullptr);
        if (m_screenFreezeEffect) {
            m_screenFreezeEffect->transform()->setPosition({});
            m_screenFreezeEffect->transform()->setRotation(engine::Quaternion::identity());
            m_screenFreezeEffect->transform()->setParent(m_bgContain ? m_bgContain->transform() : nullptr);
        }
    }
    _iLastFrame = frames;
    m_bPlayScreenFreeze = true;
    m_bStopScreenFreeze = false;
    m_iPlayScreenFreezeCnt = 0;
    if (!m_screenFreezeEffect) return;
    m_screenFreezeEffect->setActive(true);
    By_Tools::PlayAni(m_screenFreezeEffect->getInChildren<engine::ClipPlayer>(true), kFreezeClip, 2, true);
}

void By_BackGroundContain::StopScreenFreeze() {
    m_bPlayScreenFreeze = false;
    m_bStopScreenFreeze = true;
    // Holds the effect visible for one more second while the clip plays with -2 in place of 2;
    // HandleFreezeEff counts this down and then hides it.
    m_fWaitStopTime = 1;
    m_iPlayScreenFreezeCnt = 0;
    if (m_screenFreezeEffect)
        By_Tools::PlayAni(m_screenFreezeEffect->getInChildren<engine::ClipPlayer>(true), kFreezeClip, -2, false);
}

void By_BackGroundContain::HandleFreezeEff() {
    // The freeze length counts updates, while the wait after it is in seconds. With a length of 3,
    // the third update stops the freeze and already takes its own delta time off the wait. A
    // length of 0 or less stops on the next update.
    if (m_bPlayScreenFreeze && ++m_iPlayScreenFreezeCnt >= _iLastFrame) StopScreenFreeze();
    if (!m_bStopScreenFreeze) return;
    m_fWaitStopTime -= engine::Time::deltaTime();
    if (m_fWaitStopTime <= 0) {
        m_bStopScreenFreeze = false;
        if (m_screenFreezeEffect) m_screenFreezeEffect->setActive(false);
    }
}

// The boss camera is switched on by the first boss and off by the last. With two bosses present,
// the first to leave lowers the count to 1 and the camera stays on.
void By_BackGroundContain::FishBossAppear() {
    if (m_iFishBossNum == 0 && fishBossCamera) fishBossCamera->sceneObject()->setActive(true);
    ++m_iFishBossNum;
}

void By_BackGroundContain::FishBossDisAppear() {
    if (m_iFishBossNum <= 1 && fishBossCamera) fishBossCamera->sceneObject()->setActive(false);
    // Held at 0 so that an extra disappear call cannot make the count negative and keep the next
    // boss from switching the camera on.
    m_iFishBossNum = std::max(0, m_iFishBossNum - 1);
}

void By_BackGroundContain::moveBossCamera(float x, float y, float z) {
    if (fishBossCamera) fishBossCamera->transform()->setPosition({x, y, z});
}

// Gives the zero vector when there is no boss camera, which a caller cannot tell from a camera at
// the origin.
engine::Vector3 By_BackGroundContain::getCameraPos() const {
    return fishBossCamera ? fishBossCamera->transform()->position() : engine::Vector3{};
}

// Covers pictures 1 to 5 and the wave. The freeze effect and higher numbers, such as bg_7 for
// rooms 4 and 5, are requested when they are first placed.
void By_BackGroundContain::PrefabLoad() {
    for (int i = 1; i <= 5; ++i) By_AssetLoader::Load(std::string(BG_PATH) + "bg_" + std::to_string(i));
    By_AssetLoader::Load(kWaveKey);
}
