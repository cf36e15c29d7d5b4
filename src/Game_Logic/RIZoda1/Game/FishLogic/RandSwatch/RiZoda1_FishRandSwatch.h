#pragma once
// A toll gate's cursor over one random swatch.
#include <cstdint>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/RandSwatch/RiZoda1_FishInSwatchDef.h"

class RiZoda1_FishRandSwatch {
public:
    int32_t m_iNowFrmameIndex = 0;
    int32_t m_iNowSwatchID = 0;
    int32_t m_ivcIndexInSwatch = 0;  // first entry not yet handed out or skipped

    void Reset(int32_t swatchId, int32_t currentFrame);
    // One logic frame: appends the entries due now. With creation held back
    // the frame passes and nothing is handed out or skipped.
    void ut(bool bNeedCraeteFish, std::vector<RiZoda1_FishInSwatchDef>& output);
};
