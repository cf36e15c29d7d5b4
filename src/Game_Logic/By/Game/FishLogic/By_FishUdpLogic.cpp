/*
 * Runs the client's side of the table connection: it opens the socket, logs in, routes incoming
 * messages and writes their results to the seats and the table. A successful connect starts the
 * game container, and the login request goes out when the container reports that it is ready; the
 * login answer then fills the table and starts the game. Table messages are offered to the script
 * first and go to the native handler in m_dicFunc if the script does not claim them. LoopLogic has
 * to be called regularly, because it pumps the socket and sends the keep-alive. Gun, skill and
 * stage messages are passed on to separate handler classes.
 */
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
#include "Game_Logic/By/Global/By_UserInfo.h"
#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Data/By_FishParam.h"
#include "Game_Logic/By/Data/By_FishProfiles.h"
#include "Game_Logic/By/Fish/By_FishBase.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_FishContain.h"
#include "Game_Logic/By/Game/FishLogic/ItemManager/By_LogicRecords.h"
#include "Game_Logic/By/Game/FishLogic/TollGate/By_FishTollGate.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_GunMsgHandler.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_HandlerContext.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_SkillMsgHandler.h"
#include "Game_Logic/By/Game/UdpMsgHandler/By_TollGateMsgHandler.h"
#include "Game_Logic/By/Lobby/By_Loader.h"
#include "Game_Logic/By/Net/By_UdpMsgReader.h"
#include "Game_Logic/By/Net/By_UdpPacked.h"
#include "Game_Logic/By/Shared/By_GuideUI.h"
#include "Game_Logic/Base/Bs_LoadUi.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/SoundManager/SoundManager.h"
#include "engine/core/Numeric.h"
#include "engine/core/Time.h"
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

// Prepares the socket, the native handlers and the script hooks, but does not connect. The native
// handlers are registered before the script part, so the early return for a missing script table
// still leaves a working object.
By_FishUdpLogic::By_FishUdpLogic(By_FishMainLogic* mainLogic) : m_pMainLogic(mainLogic) {
    m_pSocket = std::make_unique<CTcpClient>();
    By_UdpSocketSetup::Install(*m_pSocket, s_bEncryptTable);
    m_pSocket->SetPyInfo(std::nullopt);
    m_pSocket->SetListener(this);
    RegistMsgHandler();
    // The script is run before the table is looked up, so that a table it defines can be found.
    // Without a gameSvr host this step is skipped and the lookup is still tried on the current
    // host.
    if (engine::lua::LuaHost* svr = By_GlobalData::gameSvr) svr->runScript(kScript, false);
    engine::lua::LuaHost* host = engine::lua::LuaHost::current();
    udpLuaTable = host ? host->table(kMsgTable) : nullptr;
    if (!udpLuaTable) {
        // Without the table every message goes to its native handler.
        DebugTools::LogError(std::string("By_FishUdpLogic: no script table ") + kMsgTable);
        // Leaves both script functions empty; HandleMsg and handleMainMsg test for that before
        // they call.
        return;
    }
    // The two functions are looked up once and kept until Destroy, so replacing them in the script
    // table later does not by itself change what is called here.
    udpLuaMsg = host->function(std::string(kMsgTable) + ".handleMsg");
    mainLuaMsg = host->function(std::string(kMsgTable) + ".handleMainMsg");
}

By_FishUdpLogic::~By_FishUdpLogic() {
    *m_alive = false;
    if (m_pSocket) {
        // The listener is detached before the socket closes, so a status raised by closing cannot
        // call back into an object that is being destroyed.
        m_pSocket->SetListener(nullptr);
        m_pSocket->DisConnect();
    }
}

