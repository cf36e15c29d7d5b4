/*
 * Builds a small JSON record from the caller's values and the current device facts and hands it to
 * the event log's sender.
 */
#include "Game_Logic/Lobby/Lb_RecordSth.h"

#include "Game_Logic/Lobby/Lb_EventLog.h"
#include "Game_Logic/Lobby/HttpMsg/Lb_HttpMsgId.h"
#include "Game_Logic/Lobby/Lb_HttpFacts.h"
#include "PexaBase5/AppInfo.h"

std::string Lb_RecordSth::buildJson(int32_t userId, int32_t recordType, const std::string& recordDetail) {
    const Lb_HttpFacts& f = Lb_HttpFacts::current();
    // An ordered object keeps the keys as inserted, so the order of these assignments is the order
    // in the text.
    nlohmann::ordered_json j;
    j["user_id"] = userId;
    j["agent_id"] = f.agentId();
    j["version"] = f.appVerNum();
    j["mac"] = f.deviceId();
    j["record_type"] = recordType;
    j["record_detail"] = recordDetail;
    return Lb_EventLog::toJsonText(j);
}

void Lb_RecordSth::sendRecordLog(int32_t userId, int32_t recordType, const std::string& recordDetail) {
    Lb_EventLog::sendJsonMsg(Lb_HttpMsgId::RECORD_STH_MSG, buildJson(userId, recordType, recordDetail));
}
