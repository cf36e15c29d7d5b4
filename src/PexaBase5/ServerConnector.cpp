/*
 * Finds a play server in two phases and then gives the connection to the session. The centre
 * socket connects, sends an authentication request and receives the server list; the play socket
 * then tries the listed servers, and HandToSession passes the outcome to m_sGameLogic. Both
 * sockets report to this object through HandleMsg, and m_bCentServer decides which phase a connect
 * result or a close belongs to, so it must be right before a Connect. ReconnectServerStart goes
 * back to the last chosen server without asking the centre again.
 */
#include "PexaBase5/ServerConnector.h"

#include <chrono>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CNetPy.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/CTcpBaseMsgID.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/GameLogicBase.h"
#include "engine/core/Random.h"

namespace {

// Both sockets start with encryption on and no proxy; only the centre socket is given one later,
// after a failed direct attempt.
std::unique_ptr<CTcpClient> makeSocket(IMsgListener* listener) {
    auto socket = std::make_unique<CTcpClient>();
    socket->GetCryptor()->EnableCrypt(true);
    socket->SetPyInfo(std::nullopt);
    socket->SetListener(listener);
    return socket;
}

}  // namespace

ServerConnector::ServerConnector() {
    m_sCentServerSocket = makeSocket(this);
    // The centre answers once: an answer that does not decrypt is no answer to wait past.
    m_sCentServerSocket->SetUnreadableCloses(true);
    m_sServerSocket = makeSocket(this);
}

ServerConnector::~ServerConnector() {
    // Nothing may call back into a connector that is going away.
    m_sCentServerSocket->SetListener(nullptr);
    // After HandToSession the play socket reports to the session, and clearing that listener would
    // cut the session off.
    if (m_sServerSocket->GetListener() == this) m_sServerSocket->SetListener(nullptr);
}

// Returns true when the message was used up here. A payload of an unexpected type makes the
// any_cast pointer null: it is not acted on, yet still counts as handled. The list and status
// checks must stay ahead of the centre check, which takes whatever else comes from that socket as
// a failed answer.
bool ServerConnector::HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    if (iMsgType == CTcpBaseMsgID::CLIENT_GET_CSERVER_LIST_MSG) {
        if (const auto* bytes = std::any_cast<NetBytes>(&oMsgContent)) HandleServerListMsg(*bytes, iMsgLen);
        return true;
    }
    if (iMsgType == CTcpBaseClient::NET_STATUS_MSG_ID) {
        if (const auto* status = std::any_cast<int32_t>(&oMsgContent)) HandleStatus(*status);
        return true;
    }
    // The centre's one answer is the list: anything else from it is an answer
    // that cannot be read, and waiting on would only wait for nothing.
    if (m_bCentServer && iClientID == m_sCentServerSocket->GetClientID()) {
        EndCentrePhase("ServerConnector: the centre answered with message " + std::to_string(iMsgType) + " of " +
                       std::to_string(iMsgLen) + " bytes instead of its server list");
        return true;
    }
    return false;
}

void ServerConnector::HandleStatus(int32_t iStatus) {
    switch (iStatus) {
        case NES_CONNECT_OK: HandleConnectResult(true); break;
        case NES_CONNECT_FAILED: HandleConnectResult(false); break;
        case NES_DISCONNECT_RT: HandleDisconnect(true); break;
        case NES_DISCONNECT_LOCALLY: HandleDisconnect(false); break;
        default: DebugTools::LogWarning("ServerConnector: unknown status " + std::to_string(iStatus)); break;
    }
}

void ServerConnector::ConnectCentServer(const std::string& strIP, int32_t iPort) {
    m_bCentServer = true;
    m_sCentServerSocket->Connect(strIP, uint16_t(iPort), false);
}

// iIndex is the place in the list to begin at; it may lie outside the list, since _connect wraps
// it.
void ServerConnector::ConnectServer(int32_t iIndex) {
    m_bCentServer = false;
    m_iCurIndex = 0;
    m_iStartIndex = iIndex;
    _connect();
}

void ServerConnector::_connect() {
    if (m_listServers.empty()) {
        DebugTools::LogError("ServerConnector: no play server to connect");
        HandToSession(false);
        return;
    }
    const auto n = int64_t(m_listServers.size());
    // Wraps in both directions. With 3 servers, start 2 and step 2 give 4, so position 1; start -1
    // and step 0 give -1, so position 2. The 64-bit sum cannot overflow.
    const auto pos = ((int64_t(m_iCurIndex) + m_iStartIndex) % n + n) % n;
    // Remembered so that ReconnectServerStart can return to this server.
    m_pCurrServer = m_listServers[size_t(pos)];
    m_sServerSocket->Connect(m_pCurrServer->ip, m_pCurrServer->port, false);
}

