/*
 * Turns user events into JSON bodies and hands them to the hall's HTTP logic. Reports raised
 * elsewhere in the hall come in through the hooks set by installAsHallReporter; the one for closed
 * script states is throttled before it joins the common sendEventLog path.
 */
#include "Game_Logic/Lobby/Lb_EventLog.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "Game_Logic/Lobby/Lb_HttpFacts.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/lua/LuaHost.h"

// Texts from scripts may hold broken UTF-8; they travel with U+FFFD in place.
std::string Lb_EventLog::toJsonText(const nlohmann::ordered_json& j) {
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Lb_EventLog::sendJsonMsg(int32_t type, const std::string& json) {
    // Exceptions stop here, so a failed report can't interrupt the code that raised the event.
    try {
        Bs_GlobalHttpLogic::getInst()->SendMsgJson(type, json);
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError("send " + std::to_string(type) + " failed: " + e.what());
    }
}

std::string Lb_EventLog::buildEventJson(int32_t eventPos, int32_t eventType, const std::string& eventDetail) {
    const Lb_HttpFacts& f = Lb_HttpFacts::current();
    // ordered_json keeps insertion order, so the order of these assignments is the order of the
    // keys sent.
    nlohmann::ordered_json j;
    j["user_id"] = f.userId();
    j["agent_id"] = f.agentId();
    j["version"] = f.appVerNum();
    j["event_pos"] = eventPos;
    j["event_type"] = eventType;
    j["event_detail"] = eventDetail;
    return toJsonText(j);
}

void Lb_EventLog::sendEventLog(int32_t eventPos, int32_t eventType, const std::string& eventDetail) {
    sendJsonMsg(Lb_HttpMsgId::LOBBY_EVENT_LOG_MSG, buildEventJson(eventPos, eventType, eventDetail));
}

void Lb_EventLog::installAsHallReporter() {
    HallServices::sendEventLog = [](int32_t pos, int32_t type, const std::string& detail) {
        sendEventLog(pos, type, detail);
    };
    engine::lua::setClosedStateHook([] { sendLuaClosedCallbackLog(); });
}

void Lb_EventLog::sendLuaClosedCallbackLog() {
    try {
        const double now = engine::Time::realtimeSinceStartupAsDouble();
        // The clock counts nanoseconds; the slack keeps exactly 5 s from reading as 4.999...
        if (now - s_fLastLuaClosedLog < double(fLuaClosedLogGap) - 1e-9 || !Bs_GlobalHttpLogic::IsReadyForSend()) return;
        // Set before sending, so another closed callback raised meanwhile falls inside the gap.
        s_fLastLuaClosedLog = now;
        sendEventLog(0, EVENT_LUA_CLOSED_CALLBACK,
                     std::to_string(AppInfo::iGameId) + "|" + engine::Scenes::activeName());
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("lua closed callback log ") + e.what());
    }
}

