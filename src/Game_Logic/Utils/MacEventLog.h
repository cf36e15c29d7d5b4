#pragma once
// Device events: start-up and lobby milestones reported per device as the
// hall JSON message 40982, before any user has logged in. Nothing is sent
// while the device id is empty or the close flag is 1 or more. The version
// check sets the flag; a 1 is stored and silences every later run too, other
// values last for the run only.
#include <cstdint>
#include <string>

class MacEventLog {
public:
    static constexpr int32_t MSG_TYPE = 40982;
    static inline const std::string kCloseFlagKey = "mac_event_log_close_flag";

    static inline std::string _mac;
    static inline std::string _session;
    static inline int32_t _closeFlag = -1;  // -1: not read from storage yet

    // The device id, fetched once.
    static const std::string& mac();
    // The local date and time of first use ("yyyy-MM-dd HH:mm:ss"), one per run.
    static const std::string& session();
    static int32_t getCloseFlag();
    static void setCloseFlag(int32_t value);

    // Reads and writes like an int: `closeFlag = 1`, `if (closeFlag >= 1)`.
    struct CloseFlag {
        CloseFlag& operator=(int32_t value) {
            setCloseFlag(value);
            return *this;
        }
        operator int32_t() const { return getCloseFlag(); }  // NOLINT: reads like the int it stands for
    };
    static inline CloseFlag closeFlag;

    static void logger(int32_t userId, int32_t eventType, const std::string& detail);
    // The report sent for an event (key order as sent).
    static std::string buildJson(int32_t userId, int32_t eventType, const std::string& detail);

    // Back to the start of a run (tests).
    static void reset();
};
