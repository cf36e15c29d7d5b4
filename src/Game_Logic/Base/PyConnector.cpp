#include "Game_Logic/Base/PyConnector.h"

#include <charconv>
#include <chrono>
#include <thread>

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CNetPy.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/LogManager.h"
#include "engine/platform/Platform.h"

namespace {

const char* boolText(bool b) { return b ? "True" : "False"; }

// Runs f on the connector if it still exists.
template <class F>
Bs_PyLogic::ResultFunc whileAlive(const std::shared_ptr<PyConnector*>& alive, F f) {
    return [weak = std::weak_ptr<PyConnector*>(alive), f](bool ok) {
        if (auto self = weak.lock()) f(**self, ok);
    };
}

}  // namespace

PyConnector::PyConnector() : m_alive(std::make_shared<PyConnector*>(this)) {}

PyConnector::~PyConnector() = default;

uint16_t PyConnector::PyPort(const std::string& text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > 65535) return 8080;
    return uint16_t(v);
}

void PyConnector::ConnectCentServer(const std::string& strIP, int32_t iPort) {
    Bs_PyLogic::Instance()->Init(0, whileAlive(m_alive, [strIP, iPort](PyConnector& self, bool) {
        self.m_bCentServer = true;
        self.ConnectByPy(*self.m_sCentServerSocket, strIP, iPort, false);
    }));
}

void PyConnector::ConnectByPy(CTcpClient& socket, const std::string& strIP, int32_t iPort, bool bReconnect) {
    m_bCentServer = &socket == m_sCentServerSocket.get();
    auto py = Bs_PyLogic::GetPyInfo();
    if (!py) {
        LogManager::getInst()->LogError(" no py to connect: connect failed!!! ");
        ConnectFailed();
        return;
    }
    LogManager::getInst()->Log("start py!!!");
    std::string ip = strIP;
    uint16_t port = uint16_t(iPort);
    if (ip.empty()) {
        ip = socket.GetHost();
        port = socket.GetPort();
    }
    PyInfo info;
    info.mPyType = CNetPy::PY_HTTP;
    info.mPyHost = py->first;
    info.mPyPort = PyPort(py->second);
    info.mPyUser = std::string();
    info.mPyPass = std::string();
    socket.SetPyInfo(info);
    socket.setConnectTimeout(Bs_PyLogic::m_fPyConnectTimeOut);
    m_bPyReconnect = bReconnect;
    socket.Connect(ip, port, bReconnect);
}

void PyConnector::HandleServerListMsg(const NetBytes& msg, int32_t) {
    if (!TakeServerList(msg, "lobby.msgbox.maintainance")) return;
    m_iStartIndex = PickStartIndex(int32_t(m_listServers.size()));
    m_iCurIndex = 0;
    m_pCurrServer = m_listServers[size_t(m_iStartIndex)];
    ConnectByPy(*m_sServerSocket, m_pCurrServer->ip, m_pCurrServer->port, false);
}

void PyConnector::HandleConnectResult(bool bOk) {
    GameLogicBase* logic = m_sGameLogic;
    const bool useReconnect = logic && logic->m_bUseReconnect;
    const bool inReconnect = logic && logic->m_bInReconnect;
    const int32_t count = logic ? logic->m_iGameReconnectCount : 0;
    LogManager::getInst()->LogError(std::string("HandleConnectResult!!! bOk:") + boolText(bOk) +
                                    "|m_bUseReconnect:" + boolText(useReconnect) + "| m_bInReconnect:" +
                                    boolText(inReconnect) + "| m_iGameReconnectCount:" + std::to_string(count));
    if (useReconnect && inReconnect) logic->NotifyReconnectResult(false, bOk, count);
    if (bOk) {
        if (m_bCentServer)
            SendCentAuthenReq();
        else
            HandToSession(true);
        return;
    }
    CTcpClient& socket = CurrentSocket();
    Bs_PyLogic* py = Bs_PyLogic::Instance();
    if (py->IsNeedGetPy()) {
        py->GetPyList(whileAlive(m_alive, [](PyConnector& self, bool ok) { self.ConnectResult(ok); }));
        return;
    }
    const auto had = socket.GetPyInfo();
    if (had && !had->mPyHost.empty()) Bs_PyLogic::PyFailed();
    ConnectByPy(socket, "", 0, m_bPyReconnect);
}

void PyConnector::ConnectResult(bool bOk) {
    if (!bOk) {
        ConnectFailed();
        return;
    }
    ConnectByPy(CurrentSocket(), "", 0, m_bPyReconnect);
}

void PyConnector::ConnectFailed() {
    LogManager::getInst()->LogError(std::string("connect failed: m_bCentServer: ") + boolText(m_bCentServer));
    if (m_bCentServer) {
        CMsgBox::showWithKey("base.msgbox.center.failed");
        return;
    }
    GameLogicBase* logic = m_sGameLogic;
    const bool useReconnect = logic && logic->m_bUseReconnect;
    const bool inReconnect = logic && logic->m_bInReconnect;
    const int32_t count = logic ? logic->m_iGameReconnectCount : 0;
    LogManager::getInst()->LogError(std::string("ConnectFailed!!! m_bUseReconnect:") + boolText(useReconnect) +
                                    "|m_bInReconnect:" + boolText(inReconnect) +
                                    "|m_iGameReconnectCount:" + std::to_string(count));
    if (inReconnect) {
        logic->NotifyReconnectResult(false, false, count);
        return;
    }
    const auto n = int32_t(m_listServers.size());
    if (m_iCurIndex < n - 1) {
        ++m_iCurIndex;
        m_sServerSocket->DisConnect();
        m_pCurrServer = m_listServers[size_t((int64_t(m_iCurIndex) + m_iStartIndex) % n)];
        ConnectByPy(*m_sServerSocket, m_pCurrServer->ip, m_pCurrServer->port, false);
        return;
    }
    HandToSession(false);
}

void PyConnector::HandleDisconnect(bool bCloseByRt) {
    if (bCloseByRt && !m_bCentServer && m_sGameLogic) m_sGameLogic->HandleDisconnect(true);
}

bool PyConnector::ReconnectServerStart() {
    if (engine::Platform::current().app.isEditor && !s_bUseReconnectPy) return ServerConnector::ReconnectServerStart();
    const bool has = m_pCurrServer.has_value();
    Bs_PyLogic::Instance()->Init(0, whileAlive(m_alive, [](PyConnector& self, bool) {
        if (!self.m_pCurrServer) return;
        self.ResetServer();
        self.m_sServerSocket->setConnectTimeout(1.0f);
        self.m_sServerSocket->SetListener(&self);
        self.ConnectByPy(*self.m_sServerSocket, self.m_pCurrServer->ip, self.m_pCurrServer->port, true);
    }));
    return has;
}
