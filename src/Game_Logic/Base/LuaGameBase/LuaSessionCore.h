#pragma once
// The play-server session underneath the script session: the play socket
// (client id 1, default packers and cryptor), the group channel's socket on
// the play port + 1, a direct connect, the per-frame pump and the dispatch
// order the script session relies on: the base handles a message first,
// status events go to the connect and disconnect handling, every type the base
// does not know goes to HandleOtherMsg. It stands in for the shared
// play-server session base (authentication, sit-down, keep-alives), which the
// script session is meant to sit on; Lua_GameLogic uses only what is here.
#include <cstdint>
#include <memory>
#include <string>

#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/IMsgListener.h"
#include "PexaBase5/NetTypes.h"
#include "engine/core/Value.h"

class Lua_GroupLogic;

class LuaSessionCore : public IMsgListener {
public:
    static constexpr int32_t PLAY_CLIENT_ID = 1;
    static constexpr int32_t GROUP_CLIENT_ID = 2;

    LuaSessionCore();
    ~LuaSessionCore() override;
    LuaSessionCore(const LuaSessionCore&) = delete;
    LuaSessionCore& operator=(const LuaSessionCore&) = delete;

    // Listeners and client ids of both sockets; the play socket is disconnected first.
    virtual void Initialise();
    // Connects the play socket to ip:port in the background (result through the pump).
    void ConnectPlay(const std::string& ip, uint16_t port);
    // Opens the group channel on the play server's port + 1.
    void ConnectGroup();
    // Once per frame: both sockets pumped.
    virtual void LoopLogic();
    void DisConnectAll();

    CTcpClient& PlaySocket() { return *m_pPlaySocket; }
    CTcpClient& GroupSocket() { return *m_pGroupSocket; }

    std::string gameVersion;
    bool m_bUseReconnect = false;
    bool m_bInReconnect = false;

protected:
    // The base handling; true when handled.
    virtual bool BaseHandleMsg(int32_t clientId, int32_t type, const MsgContent& content, int32_t len);
    virtual void HandleConnectResult(bool /*ok*/) {}
    virtual void HandleDisconnect(bool /*closedByRemote*/) {}
    virtual bool HandleOtherMsg(int32_t iMsgID, const NetBytes& msg, int32_t iLen) = 0;
    // The authentication request of the play server (the shared base sends 225).
    virtual int32_t SendAuthenMsg() { return 0; }
    virtual Lua_GroupLogic* GenAllStack() = 0;

    std::unique_ptr<CTcpClient> m_pPlaySocket;
    std::unique_ptr<CTcpClient> m_pGroupSocket;
    std::unique_ptr<Lua_GroupLogic> m_sAllStack;

    friend class Lua_GroupLogic;
};
