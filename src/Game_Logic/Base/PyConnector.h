#pragma once
// The server connector that reaches every server through the hall's current
// HTTP proxy: a failing proxy is dropped and the next one tried, an empty list
// is fetched again when the cache allows, and with no proxy left the server
// counts as failed and the pass moves on to the next play server.
#include <memory>
#include <string>

#include "PexaBase5/ServerConnector.h"

class PyConnector : public ServerConnector {
public:
    // Mirrors the hall's switch for reconnecting through the proxy inside the
    // editor (off: the plain reconnect runs there).
    static inline bool s_bUseReconnectPy = true;

    PyConnector();
    ~PyConnector() override;

    void ConnectCentServer(const std::string& strIP, int32_t iPort) override;
    void HandleServerListMsg(const NetBytes& msg, int32_t iMsgLen) override;
    void HandleConnectResult(bool bOk) override;
    void HandleDisconnect(bool bCloseByRt) override;
    bool ReconnectServerStart() override;

    // An empty address means the socket's current destination.
    void ConnectByPy(CTcpClient& socket, const std::string& strIP, int32_t iPort, bool bReconnect);
    void ConnectFailed();
    void ConnectResult(bool bOk);

    // The proxy port text as a port; 8080 when it is not one.
    static uint16_t PyPort(const std::string& text);

private:
    CTcpClient& CurrentSocket() { return m_bCentServer ? *m_sCentServerSocket : *m_sServerSocket; }
    // Fetch callbacks outlive nothing: they hold this token weakly.
    std::shared_ptr<PyConnector*> m_alive;
    bool m_bPyReconnect = false;
};
