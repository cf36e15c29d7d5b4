#pragma once
// The system-wide user-event report (40977), and the report that a callback
// reached a Lua state already closed (event 391, at most once per 5 s).
// Fire-and-forget: no reply is awaited.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

class Lb_EventLog {
public:
    static constexpr int32_t EVENT_LUA_CLOSED_CALLBACK = 391;
    static constexpr float fLuaClosedLogGap = 5.0f;
    // Real seconds since start-up of the last lua-closed report (double: a
    // float loses the 5 s boundary once the app has run a while).
    static inline double s_fLastLuaClosedLog = -100.0;

    static void sendEventLog(int32_t eventPos, int32_t eventType, const std::string& eventDetail);
    static void sendLuaClosedCallbackLog();
    // Makes this the hall's user-event reporter (the hall frame's reports hook)
    // and the reporter of calls into closed script states.
    static void installAsHallReporter();

    // The JSON body of 40977, keys in wire order.
    static std::string buildEventJson(int32_t eventPos, int32_t eventType, const std::string& eventDetail);

    // The lobby's JSON senders share these: the text of a body, and its send
    // through the hall's HTTP logic (a failure is logged, never thrown).
    static std::string toJsonText(const nlohmann::ordered_json& j);
    static void sendJsonMsg(int32_t type, const std::string& json);
};
