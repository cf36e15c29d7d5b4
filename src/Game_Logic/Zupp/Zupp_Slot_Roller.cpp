/*
 * Writes one column of a flat result onto the visible icons and records which icon shows each stop
 * entry.
 */
#include "Game_Logic/Zupp/Zupp_Slot_Roller.h"

#include <string>

#include "PexaBase5/LogManager.h"

void Zupp_Slot_Roller::RefreshNewResult(const SlotIntArray& iResult, int32_t start) {
    preCheckResult(iResult, start);
    const int32_t R = rowCount();
    if (R <= 0) return;
    for (int32_t i = 0; i < R; ++i) {
        // Walks the column bottom-up. With start 6 and R = 3, i = 0 gives p = 8 and row 2 from the
        // top. p % R is the row only if start is a multiple of R.
        const int32_t p = start + R - 1 - i;
        if (p < 0 || static_cast<size_t>(p) >= iResult.size()) {
            LogManager::getInst()->LogError("Zupp_Slot_Roller.RefreshNewResult: result has no cell " + std::to_string(p));
            continue;
        }
        Slot_Icon_Old* icon = getGridFromTop(p % R);
        if (icon) icon->setGridId(iResult[static_cast<size_t>(p)]);
        SetResultDataGrid(i, icon);
    }
}

void Zupp_Slot_Roller::SetResultDataGrid(int32_t index, Slot_Icon_Old* icon) {
    // Entries that are out of range or null are skipped silently.
    if (index >= 0 && static_cast<size_t>(index) < m_pResultDatas.size() && m_pResultDatas[static_cast<size_t>(index)])
        m_pResultDatas[static_cast<size_t>(index)]->grid = icon;
}
