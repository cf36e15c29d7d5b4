#include "Game_Logic/QARV/NewAdd/Main/Game/View/Panel/GamePanel/Fish/Child/QARV_Ballomir.h"

#include <cmath>

#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GlobalMethod.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Vellu_Qorb::Game {

bool QARV_Ballomir::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_HeroTimeLineNewBase::SetFishInfo(info, parentObj)) return false;
    m_iChangeCount = 0;
    mCurExplosionTimes = 0;
    RebuildTrackByScreenBounds();
    QARV_BossFishSupport::UseTrack(*this, arrStartPos, arrEndPos, arrRot, m_fOneTrackFrame);
    SetChangeAnimTime();
    m_lisStandByAniName.clear();  // the base's random poses never start: the pose is at mid-screen
    isPlayStandbyAnim = false;
    standbyAnimTimer = 0;
    SetLocalTrackInfo(0, m_fSpeed);
    if (!QARV_BossFishSupport::HoldsOneCrossing(*this, m_fOneTrackFrame)) return false;
    UpdateLocalTrack();
    SetPos();
    m_pEffAnimation = nullptr;
    engine::Transform* root = m_pFishBodyInfo ? m_pFishBodyInfo->transform()->find("root") : nullptr;
    if (root) m_pEffAnimation = root->sceneObject()->get<engine::ClipPlayer>();
    if (!m_pEffAnimation) LogManager::getInst()->LogError("QARV_Ballomir: 未找到 root 子节点");
    return true;
}

void QARV_Ballomir::RebuildTrackByScreenBounds() {
    engine::Camera* camera = QARV_BossFishSupport::StageCamera();
    if (!camera) return;
    const float d = std::fabs(camera->transform()->position().y - TRACK_Y);
    const float left = camera->viewportToWorldPoint({0, 0.5f, d}).x - OFFSCREEN_MARGIN;
    const float right = camera->viewportToWorldPoint({1, 0.5f, d}).x + OFFSCREEN_MARGIN;
    arrStartPos = {engine::Vector3{left, TRACK_Y, 0}, engine::Vector3{right, TRACK_Y, 0}};
    arrEndPos = {engine::Vector3{right, TRACK_Y, 0}, engine::Vector3{left, TRACK_Y, 0}};
    m_fOneTrackFrame = (right - left) / m_fSpeed;
}

void QARV_Ballomir::SetChangeAnimTime() {
    specialIdleAnimTime = static_cast<int32_t>(std::ceil(QARV_BossFishSupport::ClipLength(*this, "standby0") * 20));
}

void QARV_Ballomir::NormalUpdate() {
    QARV_HeroTimeLineNewBase::NormalUpdate();
    if (isPlayStandbyAnim) {
        if (++standbyAnimTimer < specialIdleAnimTime) return;
        isPlayStandbyAnim = false;
        canShowStandbyAnim = false;
        standbyAnimTimer = 0;
        QARV_BossFishSupport::PlayFishClip(*this, "swim0");
        if (m_pEffAnimation) m_pEffAnimation->play(ANIM_STANDBY_XS);
        m_bSwimming = true;
        return;
    }
    if (!m_bSwimming) return;
    if (canShowStandbyAnim && !hasCrossedMidpoint && TryStartMidPose()) return;
    UpdateLocalTrack();
    SetPos();
}

bool QARV_Ballomir::TryStartMidPose() {
    const float mid = (m_StartPos.x + m_EndPos.x) / 2;
    const float dir = m_StartPos.x > m_EndPos.x ? -1.0f : 1.0f;
    const float speed = QARV_FishBase::m_fSpeed;
    const float previous = m_StartPos.x + speed * static_cast<float>(localTrackTimer - 1) * dir;
    const float current = m_StartPos.x + speed * static_cast<float>(localTrackTimer) * dir;
    const bool crosses = dir > 0 ? (previous <= mid && current >= mid) : (previous >= mid && current <= mid);
    if (!crosses) return false;
    hasCrossedMidpoint = true;
    isPlayStandbyAnim = true;
    standbyAnimTimer = 0;
    m_bSwimming = false;
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        engine::Vector3 p = body->transform()->position();
        p.x = mid;
        body->transform()->setPosition(p);
    }
    QARV_BossFishSupport::PlayFishClip(*this, "standby0");
    if (m_pEffAnimation) m_pEffAnimation->play(ANIM_STANDBY_CX);
    return true;
}

void QARV_Ballomir::SetLocalTrackInfo(float, float fSpeed) {
    QARV_HeroTimeLineNewBase::SetLocalTrackInfo(0, fSpeed);
    localTrackTimer = 0;
    canShowStandbyAnim = true;
    hasCrossedMidpoint = false;
}

void QARV_Ballomir::UpdateLocalTrack() {
    if (QARV_GlobalMethod::Is3DRoom()) return;
    const float t = static_cast<float>(localTrackTimer) + 1 - m_fCutUpdate;
    ++localTrackTimer;
    float moveX = QARV_FishBase::m_fSpeed * t;
    if (m_StartPos.x > m_EndPos.x) moveX = -moveX;
    const float moveZ = m_fMoveAngle * moveX;
    m_fMoveX = moveX;
    m_fMoveZ = moveZ;
    engine::Vector3 pos{m_StartPos.x + moveX, m_StartPos.y, m_StartPos.z + moveZ};
    engine::Vector3 rot = m_Rot;
    if (m_isNeedRotate180) {
        pos.x = -pos.x;
        pos.z = -pos.z;
        rot = arrRot[static_cast<size_t>(m_iChangeCount % static_cast<int32_t>(arrStartPos.size()))];
    }
    if (engine::SceneObject* body = m_pFishBodyInfo.get()) {
        body->transform()->setPosition(pos);
        body->transform()->setLocalEulerAngles(rot);
    }
    if (std::fabs(moveX) <= std::fabs(m_EndPos.x - m_StartPos.x)) return;
    if (static_cast<float>(m_iExistFrames) - m_fNormalUtCountNum >= m_fOneTrackFrame)
        SetLocalTrackInfo(static_cast<float>(localTrackTimer), m_fSpeed);
    else if (!m_bCycle)
        HandleOutBoard();
    else
        m_fNormalUtCountNum = 0;
}

void QARV_Ballomir::SetPos() {
    if (QARV_GlobalMethod::Is3DRoom() || !QARV_GlobalData::values.bEnableLayerOrder || IsSpecialLayerFish) return;
    QARV_BossFishSupport::PlaceByDepth(*this, DepthDir);
}

void QARV_Ballomir::HideFishObj() {
    QARV_BossFishSupport::HideBodyLater(*this, false, [this] { PlayDeadGold(); });
}

}  // namespace Vellu_Qorb::Game