void ServerConnector::SendCentAuthenReq() {
    CTcpBaseMsg::AuthenReqDef req;
    req.iUserID = AppInfo::iUserId;
    req.szUserToken = AppInfo::strToken;
    req.szVersionNum = CPlatformAPI::sharedInst().GetSelfAppVersion();
    req.cNetFlag = 0;
    req.iServerID = m_iPlayServerID;
    // The wanted server id serves one request; later ones send 0 until it is set again.
    m_iPlayServerID = 0;
    req.iAgentId = AppInfo::iGameId;
    // Only the low byte of the room type travels: 12 stays 12, while 200 is sent as -56, which has
    // the same bits.
    req.cBuffer = int8_t(uint8_t(AppInfo::iRoomTypeId & 0xff));
    req.iTableId = AppInfo::iTableId;
    DebugTools::Log("SendAuthenMsg() cent " + std::to_string(req.iServerID) + " " + std::to_string(req.iAgentId) + " " +
                    std::to_string(int32_t(req.cBuffer)) + " " + std::to_string(req.iTableId));
    // A centre that never answers would hold the game for good.
    m_sCentServerSocket->SetAnswerDeadline(s_fCentAnswerSeconds.load());
    m_sCentServerSocket->Send(CTcpBaseMsgID::AUTHEN_REQ_MSG, PackInput(XRecordRef(req)));
}

// Returns true only after the old list was replaced. A negative count shows maintainKey, zero
// shows the room-full text, and a positive one says how many entries to read. Parsing finishes
// before ClearServers, so a malformed message leaves the old servers in place.
bool ServerConnector::TakeServerList(const NetBytes& msg, const char* maintainKey) {
    auto malformed = [this](const std::string& why) {
        EndCentrePhase("HandleServerListMsg: malformed server list: " + why);
        return false;
    };
    const auto headSize = size_t(XConvert::GetObjectSize<CTcpBaseMsg::CenterServerResDef>());
    if (msg.size() < headSize)
        return malformed(std::to_string(msg.size()) + " bytes, the count needs " + std::to_string(headSize));
    int32_t pos = 0;
    auto head = XConvert::ToObject<CTcpBaseMsg::CenterServerResDef>(msg, pos);
    if (!head) return malformed(head.error());
    if (head->iNum < 0) {
        CMsgBox::showWithKey(maintainKey);
        return false;
    }
    if (head->iNum == 0) {
        CMsgBox::showWithKey("base.msgbox.room.full");
        return false;
    }
    auto list = XConvert::ToObjectList<CTcpBaseMsg::ServerInfoDef>(msg, pos, head->iNum);
    if (!list) return malformed(list.error());
    ClearServers();
    for (const auto& info : *list) AddServer(info);
    DebugTools::Log("HandleServerListMsg: server count=" + std::to_string(head->iNum));
    m_sCentServerSocket->DisConnect();
    // Blocks the calling thread between leaving the centre and the first play connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(s_iServerListPauseMs.load()));
    m_sServerSocket->ClearMsg();
    return true;
}

void ServerConnector::EndCentrePhase(const std::string& why) {
    DebugTools::LogError(why);
    // The centre phase ends here, shown once: its own close reports nothing.
    m_bCentServer = false;
    m_sCentServerSocket->DisConnect();
    CMsgBox::showWithKey("base.msgbox.center.off");
}

void ServerConnector::HandleServerListMsg(const NetBytes& msg, int32_t) {
    if (!TakeServerList(msg, "base.msgbox.room.maintain")) return;
    m_iStartIndex = PickStartIndex(int32_t(m_listServers.size()));
    m_iCurIndex = 0;
    // Cleared before _connect, or the play server's result would be taken for the centre's.
    m_bCentServer = false;
    _connect();
}

int32_t ServerConnector::PickStartIndex(int32_t n) {
    if (n <= 1) return 0;
    return engine::Random::range(0, n - 1);
}

void ServerConnector::HandToSession(bool bOk) {
    if (!m_sGameLogic) {
        DebugTools::LogError("ServerConnector: no session to take the play connection");
        return;
    }
    // The listener changes first, so that what the socket reports from now on goes to the session.
    m_sServerSocket->SetListener(m_sGameLogic);
    m_sGameLogic->HandleConnectResult(bOk);
}

