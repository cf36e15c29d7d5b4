/*
 * Runs the game socket of a table: it connects, logs in, keeps the link alive and turns incoming
 * messages into seat, stage and fish state. The frame loop pumps the socket, which calls
 * HandleMsg; there the game's script gets the first say, and the handler table filled by
 * RegistMsgHandler takes what the script leaves. A successful connect creates the game container,
 * whose initialisation ends in the login request, and the login reply then fills the table and the
 * own seat before the stage starts. Drawing and sound effects of the game proper are reached
 * through the static service hooks, and the table and seats through the main logic. Close may be
 * followed by a new connect, while the destructor also withdraws the functions placed in the
 * table-core link.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

#include "Game_Logic/Base/Bs_GlobalData.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishParam.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_BackGroundContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_FishContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/ItemManager/RiZoda1_GameContain.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Items/Fish/RiZoda1_FishBase.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/PersistProfiles/RiZoda1_FishProfiles.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpPacked.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketMsgId.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpSocketSetup.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpTableMsg.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_Loader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_UserInfo.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/lua/Callback.h"
#include "engine/prefs/Prefs.h"

// Hooks shared by every instance and by the free functions below. Each one may be empty, so
// callers test it first; a new call site has to do the same, because calling an empty
// std::function throws.
RiZoda1_FishUdpLogic::Services RiZoda1_FishUdpLogic::s_services;

namespace {

using Id = RiZoda1_UdpSocketMsgId;

LogManager& logs() { return *LogManager::getInst(); }

int64_t utcMs() { return engine::WallClock::unixMs(); }

// The record at the head of a message (the received length bounds it).
template <class T>
bool read(const NetBytes& msg, int32_t len, T& out, const char* what) {
    // A negative length is raised to 0 before the cast, since -1 as size_t would be a huge number.
    // The smaller of both lengths wins: 40 announced with 32 bytes present reads 32.
    const size_t n = std::min(static_cast<size_t>(std::max(len, 0)), msg.size());
    auto r = XConvert::ToObject<T>(std::span<const uint8_t>(msg.data(), n));
    if (!r) {
        // On failure the caller's record keeps its initial values, so handlers must return on
        // false before using it.
        logs().LogError(std::string(what) + " unreadable: " + r.error());
        return false;
    }
    out = std::move(*r);
    return true;
}

// 0 (logged) when the platform cannot tell.
int32_t appVersion() {
    // The fallback of 0 also matters to the login and extra-info handlers: they compare the
    // version with 102, so an unknown version leaves the level fields alone.
    Bs_GlobalData* g = Bs_GlobalData::current();
    if (!g) return 0;
    try {
        return g->getAppVerNum();
    } catch (const std::exception& e) {
        logs().LogError(std::string("no app version number: ") + e.what());
        return 0;
    }
}

// The UI hooks receive the user's ID and not the node itself. A missing node is passed as 0.
engine::Value nodeValue(RiZoda1_PlayerNode* node) { return engine::Value(node ? node->iUserID : 0); }

}  // namespace

// The socket is set up and the native handlers are registered before the script is looked for.
// Without a script state, or without its table, the object still works: the two script functions
// stay empty and messages go straight to the native handlers.
RiZoda1_FishUdpLogic::RiZoda1_FishUdpLogic(RiZoda1_FishMainLogic* mainLogic) : m_pMainLogic(mainLogic) {
    m_pSocket = std::make_unique<CTcpClient>();
    // Encrypted by default: the login carries the user's token.
    RiZoda1_UdpSocketSetup::Install(*m_pSocket, true);
    m_pSocket->SetPyInfo(std::nullopt);
    m_pSocket->SetListener(this);
    RegistMsgHandler();
    engine::lua::LuaHost* svr = RiZoda1_GlobalData::gameSvr;
    if (!svr) return;
    // The script has to run before its table and functions are looked up by name in the lines that
    // follow.
    svr->runScript(RiZoda1_GlobalData::strGamePath + "/uiqv/game/uiqv@by_gamemsg", true);
    udpLuaTable = svr->table(kMsgTable);
    if (!udpLuaTable) {
        logs().LogError(std::string("RiZoda1_FishUdpLogic: no script table ") + kMsgTable);
        return;
    }
    udpLuaMsg = svr->function(std::string(kMsgTable) + ".handleMsg");
    mainLuaMsg = svr->function(std::string(kMsgTable) + ".handleMainMsg");
}

// The listener is detached before disconnecting, so that no status caused by the disconnect is
// delivered to an object already being destroyed.
RiZoda1_FishUdpLogic::~RiZoda1_FishUdpLogic() {
    if (m_pSocket) {
        m_pSocket->SetListener(nullptr);
        m_pSocket->DisConnect();
    }
    // Only the instance that installed the link clears it. The linked functions capture this
    // object's address and would otherwise be called after its end; an instance that never linked
    // must not wipe functions belonging to another.
    if (m_bLinked) {
        RiZoda1_TableCoreLink::sendGameMsg = nullptr;
        RiZoda1_TableCoreLink::connectGameSocket = nullptr;
        RiZoda1_TableCoreLink::loopGameSocket = nullptr;
        RiZoda1_TableCoreLink::closeGameSocket = nullptr;
        RiZoda1_TableCoreLink::handleMainMsg = nullptr;
    }
}

// The link's functions hold a plain pointer to this object, so m_bLinked is noted for the
// destructor to remove them again. Installing from a second instance replaces the functions of the
// first.
void RiZoda1_FishUdpLogic::InstallLink() {
    m_bLinked = true;
    RiZoda1_TableCoreLink::sendGameMsg = [this](int32_t type, XRecordRef r) { return SendMsg(type, r); };
    RiZoda1_TableCoreLink::connectGameSocket = [this](const std::string& host, uint16_t port) {
        m_pSocket->Connect(host, port, false);
    };
    RiZoda1_TableCoreLink::loopGameSocket = [this] { LoopLogic(); };
    RiZoda1_TableCoreLink::closeGameSocket = [this] { Close(); };
    RiZoda1_TableCoreLink::handleMainMsg = [this](int32_t type, const NetBytes& b) { return handleMainMsg(type, b); };
}

void RiZoda1_FishUdpLogic::RegistMsgHandler() {
    // Turns a member function into a handler of the table's type. The handler captures this object
    // without owning it, which is fine as the table is a member and dies with it.
    auto bind = [this](void (RiZoda1_FishUdpLogic::*fn)(const NetBytes&, int32_t)) {
        return [this, fn](const NetBytes& b, int32_t n) { (this->*fn)(b, n); };
    };
    // Builds a handler that only forwards the message, with an optional log line first. The note
    // is kept as a bare pointer, so it must outlive the handler, as a string literal does.
    auto pass = [this](int32_t type, const char* note = nullptr) {
        return [this, type, note](const NetBytes& b, int32_t n) {
            if (note) logs().Log(note);
            forward(type, b, n);
        };
    };
    RegistFunc(Id::UDP_LOGIN_RES_MSG, bind(&RiZoda1_FishUdpLogic::handleUdpLoginRes));
    RegistFunc(Id::HEART_BEAT_NOTICE_MSG, bind(&RiZoda1_FishUdpLogic::handleUdpHeartBeatNotice));
    RegistFunc(Id::UDP_TOLL_GATE_NOTICE_MSG, pass(Id::UDP_TOLL_GATE_NOTICE_MSG));
    RegistFunc(Id::UDP_PLAYER_EXTRA_INFO_NOTICE, bind(&RiZoda1_FishUdpLogic::handlePlayerExtraInfoNotice));
    RegistFunc(Id::UDP_GAME_CONF_SER, bind(&RiZoda1_FishUdpLogic::handleUdpGameConfRes));
    RegistFunc(Id::UDP_CHANGE_GUN_REQ_MSG, pass(Id::UDP_CHANGE_GUN_REQ_MSG));
    RegistFunc(Id::UDP_SHOT_REQ_MSG, pass(Id::UDP_SHOT_REQ_MSG));
    RegistFunc(Id::UDP_SHOT_FAILED_MSG, pass(Id::UDP_SHOT_FAILED_MSG, "receive shot failed msg!!!"));
    RegistFunc(Id::UDP_SHOT_NET_REQ_MSG, pass(Id::UDP_SHOT_NET_REQ_MSG));
    RegistFunc(Id::UDP_SHOT_BOX_REQ_MSG, pass(Id::UDP_SHOT_BOX_REQ_MSG));
    RegistFunc(Id::UDP_SPE_FISH_CREATE_NOTICE, pass(Id::UDP_SPE_FISH_CREATE_NOTICE));
    // The boss state is set before the message is forwarded, so whoever receives it through the
    // hooks already finds the container in boss state. This applies to game 56 only.
    RegistFunc(Id::UDP_BOSS_APPEAR_NOTICE, [this](const NetBytes& b, int32_t n) {
        logs().Log("receive boss appear msg!!! len:" + std::to_string(n));
        if (RiZoda1_GlobalData::GAME_ID == 56 && gameContainer) gameContainer->setTollgateBossState(1);
        forward(Id::UDP_BOSS_APPEAR_NOTICE, b, n);
    });
    RegistFunc(Id::UDP_UNLOCK_BET_MSG, pass(Id::UDP_UNLOCK_BET_MSG));
    RegistFunc(Id::UDP_USE_SKILL_MSG, pass(Id::UDP_USE_SKILL_MSG, "receive use skill msg!!!"));
    RegistFunc(Id::UDP_LOCK_FISH_NOTICE, pass(Id::UDP_LOCK_FISH_NOTICE));
    RegistFunc(Id::UDP_SKILL_STATUS_NOTICE, pass(Id::UDP_SKILL_STATUS_NOTICE));
    RegistFunc(Id::UDP_GET_PROP_LIST_MSG, bind(&RiZoda1_FishUdpLogic::handleUdpGetPropListMsg));
    RegistFunc(Id::UDP_PLAYER_LEAVE, bind(&RiZoda1_FishUdpLogic::handleUdpPlayerLeave));
    RegistFunc(117, bind(&RiZoda1_FishUdpLogic::handleUdpThroughShotOverNotice));
}

// Registering a key a second time replaces the earlier handler; there is one handler per message
// type.
void RiZoda1_FishUdpLogic::RegistFunc(int32_t key, Handler func) { m_dicFunc[key] = std::move(func); }

// Both hooks get the message, one after the other, and neither can stop the other. The first is
// also given this object, so it can answer on the same socket.
void RiZoda1_FishUdpLogic::forward(int32_t type, const NetBytes& msg, int32_t len) {
    if (s_services.handle) s_services.handle(*this, type, msg, len);
    if (s_services.forward) s_services.forward(type, msg, len);
}

void RiZoda1_FishUdpLogic::callGameUI(const std::string& name, std::vector<engine::Value> args) const {
    if (s_services.callGameUI) s_services.callGameUI(name, args);
}

// The pointer does not own the node: the shared_ptr it comes from is gone on return, so it is
// valid only while another owner, such as the table, holds the node. Use it within the current
// call and do not store it.
RiZoda1_PlayerNode* RiZoda1_FishUdpLogic::nodeAt(int32_t seat) const {
    return m_pMainLogic ? m_pMainLogic->getPlayerNodeByClientIndex(seat).get() : nullptr;
}

// ---- receiving ----

bool RiZoda1_FishUdpLogic::HandleMsg(int32_t, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    // Type -1 is not a network message but a change of the socket's state, carried as an int32_t.
    // A payload of another type becomes -1, which HandleStatus logs as unknown.
    if (iMsgType == -1) {
        const auto* status = std::any_cast<int32_t>(&oMsgContent);
        HandleStatus(status ? *status : -1);
        return true;
    }
    // A payload that is not a byte buffer is treated as empty. The announced length may then be
    // larger than the buffer, which is why the readers limit themselves to the smaller of the two.
    const auto* raw = std::any_cast<NetBytes>(&oMsgContent);
    const NetBytes bytes = raw ? *raw : NetBytes{};
    // When the script returns true the message is finished and the native handler does not run. If
    // it returns false or throws, the native handler still gets its turn, so a script error does
    // not lose the message.
    if (udpLuaMsg) {
        try {
            engine::lua::Callback<engine::lua::AsHandled(int32_t, engine::Bytes, int32_t)> script(udpLuaMsg);
            if (script(iMsgType, engine::Bytes(bytes), iMsgLen)) return true;
        } catch (const std::exception& e) {
            logs().LogError(std::string("by_gamemsg.handleMsg failed: ") + e.what());
        }
    }
    // The result is true even when the handler throws: the type is known, and false is kept for
    // types nobody handles.
    if (auto it = m_dicFunc.find(iMsgType); it != m_dicFunc.end()) {
        try {
            it->second(bytes, iMsgLen);
        } catch (const std::exception& e) {
            logs().LogError("table message " + std::to_string(iMsgType) + " failed: " + e.what());
        }
        return true;
    }
    char hex[16];
    // The type is logged in hexadecimal, so an unknown 118 appears as 76.
    std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(iMsgType));
    logs().LogError(std::string("other iMsgType=") + hex);
    return false;
}

void RiZoda1_FishUdpLogic::HandleStatus(int32_t status) {
    // Codes 0 and 1 are the outcome of a connection attempt, 2 and 3 the end of a connection. Code
    // 2 additionally shows the player a message box.
    switch (status) {
        case 0: HandleConnectResult(true); break;
        case 1: HandleConnectResult(false); break;
        case 2: HandleDisconnect(true); break;
        case 3: HandleDisconnect(false); break;
        default: logs().LogError("RiZoda1_FishUdpLogic: unknown socket status " + std::to_string(status));
    }
}

bool RiZoda1_FishUdpLogic::handleMainMsg(int32_t iMsgType, const NetBytes& pMsg) {
    // Offers a message of the main socket to the script. False means it was not taken, which is
    // also the answer when the script has no such function or throws.
    if (!mainLuaMsg) return false;
    try {
        engine::lua::Callback<engine::lua::AsHandled(int32_t, engine::Bytes)> script(mainLuaMsg);
        return script(iMsgType, engine::Bytes(pMsg));
    } catch (const std::exception& e) {
        logs().LogError(std::string("by_gamemsg.handleMainMsg failed: ") + e.what());
        return false;
    }
}

// ---- frame, sending, connection ----

void RiZoda1_FishUdpLogic::LoopLogic() {
    if (!m_pSocket) return;
    // The configured count limits how much is handled in one frame. Values outside 0 to 100 are
    // pulled to the nearest end, so a negative count pumps nothing and 500 pumps 100 times.
    const int32_t pumps = std::clamp(Bs_LocalConfig::loopCount, 0, 100);
    for (int32_t i = 0; i < pumps; ++i) m_pSocket->PumpMsg();
    // The timer starts on connecting, so the first keep-alive comes one interval later. The time
    // is stored whatever the send returned; a failed send is tried again after the next interval
    // and not in every frame.
    if (m_pSocket->IsConnect() && GameLogicBase::KeepAliveDue(m_iLastKeepAliveTM, m_iKeepAliveInterval)) {
        SendKeepAlive();
        m_iLastKeepAliveTM = GameLogicBase::RealTimeSeconds();
    }
}

int32_t RiZoda1_FishUdpLogic::SendKeepAlive() {
    RiZoda1_UdpKeepAliveReqDef req;
    req.cMsgType = static_cast<uint8_t>(Id::UDP_KEEP_ALIVE_REQ);
    return SendMsg(req.cMsgType, req);
}

void RiZoda1_FishUdpLogic::connect(const std::string& host, uint16_t port) {
    logs().LogError("py not implement");
    m_pSocket->SetPyInfo(std::nullopt);
    m_pSocket->Connect(host, port, false);
}

// Messages still queued are thrown away after the disconnect, so a later connection does not start
// with those of the old one. The socket object itself stays and can connect again.
void RiZoda1_FishUdpLogic::Close() {
    if (m_pSocket) {
        m_pSocket->DisConnect();
        m_pSocket->ClearMsg();
    }
    // gameContainer only borrows the container, whose lifetime is managed by its own class. It has
    // to be cleared here, as the handlers test it for null before using it.
    RiZoda1_GameContain::Close();
    gameContainer = nullptr;
}

// The result is -2 when there is no socket; the two senders below follow the same rule.
int32_t RiZoda1_FishUdpLogic::SendMsg(int32_t iMsgType, const PackInput& obj) {
    return m_pSocket ? m_pSocket->Send(iMsgType, obj) : -2;
}

int32_t RiZoda1_FishUdpLogic::SendRaw(int32_t iMsgType, const std::vector<XRecordRef>& objs) {
    return m_pSocket ? RiZoda1_UdpSocketSetup::SendRecords(*m_pSocket, iMsgType, objs) : -2;
}

// The body arrives already packed by the script and goes out as it is, without a record to pack.
int32_t RiZoda1_FishUdpLogic::SendMsgFromLua(int32_t iMsgType, const NetBytes& msg) {
    return m_pSocket ? m_pSocket->SendRaw(iMsgType, msg) : -2;
}

void RiZoda1_FishUdpLogic::HandleConnectResult(bool bOk) {
    if (bOk) {
        logs().Log("connect socket ok");
        // The timer is reset here so that a time left from an earlier connection does not trigger
        // a keep-alive before the login request.
        m_iLastKeepAliveTM = GameLogicBase::RealTimeSeconds();
        RiZoda1_LuaCall::showLoadingProgress(16, 100);
        // The container must exist before the login reply is handled, because that handler starts
        // the stage in it. The request is therefore sent from the callback of Initialize and not
        // directly on connecting.
        gameContainer = RiZoda1_GameContain::create(m_pMainLogic, this);
        // The callback may run after this object is gone. It captures a weak_ptr to m_alive and
        // checks it before touching any member through this.
        std::weak_ptr<int> alive = m_alive;
        gameContainer->Initialize([this, alive] {
            if (alive.expired()) return;
            logs().Log("sendUdpLoginReq");
            sendUdpLoginReq();
        });
        return;
    }
    logs().LogError("connect socket not ok");
    // The failure is reported first, ahead of the choice below. That choice has three outcomes:
    // ask for a new list and reconnect if it arrives, reconnect at once with the entry at hand, or
    // tell the player that connecting failed.
    if (m_pSocket && m_pSocket->GetPyInfo()) Bs_PyLogic::PyFailed();
    if (Bs_PyLogic::Instance()->IsNeedGetPy()) {
        // A fresh list is tried through a new connection, never counted as one.
        std::weak_ptr<int> alive = m_alive;
        Bs_PyLogic::Instance()->GetPyList(engine::lua::Callback<void(bool)>([this, alive](bool ok) {
            if (alive.expired()) return;
            if (ok && m_pMainLogic)
                m_pMainLogic->PyConnectUdpSocket();
            else
                CMsgBox::showWithKey("fish.msgbox.connect.server.failed");
        }));
    } else if (Bs_PyLogic::GetPyInfo() && m_pMainLogic) {
        m_pMainLogic->PyConnectUdpSocket();
    } else {
        CMsgBox::showWithKey("fish.msgbox.connect.server.failed");
    }
}

// No reconnect is attempted here. The UI is told in both cases, but the message box appears only
// when the other side closed the connection.
void RiZoda1_FishUdpLogic::HandleDisconnect(bool bCloseByRt) {
    logs().LogError("socket disconnect");
    if (bCloseByRt) CMsgBox::showWithKey("base.msgbox.connect.off");
    callGameUI("onDisconnect", {});
}

// ---- login ----

int32_t RiZoda1_FishUdpLogic::sendUdpLoginReq() {
    RiZoda1_UdpLoginReqDef req;
    req.cMsgType = static_cast<uint8_t>(Id::UDP_LOGIN_REQ_MSG);
    req.iUserID = AppInfo::iUserId;
    req.szUserToken = AppInfo::strToken;  // never logged
    RiZoda1_PlayerNode* self = RiZoda1_TableItem::g_pSelfNode.get();
    // Table numbers count from 1 in the node and from 0 on the wire, so table 5 is sent as 4.
    // Without an own seat the expression gives 0 - 1 = -1.
    req.iTableID = (self ? self->iTableNum : 0) - 1;
    const int32_t version = appVersion();
    // Despite its name the field carries the app's version number, cut to 16 bits; it is 0 when
    // the version is unknown.
    req.sUnused = static_cast<uint16_t>(version);
    logs().Log("====sendUdpLoginReq:version 1:" + std::to_string(version));
    // The last weapon is stored per user and per game, for example under weapon_id_1122_56. With
    // nothing stored, 255 is sent.
    const std::string key = "weapon_id_" + std::to_string(AppInfo::iUserId) + "_" + std::to_string(AppInfo::iGameId);
    req.cClientWeapon = static_cast<uint8_t>(engine::appPrefs().getInt(key, 255));
    return SendMsg(req.cMsgType, req);
}

namespace {

// Takes the stage the table is in; returns the boss state game 56 sends.
int32_t takeTollGate(RiZoda1_TableItem& table, const RiZoda1_UdpLoginResDef& res) {
    table.m_iLastTime = utcMs();
    // The byte holds two values: the lowest two bits are the login result, the rest the stage.
    // With 22 the stage is 22 >> 2 = 5 and the result 22 & 3 = 2.
    table.m_iTollGateId = res.cResutAndTGID >> 2;
    // The low byte is the random swatch and the bits above it the lineup: 0x0305 gives swatch 5
    // and lineup 3.
    table.m_iRandSwatchId = res.cTGSwatchAndLineup & 0xFF;
    table.m_iLineupId = res.cTGSwatchAndLineup >> 8;
    table.m_iServerFrameIndex = res.iTGNowFrameIndex;
    // The boss state travels in a field named as unused. The value 1 means that a boss stage is
    // running.
    const int32_t bossState = res.cUnused1;
    logs().Log("Boss状态 iBossState:" + std::to_string(bossState));
    logs().Log("随机样本id m_iRandSwatchId:" + std::to_string(table.m_iRandSwatchId));
    logs().Log("固定样本id m_iLineupId:" + std::to_string(table.m_iLineupId));
    logs().Log("关卡id m_iTollGateId:" + std::to_string(table.m_iTollGateId));
    logs().Log("当进入/或者发心跳的时候服务器帧数值 m_iServerFrameIndex: " + std::to_string(table.m_iServerFrameIndex));
    return bossState;
}

// The whole message with the fish alive in the stage, when its announced
// length is the received one; the fish records follow the head, bytes after
// them are not read.
std::optional<RiZoda1_UdpLoginResMsg> readAliveFish(const NetBytes& msg, int32_t len, const RiZoda1_UdpLoginResDef& res) {
    // The length is worked out from the announced fish data and compared as a signed 64-bit
    // number, so a negative received length cannot pass as a match.
    const auto expected = static_cast<int64_t>(RiZoda1_UdpPacked::MessageLenOf(res.iFishNumDataLen));
    if (expected != len) {
        logs().LogError("udp login failed not implement" + std::to_string(expected) + "/" + std::to_string(len));
        return std::nullopt;
    }
    // Only the head and the announced number of fish records are handed to the reader. The limit
    // to the buffer's size covers a received length larger than the bytes present.
    const size_t needed = XConvert::GetObjectSize<RiZoda1_UdpLoginResDef>() +
                          RiZoda1_UdpPacked::FishNumOfDataLen(res.iFishNumDataLen) *
                              XConvert::GetObjectSize<RiZoda1_UdpFishInTollGateDef>();
    auto whole = RiZoda1_UdpMsgReader::ReadLoginRes(std::span<const uint8_t>(msg.data(), std::min(msg.size(), needed)));
    if (!whole) {
        logs().LogError("udp login fish records unreadable: " + whole.error());
        return std::nullopt;
    }
    return std::move(*whole);
}

// A special seat plays its given bet; others the server's advice, else the
// stored bet, capped at the room's highest.
int64_t loginBet(const RiZoda1_UdpLoginResDef& res) {
    int64_t stored = 0;
    try {
        // std::stoll throws for text that is not a number and for values out of range; either
        // counts as no stored bet.
        stored = std::stoll(engine::appPrefs().getString("bet_value_" + std::to_string(res.sExtraInfo.iUserID), "0"));
    } catch (const std::exception&) {
        stored = 0;
    }
    if (res.iSpecialType != 0) return RiZoda1_FishParam::GetBetValue(res.iBetIndex);
    // With a highest bet of 300: advice 200 plays 200; advice 0 with 500 stored plays 300; advice
    // 0 with nothing stored plays 1. A special seat has already returned by now and is not capped.
    const int64_t candidate = res.iAdviceBetValue < 1 ? stored : res.iAdviceBetValue;
    if (candidate < 1) return 1;
    const float capped = std::min(static_cast<float>(candidate), static_cast<float>(RiZoda1_FishParam::g_iMaxBetValue()));
    return static_cast<int64_t>(capped);
}

void takeBetAndGun(RiZoda1_PlayerNode& self, const RiZoda1_UdpLoginResDef& res) {
    self.iSpecialType = res.iSpecialType;
    const int64_t bet = loginBet(res);
    if (res.iSpecialType == 1) self.bRemindThroughShot = true;
    self.setCurBetValue(bet);
    self.curWeaponId = res.sExtraInfo.iCurrentWeapon;
    self.maxBetIndex = res.sExtraInfo.iCurrentWeaponMaxLevel;
}

void takeMoneyAndLevel(RiZoda1_PlayerNode& self, const RiZoda1_UdpLoginResDef& res) {
    const auto& x = res.sExtraInfo;
    self.m_iVipLev = x.sVipLevl;
    self.iMy = x.iUserMy;
    self.iIntegral = x.iDiamond;
    // The casts keep the low 32 bits and read them as signed, so 0xFFFFFFFF becomes -1.
    self.m_iCurExpValue = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(x.iExp)));
    // Level and experience are taken only from app version 102 on. Older or unknown versions leave
    // both the node and the stored user info as they were.
    if (appVersion() >= 102) {
        self.m_iNowLevel = res.iNowLevel;
        self.m_iNowExp = res.iNowExp;
        RiZoda1_UserInfo::SetNowLevelAndExp(res.iNowLevel, res.iNowExp);
    }
    self.m_iCurAwardFishNum = res.cPhoneAwardStepCatched;
    self.m_iNeedAwardFishNum = res.cPhoneAwardStepNeedCatch;
    self.m_iCurAwardPoolGoldNum = static_cast<int32_t>(res.iPhoneAwardPool);
}

// The fish alive in the stage, and when the stage started by the local clock.
void takeFishAlive(RiZoda1_TableItem& table, const RiZoda1_UdpLoginResMsg& whole) {
    // The three lists run in parallel: the same index in each describes one fish. They are cleared
    // together so that a second login does not append to the fish of the first.
    table.m_iEnterMainIDs.clear();
    table.m_iEnterSubIDs.clear();
    table.m_iEnterFrames.clear();
    logs().Log("进入时鱼的总数= " + std::to_string(whole.fish.size()));
    for (const auto& f : whole.fish) {
        table.m_iEnterMainIDs.push_back(f.iMainIDAndFishType);
        table.m_iEnterSubIDs.push_back(f.iMultiFishFlag);
        table.m_iEnterFrames.push_back(f.iFishUtFrame);
    }
    // Ticks are 100 nanoseconds long, so after subtracting the epoch 10,000 of them make a
    // millisecond.
    const int64_t localMs = (engine::WallClock::localTicks() - engine::WallClock::kUnixEpochTicks) / 10'000;
    // A frame lasts 50 ms. At server frame 200 the stage therefore started 200 * 50 = 10,000 ms
    // before now. Widening to 64 bits first keeps the product from overflowing.
    table.m_iTollGateStartTime = localMs - static_cast<int64_t>(whole.res.iTGNowFrameIndex) * 50;
}

// The stage's background: a boss stage shows its own with its music and lets
// the buff shots fire (a reconnect into a running boss).
void showStageBackground(IRiZoda1_FishTollGate* gate, int32_t bossState) {
    const auto call = [](const std::string& name, std::vector<engine::Value> args) {
        if (RiZoda1_FishUdpLogic::s_services.callGameUI) RiZoda1_FishUdpLogic::s_services.callGameUI(name, args);
    };
    if (bossState == 1) {
        call("ChangeBg", {engine::Value(1), engine::Value(0)});
        call("ShowBossComeBgm", {});
        if (gate) gate->m_bCanShootBuff = gate->m_bReconnect = true;
    } else {
        call("ChangeBg", {engine::Value(0), engine::Value(0)});
        // Only the buff flag is taken back here; m_bReconnect keeps its value.
        if (gate) gate->m_bCanShootBuff = false;
    }
}

void startTollGate(RiZoda1_GameContain* game, IRiZoda1_FishTollGate* gate, RiZoda1_TableItem& table,
                   int32_t bossState) {
    // The boss state and the stage's data are handed over before GameStart, so the game starts
    // with the stage already known. The backgrounds come last, as they belong to the started game.
    if (RiZoda1_GlobalData::GAME_ID == 56 && gate) gate->m_iTollGateBossState = bossState;
    if (RiZoda1_FishUdpLogic::s_services.setNowTollGateInfo)
        RiZoda1_FishUdpLogic::s_services.setNowTollGateInfo(table.m_iTollGateId, table.m_iRandSwatchId,
                                                            table.m_iLineupId, table.m_iServerFrameIndex,
                                                            table.m_iEnterMainIDs, table.m_iEnterSubIDs,
                                                            table.m_iEnterFrames);
    if (RiZoda1_GlobalData::GAME_ID == 56 && bossState == 1) table.m_screenStatus = RiZoda1_TollGateStatus::BOSS;
    if (game) {
        game->GameStart();
        if (game->m_bgContain) {
            game->m_bgContain->FirstBG();
            game->m_bgContain->FirstBG2();
        }
    }
}

}  // namespace

// Handles the login reply in a fixed order: result, stage, fish records, own seat, stage start,
// background, own gun and last the loading screen. Later steps read what earlier ones stored, so
// moving one up would make it work with old values.
void RiZoda1_FishUdpLogic::handleUdpLoginRes(const NetBytes& msg, int32_t len) {
    logs().Log("RiZoda1_FishUdpSocketMsgId.UDP_LOGIN_RES_MSG");
    RiZoda1_UdpLoginResDef res;
    if (!read(msg, len, res, "udp login result")) return;
    // Only 0 is a refusal; 1, 2 and 3 all count as success.
    const int32_t result = res.cResutAndTGID & 3;
    if (result == 0) {
        logs().Log("cResult:" + std::to_string(result));
        logs().LogError("udp login failed not implement");
        // No table follows: rather than a loading screen held for ever, the box, then the game's lobby.
        if (m_pSocket) m_pSocket->DisConnect();
        CMsgBox::showWithKey("fish.msgbox.connect.server.failed", [] { RiZoda1_Loader::loadLobby(); });
        return;
    }
    RiZoda1_TableItem* table = m_pMainLogic ? m_pMainLogic->getTableItem() : nullptr;
    RiZoda1_PlayerNode* self = RiZoda1_TableItem::g_pSelfNode.get();
    if (!table || !self) {
        logs().LogError("udp login result without a table or own seat");
        return;
    }
    self->m_bUdpLoginSuccess = true;
    const int32_t bossState = takeTollGate(*table, res);
    // The fish records are checked before bet, money and fish are taken over. A message with a
    // wrong length stops here and the stage is not started.
    const auto whole = readAliveFish(msg, len, res);
    if (!whole) return;
    RiZoda1_GlobalData::iPropMaxNum = res.iPropMaxNum;

    takeBetAndGun(*self, res);
    // This asks for the highest bet after takeBetAndGun has stored the new maxBetIndex.
    if (self->maxBetValue() >= 2) callGameUI("showUnlockUI", {});
    takeMoneyAndLevel(*self, res);
    callGameUI("UtLry", {nodeValue(self)});
    takeFishAlive(*table, *whole);
    logs().Log("UDP_LOGIN_RES_MSG 0x02 服务器UDP登录回应");

    // The gate is null when there is no container or it has no gate yet; both functions below
    // accept that.
    IRiZoda1_FishTollGate* gate = gameContainer ? gameContainer->m_fishTollGate.get() : nullptr;
    startTollGate(gameContainer, gate, *table, bossState);
    showStageBackground(gate, bossState);
    // The server's seat serves directly as the client's seat, since GetClientPos returns it
    // unchanged. Bet and weapon must be set by now, because the gun is added with the current bet.
    onPlayerEnter(RiZoda1_TableItem::g_iServerPos);
    callGameUI("UtUnlockBet", {nodeValue(self)});
    callGameUI("OnLoginRes", {nodeValue(self)});
    RiZoda1_FishConfig::g_bLoginSuccess = true;
    RiZoda1_LuaCall::showLoadingProgress(100, 100);
    Bs_LoadUi::DelayHide(0.5f);
    // The guide learns whether the stored count for this user is above 0, together with the weapon
    // and bet just taken over.
    if (s_services.guide) {
        const std::string key = "show_cannon_count_" + std::to_string(AppInfo::iUserId);
        s_services.guide(engine::appPrefs().getInt(key, 0) > 0, self->curWeaponId, self->curBetValue());
    }
}

void RiZoda1_FishUdpLogic::handleUdpHeartBeatNotice(const NetBytes& msg, int32_t len) {
    RiZoda1_UdpHeartBeatNoticeDef beat;
    if (!read(msg, len, beat, "heartbeat")) return;
    // The table's frame number is updated even when there is no stage yet to catch up.
    if (RiZoda1_TableItem* table = m_pMainLogic ? m_pMainLogic->getTableItem() : nullptr)
        table->m_iServerFrameIndex = beat.iFrameInServer;
    IRiZoda1_FishTollGate* gate = gameContainer ? gameContainer->m_fishTollGate.get() : nullptr;
    if (!gate) return;
    const int32_t local = gate->GetNowTollGateFrameIndex();
    const int64_t lead = static_cast<int64_t>(beat.iFrameInServer) - local;
    // Skips ahead only when this client lags by at least kCatchUpFrames. Server frame 1000 and
    // local frame 900 give a lead of 100; a client ahead of the server gets a negative lead. Local
    // frame 0 means nothing has been played yet, so nothing is skipped.
    if (local != 0 && lead >= kCatchUpFrames) gameContainer->SkipFrame(static_cast<int32_t>(lead));
}

void RiZoda1_FishUdpLogic::handlePlayerExtraInfoNotice(const NetBytes& msg, int32_t len) {
    RiZoda1_PlayerExtraInfoNoticeDef n;
    if (!read(msg, len, n, "player extra info")) return;
    // The seat comes in a field named for something else. Anything above 3 is refused, as a table
    // has four seats.
    const int32_t seat = n.sTaskIndexPos;
    if (seat > 3) {
        logs().LogError("HandlePlayerExtraInfoServer Error pos cPos = " + std::to_string(seat));
        return;
    }
    RiZoda1_PlayerNode* node = nodeAt(seat);
    if (!node) return;
    // The node is emptied first so that nothing of a previous player at this seat remains. The
    // values below must be set after this line or they would be lost.
    node->Reset();
    // The bet index sits above the lowest two bits: 22 >> 2 = 5.
    node->setCurBetValue(RiZoda1_FishParam::GetBetValue(n.cUseGunType >> 2));
    const auto& x = n.sExtraInfo;
    node->curWeaponId = x.iCurrentWeapon;
    node->maxBetIndex = RiZoda1_FishParam::GetBetIndex(RiZoda1_FishParam::GetBetValue(x.iCurrentWeaponMaxLevel));
    node->m_iVipLev = x.sVipLevl;
    node->iMy = x.iUserMy;
    node->iIntegral = x.iDiamond;
    node->m_iCurExpValue = x.iExp;
    if (appVersion() >= 102) {
        node->m_iNowLevel = n.iNowLevel;
        node->m_iNowExp = n.iNowExp;
    }
    node->iSpecialType = n.iSpecialType;
    if (n.iSpecialType == 1) node->bRemindThroughShot = true;
    // Three remaining times share one number, ten bits each, in units of 20 frames. 5245954 holds
    // 2, 3 and 5 from the low end, which makes 40 rage, 60 multi and 100 lock frames. The largest
    // possible value is 1023 * 20 = 20,460; the top two bits are ignored.
    const uint32_t t = x.iSkillLeftTime;
    node->rageRemainFrame = static_cast<int32_t>(t & 0x3FF) * 20;
    node->multiRemainFrame = static_cast<int32_t>((t >> 10) & 0x3FF) * 20;
    node->lockRemainFrame = static_cast<int32_t>((t >> 20) & 0x3FF) * 20;
    // This has to come last, as the entry reads the bet and the remaining frames set above.
    onPlayerEnter(seat);
}

void RiZoda1_FishUdpLogic::onPlayerEnter(int32_t seat) {
    RiZoda1_PlayerNode* node = nodeAt(seat);
    if (!node) return;
    node->displayPos = seat;
    // Both the login reply and the extra-info message lead here. The flag keeps the gun from being
    // added twice while the seat remains taken; only the display position is renewed on a repeat.
    if (node->m_bAlreadySitedown) return;
    node->m_bAlreadySitedown = true;
    node->m_iEnterTime = utcMs();
    if (s_services.addGun) s_services.addGun(node->curBetValue(), node->seat(), seat);
    // Effects still running when the player enters are shown on the gun just added, so a player
    // joining late sees them too.
    if (s_services.addGunStatus) {
        if (node->lockRemainFrame > 0) s_services.addGunStatus(node->seat(), 6);
        if (node->rageRemainFrame > 0) s_services.addGunStatus(node->seat(), 9);
        if (node->multiRemainFrame > 0) s_services.addGunStatus(node->seat(), 2);
    }
    callGameUI("ShowGunInfo", {nodeValue(node), engine::Value(true)});
    if (node->IsSelf()) {
        if (gameContainer && gameContainer->m_fishContain) gameContainer->m_fishContain->AdjustPosition();
        if (gameContainer && gameContainer->m_bgContain) gameContainer->m_bgContain->AdjustCameraBg();
        const float lo = static_cast<float>(node->GetMinBetValue()), hi = static_cast<float>(node->GetMaxBetValue());
        // std::clamp requires its upper limit not to be below the lower one, hence the max. With
        // limits 10 and 5 the range shrinks to 10 and a bet of 0 becomes 10.
        const float bet = std::clamp(static_cast<float>(node->curBetValue()), lo, std::max(lo, hi));
        node->ChangeBetReq(static_cast<int64_t>(bet));
    }
    // The gun must have been added before its body can be changed for a special seat.
    if (node->iSpecialType == 1 && s_services.changeThroughGunBody) s_services.changeThroughGunBody(node->seat());
}

void RiZoda1_FishUdpLogic::handleUdpGameConfRes(const NetBytes& msg, int32_t len) {
    RiZoda1_UdpGameConfSer conf;
    if (!read(msg, len, conf, "game configuration")) return;
    // The limits are static and so apply to the whole game. An unreadable message leaves the
    // earlier ones in force.
    RiZoda1_FishParam::g_iMaxBetIndex = conf.cRoomMaxGunLev;
    RiZoda1_FishParam::g_iMinBetIndex = conf.cRoomMinGunLev;
    RiZoda1_FishParam::g_bAwardFishOn = conf.cIfAwardFishOn != 0;
}

void RiZoda1_FishUdpLogic::handleUdpGetPropListMsg(const NetBytes& msg, int32_t len) {
    logs().Log("receive get prop list!!!");
    // The list has a variable length, so it has its own reader in place of the fixed-size read
    // above; the length is bounded in the same way.
    auto list = RiZoda1_UdpMsgReader::ReadPropList(
        std::span<const uint8_t>(msg.data(), std::min(msg.size(), static_cast<size_t>(std::max(len, 0)))));
    if (!list) {
        logs().LogError("prop list unreadable: " + list.error());
        return;
    }
    for (const auto& prop : list->props) RiZoda1_UserInfo::AddProp(prop);
    // The request flag is dropped only after a readable list, so a failed one leaves it set.
    RiZoda1_GlobalData::needGetProp = false;
    callGameUI("UtPropNum", {engine::Value(0)});
}

void RiZoda1_FishUdpLogic::handleUdpPlayerLeave(const NetBytes& msg, int32_t len) {
    RiZoda1_UdpPlayerLeaveNoticeDef n;
    if (!read(msg, len, n, "player leave")) return;
    logs().Log("receive player leave msg!!! " + std::to_string(n.iLeaveUserID));
    int32_t found = -1;
    // The message names a user and not a seat, so the four seats are searched and the loop ends at
    // the first match.
    for (int32_t seat = 0; seat < 4; ++seat) {
        RiZoda1_PlayerNode* node = nodeAt(seat);
        if (!node || node->iUserID != n.iLeaveUserID) continue;
        found = seat;
        // The UI calls and removeSeat come before Reset because they still need the node's user ID
        // and seat.
        callGameUI("ShowGunInfo", {nodeValue(node), engine::Value(false)});
        // The UI counts seats from 1, so seat 2 is passed as 3.
        callGameUI("setBuffVisible", {engine::Value(seat + 1), engine::Value(1), engine::Value(false)});
        callGameUI("setBuffVisible", {engine::Value(seat + 1), engine::Value(2), engine::Value(false)});
        if (s_services.removeSeat) s_services.removeSeat(node->seat());
        node->Reset();
        if (m_pMainLogic) m_pMainLogic->ClearTablePlayerWhenOtherPlayerLeave(seat);
        break;
    }
    // The UI hears of the leave even when the user was not found at the table; the seat is then 0,
    // which no real seat uses.
    callGameUI("OnUdpPlayerLeave", {engine::Value(n.iLeaveUserID), engine::Value(found < 0 ? 0 : found + 1)});
}

void RiZoda1_FishUdpLogic::handleUdpThroughShotOverNotice(const NetBytes& msg, int32_t len) {
    RiZoda1_UdpThroughShotOverNotice n;
    if (!read(msg, len, n, "through shot over")) return;
    if (n.cPos >= 4) {
        logs().LogError("handleUdpThroughShotOverNotice Error pos cPos = " + std::to_string(n.cPos));
        return;
    }
    RiZoda1_PlayerNode* node = nodeAt(n.cPos);
    if (!node) return;
    // The state is cleared before the hooks run, so they already see a seat without the through
    // shot. The shot itself is removed by its seat and ID together.
    node->bThrough = false;
    if (s_services.removeShot2) s_services.removeShot2(n.cPos, n.cShotID);
    if (s_services.changeNormalGunBody) s_services.changeNormalGunBody(n.cPos);
    if (SoundManager* sound = SoundManager::getInst())
        sound->stopEffect(RiZoda1_GlobalData::strGamePath + "/music/throughshot/sounds@throughshot_loop");
    callGameUI("OnThroughShotOver1", {nodeValue(node)});
}

void RiZoda1_FishUdpLogic::SetBombDeadFish(int32_t seat, int64_t bet, const std::vector<int32_t>& fish) {
    for (int32_t entry : fish) {
        // Each entry packs one fish: 7 bits of type, 5 bits of sub ID and 20 bits of main ID.
        // 1229189 splits into type 5, sub ID 3 and main ID 300. The cast to unsigned makes the
        // last shift fill with zeros when the top bit is set.
        const auto e = static_cast<uint32_t>(entry);
        const auto type = static_cast<int32_t>(e & 0x7F);
        const auto sub = static_cast<int32_t>((e >> 7) & 0x1F);
        const auto mainId = static_cast<int32_t>(e >> 12);
        RiZoda1_FishBase* f = gameContainer ? gameContainer->GetFishInfo(type, mainId, sub) : nullptr;
        if (f) {
            logs().Log(" iMainID = " + std::to_string(mainId) + " iSubID = " + std::to_string(sub) +
                       " iFishType = " + std::to_string(type) + " iMutiple = " + std::to_string(f->m_iGold));
            RiZoda1_FishDeadInfo info;
            info.fish = f;
            info.userPos = seat;
            // Without a body the position keeps its default value.
            if (f->m_pFishBodyInfo) info.deadPos = f->m_pFishBodyInfo->transform()->position();
            // The win is the bet times the fish's gold, so a bet of 100 on a fish of 20 gives
            // 2000. The helper wraps on overflow, where plain signed multiplication would be
            // undefined.
            info.userGet = engine::wrapMul64(bet, f->m_iGold);
            info.betValue = bet;
            gameContainer->OnFishDead(info, 0);
            continue;
        }
        logs().LogError("SetBombDeadFish: fish not found!!! iFishType = " + std::to_string(type) +
                        " iMainID = " + std::to_string(mainId) + " iSubID = " + std::to_string(sub));
        // A fish unknown to this client cannot die on screen, so its win, taken from the fish
        // profile for the type, is added to the seat's money directly and the UI refreshed. For a
        // fish that was found the win goes through OnFishDead instead.
        if (RiZoda1_PlayerNode* node = nodeAt(seat)) {
            node->iMy = engine::wrapAdd64(node->iMy, engine::wrapMul64(bet, RiZoda1_FishProfiles::GetFishGoldNum(type)));
            callGameUI("UtMy", {nodeValue(node)});
            callGameUI("UtDiamond", {nodeValue(node)});
        }
    }
}
