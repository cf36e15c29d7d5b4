/*
 * Walks a cursor through the formations of one line-up. Reset places it on a frame, and Update
 * steps forward before looking, so the first frame served is the one after Reset's.
 */
#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineup.h"

#include "Game_Logic/QARV/Game/FishLogic/Lineup/QARV_FishLineupUtil.h"

void QARV_FishLineup::Reset(int32_t lineupID, int32_t frame) {
    m_iNowLineupID = lineupID;
    m_iNowFrmameIndex = frame;
    // When no formation covers the frame, the earlier start frame stays.
    if (auto formations = QARV_FishLineupUtil::GetLineUp(lineupID)) {
        for (const auto& f : *formations) {
            if (f.iStartFrame <= frame && frame <= f.iEndFrame) {
                m_iNowStartFrame = f.iStartFrame;
                return;
            }
        }
    }
}

void QARV_FishLineup::Update(bool& inWindow, std::vector<QARV_FishInLineupDef>& list) {
    ++m_iNowFrmameIndex;
    inWindow = false;
    auto formations = QARV_FishLineupUtil::GetLineUp(m_iNowLineupID);
    if (!formations) return;
    for (const auto& f : *formations) {
        if (f.iStartFrame > m_iNowFrmameIndex || m_iNowFrmameIndex > f.iEndFrame) continue;
        m_iNowStartFrame = f.iStartFrame;
        inWindow = true;
        const int32_t offset = m_iNowFrmameIndex - f.iStartFrame;
        // A formation starting at frame 100 releases a group with act frame 5 at frame 105.
        for (const auto& g : f.vcFishLineup)
            if (g.iActFrame == offset) list.emplace_back(g);
    }
}
