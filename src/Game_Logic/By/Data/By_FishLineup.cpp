/*
 * Steps through one line-up frame by frame and hands out the group starts that fall due.
 */
#include "Game_Logic/By/Data/By_FishLineup.h"

#include "Game_Logic/By/Data/By_FishLineupUtil.h"

void By_FishLineup::Reset(int32_t iLineupID, int32_t iNowActFrame) {
    m_iNowFrmameIndex = iNowActFrame;
    m_iNowLineupID = iLineupID;
    auto phases = By_FishLineupUtil::GetLineUp(iLineupID);
    if (!phases) return;
    for (const auto& p : *phases) {
        if (p.iStartFrame <= iNowActFrame && iNowActFrame <= p.iEndFrame) {
            m_iNowStartFrame = p.iStartFrame;
            return;
        }
    }
}

void By_FishLineup::Update(bool& bInLineupFrame, std::vector<By_FishInLineupDef>& vcNeedCreateScript) {
    // Counts before looking, so after Reset to frame 99 the first Update plays frame 100. An
    // unknown line-up still advances.
    ++m_iNowFrmameIndex;
    bInLineupFrame = false;
    auto phases = By_FishLineupUtil::GetLineUp(m_iNowLineupID);
    if (!phases) return;
    for (const auto& p : *phases) {
        // No early exit: overlapping phases each add their groups, and the last match sets the
        // start frame.
        if (p.iStartFrame > m_iNowFrmameIndex || m_iNowFrmameIndex > p.iEndFrame) continue;
        m_iNowStartFrame = p.iStartFrame;
        bInLineupFrame = true;
        for (const auto& f : p.vcFishLineup)
            if (f.iActFrame == m_iNowFrmameIndex - p.iStartFrame) vcNeedCreateScript.emplace_back(f);
    }
}
