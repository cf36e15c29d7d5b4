#pragma once
// The group channel: a second socket to the play server's host on the next
// port, on which table-wide notices arrive and scripts send their own bodies.
// The session connects it after a successful authentication and runs its loop
// at the end of its own; games override HandleAllStack.
#include <cstdint>
#include <memory>

#include "PexaBase5/IMsgListener.h"
#include "PexaBase5/NetTypes.h"

// Named by pointer only, so that the many sources that include the session
// headers do not parse the socket classes.
class CTcpClient;
class GameLogicBase;

class AllStackBase : public IMsgListener {
public:
    explicit AllStackBase(GameLogicBase* logic);
    ~AllStackBase() override;
    AllStackBase(const AllStackBase&) = delete;
    AllStackBase& operator=(const AllStackBase&) = delete;

    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    void HandleStatus(int32_t iClientID, int32_t iStatus);
    virtual void HandleConnectResult(bool bOk);
    virtual void HandleDisconnect(bool bCloseByRt);
    // The base logs the id and leaves the message unhandled.
    virtual bool HandleAllStack(int32_t iMsgID, const NetBytes& msg, int32_t iMsgLen);
    // Pumps the socket, then sends a keep-alive when more than the interval has
    // passed since the last one (whole seconds of real time).
    virtual void LoopLogic();
    int32_t SendKeepAlive();

    GameLogicBase* GetGameLogic() const { return m_pGameLogic; }
    CTcpClient& GetTcpClient() { return *m_sTcpClient; }

    int32_t m_iLastKeepAliveTM = 0;
    int32_t m_iKeepAliveInterval = 30;
    std::unique_ptr<CTcpClient> m_sTcpClient;
    GameLogicBase* m_pGameLogic = nullptr;
};
