/*
 * Gathers the event's own values and the current device, agent and version facts into one JSON
 * body, and sends it through Lb_EventLog, which logs a failed send.
 */
#include "Game_Logic/Lobby/Lb_GameEventInfo.h"

#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "Game_Logic/Lobby/Lb_HttpFacts.h"
#include "PexaBase5/AppInfo.h"

std::string Lb_GameEventInfo::buildJson(const std::string& eventName, const std::string& ilOrder, double ilAmount) {
    const Lb_HttpFacts& f = Lb_HttpFacts::current();
    nlohmann::ordered_json j;
    j["aid"] = f.agentId();
    // Read straight from AppInfo, unlike the user event report, whose userId() fact by default
    // prefers the id in the global user info.
    j["uid"] = AppInfo::iUserId;
    j["mac"] = f.deviceId();
    j["eventName"] = eventName;
    j["ilOrder"] = ilOrder;
    j["ilAmount"] = ilAmount;
    // A fixed value; the device's own language travels separately in deviceLanguage.
    j["languageName"] = "Traditional_Chinese";
    j["platformName"] = f.osName();
    j["countryCode"] = f.countryCode();
    j["deviceLanguage"] = f.deviceLanguage();
    j["deviceBrand"] = f.deviceBrand();
    j["deviceModel"] = f.deviceModel();
    j["version"] = f.appVersion();
    j["emulator_value"] = f.emulatorValue();
    return Lb_EventLog::toJsonText(j);
}

void Lb_GameEventInfo::sendGameEventInfo(const std::string& eventName, const std::string& ilOrder, double ilAmount) {
    Lb_EventLog::sendJsonMsg(Lb_HttpMsgId::GAME_EVENT_INFO_MSG, buildJson(eventName, ilOrder, ilAmount));
}

