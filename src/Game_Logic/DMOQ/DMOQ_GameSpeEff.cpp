// The table turn of the effect object.
#include "Game_Logic/DMOQ/DMOQ_GameSpeEff.h"

#include <string>

#include "Game_Logic/DMOQ/DMOQ_GameLogicRunner.h"
#include "Game_Logic/DMOQ/UI/DMOQ_ForestGameUI.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kSlotDeg = 15;
constexpr int kSlots = 24;

// Pointer profile: 12 speeding slots from 32 deg/s (+16 per slot), n + 40 steady
// slots at 160 deg/s, 20 slowing slots (-8 per slot).
constexpr int kPtUpSlots = 12;
// Together with the n + 40 steady slots the pointer covers n + 72, three laps more than asked, and
// so stops n slots from its start. The fixed counts must keep adding up to whole laps, and the 780
// degrees in pointerSetup have to follow them.
constexpr float kPtUpStart = 32;
constexpr float kPtUpStep = 16;
constexpr int kPtExtraSteady = 40;
constexpr float kPtUniSpeed = 160;
constexpr int kPtDownSlots = 20;

// Ring profile: one speeding lap at 45 deg/s^2, a steady run at 180 deg/s, two
// slowing laps from 120 deg/s at 10 deg/s^2.
constexpr int kAnUpSlots = 24;
constexpr int kAnDownSlots = 48;
// Speed squared over twice the angle: 180 * 180 / (2 * 360) = 45, so the ring reaches its steady
// speed just as the first lap ends, after 4 s.
constexpr float kAnAcc = 32400.0f / (24 * 30);
constexpr float kAnUniSpeed = 180;
constexpr float kAnDownStart = 120;
// By the same rule 120 * 120 / (2 * 720) = 10, which brings the ring to rest after two laps, in 12
// s.
constexpr float kAnDec = 14400.0f / (48 * 30);

engine::Transform* tf(const engine::Ref<engine::SceneObject>& o) { return o ? o->transform() : nullptr; }

void turnAboutOrigin(engine::Transform* t, float deg) {
    if (t) t->rotateAround(engine::Vector3::zero(), engine::Vector3::up(), deg);
}

}  // namespace

DMOQ_GameSpeEff::DMOQ_GameSpeEff(DMOQ_GameLogicRunner* logic) : m_pGameLogic(logic) {}

// To be passed before dt() and the motion helpers, which use the driver unchecked.
bool DMOQ_GameSpeEff::driverGone(const char* what) const {
    if (m_pGameLogic) return false;
    LogManager::getInst()->LogError(std::string("DMOQ_GameSpeEff.") + what + ": the stage driver is gone");
    return true;
}

float DMOQ_GameSpeEff::dt() const { return m_pGameLogic->getFrameTime(); }
double DMOQ_GameSpeEff::now() { return DMOQ_GameLogicRunner::stageTime(); }

void DMOQ_GameSpeEff::ShowTurntableEff(int32_t iPointerTurnGap, int32_t iAnimalTurnGap, int32_t iWaitTime) {
    if (driverGone("ShowTurntableEff")) return;
    startTurn(iPointerTurnGap, iAnimalTurnGap, iWaitTime);
    m_iRtEffType = NORMAL_RT_EFF;
}

void DMOQ_GameSpeEff::startTurn(int32_t pt, int32_t an, int32_t wait) {
    if (pt < 0 || an < 0) {
        LogManager::getInst()->LogError("ShowTurntableEff: negative steps " + std::to_string(pt) + "," +
                                        std::to_string(an) + " taken as 0");
        pt = pt < 0 ? 0 : pt;
        an = an < 0 ? 0 : an;
    }
    pointerSetup(pt);
    ringSetup(an);
    // The setups have chosen SPEED_UP_STATUS; a wait overrides it for both parts with one start
    // time, so they set off in the same step. The pointer's end poses are already computed, so
    // nothing else may move the table meanwhile.
    if (wait != 0) {
        m_iPointerStatus = WAIT_LAST_STATUS;
        m_iAnimalStatus = WAIT_LAST_STATUS;
        m_fWaitLastSec = now();
        m_iWaitLastGap = wait;
    }
}

bool DMOQ_GameSpeEff::UtGameRtEff() {
    switch (m_iRtEffType) {
        case NORMAL_RT_EFF: return UtTurntableEff();
        case ANIMAL_ALL_RT_EFF: return UtAnimalAllEff();
        case COLOR_ALL_EFF: return UtColorAllEff();
        case SHOT_EXTRA_EFF: return UtCounterEff();
        default: return false;
    }
}

