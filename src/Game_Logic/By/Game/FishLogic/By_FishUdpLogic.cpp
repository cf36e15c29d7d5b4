#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"

#include <cstdio>
#include <exception>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/By/Game/By_FishMainLogic.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_GameContain.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Net/By_UdpSocketMsgId.h"
#include "Game_Logic/By/Net/By_UdpSocketSetup.h"
#include "Game_Logic/By/Net/By_UdpTableMsg.h"
#include "Game_Logic/By/Shared/By_GameUI.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/GameLogicBase.h"
#include "engine/prefs/Prefs.h"

using Id = By_UdpSocketMsgId;

By_FishUdpLogic::By_FishUdpLogic(By_FishMainLogic* mainLogic) : m_pMainLogic(mainLogic) {
    m_pSocket = std::make_unique<CTcpClient>();
    By_UdpSocketSetup::Install(*m_pSocket, s_bEncryptTable);
    m_pSocket->SetPyInfo(std::nullopt);
    m_pSocket->SetListener(this);
    RegistMsgHandler();
    if (engine::lua::LuaHost* svr = By_GlobalData::gameSvr) svr->runScript(kScript, false);
    engine::lua::LuaHost* host = engine::lua::LuaHost::current();
    udpLuaTable = host ? host->table(kMsgTable) : nullptr;
    if (!udpLuaTable) {
        // Without the table every message goes to its native handler.
        DebugTools::LogError(std::string("By_FishUdpLogic: no script table ") + kMsgTable);
        return;
    }
    udpLuaMsg = host->function(std::string(kMsgTable) + ".handleMsg");
    mainLuaMsg = host->function(std::string(kMsgTable) + ".handleMainMsg");
}

By_FishUdpLogic::~By_FishUdpLogic() {
    *m_alive = false;
    if (m_pSocket) {
        m_pSocket->SetListener(nullptr);
        m_pSocket->DisConnect();
    }
}

void By_FishUdpLogic::RegistMsgHandler() {
    auto bind = [this](void (By_FishUdpLogic::*fn)(const NetBytes&, int32_t)) {
        return [this, fn](const NetBytes& b, int32_t n) { (this->*fn)(b, n); };
    };
    RegistFunc(Id::UDP_LOGIN_RES_MSG, bind(&By_FishUdpLogic::handleUdpLoginRes));
    RegistFunc(Id::HEART_BEAT_NOTICE_MSG, bind(&By_FishUdpLogic::handleUdpHeartBeatNotice));
    RegistFunc(Id::UDP_TOLL_GATE_NOTICE_MSG, bind(&By_FishUdpLogic::handleTollGateNotice));
    RegistFunc(Id::UDP_PLAYER_EXTRA_INFO_NOTICE, bind(&By_FishUdpLogic::handlePlayerExtraInfoNotice));
    RegistFunc(Id::UDP_GAME_CONF_SER, bind(&By_FishUdpLogic::handleUdpGameConfRes));
    RegistFunc(Id::UDP_CHANGE_GUN_REQ_MSG, bind(&By_FishUdpLogic::handleUdpChangeGunRes));
    RegistFunc(Id::UDP_SHOT_REQ_MSG, bind(&By_FishUdpLogic::handleUdpShotReq));
    RegistFunc(Id::UDP_SHOT_FAILED_MSG, bind(&By_FishUdpLogic::handleUdpShotFailedNotice));
    RegistFunc(Id::UDP_SHOT_NET_REQ_MSG, bind(&By_FishUdpLogic::handleUdpShotNetReq));
    RegistFunc(Id::UDP_SHOT_BOX_REQ_MSG, bind(&By_FishUdpLogic::handleUdpShotBoxReq));
    RegistFunc(Id::UDP_SPE_FISH_CREATE_NOTICE, bind(&By_FishUdpLogic::handleSpeFishCreateNotice));
    RegistFunc(Id::UDP_BOSS_APPEAR_NOTICE, bind(&By_FishUdpLogic::handleUdpBossAppearNotice));
    RegistFunc(Id::UDP_UNLOCK_BET_MSG, bind(&By_FishUdpLogic::handleUdpUnlockBetNotice));
    RegistFunc(Id::UDP_USE_SKILL_MSG, bind(&By_FishUdpLogic::handleUdpUseSkillMsg));
    RegistFunc(Id::UDP_LOCK_FISH_NOTICE, bind(&By_FishUdpLogic::handleUdpLockFishNotice));
    RegistFunc(Id::UDP_SKILL_STATUS_NOTICE, bind(&By_FishUdpLogic::handleUdpSkillStatusNotice));
    RegistFunc(Id::UDP_GET_PROP_LIST_MSG, bind(&By_FishUdpLogic::handleUdpGetPropListMsg));
    RegistFunc(Id::UDP_PLAYER_LEAVE, bind(&By_FishUdpLogic::handleUdpPlayerLeave));
    RegistFunc(Id::UDP_THROUGH_SHOT_OVER_NOTICE, bind(&By_FishUdpLogic::handleUdpThroughShotOverNotice));
}

