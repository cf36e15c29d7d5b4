#include "Game_Logic/Utils/MacEventLog.h"

#include <exception>
#include <random>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/HttpLogic/Bs_GlobalHttpLogic.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/PlatformApi/PlatformAPI.h"
#include "engine/text/Json.h"

const std::string& MacEventLog::sessionId() {
    static const std::string id = [] {
        std::random_device rd;
        std::mt19937_64 gen((uint64_t(rd()) << 32) ^ rd());
        static const char* digits = "0123456789abcdef";
        std::string s;
        for (int i = 0; i < 32; ++i) s += digits[gen() & 15];
        return s;
    }();
    return id;
}

std::string MacEventLog::buildJson(int32_t userId, int32_t eventType, const std::string& detail) {
    engine::Json j;
    j["mac"] = PlatformAPI::GetMacAddress();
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
    j["session_id"] = sessionId();
    return j.dump();
}

void MacEventLog::logger(int32_t userId, int32_t eventType, const std::string& detail) {
    try {
        const std::string mac = PlatformAPI::GetMacAddress();
        if (mac.empty() || closeFlag >= 1) return;
        Bs_GlobalHttpLogic::getInst()->SendMsgJson(MSG_TYPE, buildJson(userId, eventType, detail));
    } catch (const std::exception& e) {
        LogManager::getInst()->LogError(std::string("MacEventLog.logger: ") + e.what());
    }
}
