/*
 * Plays one swatch by moving an index forward through its entries as frames pass.
 */
#include "Game_Logic/By/Data/By_FishRandSwatch.h"

#include "Game_Logic/By/Data/By_FishRandSwatchUtil.h"

void By_FishRandSwatch::Reset(int32_t iSwatchID, int32_t iNowActFrame) {
    m_iNowFrmameIndex = iNowActFrame;
    m_iNowSwatchID = iSwatchID;
    m_ivcIndexInSwatch = 0;
}

void By_FishRandSwatch::ut(bool bNeedCraeteFish, std::vector<By_FishInSwatchDef>& vcNeedCreateFish) {
    ++m_iNowFrmameIndex;
    if (!bNeedCraeteFish) return;
    auto entries = By_FishRandSwatchUtil::GetRandSwatch(m_iNowSwatchID);
    if (!entries) return;
    // Needs entries sorted by iActFrame, as the scan stops at the first later one. Overdue entries
    // move the index but aren't emitted.
    for (size_t i = static_cast<size_t>(m_ivcIndexInSwatch); i < entries->size(); ++i) {
        const By_FishInSwatchDef& e = (*entries)[i];
        if (e.iActFrame > m_iNowFrmameIndex) break;
        if (e.iActFrame == m_iNowFrmameIndex) vcNeedCreateFish.push_back(e);
        m_ivcIndexInSwatch = static_cast<int32_t>(i) + 1;
    }
}
