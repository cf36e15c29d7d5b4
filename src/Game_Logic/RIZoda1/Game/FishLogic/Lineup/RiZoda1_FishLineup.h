#pragma once
// A toll gate's cursor over its fixed line-up.
#include <cstdint>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_LineupInfoDef.h"

class RiZoda1_FishLineup {
public:
    int32_t m_iNowFrmameIndex = 0;
    int32_t m_iNowLineupID = 0;
    int32_t m_iNowStartFrame = 0;  // start of the current window; stays 0

    void Reset(int32_t lineupId, int32_t currentFrame);
    // One logic frame. The lookup offers no line-up, so the flag stays false
    // and nothing is appended.
    void Update(bool& inLineupFrame, std::vector<RiZoda1_FishInLineupDef>& output);
    int32_t GetNowStartFrame() const { return m_iNowStartFrame; }
};
