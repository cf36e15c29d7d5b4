/*
 * Runs the light in fixed steps: Enter_Turn works out the number of steps, onFixedStep waits for
 * the curve's interval and moves the head by one lamp, and paint recolours the whole ring from the
 * head position and the progress. The run ends by itself when the steps are used up, or early
 * through Exit_Turn.
 */
#include "Game_Logic/SlotBaseOld/BonusTurn_Old.h"

#include <algorithm>

#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {
constexpr engine::Color kLit{1, 0, 0, 1};
constexpr engine::Color kUnlit{0, 0, 0, 1};

// Adds n after the first remainder because C++ gives a negative remainder for a negative i: -18
// with n = 20 becomes 2. An empty ring gives 0 instead of dividing by zero.
int32_t wrapIndex(int64_t i, int32_t n) { return n > 0 ? static_cast<int32_t>(((i % n) + n) % n) : 0; }
}  // namespace

void BonusTurn_Old::Enter_Turn(int32_t iIndex, int32_t iParm, int32_t iStartIndex, int32_t iDefautSheaves) {
    m_bIsUpdating = true;
    m_iStartIndex = iStartIndex;
    m_iParm = iParm;
    // With 20 lamps, target 5, start 2 and 3 laps this gives 5 + 60 - 2 = 63 steps, and 63 steps
    // on from lamp 2 is lamp 5. The sum is made in 64 bits and clamped so that it cannot overflow.
    m_iTotalTimes = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{iIndex} + int64_t{iDefautSheaves} * lampCount() - iStartIndex, INT32_MIN, INT32_MAX));
    // A run cut short by Exit_Turn must not shorten the next one.
    m_iCurTimes = 0;
    m_fDeltaTime = 0;
    slotold::call("BonusTurn_Old.OnTurn_Enter", OnTurn_Enter, iIndex);
}

void BonusTurn_Old::Exit_Turn(int32_t iIndex, int32_t iParm) {
    m_bIsUpdating = false;
    m_iIndex = 0;
    slotold::call("BonusTurn_Old.OnTurn_Exit", OnTurn_Exit, iIndex, iParm);
}

void BonusTurn_Old::PlaySound(int32_t iIndex) { slotold::call("BonusTurn_Old.OnSound_Play", OnSound_Play, iIndex); }

engine::Task BonusTurn_Old::WaitAndPrint(float waitTime, int32_t i) {
    co_await engine::seconds(waitTime);
    setLamp(i, false);
}

// The first matching rule wins, so step 4 gives 4 whatever is left. Later the tail is 5 until
// fewer than 9 steps remain, then shrinks: 7 left gives 3, and 4 or fewer give 0.
int32_t BonusTurn_Old::tailLength(int32_t c, int32_t r) {
    if (c < 4) return 0;
    if (c == 4) return 4;
    if (r >= 9) return 5;
    return r >= 5 ? r - 4 : 0;
}

void BonusTurn_Old::setLamp(int32_t i, bool lit) {
    if (i < 0 || i >= lampCount()) return;
    engine::SceneObject* lamp = m_objLamp[static_cast<size_t>(i)].get();
    engine::Transform* bg = lamp ? lamp->transform()->find("bg") : nullptr;
    if (engine::Image* img = bg ? bg->sceneObject()->get<engine::Image>() : nullptr) img->setColor(lit ? kLit : kUnlit);
}

void BonusTurn_Old::onFixedStep() {
    if (!m_bIsUpdating) return;
    m_fDeltaTime += engine::Time::deltaTime();
    // Tested before the division below, so a total of zero or less ends the run at once. The state
    // is cleared before the callback, which may therefore start a new run.
    if (m_iCurTimes >= m_iTotalTimes) {
        m_iCurTimes = m_iIndex = 0;
        m_fDeltaTime = 0;
        m_bIsUpdating = false;
        slotold::call("BonusTurn_Old.OnTurn_Exit", OnTurn_Exit, m_iReplaceWildIndex, m_iParm);
        return;
    }
    const float t = std::clamp(static_cast<float>(m_iCurTimes) / static_cast<float>(m_iTotalTimes), 0.0f, 1.0f);
    float interval = 0;
    if (m_iParm >= 0 && static_cast<size_t>(m_iParm) < m_lampCurve.size())
        interval = m_lampCurve[static_cast<size_t>(m_iParm)].evaluate(t);
    else
        LogManager::getInst()->LogError("BonusTurn_Old: no timing curve " + std::to_string(m_iParm));
    if (interval <= m_fDeltaTime) {
        // The sound callback gets the lamp the head is leaving, since the index moves on
        // afterwards.
        slotold::call("BonusTurn_Old.OnSound_Play", OnSound_Play, m_iStartIndex);
        m_iStartIndex = wrapIndex(int64_t{m_iStartIndex} + 1, lampCount());
        m_fDeltaTime = 0;
        ++m_iCurTimes;
    }
    paint();
}

void BonusTurn_Old::paint() {
    const int32_t n = lampCount();
    const int32_t tail = tailLength(m_iCurTimes, m_iTotalTimes - m_iCurTimes);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t behind = wrapIndex(int64_t{m_iStartIndex} - i, n);
        setLamp(i, behind == 0 || (behind >= 1 && behind <= tail));
    }
}
