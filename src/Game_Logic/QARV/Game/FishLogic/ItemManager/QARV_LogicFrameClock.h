#pragma once
// The 50 ms logic frame's start time on unscaled real time. The start moves by
// exactly one frame per frame run, so a lag is worked off, never dropped.
#include <cstdint>

class QARV_LogicFrameClock {
public:
    static constexpr int64_t kFrameMs = 50;

    void Start(int64_t nowMs) { m_iLastTime = nowMs; }
    // One fixed step: true when a logic frame is due (at most one per call).
    bool Step(int64_t nowMs) {
        if (nowMs < m_iLastTime) {  // the clock went back: restart from it, run nothing
            m_iLastTime = nowMs;
            return false;
        }
        if (nowMs - m_iLastTime < kFrameMs) return false;
        m_iLastTime += kFrameMs;
        return true;
    }
    int64_t LastTime() const { return m_iLastTime; }

private:
    int64_t m_iLastTime = 0;
};