// Links message ids to member functions. An id that is not listed here, and that the script does
// not claim, ends in the error log of HandleMsg.
void By_FishUdpLogic::RegistMsgHandler() {
    // Turns a member function into a Handler bound to this object. The raw this is sufficient
    // because the map holding the handlers is a member and goes away with the object.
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

// Registering the same key again replaces the earlier handler.
void By_FishUdpLogic::RegistFunc(int32_t key, Handler func) { m_dicFunc[key] = std::move(func); }

// Accepts ports 1 to 65535. Without the check the cast to uint16_t would wrap: 70000 would become
// 4464 and connect to the wrong port. A bad port takes the same path as a failed connection, so
// the caller gets no return value to test.
void By_FishUdpLogic::connect(const std::string& host, int32_t port) {
    if (port <= 0 || port > 65535) {
        DebugTools::LogError("By_FishUdpLogic.connect: bad port " + std::to_string(port));
        HandleConnectResult(false);
        return;
    }
    // Clears the Py info that an earlier attempt may have left on the socket, so this attempt goes
    // straight to the given host.
    m_pSocket->SetPyInfo(std::nullopt);
    m_pSocket->Connect(host, uint16_t(port), false);
}

// Closes the connection but keeps the socket and its listener, so connect() can be used again.
// Waiting messages are cleared after the close, so the next connection does not begin with
// leftovers.
void By_FishUdpLogic::disconnect() {
    if (!m_pSocket) return;
    m_pSocket->DisConnect();
    m_pSocket->ClearMsg();
}

// Sends one record or raw byte block; a negative result means failure. When s_sendTap is set, it
// receives the bytes in place of the socket, and -2 is returned for a record that cannot be turned
// into bytes or an input of another kind.
int32_t By_FishUdpLogic::SendMsg(int32_t iMsgType, const PackInput& obj) {
    if (s_sendTap) {
        if (const auto* rec = std::get_if<XRecordRef>(&obj)) {
            auto bytes = rec->ToByte();
            return bytes ? s_sendTap(iMsgType, *bytes) : -2;
        }
        if (const auto* raw = std::get_if<NetBytes>(&obj)) return s_sendTap(iMsgType, *raw);
        return -2;
    }
    const int32_t r = m_pSocket->Send(iMsgType, obj);
    if (r < 0) DebugTools::LogError("By_FishUdpLogic.SendMsg(" + std::to_string(iMsgType) + ") failed: " + std::to_string(r));
    return r;
}

// Sends several records as one message. For the tap they are joined back to back in list order; if
// one cannot be turned into bytes, -2 is returned before anything is sent, so no partial message
// goes out.
int32_t By_FishUdpLogic::SendRaw(int32_t iMsgType, const std::vector<XRecordRef>& objs) {
    if (s_sendTap) {
        std::vector<uint8_t> all;
        for (const XRecordRef& r : objs) {
            auto bytes = r.ToByte();
            if (!bytes) return -2;
            all.insert(all.end(), bytes->begin(), bytes->end());
        }
        return s_sendTap(iMsgType, all);
    }
    return By_UdpSocketSetup::SendRecords(*m_pSocket, iMsgType, objs);
}

// Takes bytes the script has already packed and writes them to the socket directly; s_sendTap is
// not consulted on this path.
int32_t By_FishUdpLogic::SendMsgFromLua(int32_t iMsgType, const engine::Bytes& msg) {
    const int32_t r = m_pSocket->SendRaw(iMsgType, msg.vec());
    if (r < 0) DebugTools::LogError("By_FishUdpLogic.SendMsgFromLua(" + std::to_string(iMsgType) + ") failed");
    return r;
}

// Checked before script calls because a stored function reference can still be set after its host
// has closed.
bool By_FishUdpLogic::IsLuaStateAlive() {
    engine::lua::LuaHost* host = engine::lua::LuaHost::current();
    return host && host->isOpen();
}

// Entry point for whatever the socket delivers. Returns true when the message was a status, was
// claimed by the script or had a native handler, and false when nobody took it.
bool By_FishUdpLogic::HandleMsg(int32_t, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    // Connection status arrives through the same channel under a reserved id and carries an
    // int32_t instead of bytes, so it must be picked out before the byte cast below. Content of
    // another type is passed on as -1.
    if (iMsgType == CTcpBaseClient::NET_STATUS_MSG_ID) {
        const auto* status = std::any_cast<int32_t>(&oMsgContent);
        HandleStatus(status ? *status : -1);
        return true;
    }
    // Content that is not a byte block becomes an empty one, so the message is still dispatched
    // and the handler's own parsing decides what to do with it.
    const auto* raw = std::any_cast<NetBytes>(&oMsgContent);
    const NetBytes bytes = raw ? *raw : NetBytes{};
    if (udpLuaMsg && IsLuaStateAlive()) {
        try {
            const engine::ValueList r = engine::lua::LuaHost::current()->callRef(
                udpLuaMsg, {engine::Value(iMsgType), engine::Value(engine::Bytes(bytes)), engine::Value(iMsgLen)});
            // Claiming a message takes a real boolean true. No return value, nil, false or the
            // number 1 all let the native handler run.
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
    // Shows the low byte of the id as two hex digits, so 300 (0x12C) is logged as 2C.
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X", unsigned(iMsgType) & 0xFFu);
    DebugTools::LogError(std::string("other iMsgType=") + hex);
    return false;
}

// Turns socket states into the two result handlers; other values are ignored. The flag for a
// disconnect decides whether the player sees a message box.
void By_FishUdpLogic::HandleStatus(int32_t status) {
    switch (status) {
    case NES_CONNECT_OK: HandleConnectResult(true); break;
    case NES_CONNECT_FAILED: HandleConnectResult(false); break;
    case NES_DISCONNECT_RT: HandleDisconnect(true); break;
    case NES_DISCONNECT_LOCALLY: HandleDisconnect(false); break;
    default: break;
    }
}

// Offers a message to the script's handleMainMsg and reports whether it returned true. There is no
// native fallback here: a missing function, a closed host or a script error gives false, and the
// caller decides what follows.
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

// One round of network work. loopCount sets how many times the socket is pumped per call, and zero
// or less pumps nothing. Pumping comes first, so the keep-alive check sees a connection change
// that this round brought in.
void By_FishUdpLogic::LoopLogic() {
    const int32_t pumps = Bs_LocalConfig::loopCount;
    for (int32_t i = 0; i < pumps; ++i) m_pSocket->PumpMsg();
    if (m_pSocket->IsConnect() && GameLogicBase::KeepAliveDue(m_iLastKeepAliveTM, m_iKeepAliveInterval)) {
        SendKeepAlive();
        // The timer moves on whatever the send returned, so a failed keep-alive is tried again
        // after a full interval and not on the next call.
        m_iLastKeepAliveTM = GameLogicBase::RealTimeSeconds();
    }
}

// The message id goes out twice: as the type given to SendMsg and, cut to one byte, inside the
// record.
int32_t By_FishUdpLogic::SendKeepAlive() {
    By_UdpKeepAliveReqDef req;
    req.cMsgType = uint8_t(Id::UDP_KEEP_ALIVE_REQ);
    return SendMsg(Id::UDP_KEEP_ALIVE_REQ, XRecordRef(req));
}

// User 12 in game 3 gives "weapon_id_12_3", so accounts and games sharing one device keep separate
// choices. Changing the format would lose the stored weapons.
std::string By_FishUdpLogic::WeaponKey(int32_t iUserId, int32_t iGameId) {
    return "weapon_id_" + std::to_string(iUserId) + "_" + std::to_string(iGameId);
}

// Builds the login request from the account data, the player's own seat and the stored weapon. It
// runs from the container's ready callback, not straight after connecting.
int32_t By_FishUdpLogic::sendUdpLoginReq() {
    By_UdpLoginReqDef req;
    req.cMsgType = uint8_t(Id::UDP_LOGIN_REQ_MSG);
    req.iUserID = AppInfo::iUserId;
    req.szUserToken = AppInfo::strToken;  // never logged
    // The seat counts tables from one and the message from zero: table 5 is sent as 4. Without an
    // own seat the value becomes -1.
    const auto self = By_TableItem::SelfNode();
    req.iTableID = (self ? self->iTableNum : 0) - 1;
    const int32_t version = Bs_GlobalData::g_pData ? Bs_GlobalData::g_pData->getAppVerNum() : 0;
    // Despite its name, this field carries the app version, cut to 16 bits; it is 0 when the
    // global data is not there yet.
    req.sUnused = uint16_t(version);
    DebugTools::Log("====sendUdpLoginReq:version" + std::to_string(version));
    // 255 is sent when no weapon has been stored for this user and game.
    req.cClientWeapon = uint8_t(engine::appPrefs().getInt(WeaponKey(AppInfo::iUserId, AppInfo::iGameId), 255));
    return SendMsg(Id::UDP_LOGIN_REQ_MSG, XRecordRef(req));
}

// On success starts the game container; on failure tries to connect through Py and, if that is not
// possible, tells the player.
void By_FishUdpLogic::HandleConnectResult(bool bOk) {
    if (bOk) {
        DebugTools::Log("connect socket ok");
        // Starts the keep-alive interval at this connection, not at the last send of an earlier
        // one.
        m_iLastKeepAliveTM = GameLogicBase::RealTimeSeconds();
        By_LuaCall::showLoadingProgress(16, 100);
        // The container may finish after this object is gone. The weak reference to m_alive
        // expires with the object, and it is tested before this is used. Login waits for the
        // callback because its answer is applied to the table and stage.
        auto done = [this, alive = std::weak_ptr<bool>(m_alive)] {
            if (alive.expired()) return;
            DebugTools::Log("sendUdpLoginReq");
            sendUdpLoginReq();
        };
        // A set s_startContainer takes over creating and starting the container; it gets the same
        // ready callback, so login follows in the same way.
        if (s_startContainer) {
            gameContainer = s_startContainer(m_pMainLogic, this, done);
        } else {
            gameContainer = By_GameContain::create(m_pMainLogic, this);
            gameContainer->Initialize(done);
        }
        return;
    }
    DebugTools::LogError("connect socket not ok");
    // If the failed attempt went through Py, this is reported first, so the checks that follow see
    // the updated state.
    if (m_pSocket->GetPyInfo()) Bs_PyLogic::PyFailed();
    Bs_PyLogic* py = Bs_PyLogic::Instance();
    // There are three outcomes: fetch a list and connect when it arrives, connect at once with the
    // info already held, or show the failure box.
    if (py->IsNeedGetPy()) {
        // A fetched list is no connection: connect again through it.
        py->GetPyList(Bs_PyLogic::ResultFunc([alive = std::weak_ptr<bool>(m_alive), main = m_pMainLogic](bool ok) {
            // Nothing of this object is touched here, as only the main logic pointer and the weak
            // reference are captured. An expired reference means the table was left meanwhile, so
            // neither a new connection nor a message box should appear.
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

// The message box appears only when the flag is set, while the script UI hears of the disconnect
// in both cases.
void By_FishUdpLogic::HandleDisconnect(bool bCloseByRt) {
    DebugTools::LogError("socket disconnect");
    if (bCloseByRt) CMsgBox::showWithKey("base.msgbox.connect.off");
    By_GameUI::Call("onDisconnect");
}

// Lets go of the script references without closing the socket. From then on HandleMsg uses the
// native handlers alone and handleMainMsg returns false.
void By_FishUdpLogic::Destroy() {
    udpLuaMsg = nullptr;
    udpLuaTable = nullptr;
    mainLuaMsg = nullptr;
}

// ---- the table's native handlers ----

namespace {
using C = By_HandlerContext;
using P = By_UdpPacked;
using engine::Value;

void logInfo(const std::string& s) { LogManager::getInst()->Log(s); }
void logError(const std::string& s) { LogManager::getInst()->LogError(s); }

// The lower of two bets, compared in single precision: the table rule picks by the bets as floats.
int64_t floatMin(int64_t a, int64_t b) {
    // A float holds whole numbers exactly up to 16777216, so larger bets may come back rounded:
    // 16777217 against 20000000 gives 16777216. An integer min would give different results for
    // such bets.
    return engine::truncToInt64(double(std::min(engine::f32(double(a)), engine::f32(double(b)))));
}

// A table login that cannot start the game: the player is told and goes back
// to the game's lobby instead of waiting on a table that will not run.
void failLogin(const std::string& why) {
    // The lobby is loaded from the box's callback, not at once, so the player can read the message
    // first.
    logError("udp login failed not implement" + why);
    CMsgBox::showWithKey("fish.msgbox.connect.server.failed", [] { By_Loader::loadLobby(); });
}
}  // namespace

// Picks the starting bet. An advised bet of 1 or more is returned as it is, without a cap.
// Otherwise the bet stored for this user is used, limited to the room's maximum: 5000 stored with
// a maximum of 1000 gives 1000. A missing, unreadable or non-positive stored bet gives 1.
int64_t By_FishUdpLogic::LoginBetValue(int64_t iAdviceBetValue, int32_t iUserId) {
    int64_t bet = iAdviceBetValue;
    if (bet < 1) {
        const std::string stored = engine::appPrefs().getString("bet_value_" + std::to_string(iUserId), "0");
        bet = 0;
        try {
            // stoll throws for text without a leading number and for values beyond 64 bits; both
            // leave the bet below 1 and so end in the fallback.
            bet = std::stoll(stored);
        } catch (const std::exception&) {
            logError("stored bet is not a number: " + stored);
        }
        if (bet < 1) return 1;
        return floatMin(bet, By_FishParam::g_iMaxBetValue());
    }
    return bet;
}

// Applies the login answer in a fixed order: check the message, fill the own seat and the table,
// hand the stage its state, start the game, seat the player, then update the UI. Later steps read
// what earlier ones stored, so they should not be reordered lightly.
void By_FishUdpLogic::handleUdpLoginRes(const NetBytes& pMsg, int32_t iMsgLen) {
    logInfo("By_FishUdpSocketMsgId.UDP_LOGIN_RES_MSG");
    auto read = By_UdpMsgReader::ReadLoginRes(pMsg);
    if (!read) {
        failLogin(": " + read.error());
        return;
    }
    const By_UdpLoginResDef& res = read->res;
    const uint32_t result = P::LoginResultOf(res.cResutAndTGID);
    // Zero means the login was refused; other values go on. The result shares its field with the
    // stage id read further down.
    if (result == 0) {
        logInfo("cResult:" + std::to_string(result));
        failLogin("");
        return;
    }
    const uint32_t announced = P::MessageLenOf(res.iFishNumDataLen);
    // The length stated in the message must equal the length received. Both are widened to 64
    // bits, so a huge unsigned value cannot match a negative one: 4294967295 does not equal -1.
    if (int64_t(announced) != int64_t(iMsgLen)) {
        failLogin(std::to_string(announced) + "/" + std::to_string(iMsgLen));
        return;
    }
    auto self = By_TableItem::SelfNode();
    By_TableItem* table = C::Table(this);
    // Nothing has been written up to here, so leaving early keeps seat and table as they were.
    if (!self || !table) {
        logError("handleUdpLoginRes: no own seat or table");
        return;
    }
    self->m_bUdpLoginSuccess = true;
    table->m_iLastTime = By_GameContain::GetNowTime();
    table->m_iTollGateId = int32_t(P::TollGateOf(res.cResutAndTGID));
    table->m_iRandSwatchId = int32_t(P::SwatchOf(res.cTGSwatchAndLineup));
    table->m_iLineupId = int32_t(P::LineupOf(res.cTGSwatchAndLineup));
    table->m_iServerFrameIndex = res.iTGNowFrameIndex;
    logInfo("m_iTollGateId:" + std::to_string(table->m_iTollGateId) + " m_iRandSwatchId:" +
            std::to_string(table->m_iRandSwatchId) + " m_iLineupId:" + std::to_string(table->m_iLineupId) +
            " m_iServerFrameIndex:" + std::to_string(table->m_iServerFrameIndex));
    By_GlobalData::iPropMaxNum = res.iPropMaxNum;
    const By_UdpPlayerExtraInfoDef& extra = res.sExtraInfo;
    self->iSpecialType = res.iSpecialType;
    int64_t bet = 0;
    // A nonzero special type takes its bet from the index the server sent; otherwise LoginBetValue
    // chooses between the advised and the stored bet. Type 1 also sets the through-shot reminder.
    if (self->iSpecialType != 0) {
        bet = By_FishParam::GetBetValue(res.iBetIndex);
        if (self->iSpecialType == 1) self->bRemindThroughShot = true;
    } else {
        bet = LoginBetValue(res.iAdviceBetValue, extra.iUserID);
    }
    self->setCurBetValue(bet);
    self->curWeaponId = extra.iCurrentWeapon;
    self->maxBetIndex = extra.iCurrentWeaponMaxLevel;
    if (self->maxBetValue() > 1) By_GameUI::Call("showUnlockUI");
    self->m_iVipLev = extra.sVipLevl;
    self->iMy = extra.iUserMy;
    self->iIntegral = extra.iDiamond;
    // Keeps the low 32 bits of the experience value: 4294967301 becomes 5.
    self->m_iCurExpValue = int32_t(uint32_t(uint64_t(extra.iExp) & 0xFFFFFFFFu));
    // The level fields are used for app versions above 101, so 101 itself still skips them. The
    // seat and By_UserInfo are updated together to stay in step.
    if (Bs_GlobalData::g_pData && Bs_GlobalData::g_pData->getAppVerNum() > 101) {
        self->m_iNowLevel = res.iNowLevel;
        self->m_iNowExp = res.iNowExp;
        By_UserInfo::SetNowLevelAndExp(res.iNowLevel, res.iNowExp);
    }
    self->m_iCurAwardFishNum = res.cPhoneAwardStepCatched;
    self->m_iNeedAwardFishNum = res.cPhoneAwardStepNeedCatch;
    self->m_iCurAwardPoolGoldNum = int32_t(res.iPhoneAwardPool);
    const Value who = By_GameUI::PlayerArg(self.get());
    By_GameUI::Call("UtLry", {who});
    // Emptied before refilling, as a second login on the same table would otherwise add to the
    // fish of the first.
    table->m_iEnterMainIDs.clear();
    table->m_iEnterSubIDs.clear();
    table->m_iEnterFrames.clear();
    table->m_lisEnterFishCreateInfo.clear();
    // The three lists run in parallel: the same index in each describes one fish, so the entries
    // must be added together.
    for (const By_UdpFishInTollGateDef& f : read->fish) {
        table->m_iEnterMainIDs.push_back(f.iMainIDAndFishType);
        table->m_iEnterSubIDs.push_back(f.iMultiFishFlag);
        table->m_iEnterFrames.push_back(f.iFishUtFrame);
    }
    const int64_t localNow = engine::WallClock::localTicks() / 10000 - int64_t(62'135'596'800'000);
    // Works back from the server's frame to the time the stage began, at 50 units of localNow per
    // frame. Frame 200 puts the start 10000 units before now.
    table->m_iTollGateStartTime = localNow - int64_t(res.iTGNowFrameIndex) * 50;
    logInfo("UDP_LOGIN_RES_MSG 0x02 服务器UDP登录回应");
    By_GameContain* game = C::Game(this);
    // The stage gets its ids, frame and fish before GameStart, so the game does not begin with the
    // state of an earlier stage.
    if (game && game->m_fishTollGate)
        game->m_fishTollGate->SetNowTollGateInfo(table->m_iTollGateId, table->m_iRandSwatchId, table->m_iLineupId,
                                                 table->m_iServerFrameIndex, table->m_iEnterMainIDs,
                                                 table->m_iEnterSubIDs, table->m_iEnterFrames);
    if (game) {
        game->GameStart();
        if (game->m_bgContain) game->m_bgContain->FirstBG();
    }
    // Has to follow the bet, weapon and special type set above, because the gun is created from
    // them.
    onPlayerEnter(self->cTableNumExtra);
    By_GameUI::Call("UtUnlockBet", {who});
    By_GameUI::Call("OnLoginRes", {who});
    // Set after the game has started and the player is seated, so a login that failed above does
    // not set it.
    By_FishConfig::g_bLoginSuccess = true;
    By_LuaCall::showLoadingProgress(100, 100);
    Bs_LoadUi::DelayHide(0.5f);
    // If the guide has already shown its cannon step, the player gets the tips for the own seat;
    // otherwise the script's showCannon runs first. Both receive the current weapon and bet.
    if (By_GuideUI::isShowedCannon()) {
        if (By_GuideUI* guide = By_GuideUI::Instance()) guide->showSelfSiteTips(self->curWeaponId, self->curBetValue());
    } else if (By_GuideUI* guide = By_GuideUI::Instance()) {
        guide->CallFunc("showCannon", engine::ValueArray{Value(self->curWeaponId), Value(self->curBetValue())});
    }
}

// Keeps the local stage in step with the server. The server frame is stored even when there is no
// stage to correct yet.
void By_FishUdpLogic::handleUdpHeartBeatNotice(const NetBytes& pMsg, int32_t) {
    auto rec = C::Read<By_UdpHeartBeatNoticeDef>(pMsg, "By_UdpHeartBeatNoticeDef");
    By_TableItem* table = C::Table(this);
    if (!rec || !table) return;
    table->m_iServerFrameIndex = rec->iFrameInServer;
    By_GameContain* game = C::Game(this);
    if (!game || !game->m_fishTollGate) return;
    const int32_t local = game->m_fishTollGate->GetNowTollGateFrameIndex();
    const int32_t behind = table->m_iServerFrameIndex - local;
    // Small gaps are left alone. With the server at 520 and the local stage at 500 the gap is 20
    // and the game skips 20 frames; a gap of 19 does nothing. A stage still at frame 0 or ahead of
    // the server is not moved.
    if (local != 0 && behind > 19) game->SkipFrame(behind);
}

// Fills the seat of a player from the server's notice and then seats that player. The own seat's
// data at login comes through handleUdpLoginRes instead.
void By_FishUdpLogic::handlePlayerExtraInfoNotice(const NetBytes& pMsg, int32_t) {
    auto rec = C::Read<By_PlayerExtraInfoNoticeDef>(pMsg, "By_PlayerExtraInfoNoticeDef");
    if (!rec) return;
    const int32_t seat = rec->sTaskIndexPos;
    // Seats run from 0 to 3; a higher number is logged and the notice dropped.
    if (seat > 3) {
        logError("HandlePlayerExtraInfoServer Error pos cPos = " + std::to_string(seat));
        return;
    }
    auto player = C::Player(this, seat);
    if (!player) return;
    // Clears the seat before the new values are written; placed any later it would wipe them.
    player->Reset();
    const By_UdpPlayerExtraInfoDef& extra = rec->sExtraInfo;
    player->setCurBetValue(By_FishParam::GetBetValue(int32_t(P::UseGunBetIndexOf(rec->cUseGunType))));
    player->curWeaponId = extra.iCurrentWeapon;
    player->setMaxBetValue(By_FishParam::GetBetValue(extra.iCurrentWeaponMaxLevel));
    player->m_iVipLev = extra.sVipLevl;
    player->iMy = extra.iUserMy;
    player->iIntegral = extra.iDiamond;
    player->m_iCurExpValue = extra.iExp;
    if (Bs_GlobalData::g_pData && Bs_GlobalData::g_pData->getAppVerNum() > 101) {
        player->m_iNowLevel = rec->iNowLevel;
        player->m_iNowExp = rec->iNowExp;
    }
    player->iSpecialType = rec->iSpecialType;
    if (player->iSpecialType == 1) player->bRemindThroughShot = true;
    // One packed value holds the remaining seconds of three skills. Each is unpacked and turned
    // into frames. This must happen before onPlayerEnter, which gives the gun a status for each
    // count above zero.
    player->rageRemainFrame = P::FramesOfSeconds(P::RageSecondsOf(extra.iSkillLeftTime));
    player->multiRemainFrame = P::FramesOfSeconds(P::MultiShotSecondsOf(extra.iSkillLeftTime));
    player->lockRemainFrame = P::FramesOfSeconds(P::LockSecondsOf(extra.iSkillLeftTime));
    onPlayerEnter(seat);
}

// Seats a player on screen: gun, gun status, UI and, for the own seat, the view and the bet. Both
// the login answer and the extra info notice end here.
void By_FishUdpLogic::onPlayerEnter(int32_t seat) {
    auto player = C::Player(this, seat);
    if (!player) return;
    // The display position is refreshed on every call, even for a player who is already seated;
    // the steps below run once per sitting.
    if (m_pMainLogic) player->displayPos = m_pMainLogic->GetClientPos(seat);
    if (player->m_bAlreadySitedown) return;
    // Set before the gun is added, so that a repeated notice does not add a second gun to the
    // seat.
    player->m_bAlreadySitedown = true;
    player->m_iEnterTime = By_GameContain::GetNowTime();
    IBy_GunContain* guns = C::Guns(this);
    if (guns) {
        // The gun must exist before it is shown or given a status. Its body for special type 1 is
        // changed at the very end, after the own seat's bet request.
        guns->AddGun(player->curBetValue(), seat, seat);
        if (IBy_Gun* gun = guns->GetGun(seat)) gun->Show();
        if (player->lockRemainFrame > 0) guns->AddGunStatus(seat, By_GunStatus::GUNBASE_LOCKFISH_STATUS);
        if (player->rageRemainFrame > 0) guns->AddGunStatus(seat, By_GunStatus::GUNBASE_VIOLENT_ONE_STATUS);
        if (player->multiRemainFrame > 0) guns->AddGunStatus(seat, By_GunStatus::GUNBASE_DOUBLESHOT_STATUS);
    }
    By_GameUI::Call("ShowGunInfo", {By_GameUI::PlayerArg(player.get()), Value(true)});
    if (C::IsOwnSeat(seat)) {
        By_GameContain* game = C::Game(this);
        if (game && game->m_fishContain) game->m_fishContain->AdjustPosition();
        if (game && game->m_bgContain) game->m_bgContain->AdjustCameraBg();
        const int64_t lo = player->GetMinBetValue(), hi = player->GetMaxBetValue();
        const float v = engine::f32(double(player->curBetValue()));
        // std::clamp requires the lower bound not to exceed the upper one, hence the max: with a
        // minimum of 100 and a maximum of 50 both bounds become 100. The comparison is made in
        // single precision, as in floatMin.
        const float clamped = std::clamp(v, engine::f32(double(lo)), engine::f32(double(std::max(lo, hi))));
        player->ChangeBetReq(engine::truncToInt64(double(clamped)));
    }
    if (player->iSpecialType == 1 && guns) guns->ChangeThroughGunBody(seat);
}

void By_FishUdpLogic::handleUdpGameConfRes(const NetBytes& pMsg, int32_t) {
    auto rec = C::Read<By_UdpGameConfSer>(pMsg, "By_UdpGameConfSer");
    if (!rec) return;
    // These are bet indexes, not amounts; GetBetValue turns an index into a bet. They are static,
    // so they apply to the room and not to one seat.
    By_FishParam::g_iMaxBetIndex = rec->cRoomMaxGunLev;
    By_FishParam::g_iMinBetIndex = rec->cRoomMinGunLev;
    By_FishParam::g_bAwardFishOn = rec->cIfAwardFishOn != 0;
}

void By_FishUdpLogic::handleUdpGetPropListMsg(const NetBytes& pMsg, int32_t) {
    logInfo("receive get prop list!!!");
    auto read = By_UdpMsgReader::ReadPropList(pMsg);
    if (!read) {
        logError("handleUdpGetPropListMsg: " + read.error());
        return;
    }
    // Reached only when the whole list was read, so a damaged message adds no props. The flag
    // below then stays as it was.
    for (const auto& prop : read->props) By_UserInfo::AddProp(prop);
    By_GlobalData::needGetProp = false;
    By_GameUI::Call("UtPropNum", {Value(0)});
}

// Finds the leaving player by user id, clears what belongs to the seat and tells the UI. An id
// found at no seat changes nothing on the table, but the UI is still told.
void By_FishUdpLogic::handleUdpPlayerLeave(const NetBytes& pMsg, int32_t) {
    auto rec = C::Read<By_UdpPlayerLeaveNoticeDef>(pMsg, "By_UdpPlayerLeaveNoticeDef");
    if (!rec) return;
    logInfo("receive player leave msg!!! " + std::to_string(rec->iLeaveUserID));
    int32_t matched = 0;
    // The loop runs over client indexes, which are not seat numbers; the seat for guns, shots and
    // effects is read from the player found. Without main logic the loop does not run.
    for (int32_t client = 0; client < By_TableItem::kSeats && m_pMainLogic; ++client) {
        if (DebugTools::isDebugBuild) logInfo("=====handleUdpPlayerLeave=====i:" + std::to_string(client));
        auto player = std::dynamic_pointer_cast<By_PlayerNode>(m_pMainLogic->getPlayerNodeByClientIndex(client));
        if (!player) continue;
        if (DebugTools::isDebugBuild) logInfo("=====handleUdpPlayerLeave=====uid:" + std::to_string(player->iUserID));
        if (player->iUserID != rec->iLeaveUserID) continue;
        // The UI call and the seat number below need the player's data, so both come before Reset.
        By_GameUI::Call("ShowGunInfo", {By_GameUI::PlayerArg(player.get()), Value(false)});
        const int32_t seat = player->cTableNumExtra;
        if (IBy_EffectManager* fx = By_GameContain::effectManager()) fx->RemoveEffect(seat);
        if (IBy_GunContain* guns = C::Guns(this)) guns->RemoveGun(seat);
        if (IBy_ShotContain* shots = C::Shots(this)) shots->RemoveShot(seat);
        player->Reset();
        m_pMainLogic->ClearTablePlayerWhenOtherPlayerLeave(client);
        // Stored plus one, so that 0 can mean no match: client index 2 is reported as 3.
        matched = client + 1;
        break;
    }
    By_GameUI::Call("OnUdpPlayerLeave", {Value(rec->iLeaveUserID), Value(matched)});
}

// Ends a through shot: clears the player's flag, removes that one shot, gives the gun its normal
// body back and stops the looping sound. Shots and guns are each skipped when their container is
// missing.
void By_FishUdpLogic::handleUdpThroughShotOverNotice(const NetBytes& pMsg, int32_t) {
    auto rec = C::Read<By_UdpThroughShotOverNotice>(pMsg, "By_UdpThroughShotOverNotice");
    if (!rec) return;
    // There are four seats, so positions from 4 up are logged and dropped before a player is
    // looked up.
    if (rec->cPos >= 4) {
        logError("handleUdpThroughShotOverNotice Error pos cPos = " + std::to_string(rec->cPos));
        return;
    }
    auto player = C::Player(this, rec->cPos);
    if (!player) return;
    player->bThrough = false;
    if (IBy_ShotContain* shots = C::Shots(this)) shots->RemoveShot2(rec->cPos, rec->cShotID);
    if (IBy_GunContain* guns = C::Guns(this)) guns->ChangeNormalGunBody(rec->cPos);
    SoundManager::getInst()->stopEffect("by/music/throughshot/sounds@throughshot_loop");
    By_GameUI::Call("OnThroughShotOver1", {By_GameUI::PlayerArg(player.get())});
}

// Settles the fish killed by a bomb for one seat. A fish found on the table goes through the
// normal death path; for one that is not found, the gold is credited directly. A null list does
// nothing.
void By_FishUdpLogic::SetBombDeadFish(int32_t seat, int64_t bet, const std::vector<uint32_t>* fishList) {
    if (!fishList) return;
    By_GameContain* game = C::Game(this);
    for (uint32_t packed : *fishList) {
        // One 32-bit word names a fish by type, sub id and main id, and the three together are
        // needed to find it.
        const uint32_t type = P::BombFishTypeOf(packed), sub = P::BombFishSubId(packed), main = P::BombFishMainId(packed);
        By_FishBase* fish = C::FindFish(this, type, main, sub);
        if (fish) {
            logInfo(" iMainID = " + std::to_string(main) + " iSubID = " + std::to_string(sub) + " iFishType = " +
                    std::to_string(type) + " iMutiple = " + std::to_string(fish->m_iGold));
            By_FishDeadInfo info;
            info.fish = fish;
            info.userPos = seat;
            // A fish without body info is given a default position, so its death is still
            // reported.
            info.deadPos = fish->m_pFishBodyInfo ? fish->m_pFishBodyInfo->transform()->position() : engine::Vector3{};
            info.poolGet = 0;
            // The win is the bet times the fish's value: a bet of 100 on a fish worth 30 gives
            // 3000. wrapMul64 makes an overflow wrap around, where a plain signed product would be
            // undefined.
            info.userGet = engine::wrapMul64(bet, fish->m_iGold);
            info.betValue = bet;
            if (game) game->OnFishDead(info, 0);
            // Skips the direct credit below, which is meant for a fish that was not found.
            continue;
        }
        logError("SetBombDeadFish: fish not found!!! iFishType = " + std::to_string(type) + " " + std::to_string(main) +
                 " " + std::to_string(sub));
        // With no fish object to ask, the value comes from the profile for its type. The gold is
        // added to the seat at once and both UI amounts are refreshed; no death is shown.
        if (auto player = C::Player(this, seat)) {
            player->AddGold(engine::wrapMul64(bet, By_FishProfiles::GetFishGoldNum(int32_t(type))));
            By_GameUI::Call("UtMy", {By_GameUI::PlayerArg(player.get())});
            By_GameUI::Call("UtDiamond", {By_GameUI::PlayerArg(player.get())});
        }
    }
}

// ---- hand-overs to the gun, skill and stage handlers ----

void By_FishUdpLogic::handleUdpChangeGunRes(const NetBytes& pMsg, int32_t iMsgLen) {
    By_GunMsgHandler::handleUdpChangeBetReq(this, pMsg, iMsgLen);
}

void By_FishUdpLogic::handleUdpShotFailedNotice(const NetBytes& pMsg, int32_t iMsgLen) {
    logInfo("receive shot failed msg!!!");
    By_GunMsgHandler::handleUdpShotFailedNotice(this, pMsg, iMsgLen);
}

// The packet is read here and the handler receives the finished record; if reading fails, the
// message goes no further.
void By_FishUdpLogic::handleUdpShotReq(const NetBytes& pMsg, int32_t iMsgLen) {
    if (auto rec = C::Read<By_UdpShotReqDef>(pMsg, "By_UdpShotReqDef")) By_GunMsgHandler::handleUdpShotReq(this, *rec, iMsgLen, false);
}

// Net shots and box shots share one handler, which is told by the message id which of the two it
// got. The bytes are passed on unread.
void By_FishUdpLogic::handleUdpShotNetReq(const NetBytes& pMsg, int32_t iMsgLen) {
    By_GunMsgHandler::handleUdpShotNetReq(this, Id::UDP_SHOT_NET_REQ_MSG, pMsg, iMsgLen);
}

void By_FishUdpLogic::handleUdpShotBoxReq(const NetBytes& pMsg, int32_t iMsgLen) {
    By_GunMsgHandler::handleUdpShotNetReq(this, Id::UDP_SHOT_BOX_REQ_MSG, pMsg, iMsgLen);
}

// Like the skill messages below, this is dropped when the record cannot be read, so the handler
// can rely on a complete one.
void By_FishUdpLogic::handleUdpUnlockBetNotice(const NetBytes& pMsg, int32_t) {
    if (auto rec = C::Read<By_UdpUnlockBetDef>(pMsg, "By_UdpUnlockBetDef")) By_GunMsgHandler::handleUdpUnlockBetNotice(this, *rec);
}

void By_FishUdpLogic::handleUdpUseSkillMsg(const NetBytes& pMsg, int32_t) {
    logInfo("receive use skill msg!!!");
    if (auto rec = C::Read<By_UdpUseSkillMsgDef>(pMsg, "By_UdpUseSkillMsgDef")) By_SkillMsgHandler::handleUdpUseSkillMsg(this, *rec);
}

void By_FishUdpLogic::handleUdpLockFishNotice(const NetBytes& pMsg, int32_t) {
    if (auto rec = C::Read<By_UdpLockFishDef>(pMsg, "By_UdpLockFishDef")) By_SkillMsgHandler::handleUdpLockFishNotice(this, *rec);
}

// Passes the received length along with the record, unlike the two skill handlers above.
void By_FishUdpLogic::handleUdpSkillStatusNotice(const NetBytes& pMsg, int32_t iMsgLen) {
    if (auto rec = C::Read<By_UdpSkillStatusDef>(pMsg, "By_UdpSkillStatusDef"))
        By_SkillMsgHandler::handleUdpSkillStatusNotice(this, *rec, iMsgLen);
}

// Stage messages are handed over as raw bytes together with their length, so reading them is left
// to By_TollGateMsgHandler.
void By_FishUdpLogic::handleTollGateNotice(const NetBytes& pMsg, int32_t iMsgLen) {
    By_TollGateMsgHandler::handleTollGateNotice(this, pMsg, iMsgLen);
}

void By_FishUdpLogic::handleSpeFishCreateNotice(const NetBytes& pMsg, int32_t iMsgLen) {
    By_TollGateMsgHandler::handleSpeFishCreateNotice(this, pMsg, iMsgLen);
}

void By_FishUdpLogic::handleUdpBossAppearNotice(const NetBytes& pMsg, int32_t iMsgLen) {
    logInfo("receive boss appear msg!!!");
    By_TollGateMsgHandler::handleBossAppearNotice(this, pMsg, iMsgLen);
}
