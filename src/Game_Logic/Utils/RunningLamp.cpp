/*
 * Runs a light around a list of lamps for a set number of steps and then ends the turn by itself.
 * The enter methods work out the step count and hand it to begin; onUpdate advances the light, and
 * when the count is reached calls finish, which leads to the subclass's exit method. That switches
 * the lamps off and tells the scripts.
 */
#include "Game_Logic/Utils/RunningLamp.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
void activeIf(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->setActive(on);
}
void scaleIf(const engine::Ref<engine::SceneObject>& obj, float s) {
    if (obj) obj->transform()->setLocalScale({s, s, s});
}
template <class V>
const engine::Ref<engine::SceneObject>& at(const V& list, size_t i) {
    // A shared empty reference lets item and mask lists be shorter than the lamp list; activeIf
    // and scaleIf skip it.
    static const engine::Ref<engine::SceneObject> none;
    return i < list.size() ? list[i] : none;
}
}  // namespace

void LampRun::begin(int32_t parm, int32_t steps) {
    m_bIsUpdating = true;
    // A run stopped by the scripts leaves its count; a new run starts afresh.
    m_iCurTimes = 0;
    m_fDeltaTime = 0;
    m_iParm = parm;
    m_iTotalTimes = std::max(steps, 0);
}

void LampRun::lampsOff() {
    for (size_t i = 0; i < m_objLamp.size(); ++i) {
        activeIf(m_objLamp[i], false);
        scaleIf(at(m_objItem, i), 1);
    }
}

void LampRun::onUpdate() {
    if (!m_bIsUpdating) return;
    m_fDeltaTime += 0.5f * engine::Time::deltaTime();
    // This test also protects the code below: past it the total and the lamp count are above zero,
    // so neither the division nor the modulo can fail.
    if (m_iCurTimes >= m_iTotalTimes || lampCount() == 0) {
        m_bIsUpdating = false;
        m_fDeltaTime = 0;
        m_iCurTimes = 0;
        finish();
        return;
    }
    const float progress = std::clamp(static_cast<float>(m_iCurTimes) / static_cast<float>(m_iTotalTimes), 0.0f, 1.0f);
    if (waitAt(progress) <= m_fDeltaTime) {
        m_iIndex = (m_iIndex + 1) % lampCount();
        m_fDeltaTime = 0;
        ++m_iCurTimes;
    }
    for (int32_t i = 0; i < lampCount(); ++i) {
        const auto u = static_cast<size_t>(i);
        const bool lit = i == m_iIndex;
        // Called on every update of the run for the lit lamp, not just when the light moves.
        if (lit && OnTurn_Item) OnTurn_Item(i, m_iParm);
        activeIf(m_objLamp[u], lit);
        activeIf(at(m_objMask, u), !lit);
        scaleIf(at(m_objItem, u), lit ? litScale() : 1);
    }
}

void RunningLamp::Enter_Turn(int32_t iIndex, int32_t iParm, int32_t iDefautSheaves) {
    m_iReplaceWildIndex = iIndex;
    // The target counts from 1: with 8 lamps, 3 laps and target 3 this is 26 steps, which from
    // lamp 0 ends on index 2, the third lamp.
    begin(iParm, iDefautSheaves * lampCount() + iIndex - 1);
    if (OnTurn_Enter) OnTurn_Enter(iIndex);
}

void RunningLamp::Exit_Turn(int32_t iIndex, int32_t iParm) {
    m_bIsUpdating = false;
    m_iIndex = 0;
    lampsOff();
    if (OnTurn_Exit) OnTurn_Exit(iIndex, iParm);
}

void TurnLamp::EnterTurn(int32_t iIndex, int32_t iParm) {
    m_iLampIndex = iIndex;
    const int32_t n = lampCount();
    // With 8 lamps, 3 laps, the light on index 5 and target 3, the count without reset is 24 + 5 =
    // 29, and 5 + 29 = 34 ends on index 2. Adding n before the second modulo keeps a backward
    // distance from going negative.
    int32_t steps = m_defaultSheaves * n + iIndex - 1;
    // Without the reset the light goes on from where it stopped, so the
    // steps are counted from the lit position to land on the target.
    if (!m_reset && n > 0) steps = m_defaultSheaves * n + (((iIndex - 1 - m_iIndex) % n) + n) % n;
    begin(iParm, steps);
    if (OnTurnEnter) OnTurnEnter(iIndex);
}

void TurnLamp::ExitTurn(int32_t iIndex, int32_t iParm) {
    m_bIsUpdating = false;
    if (m_reset) m_iIndex = 0;
    m_iLastLampIndex = m_iLampIndex;
    lampsOff();
    if (OnTurnExit) OnTurnExit(iIndex, iParm);
}