void By_FishUdpLogic::RegistFunc(int32_t key, Handler func) { m_dicFunc[key] = std::move(func); }

void By_FishUdpLogic::connect(const std::string& host, int32_t port) {
    if (port <= 0 || port > 65535) {
        DebugTools::LogError("By_FishUdpLogic.connect: bad port " + std::to_string(port));
        HandleConnectResult(false);
        return;
    }
    m_pSocket->SetPyInfo(std::nullopt);
    m_pSocket->Connect(host, uint16_t(port), false);
}

void By_FishUdpLogic::disconnect() {
    if (!m_pSocket) return;
    m_pSocket->DisConnect();
    m_pSocket->ClearMsg();
}

int32_t By_FishUdpLogic::SendMsg(int32_t iMsgType, const PackInput& obj) {
    const int32_t r = m_pSocket->Send(iMsgType, obj);
    if (r < 0) DebugTools::LogError("By_FishUdpLogic.SendMsg(" + std::to_string(iMsgType) + ") failed: " + std::to_string(r));
    return r;
}

int32_t By_FishUdpLogic::SendRaw(int32_t iMsgType, const std::vector<XRecordRef>& objs) {
    return By_UdpSocketSetup::SendRecords(*m_pSocket, iMsgType, objs);
}

int32_t By_FishUdpLogic::SendMsgFromLua(int32_t iMsgType, const engine::Bytes& msg) {
    const int32_t r = m_pSocket->SendRaw(iMsgType, msg.vec());
    if (r < 0) DebugTools::LogError("By_FishUdpLogic.SendMsgFromLua(" + std::to_string(iMsgType) + ") failed");
    return r;
}

bool By_FishUdpLogic::IsLuaStateAlive() {
    engine::lua::LuaHost* host = engine::lua::LuaHost::current();
    return host && host->isOpen();
}

bool By_FishUdpLogic::HandleMsg(int32_t, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    if (iMsgType == CTcpBaseClient::NET_STATUS_MSG_ID) {
        const auto* status = std::any_cast<int32_t>(&oMsgContent);
        HandleStatus(status ? *status : -1);
        return true;
    }
    const auto* raw = std::any_cast<NetBytes>(&oMsgContent);
    const NetBytes bytes = raw ? *raw : NetBytes{};
    if (udpLuaMsg && IsLuaStateAlive()) {
        try {
            const engine::ValueList r = engine::lua::LuaHost::current()->callRef(
                udpLuaMsg, {engine::Value(iMsgType), engine::Value(engine::Bytes(bytes)), engine::Value(iMsgLen)});
            if (!r.empty() && r.front().isBool() && r.front().asBool()) return true;
        } catch (const std::exception& e) {
            // The native handler still gets the message.
            DebugTools::LogError("By_FishUdpLogic.handleMsg: iMsgType=" + std::to_string(iMsgType) + ", " + e.what());
        }
    }
    if (auto it = m_dicFunc.find(iMsgType); it != m_dicFunc.end()) {
        it->second(bytes, iMsgLen);
        return true;
    }
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", unsigned(iMsgType) & 0xFFu);
    DebugTools::LogError(std::string("other iMsgType=") + hex);
    return false;
}

void By_FishUdpLogic::HandleStatus(int32_t status) {
    switch (status) {
    case NES_CONNECT_OK: HandleConnectResult(true); break;
    case NES_CONNECT_FAILED: HandleConnectResult(false); break;
    case NES_DISCONNECT_RT: HandleDisconnect(true); break;
    case NES_DISCONNECT_LOCALLY: HandleDisconnect(false); break;
    default: break;
    }
}

bool By_FishUdpLogic::handleMainMsg(int32_t iMsgType, const NetBytes& pMsg) {
    if (!mainLuaMsg || !IsLuaStateAlive()) return false;
    try {
        const engine::ValueList r = engine::lua::LuaHost::current()->callRef(
            mainLuaMsg, {engine::Value(iMsgType), engine::Value(engine::Bytes(pMsg))});
        return !r.empty() && r.front().isBool() && r.front().asBool();
    } catch (const std::exception& e) {
        DebugTools::LogError("By_FishUdpLogic.handleMainMsg: iMsgType=" + std::to_string(iMsgType) +
                             ", msgLen=" + std::to_string(pMsg.size()) + ", exception=" + e.what());
        return false;
    }
}

