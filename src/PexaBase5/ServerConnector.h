#pragma once
// Takes a game from its room's centre server to a play server: connects to the
// centre and authenticates (225), receives the play-server list (240), closes
// the centre, then tries the play servers one at a time from a random start
// until one accepts, and hands the connected socket to the session. It also
// restarts the connection to the same play server when the session reconnects.
//
// Main thread only. Connect results come from the sockets' connect calls or
// pumps; the session pumps both sockets every frame. A centre answer that
// does not decrypt, or is anything but the server list, ends the centre phase
// at once with "base.msgbox.center.off", as a silent centre does at its deadline.
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PexaBase5/CTcpBaseMsg.h"
#include "PexaBase5/IMsgListener.h"
#include "PexaBase5/NetTypes.h"

// Named by pointer only (see AllStackBase.h).
class CTcpClient;
class GameLogicBase;

class ServerConnector : public IMsgListener {
public:
    struct IPAndPort {
        std::string ip;  // dotted IPv4 address or host name
        uint16_t port = 0;
    };

    // The pause after the server list; the servers expect it. Tests shorten it.
    static inline std::atomic<int32_t> s_iServerListPauseMs{50};
    // Setting: seconds the centre may take to answer its login (the drop box then shows).
    static inline std::atomic<float> s_fCentAnswerSeconds{10.0f};
    // Host name of the proxy a centre connect falls back to, and its port (a
    // setting; the repository holds a placeholder).
    static inline std::string s_strCentPyHostName = "centre-proxy.invalid";
    static inline int32_t s_iCentPyPort = 80;

    ServerConnector();
    ~ServerConnector() override;
    ServerConnector(const ServerConnector&) = delete;
    ServerConnector& operator=(const ServerConnector&) = delete;

    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    virtual void ConnectCentServer(const std::string& strIP, int32_t iPort);
    virtual void HandleServerListMsg(const NetBytes& msg, int32_t iMsgLen);
    virtual void HandleConnectResult(bool bOk);
    virtual void HandleDisconnect(bool bCloseByRt);
    // False when no play server has been tried yet.
    virtual bool ReconnectServerStart();
    // Empties both receive queues of the play socket and resets its frame reader.
    virtual void ResetServer();

    // A pass over the current list from iIndex.
    void ConnectServer(int32_t iIndex);
    void SendCentAuthenReq();
    void HandleStatus(int32_t iStatus);

    void ClearServers() { m_listServers.clear(); }
    // Address bytes in wire order make the dotted text.
    void AddServer(const CTcpBaseMsg::ServerInfoDef& info);
    void AddServer(const std::string& strIP, uint16_t uPort);
    const std::vector<IPAndPort>& GetServers() const { return m_listServers; }

    void SetGameLogic(GameLogicBase* logic) { m_sGameLogic = logic; }
    GameLogicBase* GetGameLogic() const { return m_sGameLogic; }
    void SetPlayServerID(int32_t iID) { m_iPlayServerID = iID; }
    CTcpClient& CentServerSocket() { return *m_sCentServerSocket; }
    CTcpClient& ServerSocket() { return *m_sServerSocket; }

    // The fallback proxy's address: the first address of s_strCentPyHostName,
    // or empty (logged) when the lookup fails.
    static std::string GetPyHost();
    static std::string IPText(uint32_t iIP);
    // Uniform in 0 .. n-2, so the last server is never tried first; 0 for n <= 1.
    static int32_t PickStartIndex(int32_t n);

    std::unique_ptr<CTcpClient> m_sCentServerSocket;
    std::unique_ptr<CTcpClient> m_sServerSocket;
    GameLogicBase* m_sGameLogic = nullptr;
    bool m_bCentServer = false;
    int32_t m_iPlayServerID = 0;
    std::vector<IPAndPort> m_listServers;
    std::optional<IPAndPort> m_pCurrServer;
    int32_t m_iCurIndex = 0;
    int32_t m_iStartIndex = 0;

protected:
    void _connect();
    // Reads a server list (240): a negative count shows maintainKey, zero
    // "base.msgbox.room.full"; a list cut short or counting more records than
    // it holds ends the centre phase (logged, centre closed,
    // "base.msgbox.center.off"). Otherwise the list replaces the servers, the
    // centre is closed, the pause runs and the play queues are emptied. True
    // when a pass over the new list may start.
    bool TakeServerList(const NetBytes& msg, const char* maintainKey);
    // The session takes the play socket's messages and the connect result.
    void HandToSession(bool bOk);
    // The centre's answer could not be used: logged, the centre closed quietly,
    // "base.msgbox.center.off" shown once.
    void EndCentrePhase(const std::string& why);
};
