/*
 * Moves a lit head round a ring of lamps for a number of steps fixed when the run begins.
 * Enter_Turn turns target, start and laps into that number; onFixedStep then gathers time, moves
 * the head once stepTime is reached and repaints. m_iCurTimes feeds both the curve lookup and the
 * tail length, so speed and tail follow the same progress.
 */
#include "Game_Logic/SlotBase/BonusTurn.h"

#include <algorithm>
#include <string>
#include <vector>

#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {
// The % operator keeps the dividend's sign, so a negative remainder is lifted by n: ring(-2, 12)
// is 10.
int32_t ring(int64_t v, int32_t n) {
    if (n <= 0) return 0;
    int64_t m = v % n;
    return static_cast<int32_t>(m < 0 ? m + n : m);
}
}  // namespace

// With 20 steps the tail is 0 up to step 3, 4 at step 4, 5 from step 5 to 11, then 4, 3, 2, 1, and
// 0 from step 16.
int32_t BonusTurn::tailLength(int32_t done, int32_t total) {
    const int64_t left = static_cast<int64_t>(total) - done;
    if (done <= 3) return 0;
    if (done == 4) return 4;
    if (left >= 9) return 5;
    if (left >= 5) return static_cast<int32_t>(left) - 4;
    return 0;
}

void BonusTurn::Enter_Turn(int32_t iIndex, int32_t iParm, int32_t iStartIndex, int32_t iDefautSheaves) {
    m_bIsUpdating = true;
    m_iStartIndex = iStartIndex;
    m_iParm = iParm;
    // With 12 lamps, start 3, target 7 and 2 laps this gives 7 + 24 - 3 = 28 steps, and (3 + 28) %
    // 12 lands on 7. The 64-bit sum lets extreme arguments clamp instead of overflowing.
    m_iTotalTimes = static_cast<int32_t>(std::clamp<int64_t>(
        static_cast<int64_t>(iIndex) + static_cast<int64_t>(iDefautSheaves) * lampCount() - iStartIndex, INT32_MIN,
        INT32_MAX));
    if (iParm < 0 || static_cast<size_t>(iParm) >= m_lampCurve.size())
        LogManager::getInst()->LogError("BonusTurn: no speed curve " + std::to_string(iParm) + "; the head steps every fixed step");
    if (OnTurn_Enter) OnTurn_Enter(iIndex);
}

void BonusTurn::Exit_Turn(int32_t iIndex, int32_t iParm) {
    m_bIsUpdating = false;
    m_iIndex = 0;
    if (OnTurn_Exit) OnTurn_Exit(iIndex, iParm);
}

float BonusTurn::stepTime() const {
    if (m_iParm < 0 || static_cast<size_t>(m_iParm) >= m_lampCurve.size() || m_iTotalTimes <= 0) return 0;
    float progress = std::clamp(static_cast<float>(m_iCurTimes) / static_cast<float>(m_iTotalTimes), 0.0f, 1.0f);
    return m_lampCurve[static_cast<size_t>(m_iParm)].evaluate(progress);
}

void BonusTurn::onFixedStep() {
    if (!m_bIsUpdating) return;
    m_fDeltaTime += engine::Time::fixedDeltaTime();
    // The state is cleared before the callback, so a handler that calls Enter_Turn does not have
    // its new run wiped.
    if (m_iCurTimes >= m_iTotalTimes) {
        m_iCurTimes = 0;
        m_bIsUpdating = false;
        m_iIndex = 0;
        m_fDeltaTime = 0;
        if (OnTurn_Exit) OnTurn_Exit(m_iReplaceWildIndex, m_iParm);
        return;
    }
    if (m_fDeltaTime >= stepTime()) {
        PlaySound(m_iStartIndex);
        m_iStartIndex = ring(static_cast<int64_t>(m_iStartIndex) + 1, lampCount());
        // Surplus time is dropped, so the head moves at most one lamp per fixed step.
        m_fDeltaTime = 0;
        ++m_iCurTimes;
    }
    paint();
}

void BonusTurn::paint() {
    const int32_t n = lampCount();
    if (n <= 0) return;
    // The tail runs back from the head around this ring, whatever its size.
    const int32_t tail = std::min(tailLength(m_iCurTimes, m_iTotalTimes), n - 1);
    std::vector<bool> lit(static_cast<size_t>(n), false);
    lit[static_cast<size_t>(ring(m_iStartIndex, n))] = true;
    for (int32_t k = 1; k <= tail; ++k) lit[static_cast<size_t>(ring(static_cast<int64_t>(m_iStartIndex) - k, n))] = true;
    for (int32_t i = 0; i < n; ++i) {
        engine::SceneObject* lamp = m_objLamp[static_cast<size_t>(i)].get();
        engine::Transform* bg = lamp ? lamp->transform()->find("bg") : nullptr;
        engine::Image* img = bg ? bg->sceneObject()->get<engine::Image>() : nullptr;
        if (img) img->setColor(lit[static_cast<size_t>(i)] ? engine::Color(1, 0, 0, 1) : engine::Color::black());
    }
}