// The pointer goes first because offsetFollow, in the ring's step, reads its status and slot. The
// result stays true after both have stopped, until a new turn resets them.
bool DMOQ_GameSpeEff::UtTurntableEff() {
    if (driverGone("UtTurntableEff")) return false;
    utPointer();
    utRing();
    return m_iPointerStatus == CIR_OVER_STATUS && m_iAnimalStatus == CIR_OVER_STATUS;
}

// ---- pointer ----

void DMOQ_GameSpeEff::pointerSetup(int32_t n) {
    m_iPointerStatus = SPEED_UP_STATUS;
    const engine::Quaternion rot = m_pGameLogic->m_objPtPlane ? m_pGameLogic->m_objPtPlane->transform()->rotation()
                                                              : engine::Quaternion::identity();
    const float end = -kSlotDeg * float(n);
    m_ptPlaneEndQua = rot * engine::Quaternion::angleAxis(end, engine::Vector3::up());
    // The heading at which slowing starts, 12 + 40 = 52 slots or 780 degrees beyond the net gap.
    // For n = 2 that is -810; twenty slowing slots bring it to -1110, the same heading as the end
    // pose of -30.
    m_ptPlaneMidQua = rot * engine::Quaternion::angleAxis(end - 780.0f, engine::Vector3::up());
    m_iUpTurnGap = kPtUpSlots;
    m_iUniTurnGap = n + kPtExtraSteady;
    m_iDownTurnGap = kPtDownSlots;
    m_fPtNowSpeed = kPtUpStart;
    m_fPtSpeedAcce = kPtUpStep;
    m_fPtUniSpeed = kPtUniSpeed;
    m_fPtCirAngle = 0;
    m_iPtCirGap = 0;
    // A head start of 5 degrees: the colour changes 10 degrees into the first slot and every 15
    // after that. A step's overshoot past a slot boundary therefore does not tip the count into
    // the next slot while it stays below 10 degrees.
    m_fPtColorAngle = 5;
    // turnEnded moves the driver's index before it starts another turn, so this is the slot the
    // pointer stands on.
    m_iPtColorIndex = m_pGameLogic->GetNowPointerIndex();
}

void DMOQ_GameSpeEff::turnPointer(float v) {
    const float d = v * dt();
    turnAboutOrigin(tf(m_pGameLogic->m_objPtPlane), -d);
    m_fPtCirAngle += d;
    colorFollow(d);
}

void DMOQ_GameSpeEff::colorFollow(float d) {
    m_fPtColorAngle += d;
    // A loop, because a long step can cross more than one slot.
    while (m_fPtColorAngle >= kSlotDeg) {
        m_fPtColorAngle -= kSlotDeg;
        m_iPtColorIndex = m_iPtColorIndex <= 0 ? 23 : m_iPtColorIndex - 1;
        const int32_t c = m_pGameLogic->GetPtColor(m_iPtColorIndex);
        m_pGameLogic->SetMidLightColor(c);
        if (m_iColorAllStatus == ColorAllStatus::CIR_WITH_PTPLANE) {
            SetCupColor(c);
            m_pGameLogic->SetWallColor(c);
        }
    }
}

