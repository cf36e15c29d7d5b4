/*
 * Runs two TCP clients as one session: the play socket reports to this object, the group socket to
 * the object that GenAllStack returns. Initialise sets both listeners and client ids, so it comes
 * before the connects, and ConnectGroup reads host and port from the play socket, so it follows
 * ConnectPlay. LoopLogic pumps both sockets, and BaseHandleMsg splits what arrives into status
 * events and messages.
 */
#include "Game_Logic/Base/LuaGameBase/LuaSessionCore.h"

#include "Game_Logic/Base/LuaGameBase/Lua_GroupLogic.h"
#include "PexaBase5/NetTypes.h"

LuaSessionCore::LuaSessionCore()
    : m_pPlaySocket(std::make_unique<CTcpClient>()), m_pGroupSocket(std::make_unique<CTcpClient>()) {}

LuaSessionCore::~LuaSessionCore() {
    // The sockets must not call back into a listener that is going away.
    m_pPlaySocket->DisConnect();
    m_pGroupSocket->DisConnect();
    m_pPlaySocket->SetListener(nullptr);
    m_pGroupSocket->SetListener(nullptr);
}

void LuaSessionCore::Initialise() {
    m_pPlaySocket->DisConnect();
    m_pPlaySocket->SetClientID(PLAY_CLIENT_ID);
    m_pPlaySocket->SetListener(this);
    // m_sAllStack takes ownership of the raw pointer; the group socket below only borrows it.
    m_sAllStack.reset(GenAllStack());
    m_pGroupSocket->SetClientID(GROUP_CLIENT_ID);
    m_pGroupSocket->SetListener(m_sAllStack.get());
}

void LuaSessionCore::ConnectPlay(const std::string& ip, uint16_t port) { m_pPlaySocket->Connect(ip, port, true); }

void LuaSessionCore::ConnectGroup() {
    m_pGroupSocket->Connect(m_pPlaySocket->GetHost(), uint16_t(m_pPlaySocket->GetPort() + 1), true);
}

void LuaSessionCore::LoopLogic() {
    m_pPlaySocket->PumpMsg();
    m_pGroupSocket->PumpMsg();
}

void LuaSessionCore::DisConnectAll() {
    m_pPlaySocket->DisConnect();
    m_pGroupSocket->DisConnect();
}

bool LuaSessionCore::BaseHandleMsg(int32_t, int32_t type, const MsgContent& content, int32_t len) {
    if (type < 0) {
        // A negative type marks a status event, whose content must be an int32_t; any other
        // content yields null here and is reported as not handled. A status without a case still
        // counts as handled.
        const auto* status = std::any_cast<int32_t>(&content);
        if (!status) return false;
        switch (*status) {
            case NES_CONNECT_OK: HandleConnectResult(true); break;
            case NES_CONNECT_FAILED: HandleConnectResult(false); break;
            case NES_DISCONNECT_RT: HandleDisconnect(true); break;
            case NES_DISCONNECT_LOCALLY: HandleDisconnect(false); break;
            default: break;
        }
        return true;
    }
    const auto* bytes = std::any_cast<NetBytes>(&content);
    static const NetBytes none;
    return HandleOtherMsg(type, bytes ? *bytes : none, len);
}