void By_FishUdpLogic::LoopLogic() {
    const int32_t pumps = Bs_LocalConfig::loopCount;
    for (int32_t i = 0; i < pumps; ++i) m_pSocket->PumpMsg();
    if (m_pSocket->IsConnect() && GameLogicBase::KeepAliveDue(m_iLastKeepAliveTM, m_iKeepAliveInterval)) {
        SendKeepAlive();
        m_iLastKeepAliveTM = GameLogicBase::RealTimeSeconds();
    }
}

int32_t By_FishUdpLogic::SendKeepAlive() {
    By_UdpKeepAliveReqDef req;
    req.cMsgType = uint8_t(Id::UDP_KEEP_ALIVE_REQ);
    return SendMsg(Id::UDP_KEEP_ALIVE_REQ, XRecordRef(req));
}

std::string By_FishUdpLogic::WeaponKey(int32_t iUserId, int32_t iGameId) {
    return "weapon_id_" + std::to_string(iUserId) + "_" + std::to_string(iGameId);
}

int32_t By_FishUdpLogic::sendUdpLoginReq() {
    By_UdpLoginReqDef req;
    req.cMsgType = uint8_t(Id::UDP_LOGIN_REQ_MSG);
    req.iUserID = AppInfo::iUserId;
    req.szUserToken = AppInfo::strToken;  // never logged
    const auto self = By_TableItem::SelfNode();
    req.iTableID = (self ? self->iTableNum : 0) - 1;
    const int32_t version = Bs_GlobalData::g_pData ? Bs_GlobalData::g_pData->getAppVerNum() : 0;
    req.sUnused = uint16_t(version);
    DebugTools::Log("====sendUdpLoginReq:version" + std::to_string(version));
    req.cClientWeapon = uint8_t(engine::appPrefs().getInt(WeaponKey(AppInfo::iUserId, AppInfo::iGameId), 255));
    return SendMsg(Id::UDP_LOGIN_REQ_MSG, XRecordRef(req));
}

void By_FishUdpLogic::HandleConnectResult(bool bOk) {
    if (bOk) {
        DebugTools::Log("connect socket ok");
        m_iLastKeepAliveTM = GameLogicBase::RealTimeSeconds();
        By_LuaCall::showLoadingProgress(16, 100);
        auto done = [this, alive = std::weak_ptr<bool>(m_alive)] {
            if (alive.expired()) return;
            DebugTools::Log("sendUdpLoginReq");
            sendUdpLoginReq();
        };
        if (s_startContainer) {
            gameContainer = s_startContainer(m_pMainLogic, this, done);
        } else {
            gameContainer = By_GameContain::create(m_pMainLogic, this);
            gameContainer->Initialize(done);
        }
        return;
    }
    DebugTools::LogError("connect socket not ok");
    if (m_pSocket->GetPyInfo()) Bs_PyLogic::PyFailed();
    Bs_PyLogic* py = Bs_PyLogic::Instance();
    if (py->IsNeedGetPy()) {
        // A fetched list is no connection: connect again through it.
        py->GetPyList(Bs_PyLogic::ResultFunc([alive = std::weak_ptr<bool>(m_alive), main = m_pMainLogic](bool ok) {
            if (alive.expired()) return;
            if (ok && Bs_PyLogic::GetPyInfo()) main->PyConnectUdpSocket();
            else CMsgBox::showWithKey("fish.msgbox.connect.server.failed");
        }));
    } else if (Bs_PyLogic::GetPyInfo() && m_pMainLogic) {
        m_pMainLogic->PyConnectUdpSocket();
    } else {
        CMsgBox::showWithKey("fish.msgbox.connect.server.failed");
    }
}

void By_FishUdpLogic::HandleDisconnect(bool bCloseByRt) {
    DebugTools::LogError("socket disconnect");
    if (bCloseByRt) CMsgBox::showWithKey("base.msgbox.connect.off");
    By_GameUI::Call("onDisconnect");
}

void By_FishUdpLogic::Destroy() {
    udpLuaMsg = nullptr;
    udpLuaTable = nullptr;
    mainLuaMsg = nullptr;
}

// The table message handlers fill these; until then a registered type is
// taken and left.
void By_FishUdpLogic::handleUdpLoginRes(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpHeartBeatNotice(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleTollGateNotice(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handlePlayerExtraInfoNotice(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpGameConfRes(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpChangeGunRes(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpShotReq(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpShotFailedNotice(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpShotNetReq(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpShotBoxReq(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleSpeFishCreateNotice(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpBossAppearNotice(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpUnlockBetNotice(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpUseSkillMsg(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpLockFishNotice(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpSkillStatusNotice(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpGetPropListMsg(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpPlayerLeave(const NetBytes&, int32_t) {}
void By_FishUdpLogic::handleUdpThroughShotOverNotice(const NetBytes&, int32_t) {}
