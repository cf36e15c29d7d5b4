/*
 * Keeps a frame count for one line-up id: Reset sets both, then Update adds one per call, wrapping
 * at the int32 limit.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Lineup/RiZoda1_FishLineup.h"

#include "engine/core/Numeric.h"

void RiZoda1_FishLineup::Reset(int32_t lineupId, int32_t currentFrame) {
    m_iNowFrmameIndex = currentFrame;
    m_iNowLineupID = lineupId;
}

void RiZoda1_FishLineup::Update(bool& inLineupFrame, std::vector<RiZoda1_FishInLineupDef>&) {
    m_iNowFrmameIndex = engine::wrapAdd32(m_iNowFrmameIndex, 1);
    inLineupFrame = false;
}
