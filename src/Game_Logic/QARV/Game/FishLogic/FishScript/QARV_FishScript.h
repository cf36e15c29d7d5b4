#pragma once
// Fish scripts: which fish type enters at which script frame, on which track
// and with which offset; and a group's cursor on one.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QARV_ScriptFrameDef {
public:
    bool bBigFish = false;
    uint16_t iActFrameIndex = 0;  // 1 is the first frame a cursor reaches
    uint16_t iTrackID = 0;
    uint16_t iFishType = 0;
    float fX = 0, fY = 0, fZ = 0;  // offset from the track, world units
};

class QARV_ScriptInfoDef {
public:
    int32_t iScriptType = 0;
    std::vector<QARV_ScriptFrameDef> vcScriptFrame;
};

using QARV_ScriptFrameList = std::vector<QARV_ScriptFrameDef>;
using QARV_ScriptTable = std::map<int32_t, std::shared_ptr<const QARV_ScriptFrameList>>;

class QARV_FishScript {
public:
    bool Reset(int32_t scriptID, int32_t frameIndex);
    // Advances one script frame; `list` receives the entries due in it.
    bool GetNextFrame(std::vector<const QARV_ScriptFrameDef*>& list);
    int32_t GetNowFrameIndex() const { return m_iNowFrameIndex; }
    int32_t GetScriptID() const { return m_iScriptID; }
    int32_t GetLastFrame() const;

    int32_t m_iNowFrameIndex = 0;
    int32_t m_iNowActIndex = 0;
    int32_t m_iScriptID = 0;
    std::shared_ptr<const QARV_ScriptFrameList> m_lisScriptFrame;
};
