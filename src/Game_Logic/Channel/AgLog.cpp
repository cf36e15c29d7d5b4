/*
 * Gives the login adapter its default behaviour: a callback is stored by login or regist and run
 * later by the matching notify call. The callback stays stored, so a further notify runs it again.
 */
#include "Game_Logic/Channel/AgLog.h"

#include <stdexcept>

#include "Game_Logic/Base/Bs_AgentConf.h"
#include "PexaBase5/LogManager.h"

AgLog* AgLog::getInst() {
    if (!g_pLoginSdk)
        throw std::runtime_error("invalid agent id=" + std::to_string(Bs_AgentConf::getInst()->m_iAgentID));
    return g_pLoginSdk.get();
}

void AgLog::initSdk() { LogManager::getInst()->Log("AgLog.initSdk"); }

void AgLog::notifyRegist(bool bOk, const std::string& userName, const std::string& passwd) {
    if (m_pRegOkFunc) m_pRegOkFunc(bOk, userName, passwd);
}

void AgLog::login(const std::string&, const std::string&, LoginOkFunc func) { m_pLoginOkFunc = std::move(func); }

void AgLog::notifyLogin(bool bOk, const std::string& userName, const std::string& token) {
    // Goes through the four-argument overload, so a subclass that overrides that one handles both
    // forms.
    notifyLogin(bOk, userName, token, "");
}

void AgLog::notifyLogin(bool bOk, const std::string& userName, const std::string& token, const std::string& extraInfo) {
    if (m_pLoginOkFunc) m_pLoginOkFunc(bOk, userName, token, extraInfo);
}

int32_t AgLog::getChannelId() { return Bs_AgentConf::getInst()->m_iAgentID; }
