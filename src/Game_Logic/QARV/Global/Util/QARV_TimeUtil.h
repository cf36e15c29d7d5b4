#pragma once
// The fishing game's time base: seconds as 50 ms logic frames, the server's
// clock as learnt at login, and Unix times as local dates. Times are 64-bit
// throughout, so nothing wraps in 2038.
#include <cstdint>

#include "engine/text/DateTime.h"

class QARV_TimeUtil {
public:
    QARV_TimeUtil() = delete;

    static inline int64_t m_iLoginServerTime = 0;  // server Unix seconds at login; 0 = not set
    static inline int64_t m_iLoginClientTime = 0;  // our Unix seconds at that moment

    // Truncating toward zero: 0.07 s is 1 frame, 0.049 s is 0, -0.07 s is -1.
    static int32_t ConvertSecondToLogicFrames(float second);
    // Milliseconds, rounded half away from zero (saturating at the 64-bit range).
    static int64_t differenceTime(const engine::DateTime& beforeTime, const engine::DateTime& afterTime);
    static int64_t serverRealTimeStamp();
    static void setServerRealTimeStamp(int64_t value);
    static engine::DateTime serverRealTime();
    // The epoch as a local date plus the seconds; out of the date range: the epoch (logged).
    static engine::DateTime TimeStampToDateTime(int64_t timeStamp);
    // Whole seconds from the epoch, both as local dates; a local date is taken as it is, others as UTC.
    static int64_t DateTimeToTimeStamp(const engine::DateTime& dateTime);

    static void Reset() {
        m_iLoginServerTime = 0;
        m_iLoginClientTime = 0;
    }
};
