/*
 * Steps through one swatch frame by frame and hands out the entries due. The scan relies on
 * ascending frames: at frame 10, entries for 8, 10, 10 and 12 skip the first, give out the next
 * two and leave the cursor on the last.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatch.h"

#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishRandSwatchUtil.h"
#include "engine/core/Numeric.h"

void RiZoda1_FishRandSwatch::Reset(int32_t swatchId, int32_t currentFrame) {
    m_iNowFrmameIndex = currentFrame;
    m_iNowSwatchID = swatchId;
    m_ivcIndexInSwatch = 0;
}

void RiZoda1_FishRandSwatch::ut(bool bNeedCraeteFish, std::vector<RiZoda1_FishInSwatchDef>& output) {
    m_iNowFrmameIndex = engine::wrapAdd32(m_iNowFrmameIndex, 1);
    // The frame has already advanced, so entries that fall due during a hold are skipped once
    // creation resumes.
    if (!bNeedCraeteFish) return;
    const auto* list = RiZoda1_FishRandSwatchUtil::GetRandSwatch(m_iNowSwatchID);
    if (!list || m_ivcIndexInSwatch < 0) return;
    for (size_t i = static_cast<size_t>(m_ivcIndexInSwatch); i < list->size(); ++i) {
        const auto& e = (*list)[i];
        if (m_iNowFrmameIndex == e.iActFrame) output.push_back(e);
        if (m_iNowFrmameIndex < e.iActFrame) return;
        ++m_ivcIndexInSwatch;
    }
}
