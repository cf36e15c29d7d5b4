#pragma once
// Plays one fish script for one fish group: each call hands out the frames
// of the next script frame.
#include <cstdint>
#include <vector>

#include "Game_Logic/RIZoda1/Game/FishLogic/FishScript/RiZoda1_ScriptFrameDef.h"

class RiZoda1_FishScript {
public:
    int32_t m_iNowFrameIndex = 0;
    int32_t m_iNowActIndex = 0;
    int32_t m_iScriptID = 0;
    const std::vector<RiZoda1_ScriptFrameDef>* m_lisScriptFrame = nullptr;  // shared with the script table

    // False (logged) for an unknown script.
    bool Reset(int32_t scriptId, int32_t startFrame);
    // The frames acting at the next frame index; false when none (and, with
    // no script, without advancing).
    bool GetNextFrame(std::vector<const RiZoda1_ScriptFrameDef*>& out);
    // The largest act frame among frames whose track is known (0 when none).
    int32_t GetLastFrame() const;
    bool IfScriptOver() const;
    int32_t GetNowFrameIndex() const { return m_iNowFrameIndex; }
    int32_t GetScriptID() const { return m_iScriptID; }
};
