/*
 * Advances a spin in fixed steps and holds its stage in a few shared flags. Init gives both
 * trackers their path lengths and times, Play_TurnTable sets the target window and opens the show,
 * and m_bStart releases the ball. Each step then moves from rim to drop path to final path, with
 * m_bGoInside marking the two inner stages. Landing sets m_bNormal, which decides at the end
 * whether the landing result is kept.
 */
#include "Game_Logic/Roulette/Roulette_TurnTable.h"

#include <algorithm>
#include <cmath>

#include "PexaBase5/LogManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

constexpr engine::Vector3 kZ{0, 0, 1};

// Logs a std::exception thrown by a script callback, so that a failing script does not cut short
// the step that called it.
template <class F>
void callScript(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("Roulette_TurnTable.") + what + " failed: " + e.what());
    }
}

// Moves the first `count` way points of a circuit under `holder`, keeping where they are.
void moveWayPoints(WayPointCircuit& circuit, size_t count, engine::Transform* holder) {
    // A holder can have more children than the circuit has points, so the count is capped before
    // indexing.
    count = std::min(count, circuit.pWayPoints.size());
    for (size_t k = 0; k < count; ++k)
        if (auto* point = circuit.pWayPoints[k].get()) point->setParent(holder, true);
}

}  // namespace

void Roulette_TurnTable::onStart() {
    m_objWay = engine::SceneObject::find("roulette_pan/root/roulette/way");
    if (auto* drama = engine::SceneObject::find("roulette_pan/root/roulette/drama")) m_tranSce = drama->transform();
}

// A follower is usable only with a circuit and a target that is active in the scene. Callers skip
// its stage otherwise, so this check must come before pCircuit is dereferenced.
bool Roulette_TurnTable::checkWPValid(const Roulette_WayPointFollower* follower) {
    if (!follower || !follower->pCircuit.get()) return false;
    const engine::Transform* target = follower->pTarget.get();
    return target && target->sceneObject()->activeInHierarchy();
}

void Roulette_TurnTable::Init() {
    if (auto* tracker = pWPProgressTracker.get(); checkWPValid(tracker)) {
        tracker->pCircuit->SetTotalCircuitLength(iStartIndex, iEndIndex);
        tracker->InitPlayVariable(fUtTime, m_fpWayTime, 0);
    }
    InitSce();
}

void Roulette_TurnTable::InitSce() {
    if (auto* tracker = pSWPTracker.get(); checkWPValid(tracker)) {
        tracker->pCircuit->SetTotalCircuitLength(iSceStartIndex, iSceEndIndex);
        tracker->InitPlayVariable(fUtTime, m_fpSceWTime, 0);
    }
}

void Roulette_TurnTable::Play_TurnTable(int32_t index, int32_t type) {
    m_bGameOpen = true;
    // index counts from 1: pocket 1 starts at 0 degrees, pocket 3 at about 18.9.
    m_fRotateAngle = m_fLastframAngle = static_cast<float>(index - 1) * GRID_ANGLE;
    m_iId = index;
    m_iTrackType = type;
    m_fGrid_angles = GRID_ANGLE;
    // Degrees the wheel turns while the ball runs both paths.
    const float travel = (m_fpWayTime + m_fpSceWTime) * m_fTurnTable_Speed * (1 / fUtTime);
    // With the default times and speeds travel is 1.15 * 1.2 * 50 = 69 degrees. For m_iGrid 10 the
    // window then runs from 90 + 69 = 159 to about 95.7 + 69 = 164.7.
    m_fMinAngle = (static_cast<float>(m_iGrid) - 0.5f) * GRID_ANGLE + travel;
    m_fMaxAngle = (static_cast<float>(m_iGrid) + 0.1f) * GRID_ANGLE + travel;
    // Both ends move together or not at all, which keeps the window 0.6 of a pocket wide.
    if (m_fMinAngle > 360 && m_fMaxAngle > 360) {
        m_fMinAngle -= 360;
        m_fMaxAngle -= 360;
    }
}

void Roulette_TurnTable::onUpdate() {
    if (!m_bGameOpen) return;
    m_fCurTime += engine::Time::deltaTime();
    // A step that ends the show ends the frame's steps too.
    for (int32_t n = 0; n < MAX_STEPS_PER_FRAME && m_bGameOpen && m_fCurTime >= fUtTime; ++n) {
        transform()->rotate(kZ, m_fTurnTable_Speed, engine::Space::Self);
        step();
        m_fCurTime -= fUtTime;
    }
}

void Roulette_TurnTable::gameEnd() {
    // m_bNormal is set only when the ball has landed, so running out of show time before that
    // overrides the result with 2.
    if (!m_bNormal) icheckResultType = 2;
    m_bGameOpen = m_bStart = m_bGoInside = m_bNormal = false;
    m_iCircle = 0;
    // The flags are cleared before the script is told, so a new spin opened from inside the
    // callback is not wiped out.
    if (onGameEnd) callScript("onGameEnd", [&] { onGameEnd(icheckResultType); });
}