// In the centre phase, success sends the request, and a failed direct attempt is retried once
// through the proxy. In the play phase a reconnect reports its result straight away, while a first
// connection moves along the list until a server accepts or none is left.
void ServerConnector::HandleConnectResult(bool bOk) {
    if (m_bCentServer) {
        if (bOk) {
            SendCentAuthenReq();
            return;
        }
        // A failed centre ends the centre phase: a later close of the proxy's
        // socket says nothing more.
        auto failed = [this] {
            m_bCentServer = false;
            m_sCentServerSocket->close();
            CMsgBox::showWithKey("base.msgbox.center.failed");
        };
        // A proxy host already set means that this failure was the proxy attempt, so there is
        // nothing further to try.
        const auto py = m_sCentServerSocket->GetPyInfo();
        if (py && !py->mPyHost.empty()) {
            failed();
            return;
        }
        const std::string host = GetPyHost();
        if (host.empty()) {
            // No proxy to fall back to: the retry could only fail the same way.
            failed();
            return;
        }
        PyInfo info;
        info.mPyType = CNetPy::PY_HTTP;
        info.mPyHost = host;
        info.mPyPort = uint16_t(s_iCentPyPort);
        info.mPyUser = std::string();
        info.mPyPass = std::string();
        // Read before the socket is disconnected, so the retry aims at the same centre.
        const std::string ip = m_sCentServerSocket->GetHost();
        const uint16_t port = m_sCentServerSocket->GetPort();
        m_sCentServerSocket->DisConnect();
        m_sCentServerSocket->SetPyInfo(info);
        DebugTools::Log("Connect cent: use py " + host + ":" + std::to_string(s_iCentPyPort));
        m_sCentServerSocket->Connect(ip, port, false);
        return;
    }
    GameLogicBase* logic = m_sGameLogic;
    const bool useReconnect = logic && logic->m_bUseReconnect;
    const bool inReconnect = logic && logic->m_bInReconnect;
    DebugTools::Log(std::string("ServerConnector::HandleConnectResult: m_bUseReconnect=") +
                    (useReconnect ? "True" : "False") + "| m_bInReconnect=" + (inReconnect ? "True" : "False"));
    if (useReconnect && inReconnect) {
        if (bOk) HandToSession(true);
        // m_bUseReconnect is read again because HandToSession has just called into the session,
        // which may have changed it. A failed reconnect is reported only here.
        if (logic->m_bUseReconnect) logic->NotifyReconnectResult(false, bOk, logic->m_iGameReconnectCount);
        return;
    }
    // With 3 servers, failures at steps 0 and 1 move on, and a failure at step 2 goes to the
    // session, so each entry gets one attempt.
    if (!bOk && m_iCurIndex < int32_t(m_listServers.size()) - 1) {
        ++m_iCurIndex;
        m_sServerSocket->DisConnect();
        _connect();
        return;
    }
    HandToSession(bOk);
}

void ServerConnector::HandleDisconnect(bool) {
    if (m_bCentServer) CMsgBox::showWithKey("base.msgbox.center.off");
}

void ServerConnector::ResetServer() {
    m_sServerSocket->ClearMsg();
    if (auto lower = m_sServerSocket->GetLowerPacker()) lower->Reset();
}

// True means only that an attempt was begun; its outcome comes through HandleConnectResult. False
// means that no server has been chosen yet.
bool ServerConnector::ReconnectServerStart() {
    if (!m_pCurrServer) return false;
    ResetServer();
    // The result comes back here first: a success goes on to the session, and
    // the session's reconnect callback hears of both outcomes.
    m_sServerSocket->SetListener(this);
    m_bCentServer = false;
    m_sServerSocket->setConnectTimeout(1.0f);
    m_sServerSocket->Connect(m_pCurrServer->ip, m_pCurrServer->port, true);
    return true;
}

void ServerConnector::AddServer(const CTcpBaseMsg::ServerInfoDef& info) { AddServer(IPText(info.iIP), info.sPort); }

void ServerConnector::AddServer(const std::string& strIP, uint16_t uPort) { m_listServers.push_back({strIP, uPort}); }

// The lowest byte comes first: 0x04030201 gives the parts 1, 2, 3 and 4 in that order.
std::string ServerConnector::IPText(uint32_t iIP) {
    return std::to_string(iIP & 0xff) + "." + std::to_string((iIP >> 8) & 0xff) + "." +
           std::to_string((iIP >> 16) & 0xff) + "." + std::to_string((iIP >> 24) & 0xff);
}

// Resolves the proxy's name synchronously, so the caller waits for the lookup. The first address
// wins; no address or a thrown error gives an empty text, which HandleConnectResult takes as
// having no proxy.
std::string ServerConnector::GetPyHost() {
    try {
        boost::asio::io_context io;
        boost::asio::ip::tcp::resolver resolver(io);
        auto results = resolver.resolve(s_strCentPyHostName, "");
        for (const auto& entry : results) return entry.endpoint().address().to_string();
        DebugTools::LogError("GetPyHost: no address for the centre proxy");
    } catch (const std::exception& e) {
        DebugTools::LogError(std::string("GetPyHost: ") + e.what());
    }
    return {};
}