void DMOQ_GameSpeEff::utPointer() {
    engine::Transform* plane = tf(m_pGameLogic->m_objPtPlane);
    switch (m_iPointerStatus) {
        case WAIT_LAST_STATUS:
            if (now() - m_fWaitLastSec >= float(m_iWaitLastGap)) m_iPointerStatus = SPEED_UP_STATUS;
            break;
        case SPEED_UP_STATUS:
            // Played at the first moving step, not at setup, so the music waits with the turn;
            // clearing the name keeps it from restarting on each step.
            if (!m_strStartTurnMusic.empty()) {
                SoundManager::getInst()->playMusic(m_strStartTurnMusic, m_bLoopBackgroundMusic);
                m_strStartTurnMusic.clear();
            }
            turnPointer(m_fPtNowSpeed);
            // The remainder beyond a slot is carried over, and the status test ends the counting
            // as soon as the phase changes.
            while (m_iPointerStatus == SPEED_UP_STATUS && m_fPtCirAngle >= kSlotDeg) {
                m_fPtCirAngle -= kSlotDeg;
                m_fPtNowSpeed += m_fPtSpeedAcce;
                if (++m_iPtCirGap >= m_iUpTurnGap) {
                    m_iPointerStatus = UNIFORM_CIR_STATUS;
                    m_iPtCirGap = 0;
                }
            }
            break;
        case UNIFORM_CIR_STATUS:
            turnPointer(m_fPtUniSpeed);
            while (m_iPointerStatus == UNIFORM_CIR_STATUS && m_fPtCirAngle >= kSlotDeg) {
                m_fPtCirAngle -= kSlotDeg;
                if (++m_iPtCirGap >= m_iUniTurnGap) {
                    m_iPointerStatus = SPEED_DOWN_STATUS;
                    // Snapping to the computed pose drops the last step's overshoot, under 4
                    // degrees at 160 deg/s and 0.025 s, so the slowing slots start from an exact
                    // boundary.
                    if (plane) plane->setRotation(m_ptPlaneMidQua);
                    m_fPtCirAngle = 0;
                    m_iPtCirGap = 0;
                    m_fPtNowSpeed = m_fPtUniSpeed;
                    // 160 / 20 takes 8 deg/s off per slot. The last slot still runs at 8 and the
                    // speed reaches 0 only when the count is full, so the pointer cannot stall
                    // short of its end.
                    m_fPtSpeedAcce = m_fPtUniSpeed / float(m_iDownTurnGap);
                }
            }
            break;
        case SPEED_DOWN_STATUS: {
            auto ui = DMOQ_ForestGameUI::instance();
            // Called on every slowing step, whereas OnPointerOver below comes once per turn.
            if (DMOQ_TopPanel* top = ui->topPanel.get()) top->OnPointerSpeedDown();
            turnPointer(m_fPtNowSpeed);
            while (m_iPointerStatus == SPEED_DOWN_STATUS && m_fPtCirAngle >= kSlotDeg) {
                m_fPtCirAngle -= kSlotDeg;
                m_fPtNowSpeed -= m_fPtSpeedAcce;
                if (++m_iPtCirGap >= m_iDownTurnGap) {
                    if (DMOQ_TopPanel* top = ui->topPanel.get()) top->OnPointerOver();
                    m_iPointerStatus = CIR_OVER_STATUS;
                    if (plane) plane->setRotation(m_ptPlaneEndQua);
                }
            }
            break;
        }
        default: break;
    }
}

// ---- ring ----

void DMOQ_GameSpeEff::ringSetup(int32_t n) {
    m_iAnimalStatus = SPEED_UP_STATUS;
    m_iAnCirAccUpGap = kAnUpSlots;
    m_iAnCirAccDownGap = kAnDownSlots;
    // The other phases are whole laps, so this one alone decides where the ring stops. A gap of 5
    // runs 29 steady slots and ends 5 slots on; the added lap keeps the steady run at 13 slots or
    // more.
    m_iAniCirUniGap = n < 13 ? n + 24 : n;
    takePhaseEnd(kAnUpSlots);
    m_fAniNowCirSpeed = 0;
    m_fAniCirUniSpeed = kAnUniSpeed;
    m_fAniCirAngle = 0;
    m_fAniCirTime = 0;
    m_fAnimalCirAcc = kAnAcc;
    m_fAniCirAnGap = 5;
    m_iAniNowIndex = m_pGameLogic->GetNowAnimalIndex();
}

// Stores where the plates will stand after that many more slots: plate k takes the place plate k +
// ahead has now. For 29 the shift is 5, and plate 22 gets the pose of plate 3. It reads live
// poses, so it must run while the plates stand exactly on slots.
void DMOQ_GameSpeEff::takePhaseEnd(int32_t ahead) {
    const int32_t shift = ((ahead % kSlots) + kSlots) % kSlots;
    std::array<engine::Quaternion, 24> rot{};
    std::array<engine::Vector3, 24> pos{};
    for (int k = 0; k < kSlots; ++k) {
        engine::Transform* t = tf(m_pGameLogic->m_objSmallPlane[size_t((k + shift) % kSlots)]);
        rot[size_t(k)] = t ? t->rotation() : engine::Quaternion::identity();
        pos[size_t(k)] = t ? t->position() : engine::Vector3::zero();
    }
    m_quaSPlaneMid = rot;
    m_vecPosSPlaneMid = pos;
}

// Ends a phase on the stored poses, which removes overshoot and the rounding of many small
// rotations.
void DMOQ_GameSpeEff::snapPlates() {
    for (int k = 0; k < kSlots; ++k)
        if (engine::Transform* t = tf(m_pGameLogic->m_objSmallPlane[size_t(k)]))
            t->setPositionAndRotation(m_vecPosSPlaneMid[size_t(k)], m_quaSPlaneMid[size_t(k)]);
}