void Roulette_TurnTable::step() {
    m_fShowTime -= fUtTime;
    if (m_fShowTime <= 0) {
        gameEnd();
        return;
    }
    // Both flags are false before the ball is released and again after it has landed. Only the
    // wheel's angle is tracked then, until the show time runs out.
    if (!m_bStart && !m_bGoInside) {
        fAngles = m_fLastframAngle - m_fTurnTable_Speed;
        if (fAngles < 0) fAngles += 360;
        m_fLastframAngle = fAngles;
        return;
    }
    engine::Transform* ball = m_objBall.get();
    if (m_bStart && ball) {
        const engine::Vector3 centre = transform()->position();
        ball->rotateAround(centre, kZ, -m_fBall_Speed);
        if (!m_bGoInside)
            if (auto* way1 = m_objWay1.get()) way1->rotateAround(centre, kZ, -m_fBall_Speed);
        const float z = ball->eulerAngles().z;
        // Counts a lap as the ball passes zero. At the default 3 degrees per step the ball cannot
        // be inside this 2 degree span on two steps running, so a pass is not counted twice.
        if (z > 0 && z < 2) ++m_iCircle;
        // Ball and wheel turn against each other, so the relative angle falls by the sum of their
        // speeds, 4.2 degrees a step by default. That is less than the window's width of about
        // 5.7, so a step cannot jump over the window.
        fAngles = m_fLastframAngle - m_fTurnTable_Speed - m_fBall_Speed;
        if (fAngles < 0) fAngles += 360;
    }
    if (!m_bGoInside) {
        // The lap count is tested first because deflectorTest also lengthens the final path when
        // it succeeds.
        const bool drop = m_iCircle > _iCircle && (m_iTrackType == 1 ? CheckIncludedAngle(fAngles) : deflectorTest());
        if (!drop) {
            m_fLastframAngle = fAngles;
            return;
        }
        m_bGoInside = true;
    }

    m_fLastframAngle = fAngles;
    Roulette_WayPointProgressTracker* drop = pWPProgressTracker.get();
    if (!checkWPValid(drop)) return;
    // The drop path has circled with the ball under way1 and is now detached from it, keeping its
    // world position. If the moved points are way1's own children, way1 ends up empty and this
    // block does not run again.
    if (engine::Transform* way1 = m_objWay1.get(); way1 && way1->childCount() > 0) {
        WayPointCircuit& circuit = *drop->pCircuit;
        const size_t count = static_cast<size_t>(way1->childCount());
        engine::Transform* holder = m_objWay ? m_objWay->transform() : nullptr;
        moveWayPoints(circuit, count, holder);
        const size_t last = std::min(count, circuit.pWayPoints.size());
        if (auto* sce1 = m_tranSce1.get(); sce1 && last > 0)
            if (auto* point = circuit.pWayPoints[last - 1].get()) {
                // Puts the holder of the final path at the drop path's last point, turned like
                // way1, before its own points are detached further down.
                sce1->setLocalPosition(point->localPosition());
                sce1->setLocalRotation(way1->localRotation());
            }
        circuit.CachePositionsAndDistances();
        if (onGoInside) callScript("onGoInside", [&] { onGoInside(); });
    }

    if (drop->m_fLeftTime < 0) {
        m_bStart = false;
        Roulette_SceWPointTrack* last = pSWPTracker.get();
        if (!checkWPValid(last)) {
            // Without a usable final path the ball simply rides the wheel. m_bNormal stays false,
            // so the show ends with result 2.
            if (ball) ball->setParent(transform(), true);
        } else if (last->m_fLeftTime < 0) {
            // The ball must become the wheel's child before CheckResult, which reads its local
            // position as a place on the wheel.
            if (ball) ball->setParent(transform(), true);
            m_bNormal = true;
            m_bGoInside = false;
            CheckResult();
            if (onMoveOverBack) callScript("onMoveOverBack", [&] { onMoveOverBack(icheckResultType, iErrorGrid); });
            return;
        } else {
            if (engine::Transform* sce1 = m_tranSce1.get(); sce1 && sce1->childCount() > 0) {
                moveWayPoints(*last->pCircuit, static_cast<size_t>(sce1->childCount()), m_tranSce.get());
                last->pCircuit->CachePositionsAndDistances();
            }
            last->UtTrack();
        }
    }
    drop->UtTrack();
}

bool Roulette_TurnTable::deflectorTest() {
    engine::Transform* ball = m_objBall.get();
    if (!ball) return false;
    float angle = ball->localEulerAngles().z;
    // Brings the angle into the range the window tables use: 350 becomes -10.
    if (angle > 180) angle -= 360;
    const std::array<float, 8>* windows = m_iTrackType == 2 ? &m_fCrossAngels : m_iTrackType == 3 ? &m_fVerAngels : nullptr;
    if (!windows) return false;
    // How far the relative angle still is above the target window. The wheel takes off
    // m_fTurnTable_Speed per step, so an excess of 12 at speed 1.2 adds 10 steps to the final
    // path.
    const float excess = fAngles - m_fMaxAngle;
    for (size_t w = 0; w + 1 < windows->size(); w += 2) {
        if (angle < (*windows)[w] || angle > (*windows)[w + 1] || excess < 0 || excess > 60) continue;
        if (auto* last = pSWPTracker.get()) last->AddTime(excess / m_fTurnTable_Speed);
        return true;
    }
    return false;
}

void Roulette_TurnTable::CheckResult() {
    icheckResultType = 0;
    engine::Transform* ball = m_objBall.get();
    if (!ball) return;
    engine::Vector3 at = ball->localPosition();
    at = at.magnitude() > 0.00001f ? at.normalized() : engine::Vector3{};
    // The clamp keeps a rounding error from pushing y past 1, where acos gives NaN. acos covers
    // only half the circle, so a negative x selects the other half below.
    float angle = std::acos(std::clamp(at.y, -1.0f, 1.0f)) * 57.29578f;
    if (at.x < 0) angle = 360 - angle;
    const float grid = angle / GRID_ANGLE;
    int32_t pocket = engine::math::roundToInt(grid);
    // Angles just short of a full turn belong to the first pocket: 357 / 9.473684 is about 37.7,
    // which rounds to 38 and becomes 0.
    if (pocket == POCKET_NUM) pocket = 0;
    // Any other pocket is a miss, on either side of its centre.
    if (pocket != m_iId - 1) {
        icheckResultType = 1;
        iErrorGrid = pocket;
    }
}
