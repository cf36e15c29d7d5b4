#pragma once
// Line-ups: formations (windows of toll-gate frames) in which fish groups start
// at given offsets; and the toll gate's cursor on one.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QARV_FishInLineupDef {
public:
    QARV_FishInLineupDef() = default;
    QARV_FishInLineupDef(int32_t script, int32_t act, int32_t mainId) : iScriptID(script), iActFrame(act), iMainID(mainId) {}
    int32_t iScriptID = 0;
    int32_t iActFrame = 0;  // frames after the formation's start
    int32_t iMainID = 0;    // 100001 and up within one line-up
};

class QARV_LineupInfoDef {
public:
    int32_t iStartFrame = 0;
    int32_t iEndFrame = 0;  // both ends included
    std::vector<QARV_FishInLineupDef> vcFishLineup;
};

using QARV_LineupList = std::vector<QARV_LineupInfoDef>;
using QARV_LineupTable = std::map<int32_t, std::shared_ptr<const QARV_LineupList>>;

class QARV_FishLineup {
public:
    void Reset(int32_t lineupID, int32_t frame);
    // Advances one frame; copies of the fish groups due in it go to `list`.
    void Update(bool& inWindow, std::vector<QARV_FishInLineupDef>& list);
    int32_t GetNowStartFrame() const { return m_iNowStartFrame; }

    int32_t m_iNowFrmameIndex = 0;
    int32_t m_iNowLineupID = 0;
    int32_t m_iNowStartFrame = 0;
};
