/*
 * Runs a swimming fish that switches between its swim clip and a list of stand-by clips, and leans
 * to the side it drifts towards. SetFishInfo collects the clips and their lengths in updates;
 * NormalUpdate then counts updates, flips m_bSwim at each switch and restarts the count.
 * AdjustRotation runs on each of those updates and keeps a ring of ten drift samples.
 */
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_Egg.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Game_Logic/QARV/Game/FishLogic/FishAnimation/QARV_FishAnimManage.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/Items/Fish/QARV_FishWorld.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Transform.h"

namespace {

QARV_FishAnimManage* anims() { return QARV_FishContain::m_animManage.get(); }

// Seconds to updates of 20 ms, truncated toward zero (the egg's own unit).
int32_t updates20(double seconds, double times = 1) {
    // Half a second with times 3 gives 75 updates. A non-finite or huge result becomes 0, which
    // NormalUpdate reads as no timed switch.
    const double v = seconds * 1000.0 / 20.0 * times;
    return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int32_t>(v) : 0;
}

}  // namespace

bool QARV_Egg::SetFishInfo(QARV_FishGeneralInfo& info, engine::SceneObject* parentObj) {
    if (!QARV_FishBase::SetFishInfo(info, parentObj)) return false;
    // Must follow the base call, which resets the status to normal.
    doChangeStatus(FishStatus::ENTER_SCREEN_STATUS);
    QARV_FishAnimManage* m = anims();
    m_iChangeTime = updates20(m ? m->GetAnimTime(this, "swim0") : 0, 3);
    m_lisStandByAniName.clear();
    m_lisStandByAniTime.clear();
    if (engine::ClipPlayer* a = m_pAnimation.get()) {
        // Tries at most clipCount - 2 names and stops at the first gap, so five clips allow
        // standby0 to standby2. Both lists grow together and share one index.
        for (int32_t c = 0; c < a->clipCount() - 2; ++c) {
            const std::string name = "standby" + std::to_string(c);
            const engine::ClipState* s = a->state(name);
            if (!s) break;
            m_lisStandByAniName.push_back(name);
            m_lisStandByAniTime.push_back(updates20(s->length()));
        }
    }
    m_iCurAnimTime = 0;
    m_bSwim = true;
    return true;
}

bool QARV_Egg::ModelPlaying() const {
    const engine::ClipPlayer* a = m_pAnimation.get();
    return a && a->isPlaying();
}

void QARV_Egg::NormalUpdate() {
    QARV_FishBase::NormalUpdate();
    AdjustRotation();
    if (m_lisStandByAniName.empty()) return;
    const int32_t t = ++m_iCurAnimTime;
    QARV_FishAnimManage* m = anims();
    if (m_bSwim) {
        // The count restarts at each switch, so the first multiple is the full clip time. The zero
        // test also keeps the modulo from dividing by zero.
        if (ModelPlaying() && (m_iChangeTime == 0 || t % m_iChangeTime != 0)) return;
        if (m_iCurAnimNum < 0 || m_iCurAnimNum >= static_cast<int32_t>(m_lisStandByAniName.size())) m_iCurAnimNum = 0;
        const auto i = static_cast<size_t>(m_iCurAnimNum);
        if (m) m->Play(this, m_lisStandByAniName[i], "");
        m_iChangeNormalTime = m_lisStandByAniTime[i];
        if (++m_iCurAnimNum >= static_cast<int32_t>(m_lisStandByAniName.size())) m_iCurAnimNum = 0;
        OnPlayStandbyAnim();
        m_iCurAnimTime = 0;
        m_bSwim = false;
        return;
    }
    if (ModelPlaying() && (m_iChangeNormalTime == 0 || t % m_iChangeNormalTime != 0)) return;
    if (m) m->Play(this, "swim0", "");
    OnPlaySwimAnim();
    m_iCurAnimTime = 0;
    m_bSwim = true;
}

void QARV_Egg::AdjustRotation() {
    engine::Transform* body = BodyNode();
    if (!body) return;
    const engine::Vector3 p = body->localPosition();
    const engine::Vector3 d = p - lastMove;
    const float a = QARV_FishWorld::SelfIsOpposite() ? -m_fAdjustRoationZ : m_fAdjustRoationZ;
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // No movement has no direction: the sample is not a number until it leaves the window.
    fAngleRecords[static_cast<size_t>(iCurAngleIndex)] =
        len > 0 ? a * d.x / len : std::numeric_limits<float>::quiet_NaN();
    if (++iCurAngleIndex >= MAX_ANGLE_RECORD) iCurAngleIndex = 0;
    float sum = 0;
    for (float v : fAngleRecords) sum += v;
    const float mean = sum / static_cast<float>(MAX_ANGLE_RECORD);
    float target = 0;
    // A single NaN sample makes the mean NaN, both comparisons fail and the target stays 0, so the
    // egg eases upright. From a zeroed window, six samples of 20 give a mean of 12 and start the
    // lean.
    if (mean < -10) target = -20;
    else if (mean > 10) target = 20;
    // Moves one degree per call without overshooting, so a full lean from upright takes 20 calls.
    if (fLastAngle < target) fLastAngle = std::min(target, fLastAngle + 1);
    else if (fLastAngle > target) fLastAngle = std::max(target, fLastAngle - 1);
    body->setRotation(engine::Quaternion::euler({0, m_dAngleValue, fLastAngle}));
    lastMove = p;
}

engine::Vector3 QARV_Egg::GetSpeakPos() { return QARV_FishBase::GetSpeakPos() + engine::Vector3{0, 80, 0}; }
