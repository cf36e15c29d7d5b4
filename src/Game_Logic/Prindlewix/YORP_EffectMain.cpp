/*
 * Runs two timed shows over the prizes of the current spin: one draws the pay lines one by one,
 * the other cycles through the prizes without end. Both starters refresh the effect data, clear
 * what is showing and stop running tasks before starting their own, so two shows never overlap.
 */
#include "Game_Logic/Prindlewix/YORP_EffectMain.h"

#include <string>

#include "Game_Logic/SlotBaseOld/Slot_OldCalls.h"
#include "PexaBase5/LogManager.h"

void YORP_EffectMain::custom_initEffectInfos() {
    initEffectInfos();
    if (bSetLayer) setGridSiblingIndex();
}

void YORP_EffectMain::beginPlayAllLine(float showAllInterval, float lastAllInterval, bool /*grayOther*/) {
    custom_initEffectInfos();
    removeEffect();
    stopAllTasks();
    // Counted after the refresh above; the task copies the number when it runs, so its loop bound
    // stays fixed.
    prizeCount = slotPrizeMain ? static_cast<int32_t>(slotPrizeMain->iPrizeLines.size()) : 0;
    m_pStartCoroutine = startTask(playAllLines(showAllInterval, lastAllInterval));
}

engine::Task YORP_EffectMain::playAllLines(float showAllInterval, float lastAllInterval) {
    const int32_t count = prizeCount;
    // The last prize entry is left out: with a count of 4, entries 0 to 2 are drawn with a pause
    // after the first two, then lastAllInterval passes. With 0 or 1 nothing is drawn, but the wait
    // and the callback still happen.
    for (int32_t i = 0; i < count - 1; ++i) {
        const int32_t line = slotPrizeMain ? sloteffect::valueAt(slotPrizeMain->iLineIndexs, i, -1) : -1;
        showRealLines(SlotIntArray{line}, false);
        if (i < count - 2 && showAllInterval > 0.001f) co_await engine::seconds(showAllInterval);
    }
    co_await engine::seconds(lastAllInterval);
    slotold::call("YORP_EffectMain.onAllLineOver", onAllLineOver, false);
}

void YORP_EffectMain::startPlayOneLine(float showOneInterval) {
    LogManager::getInst()->Log("startPlayOneLine");
    custom_initEffectInfos();
    removeEffect();
    stopAllTasks();
    currPrizeIndex = 0;
    currLineIndex = -3;
    prizeCount = slotPrizeMain ? static_cast<int32_t>(slotPrizeMain->iPrizeLines.size()) : 0;
    m_pStartCoroutine = startTask(playOneLine(showOneInterval));
}

engine::Task YORP_EffectMain::playOneLine(float showOneInterval) {
    const int32_t count = prizeCount;
    LogManager::getInst()->Log("show line prizeCount:" + std::to_string(count));
    if (count <= 1) co_return;
    // Every cycle waits at least once (count >= 2), so the loop never spins within a frame.
    for (;;) {
        for (int32_t i = 0; i < count; ++i) {
            currPrizeIndex = i;
            LogManager::getInst()->Log("show line currPrizeIndex:" + std::to_string(i));
            showEffect(true, true, false);
            slotold::call("YORP_EffectMain.onOneComplete", onOneComplete, i, currLineIndex);
            // No wait follows the last entry, so entry 0 replaces it at once: with a count of 3,
            // entries 0 and 1 stay for the interval each, while entry 2 only gets its callback.
            if (i < count - 1) co_await engine::seconds(showOneInterval);
        }
    }
}

void YORP_EffectMain::stopAllEffect() {
    removeEffect();
    stopAllTasks();
    m_pStartCoroutine = {};
}

void YORP_EffectMain::showRealLines(const SlotIntArray& lineIndexs, bool hideOther) {
    if (lineObject.empty()) return;
    if (hideOther) sloteffect::showLine(lineObject, -1);
    for (int32_t k : lineIndexs)
        if (sloteffect::inRange(lineObject, k)) {
            if (engine::SceneObject* o = lineObject[static_cast<size_t>(k)].get())
                o->setActive(true);
            else
                sloteffect::skip("YORP line shows: no drawing for line " + std::to_string(k));
        }
}
