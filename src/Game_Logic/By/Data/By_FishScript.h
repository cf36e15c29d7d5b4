#pragma once
// A fish script is a fish group's timetable: which fish types leave at which
// frame of the group's life, on which track, at which offset. By_FishScript
// plays one script frame by frame (frames count from 1).
#include <cstdint>
#include <memory>
#include <vector>

struct By_ScriptFrameDef {
    bool bBigFish = false;  // big-fish tracks when true, small-fish tracks when false
    uint16_t iActFrameIndex = 0;
    uint16_t iTrackID = 0;
    uint16_t iFishType = 0;
    float iX = 0;  // offset from the track, world units
    float iY = 0;
};

using By_ScriptFrameList = std::vector<By_ScriptFrameDef>;
using By_ScriptFrames = std::shared_ptr<const By_ScriptFrameList>;

// One script while a source file is read.
struct ScriptInfoDef {
    int32_t iScriptType = 0;
    By_ScriptFrameList vcScriptFrame;
};

class By_FishScript {
public:
    int32_t m_iNowFrameIndex = 0;
    int32_t m_iNowActIndex = 0;  // where the frame scan starts; stays 0
    int32_t m_iScriptID = 0;
    By_ScriptFrames m_lisScriptFrame;  // shared with the script table

    // False (logged) for a script the table does not hold.
    bool Reset(int32_t iScriptID, int32_t iNowFrameIndex);
    // One frame on: the frames released now, in script order.
    bool GetNextFrame(std::vector<By_ScriptFrameDef>& vecScript);
    // The largest act frame + track length over the frames whose track exists.
    int32_t GetLastFrame() const;
    int32_t GetNowFrameIndex() const { return m_iNowFrameIndex; }
    int32_t GetScriptID() const { return m_iScriptID; }
};
