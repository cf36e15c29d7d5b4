#pragma once
// Device events: start-up and lobby milestones reported per device as the
// hall JSON message 40982, before any user has logged in. Nothing is sent
// while the device id is empty or the close flag (from the version check) is
// 1 or more.
#include <cstdint>
#include <string>

class MacEventLog {
public:
    static constexpr int32_t MSG_TYPE = 40982;
    static inline int32_t closeFlag = 0;

    static void logger(int32_t userId, int32_t eventType, const std::string& detail);
    // The report sent for an event (key order as sent).
    static std::string buildJson(int32_t userId, int32_t eventType, const std::string& detail);
    // One id per process run.
    static const std::string& sessionId();
};
