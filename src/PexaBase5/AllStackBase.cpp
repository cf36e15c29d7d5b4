/*
 * Runs the group channel's socket: LoopLogic pumps the client and keeps the connection alive, and
 * HandleMsg, as the client's listener, sorts what arrives. Connection states go to the connect and
 * disconnect handlers, other messages to the virtual HandleAllStack once their head has been
 * checked.
 */
#include "PexaBase5/AllStackBase.h"

#include "PexaBase5/CTcpBaseMsg.h"
#include "PexaBase5/CTcpBaseMsgID.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/GameLogicBase.h"

AllStackBase::AllStackBase(GameLogicBase* logic) : m_sTcpClient(std::make_unique<CTcpClient>()), m_pGameLogic(logic) {
    m_sTcpClient->GetCryptor()->EnableCrypt(true);
    m_sTcpClient->SetListener(this);
}

// The client is a member and outlives this body, so it must stop pointing at a listener that is
// being destroyed.
AllStackBase::~AllStackBase() { m_sTcpClient->SetListener(nullptr); }

bool AllStackBase::HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    if (iMsgType == CTcpBaseClient::NET_STATUS_MSG_ID) {
        if (const auto* status = std::any_cast<int32_t>(&oMsgContent)) HandleStatus(iClientID, *status);
        return true;
    }
    static const NetBytes none;
    const auto* bytes = std::any_cast<NetBytes>(&oMsgContent);
    // A body of another type counts as an empty message and is left to the head check.
    const NetBytes& msg = bytes ? *bytes : none;
    // A message that fails the check is reported as handled and never reaches an override.
    if (!GameLogicBase::InnerHeadFits(msg, iMsgType, "AllStackBase")) return true;
    return HandleAllStack(iMsgType, msg, iMsgLen);
}

void AllStackBase::HandleStatus(int32_t, int32_t iStatus) {
    switch (iStatus) {
        case NES_CONNECT_OK: HandleConnectResult(true); break;
        case NES_CONNECT_FAILED: HandleConnectResult(false); break;
        case NES_DISCONNECT_RT: HandleDisconnect(true); break;
        case NES_DISCONNECT_LOCALLY: HandleDisconnect(false); break;
        default: break;
    }
}

void AllStackBase::HandleConnectResult(bool bOk) {
    DebugTools::Log(std::string("AllStackBase::HandleConnectResulte ") + (bOk ? "True" : "False"));
}

void AllStackBase::HandleDisconnect(bool bCloseByRt) {
    DebugTools::Log(std::string("AllStackBase::HandleDisconnect rt=") + (bCloseByRt ? "True" : "False"));
}

bool AllStackBase::HandleAllStack(int32_t iMsgID, const NetBytes&, int32_t) {
    DebugTools::Log("recv unknown msg with type=" + std::to_string(iMsgID));
    return false;
}

int32_t AllStackBase::SendKeepAlive() {
    return m_sTcpClient->Send(CTcpBaseMsgID::KEEP_ALIVE_MSG, PackInput(XRecordRef(CTcpBaseMsg::KeepAliveDef{})));
}

void AllStackBase::LoopLogic() {
    m_sTcpClient->PumpMsg();
    if (m_sTcpClient->IsConnect() && GameLogicBase::KeepAliveDue(m_iLastKeepAliveTM, m_iKeepAliveInterval)) {
        SendKeepAlive();
        // Taken whatever Send returned, so a failed keep-alive waits for the next interval.
        m_iLastKeepAliveTM = GameLogicBase::RealTimeSeconds();
    }
}