void DMOQ_GameSpeEff::turnPlates(float d) {
    for (int k = 0; k < kSlots; ++k) turnAboutOrigin(tf(m_pGameLogic->m_objSmallPlane[size_t(k)]), d);
    offsetFollow(d);
}

void DMOQ_GameSpeEff::offsetFollow(float d) {
    m_fAniCirAnGap += d;
    while (m_fAniCirAnGap >= kSlotDeg) {
        m_fAniCirAnGap -= kSlotDeg;
        m_iAniNowIndex = m_iAniNowIndex >= 23 ? 0 : m_iAniNowIndex + 1;
        if (m_iAnimlaAllStatus != AnimalAllStatus::TURN_WITH_PLANE) continue;
        if (m_iPointerStatus == CIR_OVER_STATUS) {
            // The slot the pointer is passing (where it stopped): the driver's
            // own pointer index moves only once the whole turn is over.
            const int32_t plate = DMOQ_GameLogicRunner::GetPointedAnimalIndex(m_iAniNowIndex, m_iPtColorIndex);
            showModel(DMOQ_GameInfo::g_iAnimalTable[size_t(plate)]);
        } else {
            // Cycles through models 0 to 3 while the pointer is still moving.
            showModel(m_iNowShowAnimal >= 3 ? 0 : m_iNowShowAnimal + 1);
        }
    }
}

void DMOQ_GameSpeEff::utRing() {
    switch (m_iAnimalStatus) {
        case WAIT_LAST_STATUS:
            if (now() - m_fWaitLastSec >= float(m_iWaitLastGap)) m_iAnimalStatus = SPEED_UP_STATUS;
            break;
        case SPEED_UP_STATUS: {
            m_fAniCirTime += dt();
            // The angle comes from the elapsed time and the plates turn by its growth since the
            // last step, so step errors do not add up: 22.5 degrees after 1 s, 360 after 4 s.
            const float angle = 0.5f * m_fAnimalCirAcc * m_fAniCirTime * m_fAniCirTime;
            const float grow = angle - m_fAniCirAngle;
            m_fAniCirAngle = angle;
            m_fAniNowCirSpeed = m_fAnimalCirAcc * m_fAniCirTime;
            turnPlates(grow);
            if (m_fAniCirAngle >= float(m_iAnCirAccUpGap) * kSlotDeg) {
                // The slowing phase reuses this time and the steady one does not touch it, so it
                // is zeroed here.
                m_fAniCirTime = 0;
                m_iAnimalStatus = UNIFORM_CIR_STATUS;
                m_fAniNowCirSpeed = m_fAniCirUniSpeed;
                m_fAniCirAngle = 0;
                m_fAniCirAnGap = 5;
                // The snap comes first because takePhaseEnd reads the plates as they stand.
                snapPlates();
                takePhaseEnd(m_iAniCirUniGap);
            }
            break;
        }
        case UNIFORM_CIR_STATUS: {
            const float d = m_fAniNowCirSpeed * dt();
            m_fAniCirAngle += d;
            turnPlates(d);
            if (m_fAniCirAngle >= float(m_iAniCirUniGap) * kSlotDeg) {
                // From here the field holds the slowing phase's initial speed; ringSetup puts 180
                // back for the next turn.
                m_fAniCirUniSpeed = kAnDownStart;
                m_fAniCirAngle = 0;
                m_fAniCirAnGap = 5;
                m_iAnimalStatus = SPEED_DOWN_STATUS;
                m_fAnimalCirAcc = kAnDec;
                snapPlates();
                takePhaseEnd(m_iAnCirAccDownGap);
            }
            break;
        }
        case SPEED_DOWN_STATUS: {
            m_fAniCirTime += dt();
            const float t = m_fAniCirTime;
            m_fAniNowCirSpeed = m_fAniCirUniSpeed - m_fAnimalCirAcc * t;
            const float angle = m_fAniCirUniSpeed * t - 0.5f * m_fAnimalCirAcc * t * t;
            const float grow = angle - m_fAniCirAngle;
            m_fAniCirAngle = angle;
            turnPlates(grow);
            // Tested on speed because the angle only creeps up to its goal and could miss it by
            // rounding. At 12 s the speed is 120 - 10 * 12 = 0 and the angle 1440 - 720 = 720, two
            // laps; the snap settles the rest.
            if (m_fAniNowCirSpeed <= 0) {
                m_iAnimalStatus = CIR_OVER_STATUS;
                snapPlates();
            }
            break;
        }
        default: break;
    }
}
