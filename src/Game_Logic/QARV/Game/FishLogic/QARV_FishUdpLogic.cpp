/*
 * Runs the table connection of the fishing game: it takes what the socket delivers, sends the
 * player's requests and brings the scene to the state the server reports. HandleMsg is the way in:
 * connection status goes to the connect and disconnect handlers, types found in m_dicFunc are
 * handled at once, and the rest wait in a queue for the scripts. LoopLogic drives this by pumping
 * the socket, draining the script queues and sending the keep-alive. A successful connect creates
 * the game container and then asks for login; the answer fills the table item and the own player
 * node before the stage starts and the seat enters.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "Game_Logic/Base/Bs_LoadUi.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_BackGroundContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_FishContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GunContain.h"
#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_ShotContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableEffects.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_GunMsgHandler.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_SkillMsgHandler.h"
#include "Game_Logic/QARV/Game/UdpMsgHandler/QARV_TollGateMsgHandler.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/FishLogic/TollGate/QARV_FishTollGate.h"
#include "Game_Logic/QARV/Game/QARV_FishParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_MainSocketMsg.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpMsgReader.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketMsgId.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpSocketSetup.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpTableMsg.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/LogManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

int64_t utcMs() { return engine::WallClock::unixMs(); }

// Decodes one record from the front of a message. On failure it logs the reason under the given
// name, returns false and leaves out untouched, so callers can simply return.
template <class T>
bool read(const engine::Bytes& msg, int32_t len, T& out, const char* what) {
    // The stated length is held between 0 and the bytes really present, so the span cannot run
    // past the buffer: with 40 bytes, a length of 50 gives 40 and a length of -1 gives 0.
    const size_t n = size_t(len < 0 ? 0 : len) < msg.size() ? size_t(len < 0 ? 0 : len) : msg.size();
    auto r = XConvert::ToObject<T>(std::span<const uint8_t>(msg.data(), n));
    if (!r) {
        logs().LogError(std::string(what) + " unreadable: " + r.error());
        return false;
    }
    out = std::move(*r);
    return true;
}

// The stage the table is at: toll gate, lineup, swatch and server frame.
void takeLoginStage(const QARV_UdpLoginResDef& res, QARV_TableItem* table) {
    if (!table) return;
    table->m_iLastTime = utcMs();
    // Two values share this field: the low two bits are the login result tested in
    // handleUdpLoginRes, the rest is the toll gate id. A value of 22 (binary 10110) means result
    // 2, toll gate 5.
    table->m_iTollGateId = res.cResutAndTGID >> 2;
    // The lineup sits above the low byte and the swatch in it: 0x0305 gives lineup 3 and swatch 5.
    table->m_iLineupId = res.cTGSwatchAndLineup >> 8;
    table->m_iRandSwatchId = res.cTGSwatchAndLineup & 0xFF;
    table->m_iServerFrameIndex = res.iTGNowFrameIndex;
}

// The server's advised bet, else the one stored for the user, kept within
// 1 and the room's highest bet.
int64_t loginBet(const QARV_UdpLoginResDef& res) {
    int64_t bet = res.iAdviceBetValue;
    if (bet < 1) {
        const std::string stored =
            engine::appPrefs().getString("bet_value_" + std::to_string(res.sExtraInfo.iUserID), "0");
        // The stored text may not be a number or may not fit 64 bits; stoll throws in both cases,
        // and the 0 set in the handler is then raised to 1 below.
        try {
            bet = std::stoll(stored);
        } catch (const std::exception&) {
            bet = 0;
        }
    }
    // The upper limit counts only when it is above 0, so a maximum that is still 0 does not push
    // the bet down to 0. With a maximum of 1000, no advice and "5000" stored, the result is 1000.
    if (bet < 1) bet = 1;
    else if (bet > QARV_FishParam::g_iMaxBetValue() && QARV_FishParam::g_iMaxBetValue() > 0)
        bet = QARV_FishParam::g_iMaxBetValue();
    return bet;
}

// The fish alive at login, for the toll gate to place.
void takeLoginFish(const QARV_UdpLoginResMsg& msg, QARV_TableItem* table) {
    const QARV_UdpLoginResDef& res = msg.res;
    if (!table) return;
    // The three lists run in parallel, one entry per fish in the same order, so they are cleared
    // and filled together. Clearing first keeps fish of an earlier login out.
    table->m_iEnterMainIDs.clear();
    table->m_iEnterSubIDs.clear();
    table->m_iEnterFrames.clear();
    for (const auto& f : msg.fish) {
        table->m_iEnterMainIDs.push_back(f.iMainIDAndFishType);
        table->m_iEnterSubIDs.push_back(f.iMultiFishFlag);
        table->m_iEnterFrames.push_back(f.iFishUtFrame);
    }
    // Dates the stage start back from the server's frame at 50 ms a frame: at frame 200 the stage
    // began 10,000 ms ago. The cast comes before the multiplication so that the product is worked
    // out in 64 bits.
    table->m_iTollGateStartTime = utcMs() - int64_t(res.iTGNowFrameIndex) * 50;
}

}  // namespace

// Prepares the socket without connecting it, registers the C++ handlers, then looks up the two
// script entry points. If the script table is not found, both function references stay empty: C++
// handlers still work, while HandleMsg and handleMainMsg refuse the types meant for scripts.
QARV_FishUdpLogic::QARV_FishUdpLogic(QARV_FishMainLogic* mainLogic) : m_pMainLogic(mainLogic) {
    m_sendRawBuffer.reserve(256);
    m_pSocket = std::make_unique<CTcpClient>();
    QARV_UdpSocketSetup::Install(*m_pSocket, false);
    m_pSocket->SetPyInfo(std::nullopt);
    m_pSocket->SetListener(this);
    RegistMsgHandler();
    engine::lua::LuaHost* svr = QARV_GlobalData::values.gameSvr;
    if (svr) svr->runScript(QARV_GlobalData::strGamePath + "/uiqv/game/uiqv@torvekby1_gamemsg", false);
    engine::lua::LuaHost* main = engine::lua::LuaHost::current();
    udpLuaTable = main ? main->table(kMsgTable) : nullptr;
    if (!udpLuaTable) {
        logs().LogError(std::string("QARV_FishUdpLogic: no script table ") + kMsgTable);
        return;
    }
    udpLuaMsg = QARV_Script::FieldFunction(udpLuaTable, "handleMsg");
    mainLuaMsg = QARV_Script::FieldFunction(udpLuaTable, "handleMainMsg");
}

// The listener is taken off before the disconnect, so a status raised by closing the socket cannot
// call back into an object that is being destroyed.
QARV_FishUdpLogic::~QARV_FishUdpLogic() {
    if (m_pSocket) {
        m_pSocket->SetListener(nullptr);
        m_pSocket->DisConnect();
    }
}

// Fills m_dicFunc, which decides what C++ handles. A type left out here and in RegistGameHandlers
// goes to the script queue instead, so adding an entry takes that message away from the scripts.
void QARV_FishUdpLogic::RegistMsgHandler() {
    using Id = QARV_UdpSocketMsgId;
    // Wraps a member function as a Handler. The wrapper holds a plain this pointer, which is valid
    // because the map that stores it belongs to the same object.
    auto bind = [this](void (QARV_FishUdpLogic::*fn)(const engine::Bytes&, int32_t)) {
        return [this, fn](const engine::Bytes& b, int32_t n) { (this->*fn)(b, n); };
    };
    RegistFunc(Id::UDP_LOGIN_RES_MSG, bind(&QARV_FishUdpLogic::handleUdpLoginRes));
    RegistFunc(Id::HEART_BEAT_NOTICE_MSG, bind(&QARV_FishUdpLogic::handleUdpHeartBeatNotice));
    RegistFunc(Id::UDP_PLAYER_EXTRA_INFO_NOTICE, bind(&QARV_FishUdpLogic::handlePlayerExtraInfoNotice));
    RegistFunc(Id::UDP_GAME_CONF_SER, bind(&QARV_FishUdpLogic::handleUdpGameConfRes));
    RegistFunc(Id::UDP_GET_PROP_LIST_MSG, bind(&QARV_FishUdpLogic::handleUdpGetPropListMsg));
    RegistFunc(Id::UDP_PLAYER_LEAVE, bind(&QARV_FishUdpLogic::handleUdpPlayerLeave));
    RegistFunc(Id::UDP_BY_FISH_RISE_SYNC_NOTICE, bind(&QARV_FishUdpLogic::HandleUpdateFishRiseSyncNotice));
    RegistGameHandlers();
}

// Connects gun, skill and toll gate messages to their static handlers. Some entries decode the
// record here and drop the message if that fails; others hand on the raw bytes and length for the
// handler to decode.
void QARV_FishUdpLogic::RegistGameHandlers() {
    using Id = QARV_UdpSocketMsgId;
    using G = QARV_GunMsgHandler;
    RegistFunc(Id::UDP_SHOT_REQ_MSG, [this](const engine::Bytes& b, int32_t n) {
        QARV_UdpShotReqDef shot;
        if (read(b, n, shot, "shot")) G::handleUdpShotReq(this, shot, n, false);
    });
    RegistFunc(Id::UDP_SHOT_FAILED_MSG, [this](const engine::Bytes& b, int32_t n) {
        logs().Log("shot failed");
        G::handleUdpShotFailedNotice(this, b, n);
    });
    RegistFunc(Id::UDP_SHOT_NET_REQ_MSG, [this](const engine::Bytes& b, int32_t n) { G::handleUdpShotNetReq(this, 6, b, n); });
    RegistFunc(Id::UDP_SHOT_BOX_REQ_MSG, [this](const engine::Bytes& b, int32_t n) { G::handleUdpShotNetReq(this, 7, b, n); });
    RegistFunc(Id::UDP_CHANGE_GUN_REQ_MSG, [this](const engine::Bytes& b, int32_t n) { G::handleUdpChangeBetReq(this, b, n); });
    RegistFunc(Id::UDP_BY_PERFORM_BOMB_FISH_MSG,
               [this](const engine::Bytes& b, int32_t n) { G::handleBombFishCommonReq(this, 68, b, n); });
    RegistFunc(Id::UDP_BY_PERFORM_FISH_MSG, [](const engine::Bytes& b, int32_t n) {
        KillSpecialFishDetailhNoticeDef msg;
        if (!read(b, n, msg, "kill details")) return;
        QARV_GameContain* c = QARV_GameContain::Instance();
        // Both a missing container and a fish container of another type give null here, and the
        // decoded details are then dropped.
        if (auto* fish = c ? dynamic_cast<QARV_FishContain*>(c->m_fishContain.get()) : nullptr)
            fish->HandleKillSpecialFishDetailhNoticeData(msg);
    });
    RegistFunc(Id::UDP_UNLOCK_BET_MSG, [this](const engine::Bytes& b, int32_t n) {
        QARV_UdpUnlockBetDef msg;
        if (read(b, n, msg, "unlock bet")) G::handleUdpUnlockBetNotice(this, msg, n);
    });
    using S = QARV_SkillMsgHandler;
    RegistFunc(Id::UDP_USE_SKILL_MSG, [this](const engine::Bytes& b, int32_t n) {
        logs().Log("use skill");
        QARV_UdpUseSkillMsgDef msg;
        if (read(b, n, msg, "use skill")) S::handleUdpUseSkillMsg(this, msg, n);
    });
    RegistFunc(Id::UDP_LOCK_FISH_NOTICE, [this](const engine::Bytes& b, int32_t n) {
        QARV_UdpLockFishDef msg;
        if (read(b, n, msg, "lock fish")) S::handleUdpLockFishNotice(this, msg, n);
    });
    RegistFunc(Id::UDP_SKILL_STATUS_NOTICE, [this](const engine::Bytes& b, int32_t n) {
        QARV_UdpSkillStatusDef msg;
        if (read(b, n, msg, "skill status")) S::handleUdpSkillStatusNotice(this, msg, n);
    });
    using T = QARV_TollGateMsgHandler;
    RegistFunc(Id::UDP_TOLL_GATE_NOTICE_MSG, [this](const engine::Bytes& b, int32_t n) { T::handleTollGateNotice(this, b, n); });
    RegistFunc(Id::UDP_SPE_FISH_CREATE_NOTICE,
               [this](const engine::Bytes& b, int32_t n) { T::handleSpeFishCreateNotice(this, b, n); });
    RegistFunc(Id::UDP_FILL_FISH_CREATE_NOTICE,
               [this](const engine::Bytes& b, int32_t n) { T::handleFillFishCreateNotice(this, b, n); });
    RegistFunc(Id::UDP_BOSS_APPEAR_NOTICE, [this](const engine::Bytes& b, int32_t n) {
        logs().Log("boss appear");
        T::handleBossAppearNotice(this, b, n);
    });
}

// Assigns rather than inserts, so registering a key a second time replaces its earlier handler.
void QARV_FishUdpLogic::RegistFunc(int32_t key, Handler func) { m_dicFunc[key] = std::move(func); }

// Sorts one socket event into status, C++ handler or script queue, and returns whether it was
// taken. Handlers run inside this call while script messages wait for DispatchLuaMsgs, so a
// message for C++ can be handled before a script message that arrived earlier.
bool QARV_FishUdpLogic::HandleMsg(int32_t, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    // Type -1 carries a connection status instead of bytes: 0 connected, 1 connect failed, 2 and 3
    // disconnected, where 2 is passed on as bCloseByRt. Another number, or content that is not an
    // int32_t, is ignored but still counts as taken.
    if (iMsgType == -1) {
        const auto* status = std::any_cast<int32_t>(&oMsgContent);
        const int32_t s = status ? *status : -1;
        if (s == 0 || s == 1) HandleConnectResult(s == 0);
        else if (s == 2 || s == 3) HandleDisconnect(s == 2);
        return true;
    }
    const auto* raw = std::any_cast<NetBytes>(&oMsgContent);
    // Content that is not NetBytes becomes an empty message, so handlers get a valid buffer either
    // way.
    engine::Bytes bytes(raw ? *raw : NetBytes{});
    if (auto it = m_dicFunc.find(iMsgType); it != m_dicFunc.end()) {
        // An exception ends the handling of this one message and is logged; it does not reach the
        // socket pump, and the message still counts as taken.
        try {
            it->second(bytes, iMsgLen);
        } catch (const std::exception& e) {
            logs().LogError("table message " + std::to_string(iMsgType) + " failed: " + e.what());
        }
        return true;
    }
    if (udpLuaMsg) {
        m_luaMsgQueue.push_back({iMsgType, std::move(bytes), iMsgLen});
        return true;
    }
    char hex[8];
    // The mask keeps the low byte, so the log shows two digits at most: type 300 (0x12C) appears
    // as 2C.
    std::snprintf(hex, sizeof hex, "%02X", unsigned(iMsgType) & 0xFFu);
    logs().LogError(std::string("other iMsgType=") + hex);
    return false;
}

// Queues a main-socket message for the script's handleMainMsg. False means that no such function
// was found and nothing was queued.
bool QARV_FishUdpLogic::handleMainMsg(int32_t iMsgType, const engine::Bytes& pMsg) {
    if (!mainLuaMsg) return false;
    m_mainLuaMsgQueue.push_back({iMsgType, pMsg, int32_t(pMsg.size())});
    return true;
}

float QARV_FishUdpLogic::NowMs() { return s_nowMs ? s_nowMs() : engine::Time::realtimeSinceStartup() * 1000.0f; }

// Hands queued messages to a script function in arrival order until the time budget is used up;
// what is left stays for the next pass. The clock is read between messages, so one slow script
// call can overrun the budget. Both queues go through here separately, each with a fresh start
// time.
void QARV_FishUdpLogic::drain(std::deque<LuaPendingMsg>& queue, const engine::lua::FunctionRef& fn, bool withLength) {
    if (queue.empty()) return;
    const float start = NowMs();
    while (!queue.empty() && NowMs() - start <= LUA_DISPATCH_BUDGET_MS) {
        // The message leaves the queue before the script runs, so one that makes the script throw
        // is not tried again and cannot block those behind it.
        LuaPendingMsg m = std::move(queue.front());
        queue.pop_front();
        engine::lua::LuaHost* host = engine::lua::LuaHost::current();
        // Without a function or a script host the message is dropped, not kept, so the queue still
        // empties.
        if (!fn || !host) continue;
        try {
            // The two script functions differ in their arguments: handleMsg gets type, bytes and
            // length, handleMainMsg just type and bytes.
            if (withLength)
                host->callRef(fn, {engine::Value(m.iMsgType), engine::Value(m.pMsg), engine::Value(m.iMsgLen)});
            else
                host->callRef(fn, {engine::Value(m.iMsgType), engine::Value(m.pMsg)});
        } catch (const std::exception& e) {
            logs().LogError("message script failed on " + std::to_string(m.iMsgType) + ": " + e.what());
        }
    }
}

void QARV_FishUdpLogic::DispatchLuaMsgs() {
    drain(m_luaMsgQueue, udpLuaMsg, true);
    drain(m_mainLuaMsgQueue, mainLuaMsg, false);
}

// One pass of the connection, meant to be called repeatedly. Pumping comes before dispatch, so
// script messages queued by then can be delivered in the same pass, and the keep-alive comes last,
// going out if the socket is still connected and the interval has run out.
void QARV_FishUdpLogic::LoopLogic() {
    if (!m_pSocket) return;
    const int32_t pumps = Bs_LocalConfig::loopCount;
    for (int32_t i = 0; i < pumps && m_pSocket; ++i) m_pSocket->PumpMsg();
    DispatchLuaMsgs();
    if (m_pSocket && m_pSocket->IsConnect() && GameLogicBase::KeepAliveDue(m_iLastKeepAliveTM, m_iKeepAliveInterval)) {
        SendKeepAlive();
        // The time is noted whatever the send returned, so a failed keep-alive waits for the next
        // interval instead of being repeated on each pass.
        m_iLastKeepAliveTM = GameLogicBase::RealTimeSeconds();
    }
}

int32_t QARV_FishUdpLogic::SendKeepAlive() {
    QARV_UdpKeepAliveReqDef req;
    req.cMsgType = uint8_t(QARV_UdpSocketMsgId::UDP_KEEP_ALIVE_REQ);
    return SendMsg(req.cMsgType, req);
}

void QARV_FishUdpLogic::connect(const std::string& host, uint16_t port) {
    logs().LogError("py not implement");
    m_pSocket->SetPyInfo(std::nullopt);
    m_pSocket->Connect(host, port, false);
}

// Returns the socket's own result, or -2 when there is no socket.
int32_t QARV_FishUdpLogic::SendMsg(int32_t iMsgType, const PackInput& obj) {
    return m_pSocket ? m_pSocket->Send(iMsgType, obj) : -2;
}

// Packs several records back to back into one message body. All are packed before anything is
// sent, so a record that fails to pack returns -2 and no partial message goes out.
int32_t QARV_FishUdpLogic::SendRaw(int32_t iMsgType, const std::vector<XRecordRef>& objs) {
    if (!m_pSocket) return -2;
    // clear keeps the capacity, so the buffer reserved in the constructor is reused from send to
    // send.
    m_sendRawBuffer.clear();
    for (const XRecordRef& r : objs) {
        auto bytes = r.ToByte();
        if (!bytes) {
            logs().LogError("SendRaw " + std::to_string(iMsgType) + ": " + bytes.error());
            return -2;
        }
        m_sendRawBuffer.insert(m_sendRawBuffer.end(), bytes->begin(), bytes->end());
    }
    return m_pSocket->SendRaw(iMsgType, m_sendRawBuffer);
}

// The script has already packed the bytes, so they go out as they are, without the record packing
// of SendMsg.
int32_t QARV_FishUdpLogic::SendMsgFromLua(int32_t iMsgType, const engine::Bytes& msg) {
    return m_pSocket ? m_pSocket->SendRaw(iMsgType, msg.vec()) : -2;
}

// Calls a script function of the game UI by name. Without a UI the call is dropped silently, so
// table handling does not depend on one being there.
void QARV_FishUdpLogic::callGameUI(const std::string& name, std::initializer_list<engine::Value> args) {
    QARV_GameUI* ui = QARV_GameUI::Instance();
    if (!ui) return;
    ui->CallLuaFuncWithArgs(name, engine::ValueArray(std::vector<engine::Value>(args)));
}

// On success it builds the table and then logs in; on failure it looks for another way to connect
// before telling the player.
void QARV_FishUdpLogic::HandleConnectResult(bool bOk) {
    if (bOk) {
        logs().Log("QARV_FishUdpLogic.HandleConnectResult connect socket ok");
        // Starts the keep-alive interval at the moment of connecting, so time passed before that
        // does not count.
        m_iLastKeepAliveTM = GameLogicBase::RealTimeSeconds();
        QARV_LuaCall::showLoadingProgress(16, 100);
        // The login request waits for the container, because the login answer is played into it.
        // With s_startContainer set, loading may take a while and the hook calls done when it is
        // finished; without it the container is created here and done runs straight away.
        auto done = [this] {
            logs().Log("QARV_FishUdpLogic: table loaded, login");
            sendUdpLoginReq();
        };
        if (s_startContainer) {
            gameContainer = s_startContainer(m_pMainLogic, this, done);
        } else {
            gameContainer = QARV_GameContain::create(m_pMainLogic, this);
            done();
        }
        return;
    }
    logs().LogError("QARV_FishUdpLogic.HandleConnectResult connect socket not ok");
    if (m_pSocket && m_pSocket->GetPyInfo()) Bs_PyLogic::PyFailed();
    // A fresh list is fetched before the last proxy is given up; the fetch
    // counts as this connection's outcome, as the play-server connector does.
    if (Bs_PyLogic::Instance()->IsNeedGetPy()) {
        // The callback holds no this pointer, since the answer may come after this object is gone.
        // It asks existingInst for the current logic, which returns null rather than creating a
        // new one.
        Bs_PyLogic::Instance()->GetPyList(engine::lua::Callback<void(bool)>([](bool ok) {
            QARV_FishMainLogic* logic = QARV_FishMainLogic::existingInst();
            if (!logic) return;  // the table was left meanwhile
            if (ok) logic->PyConnectUdpSocket();
            else CMsgBox::showWithKey("fish.msgbox.connect.server.failed");
        }));
    } else if (Bs_PyLogic::GetPyInfo() && m_pMainLogic) {
        m_pMainLogic->PyConnectUdpSocket();
    } else {
        CMsgBox::showWithKey("fish.msgbox.connect.server.failed");
    }
}

// The message box depends on bCloseByRt, but the UI scripts hear of the disconnect in both cases.
void QARV_FishUdpLogic::HandleDisconnect(bool bCloseByRt) {
    logs().LogError("socket disconnect");
    if (bCloseByRt) CMsgBox::showWithKey("base.msgbox.connect.off");
    callGameUI("OnDisconnect", {});
}

// Builds the preference key for the base bet of one rising fish: main id 12 and sub id 3 give
// "RiseFishBaseBet_12_3". Changing the format would orphan the values already stored.
std::string QARV_FishUdpLogic::RiseFishBaseBetKey(int32_t mainId, int32_t subId) {
    return "RiseFishBaseBet_" + std::to_string(mainId) + "_" + std::to_string(subId);
}

int32_t QARV_FishUdpLogic::sendUdpLoginReq() {
    QARV_UdpLoginReqDef req;
    req.cMsgType = uint8_t(QARV_UdpSocketMsgId::UDP_LOGIN_REQ_MSG);
    req.iUserID = AppInfo::iUserId;
    req.szUserToken = AppInfo::strToken;  // never logged
    QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
    // The request counts tables from 0 while iTableNum counts from 1: table 5 is sent as 4.
    // Without an own node the result is -1.
    req.iTableID = (self ? self->iTableNum : 0) - 1;
    // Despite its name this field carries the app version number, or 0 when the hook is unset. It
    // is cut to 16 bits, so 70000 would go out as 4464.
    req.sUnused = uint16_t(QARV_FishMainLogic::s_appVersionNumber ? QARV_FishMainLogic::s_appVersionNumber() : 0);
    const std::string key = "weapon_id_" + std::to_string(AppInfo::iUserId) + "_" + std::to_string(AppInfo::iGameId);
    // 255 is sent when no weapon is stored for this user and game.
    req.cClientWeapon = uint8_t(engine::appPrefs().getInt(key, 255));
    return SendMsg(req.cMsgType, req);
}

// Takes the login answer in a fixed order: result, stage, length check, bet and balances, fish,
// stage start, own seat. The later steps read what the earlier ones stored, so the order matters.
void QARV_FishUdpLogic::handleUdpLoginRes(const engine::Bytes& pMsg, int32_t iMsgLen) {
    QARV_UdpLoginResMsg msg = QARV_UdpMsgReader::ReadLoginRes(std::span<const uint8_t>(pMsg.data(), pMsg.size()));
    const QARV_UdpLoginResDef& res = msg.res;
    // A result of 0 in the low two bits is a refusal; 1, 2 and 3 are accepted.
    if ((res.cResutAndTGID & 3) == 0) {
        logs().LogError("udp login failed not implement cResult:" + std::to_string(res.cResutAndTGID & 3));
        return;
    }
    QARV_TableItem* table = m_pMainLogic ? m_pMainLogic->getTableItem() : nullptr;
    QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
    if (self) self->m_bUdpLoginSuccess = true;
    takeLoginStage(res, table);
    if (gameContainer) gameContainer->m_IsNeedFastUpdate = true;
    // The sender's own length of the message sits above the low byte: 0x12C0A gives 300. If it
    // differs from the length received, the login stops before bet, fish and GameStart.
    const int32_t expected = int32_t(res.iFishNumDataLen >> 8);
    if (expected != iMsgLen) {
        logs().LogError("udp login failed not implement " + std::to_string(expected) + " " + std::to_string(iMsgLen));
        return;
    }
    if (!msg.complete) {
        logs().LogError("udp login fish records cut short");
        return;
    }
    QARV_GlobalData::values.iPropMaxNum = res.iPropMaxNum;
    const int64_t bet = loginBet(res);
    // Bet and balances are set before the script call below, which is handed this node and may
    // read them.
    if (self) {
        self->set_curBetValue(bet);
        self->iMy = res.sExtraInfo.iUserMy;
        self->iIntegral = res.sExtraInfo.iDiamond;
    }
    callGameUI("UtLry", {QARV_ScriptArg(self)});
    takeLoginFish(msg, table);
    startLoginStage(table);
    finishLogin(self);
}

// Passes the stored login stage and fish to the toll gate, then starts the game. The details must
// be in the gate before GameStart. Without a matching gate or a table the game starts all the
// same, but without a container nothing happens.
void QARV_FishUdpLogic::startLoginStage(QARV_TableItem* table) {
    if (!gameContainer) return;
    if (auto* gate = dynamic_cast<QARV_FishTollGate*>(gameContainer->m_fishTollGate.get()); gate && table)
        gate->SetNowTollGateInfo(table->m_iTollGateId, table->m_iRandSwatchId, table->m_iLineupId,
                                 table->m_iServerFrameIndex, table->m_iEnterMainIDs, table->m_iEnterSubIDs,
                                 table->m_iEnterFrames);
    gameContainer->GameStart();
}

// The own seat enters, the scripts hear of it and the loading screen goes.
void QARV_FishUdpLogic::finishLogin(QARV_PlayerNode* self) {
    // The seat enters first, so the two script calls below get a node that already has its display
    // position and gun.
    onPlayerEnter(QARV_TableItem::g_iServerPos);
    callGameUI("UtUnlockBet", {QARV_ScriptArg(self)});
    callGameUI("OnLoginRes", {QARV_ScriptArg(self)});
    if (auto gp = QARV_FishMainLogic::globalParam()) gp->m_iShotMaxNum = 20;
    QARV_LuaCall::showLoadingProgress(100, 100);
    Bs_LoadUi::DelayHide(0.5f);
}

void QARV_FishUdpLogic::handleUdpHeartBeatNotice(const engine::Bytes& pMsg, int32_t iMsgLen) {
    QARV_UdpHeartBeatNoticeDef beat;
    if (!read(pMsg, iMsgLen, beat, "heartbeat")) return;
    QARV_TableItem* table = m_pMainLogic ? m_pMainLogic->getTableItem() : nullptr;
    // The table keeps the server's frame even when no container exists yet to catch up.
    if (table) table->m_iServerFrameIndex = beat.iFrameInServer;
    if (!gameContainer || !gameContainer->m_fishTollGate) return;
    const int32_t now = gameContainer->m_fishTollGate->FrameIndex();
    const int32_t behind = int32_t(beat.iFrameInServer) - now;
    // Gaps under 20 frames, a second at 50 ms a frame, are left alone, as is a stage still at
    // frame 0. With the scene at 500, a beat of 515 does nothing and one of 530 skips 30 frames. A
    // scene ahead of the server gives a negative gap and is not moved back.
    if (now == 0 || behind < 20) return;
    // A larger gap is closed by at most kMaxSkipFrame per beat; later beats take up the rest.
    gameContainer->SkipFrame(behind < kMaxSkipFrame ? behind : kMaxSkipFrame);
}

void QARV_FishUdpLogic::handlePlayerExtraInfoNotice(const engine::Bytes& pMsg, int32_t iMsgLen) {
    QARV_PlayerExtraInfoNoticeDef notice;
    if (!read(pMsg, iMsgLen, notice, "player extra info")) return;
    const int32_t cPos = notice.sTaskIndexPos;
    if (cPos > 3) {
        logs().LogError("HandlePlayerExtraInfoServer Error pos cPos = " + std::to_string(cPos));
        return;
    }
    QARV_PlayerNode* node = m_pMainLogic ? m_pMainLogic->getEnterPlayerNodeByServerIndex(cPos) : nullptr;
    if (!node) {
        logs().LogError("HandlePlayerExtraInfoServer no node for " + std::to_string(cPos));
        return;
    }
    // Reset comes before the fields are filled, so it cannot wipe the values from this notice.
    node->Reset();
    // The bet index sits above the low two bits: 22 gives 5.
    node->curBetIndex = int32_t(notice.cUseGunType >> 2);
    node->curWeaponId = notice.cUseSkillType;
    if (node->iUserID == 0) node->iUserID = notice.sExtraInfo.iUserID;
    node->iMy = notice.sExtraInfo.iUserMy;
    node->iIntegral = notice.sExtraInfo.iDiamond;
    onPlayerEnter(cPos);
}

// Seats a player in the scene: display position, gun, script calls and, for the own seat,
// background and first bet. Both the own login and the notices about players lead here, with cPos
// a server seat.
void QARV_FishUdpLogic::onPlayerEnter(int32_t cPos) {
    QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
    if (self && self->iUserID == 0) self->iUserID = AppInfo::iUserId;
    QARV_PlayerNode* node = m_pMainLogic ? m_pMainLogic->getEnterPlayerNodeByServerIndex(cPos) : nullptr;
    // A node already seated is left as it is, so a second notice for the same seat adds no second
    // gun and does not repeat the script calls.
    if (!node || node->m_bAlreadySitedown) return;
    node->displayPos = m_pMainLogic->GetClientPos(cPos);
    node->m_bAlreadySitedown = true;
    node->m_iEnterTime = utcMs();
    if (QARV_GunContain* guns = QARV_GunContain::Current()) {
        guns->AddGun(node->curBetValue(), cPos, cPos);
        if (IQARV_SeatGun* gun = guns->Gun(cPos)) gun->Show();
        if (node->curWeaponId > 0) {
            guns->ChangeGun(cPos, node->curWeaponId);
            QARV_GunMsgHandler::SetGunStatus(node, node->curWeaponId);
        }
    }
    callGameUI("ShowGunInfo", {QARV_ScriptArg(node), engine::Value(true)});
    callGameUI("OnUdpPlayerEnter", {QARV_ScriptArg(node), engine::Value(cPos)});
    // What follows concerns the own player; other seats are finished here.
    if (cPos != QARV_TableItem::g_iServerPos) return;
    if (s_selfEntered) s_selfEntered();
    if (QARV_BackGroundContain* bg = QARV_BackGroundContain::Current()) bg->AdjustCameraBg();
    // std::clamp needs a lower limit no higher than the upper one, so the upper limit is raised to
    // the minimum if it lies below it: with minimum 100 and maximum 50, any bet becomes 100.
    const int64_t bet = std::clamp(node->curBetValue(), node->GetMinBetValue(), std::max(node->GetMinBetValue(), node->GetMaxBetValue()));
    node->ChangeBetReq(bet);
}

// Copies the room's settings into the shared QARV_FishParam values. The record is decoded in full
// first, so an unreadable message changes none of them.
void QARV_FishUdpLogic::handleUdpGameConfRes(const engine::Bytes& pMsg, int32_t iMsgLen) {
    QARV_UdpGameConfSer conf;
    if (!read(pMsg, iMsgLen, conf, "game configuration")) return;
    auto& p = QARV_FishParam::values;
    p.g_iMinBetIndex = conf.cRoomMinGunLev;
    p.g_iMaxBetIndex = conf.cRoomMaxGunLev;
    p.g_bAwardFishOn = conf.cIfAwardFishOn != 0;
    // Each loop stops at the shorter of the two lists: with 10 local slots and 8 received, the
    // last two keep their old values.
    for (size_t i = 0; i < p.m_lBetValue.size() && i < conf.lBetValue.size(); ++i) p.m_lBetValue[i] = conf.lBetValue[i];
    for (size_t i = 0; i < p.m_iSkillId.size() && i < conf.iSkillId.size(); ++i) p.m_iSkillId[i] = conf.iSkillId[i];
    for (size_t i = 0; i < p.m_iSkillCD.size() && i < conf.iSkillCD.size(); ++i) p.m_iSkillCD[i] = conf.iSkillCD[i];
    p.m_iCgBetMultiplier = conf.cCgBetMultiplier;
    p.m_iMultiBetMultiplier = conf.cMultiBetMultiplier;
    p.m_iSplitBetMultiplier = conf.cSplitBetMultiplier;
}

void QARV_FishUdpLogic::handleUdpGetPropListMsg(const engine::Bytes& pMsg, int32_t) {
    QARV_UdpPropListMsg msg = QARV_UdpMsgReader::ReadPropList(std::span<const uint8_t>(pMsg.data(), pMsg.size()));
    if (QARV_FishMainLogic::s_addUserProp)
        for (const auto& prop : msg.props) QARV_FishMainLogic::s_addUserProp(prop);
    // The request flag is cleared even if the list was empty or no hook took the items, and before
    // the scripts are told.
    QARV_GlobalData::values.needGetProp = false;
    callGameUI("UtPropNum", {engine::Value(0)});
}

// Finds the leaving player by user id among the four client seats and takes the seat apart. The
// scene's effects, gun and shots go first, while the node still holds the seat data they need;
// Reset and the clearing of the table seat follow.
void QARV_FishUdpLogic::handleUdpPlayerLeave(const engine::Bytes& pMsg, int32_t iMsgLen) {
    QARV_UdpPlayerLeaveNoticeDef notice;
    if (!read(pMsg, iMsgLen, notice, "player leave")) return;
    for (int32_t seat = 0; seat < 4 && m_pMainLogic; ++seat) {
        QARV_PlayerNode* node = m_pMainLogic->getPlayerNodeByClientIndex(seat);
        if (!node || node->iUserID != notice.iLeaveUserID) continue;
        // Copied before Reset, because the server seat is still needed for the script call at the
        // end.
        const int32_t serverSeat = node->cTableNumExtra;
        callGameUI("ShowGunInfo", {QARV_ScriptArg(node), engine::Value(false)});
        if (IQARV_TableEffects* fx = IQARV_TableEffects::s_current) fx->RemoveEffect(node);
        if (QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode; self && serverSeat >= 0)
            self->SetRageRemainFrame(serverSeat, 0);
        if (IQARV_TableEffects* fx = IQARV_TableEffects::s_current; fx && fx->HasLaserBeam(node->displayPos))
            fx->StopLaserBeam(node->displayPos);
        if (QARV_GunContain* guns = QARV_GunContain::Current()) guns->RemoveGun(serverSeat);
        if (gameContainer && gameContainer->m_shotContain) gameContainer->m_shotContain->RemoveShot(serverSeat);
        node->Reset();
        m_pMainLogic->ClearTablePlayerWhenOtherPlayerLeave(seat);
        // The client seat is passed counting from 1, so seat 0 is sent as 1 and 0 stays free to
        // mean that no seat was found.
        callGameUI("OnUdpPlayerLeave", {engine::Value(notice.iLeaveUserID), engine::Value(seat + 1),
                                        engine::Value(serverSeat), engine::Value(notice.cKeepTable)});
        return;
    }
    // No seat matched the user id. The scripts are still told, with 0 for both seats, and nothing
    // in the scene changes.
    callGameUI("OnUdpPlayerLeave", {engine::Value(notice.iLeaveUserID), engine::Value(0), engine::Value(0),
                                    engine::Value(notice.cKeepTable)});
}

// Gives the base bet to a rising fish in the scene if the hook reports that one took it.
// Otherwise, or without a hook, it is stored under the fish's key so it can be read later.
void QARV_FishUdpLogic::HandleUpdateFishRiseSyncNotice(const engine::Bytes& pMsg, int32_t iMsgLen) {
    FishRiseSyncNotice notice;
    if (!read(pMsg, iMsgLen, notice, "fish rise sync")) return;
    if (QARV_FishMainLogic::s_setRiseFishBet &&
        QARV_FishMainLogic::s_setRiseFishBet(notice.iMainID, notice.cSubID, notice.usFishGoldBase))
        return;
    engine::appPrefs().setInt(RiseFishBaseBetKey(notice.iMainID, notice.cSubID), notice.usFishGoldBase);
}

// Type 1 is a progress update for the UI; any other type is treated as the kill and also goes to
// the s_occupyFish hook.
void QARV_FishUdpLogic::HandleLdFishNotice(const engine::Bytes& pMsg, int32_t iMsgLen) {
    LdFishNotice notice;
    if (!read(pMsg, iMsgLen, notice, "occupiable fish notice")) return;
    if (notice.iType == 1) {
        callGameUI("UpdateLdInfo", {engine::Value::boxed(notice)});
        return;
    }
    callGameUI("OnKillLdFish", {engine::Value::boxed(notice)});
    // The first user id in the notice decides whether the local player is reported as the one who
    // did it.
    if (QARV_FishMainLogic::s_occupyFish)
        QARV_FishMainLogic::s_occupyFish(notice, notice.iUserId[0] == AppInfo::iUserId);
}
