#include "Game_Logic/Utils/MacEventLog.h"

#include <exception>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "PexaBase5/KeySaver/KeySaver.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "engine/text/Json.h"

using Utilities::KeySaver;

const std::string& MacEventLog::mac() {
    if (_mac.empty()) _mac = PlatformAPI::GetMacAddress();
    return _mac;
}

const std::string& MacEventLog::session() {
    if (_session.empty())
        _session = engine::DateTime::fromTicks(engine::WallClock::localTicks(), engine::DateTimeKind::Local)
                       .toString("yyyy-MM-dd HH:mm:ss");
    return _session;
}

int32_t MacEventLog::getCloseFlag() {
    if (_closeFlag == -1) _closeFlag = KeySaver::getI(kCloseFlagKey);
    return _closeFlag;
}

void MacEventLog::setCloseFlag(int32_t value) {
    _closeFlag = value;
    if (value != 1) return;
    KeySaver::setI(kCloseFlagKey, 1);
    KeySaver::flush();
}

std::string MacEventLog::buildJson(int32_t userId, int32_t eventType, const std::string& detail) {
    engine::Json j;
    j["mac"] = mac();
    j["user_id"] = userId;
    j["agent_id"] = Bs_AgentConf::getInst()->m_iAgentID;
    int32_t version = 0;
    try {
        version = Bs_GlobalData::current()->getAppVerNum();
    } catch (const std::exception&) {
    }
    j["version"] = version;
    j["event_type"] = eventType;
    j["event_detail"] = detail;
    j["session_id"] = session();
    return j.dump();
}

void MacEventLog::logger(int32_t userId, int32_t eventType, const std::string& detail) {
    try {
        if (mac().empty() || getCloseFlag() >= 1) return;
        Bs_GlobalHttpLogic::getInst()->SendMsgJson(MSG_TYPE, buildJson(userId, eventType, detail));
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("MacEventLog.logger: ") + e.what());
    }
}

void MacEventLog::reset() {
    _mac.clear();
    _session.clear();
    _closeFlag = -1;
}
