#pragma once
// The declared interface of a channel-login adapter. None derives from it in
// this client and none is registered, so getInst throws "invalid agent id=N".
#include <cstdint>
#include <memory>
#include <string>

#include "engine/lua/Callback.h"

using RegOkFunc = engine::Callback<void(bool, std::string, std::string)>;
using LoginOkFunc = engine::Callback<void(bool, std::string, std::string, std::string)>;

class AgLog {
public:
    static inline std::shared_ptr<AgLog> g_pLoginSdk;
    RegOkFunc m_pRegOkFunc;
    LoginOkFunc m_pLoginOkFunc;

    virtual ~AgLog() = default;

    static AgLog* getInst();

    virtual void initSdk();
    virtual void readyToEnterGame() {}
    virtual void regist(RegOkFunc func) { m_pRegOkFunc = std::move(func); }
    virtual void notifyRegist(bool bOk, const std::string& userName, const std::string& passwd);
    // The credentials are not used here.
    virtual void login(const std::string& userName, const std::string& passwd, LoginOkFunc func);
    virtual void notifyLogin(bool bOk, const std::string& userName, const std::string& token);
    virtual void notifyLogin(bool bOk, const std::string& userName, const std::string& token,
                             const std::string& extraInfo);
    virtual void setUserInfo(const std::string& /*userName*/, const std::string& /*nickName*/, int32_t /*level*/) {}
    virtual bool hasSkAccount() = 0;
    virtual void channelQuit() = 0;
    virtual void channelLogout() {}
    virtual void channelEnterGame(bool /*isNewPlayer*/, const std::string& /*userName*/,
                                  const std::string& /*nickName*/, int32_t /*serverId*/) {}
    virtual void channelPause(bool /*isPause*/) {}
    virtual int32_t getChannelId();
};
