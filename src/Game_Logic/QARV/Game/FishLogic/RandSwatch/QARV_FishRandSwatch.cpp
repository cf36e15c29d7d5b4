/*
 * Walks one swatch's entries in step with the toll gate's frames and hands out those due in the
 * current frame.
 */
#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatch.h"

#include "Game_Logic/QARV/Game/FishLogic/RandSwatch/QARV_FishRandSwatchUtil.h"

void QARV_FishRandSwatch::Reset(int32_t swatchID, int32_t frame) {
    m_iNowSwatchID = swatchID;
    m_iNowFrmameIndex = frame;
    m_ivcIndexInSwatch = 0;
}

void QARV_FishRandSwatch::ut(bool bNeedCreate, std::vector<const QARV_FishInSwatchDef*>& list) {
    ++m_iNowFrmameIndex;
    if (!bNeedCreate) return;
    auto entries = QARV_FishRandSwatchUtil::GetRandSwatch(m_iNowSwatchID);
    if (!entries) return;
    while (m_ivcIndexInSwatch >= 0 && static_cast<size_t>(m_ivcIndexInSwatch) < entries->size()) {
        const QARV_FishInSwatchDef& e = (*entries)[static_cast<size_t>(m_ivcIndexInSwatch)];
        // Entries must be in ascending frame order, as the first later one ends the walk. At frame
        // 50 an entry for 40, missed while creation was off, is stepped over, 50 is listed and 51
        // waits.
        if (e.iActFrame > m_iNowFrmameIndex) break;
        if (e.iActFrame == m_iNowFrmameIndex) list.push_back(&e);
        ++m_ivcIndexInSwatch;
    }
}
