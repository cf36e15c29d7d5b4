#pragma once
// A fixed line-up is a list of phases (stage frame windows); during a phase
// fish groups start at fixed frames. By_FishLineup plays one line-up.
#include <cstdint>
#include <memory>
#include <vector>

struct By_FishInLineupDef {
    int32_t iScriptID = 0;
    int32_t iActFrame = 0;  // relative to the phase start
    int32_t iMainID = 0;    // 50001 upward within a line-up
    By_FishInLineupDef() = default;
    By_FishInLineupDef(int32_t script, int32_t act, int32_t mainId) : iScriptID(script), iActFrame(act), iMainID(mainId) {}
};

struct By_LineupInfoDef {
    int32_t iStartFrame = 0;  // both inclusive
    int32_t iEndFrame = 0;
    std::vector<By_FishInLineupDef> vcFishLineup;
};

using By_LineupPhases = std::shared_ptr<const std::vector<By_LineupInfoDef>>;

class By_FishLineup {
public:
    int32_t m_iNowFrmameIndex = 0;
    int32_t m_iNowLineupID = 0;
    int32_t m_iNowStartFrame = 0;

    // The start frame becomes that of the first phase holding the frame; it
    // stays when none does.
    void Reset(int32_t iLineupID, int32_t iNowActFrame);
    // One frame on: whether it lies inside a phase, and copies of the group
    // starts due now (iActFrame still relative to the phase).
    void Update(bool& bInLineupFrame, std::vector<By_FishInLineupDef>& vcNeedCreateScript);
    int32_t GetNowStartFrame() const { return m_iNowStartFrame; }
};
