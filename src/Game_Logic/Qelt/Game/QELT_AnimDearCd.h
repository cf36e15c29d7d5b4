#pragma once
// The deal animation: both hands lie down face down at 1 s, stand up sorted at
// 2 s, and at 3 s the lock taken at the start is given back and the callback
// hears "QELT_AnimDearCd". Statics only.
#include <cstdint>
#include <string>

#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

class QELT_AnimDearCd {
public:
    using AnimEnd = engine::lua::Callback<void(engine::Value, const std::string&)>;
    static constexpr float kStepSeconds = 1.0f;
    static constexpr const char* kName = "QELT_AnimDearCd";

    static inline int32_t m_iTimerId = -1;
    static inline AnimEnd m_pCallBack;
    static inline int32_t iTimerID = 0;  // the step reached; 0 idle

    static void StartDealCd(AnimEnd callBack);
    static void DelayPlay(engine::Value sender);
    static void PlayDealEffect();
    // Stops a deal under way and gives its lock back (the table closes).
    static void Stop();

private:
    static void ScheduleNext();
    static inline bool s_bLocked = false;
};
