/*
 * Converts between Unix seconds, local dates and logic frames, and estimates the server's time.
 * setServerRealTimeStamp stores the server's second together with the device's second at that
 * moment, and serverRealTimeStamp adds the device time passed since. Both date conversions count
 * from the same local epoch, so one undoes the other while the local offset stays the same.
 */
#include "Game_Logic/QARV/Global/Util/QARV_TimeUtil.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "PexaBase5/LogManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Time.h"

namespace {

int64_t NowUnixSeconds() {
    int64_t ms = engine::WallClock::unixMs();
    // Rounds down before 1970 too: -1 ms gives second -1, where plain division would give 0.
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

engine::DateTime LocalEpoch() {
    return engine::DateTime::fromTicks(engine::kUnixEpochTicks, engine::DateTimeKind::Utc)
        .toLocal(engine::WallClock::localOffsetMinutes());
}

}  // namespace

int32_t QARV_TimeUtil::ConvertSecondToLogicFrames(float second) {
    // Cuts to whole milliseconds, then to whole frames: 0.125 s is 125 ms, which is 2 frames.
    return engine::truncToInt32(double(engine::f32(second * 1000.0f))) / 50;
}

int64_t QARV_TimeUtil::differenceTime(const engine::DateTime& beforeTime, const engine::DateTime& afterTime) {
    int64_t ticks = 0;
    // A difference too large for 64 bits has lost its sign, so the dates themselves are compared
    // to pick the limit.
    if (__builtin_sub_overflow(afterTime.ticks(), beforeTime.ticks(), &ticks))
        return afterTime.ticks() > beforeTime.ticks() ? std::numeric_limits<int64_t>::max()
                                                      : std::numeric_limits<int64_t>::min();
    const int64_t whole = ticks / engine::kTicksPerMillisecond;
    // The remainder has the sign of ticks, hence the two tests: 1.5 ms gives 2 and -1.5 ms gives
    // -2.
    const int64_t rest = ticks % engine::kTicksPerMillisecond;
    if (rest >= engine::kTicksPerMillisecond / 2) return whole + 1;
    if (rest <= -engine::kTicksPerMillisecond / 2) return whole - 1;
    return whole;
}

int64_t QARV_TimeUtil::serverRealTimeStamp() {
    if (m_iLoginServerTime == 0) return NowUnixSeconds();
    // With server 1000 and device 990 stored, a device time of 1050 gives 1060. Changing the
    // device's clock after login shifts the result by the same amount.
    return m_iLoginServerTime + (NowUnixSeconds() - m_iLoginClientTime);
}

void QARV_TimeUtil::setServerRealTimeStamp(int64_t value) {
    m_iLoginServerTime = value;
    m_iLoginClientTime = NowUnixSeconds();
}

engine::DateTime QARV_TimeUtil::serverRealTime() { return TimeStampToDateTime(serverRealTimeStamp()); }

engine::DateTime QARV_TimeUtil::TimeStampToDateTime(int64_t timeStamp) {
    const engine::DateTime epoch = LocalEpoch();
    try {
        // Tested before the multiplication below, which could otherwise overflow.
        if (timeStamp > engine::kMaxDateTicks / engine::kTicksPerSecond ||
            timeStamp < -engine::kMaxDateTicks / engine::kTicksPerSecond)
            throw std::out_of_range("time stamp");
        return epoch.addTicks(timeStamp * engine::kTicksPerSecond);
    } catch (const std::out_of_range&) {
        LogManager::getInst()->LogError("TimeStampToDateTime: out of range " + std::to_string(timeStamp), __FILE__,
                                        __LINE__);
        return epoch;
    }
}

int64_t QARV_TimeUtil::DateTimeToTimeStamp(const engine::DateTime& dateTime) {
    try {
        const engine::DateTime local = dateTime.kind() == engine::DateTimeKind::Local
                                           ? dateTime
                                           : dateTime.withKind(engine::DateTimeKind::Utc).toLocal(
                                                 engine::WallClock::localOffsetMinutes());
        return (local - LocalEpoch()).ticks / engine::kTicksPerSecond;
    } catch (const std::out_of_range&) {
        LogManager::getInst()->LogError("DateTimeToTimeStamp: date out of range", __FILE__, __LINE__);
        // This 0 equals the result for the epoch itself; only the log line tells them apart.
        return 0;
    }
}
