/*
 * Runs one player's session with the play server and keeps the player, the table and the prop map
 * in step with incoming messages. Initialise comes first, because it creates the connector, nodes
 * and stack that later calls use; LoopLogic must then run regularly, as it pumps both sockets and
 * sends keep-alives. A first login runs from CentServerStart through HandleConnectResult,
 * SendAuthenMsg and HandleAuthenRes to CallAuthenOK; sitting down follows with SendSitdownReq and
 * HandleSitDownRes. HandleMsg routes socket status and server messages to their handlers, which
 * update the state first and then call a Call... function. The flag m_bInReconnect makes several
 * of these steps act differently after a lost connection.
 */
#include "PexaBase5/GameLogicBase.h"

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <thread>

#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CTcpBaseMsgID.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/RuntimePlatform.h"
#include "engine/core/Numeric.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

using namespace CTcpBaseMsg;

namespace {

const char* boolText(bool b) { return b ? "True" : "False"; }

// Reads the record at the start of a message; a message too short for it is
// logged and lost.
template <class T>
std::optional<T> readHead(const NetBytes& msg, const char* where) {
    // Numbers past the end would read as 0, which for a result code means
    // success: only a whole record is read.
    const size_t need = size_t(XConvert::GetObjectSize<T>());
    if (msg.size() < need) {
        DebugTools::LogError(std::string(where) + ": message of " + std::to_string(msg.size()) +
                             " bytes, the record needs " + std::to_string(need));
        return std::nullopt;
    }
    auto r = XConvert::ToObject<T>(msg);
    if (!r) {
        DebugTools::LogError(std::string(where) + ": " + r.error());
        return std::nullopt;
    }
    return std::move(*r);
}

}  // namespace

GameLogicBase::GameLogicBase() = default;

// The listener is cleared just when it is still this object, so a socket already handed to another
// listener keeps it.
GameLogicBase::~GameLogicBase() {
    // The connector's play socket may still name this session as its listener.
    if (m_sConnector && m_sConnector->ServerSocket().GetListener() == this)
        m_sConnector->ServerSocket().SetListener(nullptr);
}

// The fraction is cut off, not rounded: 12.9 seconds gives 12.
int32_t GameLogicBase::RealTimeSeconds() {
    return engine::truncToInt32(engine::Time::realtimeSinceStartupAsDouble());
}

// With an interval of 10, a keep-alive sent at 100.9 is stored as 100 and the next is due once the
// clock passes 110, about 9.1 seconds later. One sent at exactly 100.0 waits the full 10.
bool GameLogicBase::KeepAliveDue(int32_t iLastTM, int32_t iInterval) {
    // The clock is compared unrounded against the stored whole second, so two
    // keep-alives lie more than interval - 1 and at most interval seconds apart.
    return engine::Time::realtimeSinceStartupAsDouble() - iLastTM > iInterval;
}

// Can be called again for a new session: the old play socket is disconnected and lets go of this
// listener before its connector is replaced. The group connection is not opened here; CallAuthenOK
// does that once the play server's host is known.
void GameLogicBase::Initialise() {
    m_sPlayerNode = GenNewPlayerNode();
    m_sPlayerNode->Clear();
    m_sTableItem = GenNewTableItem();
    m_sTableItem->Clear();
    if (m_sConnector) {
        m_sConnector->ServerSocket().DisConnect();
        if (m_sConnector->ServerSocket().GetListener() == this) m_sConnector->ServerSocket().SetListener(nullptr);
    }
    m_sConnector = GenServerConnector();
    m_sConnector->ServerSocket().SetClientID(1);
    m_sConnector->SetGameLogic(this);
    m_sAllStack = GenAllStack();
}

// Clearing m_bInReconnect makes the coming login a first login: SendAuthenMsg leaves iServerID at
// its default and CallAuthenOK takes over the server's player data.
void GameLogicBase::CentServerStart(const std::string& strIP, uint16_t uPort) {
    m_iLastKeepAliveTM = 0;
    m_iCenterReconnectCount = 0;
    m_iGameReconnectCount = 0;
    m_bInReconnect = false;
    if (!m_sConnector) {
        DebugTools::LogError("CentServerStart before Initialise");
        return;
    }
    m_sConnector->ConnectCentServer(strIP, uPort);
}

// The flag stays set until HandleAuthenRes has dealt with the login answer, or a new
// CentServerStart. The counters wrap instead of running into signed overflow, and
// HandleConnectResult passes the game counter to onReconnectResult. A missing connector and a
// refused start show the same box.
void GameLogicBase::ReconnectServerStart() {
    m_bInReconnect = true;
    m_iCenterReconnectCount = engine::wrapAdd32(m_iCenterReconnectCount, 1);
    m_iGameReconnectCount = engine::wrapAdd32(m_iGameReconnectCount, 1);
    m_iLastKeepAliveTM = 0;
    if (!m_sConnector || !m_sConnector->ReconnectServerStart()) CMsgBox::showWithKey("base.msgbox.connect.failed");
}

// The first pump runs without looking at the queue or the clock, and a message limit of 0 or less
// still counts as 1, so a tight budget cannot stall the session. Time is checked between pumps:
// with a budget of 4 ms, a pump that ends at 5 ms is the last, but it is not cut short.
void GameLogicBase::PumpWithinBudget(bool bPlay) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto budget = std::chrono::duration<double>(s_fPumpBudgetSeconds.load());
    const int32_t most = std::max(1, s_iPumpBudgetMsgs.load());
    for (int32_t pumps = 0; pumps < most; ++pumps) {
        // A handler may replace the connector during a pump: it is looked up each time.
        if (!m_sConnector) return;
        CTcpClient& socket = bPlay ? m_sConnector->ServerSocket() : m_sConnector->CentServerSocket();
        if (pumps > 0 && (!socket.HasDeliverable() || Clock::now() - start > budget)) return;
        socket.PumpMsg();
    }
}

void GameLogicBase::LoopLogic() {
    PumpWithinBudget(true);
    PumpWithinBudget(false);
    // Fetched after both pumps, because a handler run by them may have closed or replaced the
    // connection.
    CTcpClient* play = PlaySocket();
    const bool up = play && play->IsConnect();
    // The first keep-alive of a connection goes out at once, so that the
    // interval counts from the connection, not from the engine's start or an
    // earlier connection's last one.
    if (up && (!m_bPlayWasUp || KeepAliveDue(m_iLastKeepAliveTM, m_iKeepAliveInterval))) {
        SendKeepAlive();
        m_iLastKeepAliveTM = RealTimeSeconds();
    }
    // Stored while the socket is down too; that is how the next connection is recognised as new
    // and gets its immediate keep-alive.
    m_bPlayWasUp = up;
    if (m_sAllStack) m_sAllStack->LoopLogic();
}

// A positive setting wins. Otherwise an interval of 10 gives 20 seconds, and an interval of 0 or
// less counts as 1 and gives 2.
float GameLogicBase::AnswerSeconds() const {
    // Two keep-alive periods by default: one always goes out within the first, and is answered.
    const float set = s_fPlayAnswerSeconds.load();
    return set > 0.0f ? set : 2.0f * float(std::max(m_iKeepAliveInterval, 1));
}

// The common exit of the Send... functions here. Without a play socket the answer is -2; otherwise
// it is whatever the socket's Send returns.
int32_t GameLogicBase::SendOnPlay(int32_t iType, const PackInput& msg) {
    CTcpClient* play = PlaySocket();
    if (!play) return -2;
    return play->Send(iType, msg);
}

// Sent by HandleConnectResult as soon as the connection is up. The user, token and table come from
// AppInfo, so they must be filled in before connecting; CallAuthenOK later stores the table ID
// that a following login sends back.
int32_t GameLogicBase::SendAuthenMsg() {
    AuthenReqDef req;
    req.iUserID = AppInfo::iUserId;
    req.szUserToken = AppInfo::strToken;
    req.szVersionNum = gameVersion;
    req.cNowVerType = 0;
    if (m_bInReconnect) {
        req.iServerID = 1;
        DebugTools::LogError("Reconnect SendAuthenMsg!!!");
    }
    // The field holds one byte, so just the low eight bits of the language number travel: 258
    // would go out as 2.
    req.cNetFlag = uint8_t(LocalizationHelper::Language & 0xff);
    switch (currentRuntimePlatform()) {
        case RuntimePlatform::Android: req.cLoginType = 2; break;
        case RuntimePlatform::IPhone: req.cLoginType = 1; break;
        default: req.cLoginType = 0; break;
    }
    req.szOpenName = AppInfo::strOpenName;
    req.iAgentId = AppInfo::iAgentId;
    req.iTableId = AppInfo::iTableId;
    DebugTools::Log("SendAuthenMsg() " + std::to_string(req.iUserID));
    const int32_t r = SendOnPlay(CTcpBaseMsgID::AUTHEN_REQ_MSG, PackInput(XRecordRef(req)));
    // The callback runs after the send, and a standard exception from it is logged here, so the
    // caller still gets the send result.
    try {
        if (onReconnectAuth) onReconnectAuth(false, m_bInReconnect, req.iServerID);
    } catch (const std::exception& e) {
        DebugTools::LogError(std::string("onReconnectAuth: ") + e.what());
    }
    return r;
}

// Game status 1 stands from the request on; CallSitdownOK raises it to 2 when the server agrees.
int32_t GameLogicBase::SendSitdownReq(int32_t iTableNum) {
    m_iGameStatus = 1;
    SitDownReqDef req;
    req.iTableNum = iTableNum;
    DebugTools::Log("SendSitdownReq(): iTableNum=" + std::to_string(iTableNum));
    return SendOnPlay(CTcpBaseMsgID::SITDOWN_REQ_MSG, PackInput(XRecordRef(req)));
}

int32_t GameLogicBase::SendSitdownReq(int32_t iTableNum, int32_t iTableNumExtra) {
    m_iGameStatus = 1;
    SitDownReqDef req;
    req.iTableNum = iTableNum;
    // The low byte is kept and read as signed: -1 stays -1, while 200 becomes -56.
    req.cTableNumExtra = int8_t(uint8_t(iTableNumExtra & 0xff));
    DebugTools::Log("SendSitdownReq(): iTableNum=" + std::to_string(iTableNum) +
                    ", iTableNumExtra=" + std::to_string(iTableNumExtra));
    return SendOnPlay(CTcpBaseMsgID::SITDOWN_REQ_MSG, PackInput(XRecordRef(req)));
}

// Without a player node, as before Initialise, the message carries user ID 0.
int32_t GameLogicBase::SendChatReq(const std::string& strContent) {
    ChatNoticeDef req;
    req.iUserID = m_sPlayerNode ? m_sPlayerNode->iUserID : 0;
    req.szContent = strContent;
    return SendOnPlay(CTcpBaseMsgID::CHAT_NOTICE_MSG, PackInput(XRecordRef(req)));
}

int32_t GameLogicBase::SendRefreshMyReq(int32_t iRefreshType) {
    RefreshMyReqDef req;
    req.iRefreshType = iRefreshType;
    return SendOnPlay(CTcpBaseMsgID::REFRESH_MY_MSG, PackInput(XRecordRef(req)));
}

int32_t GameLogicBase::SendEscapeReq(EscapeType eType) {
    ClientLeaveMsgDef req;
    req.cType = uint8_t(int32_t(eType) & 0xff);
    return SendOnPlay(CTcpBaseMsgID::PLAYER_LEAVE_MSG, PackInput(XRecordRef(req)));
}

int32_t GameLogicBase::SendKeepAlive() { return SendOnPlay(CTcpBaseMsgID::KEEP_ALIVE_MSG, PackInput(XRecordRef(KeepAliveDef{}))); }

// True means the message is dealt with, which includes messages that were dropped or whose handler
// threw. For types not listed here the answer is that of HandleOtherMsg. A status message carries
// an int32_t as its content; with any other content it is ignored.
bool GameLogicBase::HandleMsg(int32_t, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    if (iMsgType == CTcpBaseClient::NET_STATUS_MSG_ID) {
        const auto* status = std::any_cast<int32_t>(&oMsgContent);
        if (!status) return true;
        switch (*status) {
            case NES_CONNECT_OK: HandleConnectResult(true); break;
            case NES_CONNECT_FAILED: HandleConnectResult(false); break;
            case NES_DISCONNECT_RT: HandleDisconnect(true); break;
            case NES_DISCONNECT_LOCALLY: HandleDisconnect(false); break;
            default: break;
        }
        return true;
    }
    static const NetBytes none;
    const auto* bytes = std::any_cast<NetBytes>(&oMsgContent);
    // Content that is not a byte array counts as an empty message, which the length checks of the
    // handlers then refuse.
    const NetBytes& msg = bytes ? *bytes : none;
    if (!InnerHeadFits(msg, iMsgType, "GameLogicBase")) return true;
    try {
        switch (iMsgType) {
            case CTcpBaseMsgID::SERVE_ORTHER_INFO_RES: HandleServerOtherInfo(msg, iMsgLen); return true;
            case CTcpBaseMsgID::USER_PROPINFO_RES_MSG: HandlePropInfo(msg, iMsgLen); return true;
            case CTcpBaseMsgID::UT_USER_PROP_REQ_MSQ: HandleUtPropInfo(msg, iMsgLen); return true;
            case CTcpBaseMsgID::PLAYER_INFO_NOTICE_MSG: HandlePlayerInfo(msg, iMsgLen); return true;
            case CTcpBaseMsgID::AGAIN_LOGIN_PLAYER_INFO: HandleAginLoginPlayerInfo(msg, iMsgLen); return true;
            case CTcpBaseMsgID::AGAIN_LOGIN_NOTICE_MSG: HandleAginLoginNotice(msg, iMsgLen); return true;
            case CTcpBaseMsgID::WAIT_LOGIN_AGAIN_NOTICE_MSG: HandleWaitLoginNotice(msg, iMsgLen); return true;
            case CTcpBaseMsgID::PLAYER_LEAVE_MSG: HandleEscapeNotice(msg, iMsgLen); return true;
            case CTcpBaseMsgID::AUTHEN_RES_MSG: HandleAuthenRes(msg, iMsgLen); return true;
            case CTcpBaseMsgID::SITDOWN_RES_MSG: HandleSitDownRes(msg, iMsgLen); return true;
            case CTcpBaseMsgID::AGAIN_LOGIN_RES_MSG: HandleAgainLoginRes(msg, iMsgLen); return true;
            case CTcpBaseMsgID::GAME_RESULT_SERVER_MSG: HandleGameResultMsg(msg, iMsgLen); return true;
            default: return HandleOtherMsg(iMsgType, msg, iMsgLen);
        }
    } catch (const std::exception& e) {
        // The message is lost; the session goes on.
        DebugTools::LogError("GameLogicBase.HandleMsg(" + std::to_string(iMsgType) + "): " + e.what());
        return true;
    }
}

// Returns false just for a complete head with an impossible length. For a 40-byte message that
// holds a whole head, claims from 0 to 40 pass, while 41 or a negative number is dropped.
// HandleMsg relies on this running before any handler reads the body.
bool GameLogicBase::InnerHeadFits(const NetBytes& msg, int32_t iMsgType, const char* where) {
    // Shorter messages are their handlers' to refuse.
    if (msg.size() < size_t(XConvert::GetObjectSize<MsgHeadDef>())) return true;
    auto head = XConvert::ToObject<MsgHeadDef>(msg);
    if (!head) return true;
    // Either reading of the length (body alone, or head and body) fits the bytes received.
    if (head->iMsgBodyLen >= 0 && size_t(head->iMsgBodyLen) <= msg.size()) return true;
    // The claim is printed unsigned, so a length of -1 appears in the log as 4294967295.
    DebugTools::LogError(std::string(where) + ": message " + std::to_string(iMsgType) + " of " +
                         std::to_string(msg.size()) + " bytes claims " +
                         std::to_string(uint32_t(head->iMsgBodyLen)) + ", dropped");
    return false;
}

// A standard exception from the callback stops here, so HandleConnectResult can still go on to the
// login after a successful reconnect.
void GameLogicBase::NotifyReconnectResult(bool a, bool bOk, int32_t iCount) {
    try {
        if (onReconnectResult) onReconnectResult(a, bOk, iCount);
    } catch (const std::exception& e) {
        DebugTools::LogError(std::string("onReconnectResult: ") + e.what());
    }
}

// During a reconnect the callback learns the result first. A failure then ends here without a box
// or a disconnect, leaving the next step to the callback's owner; a success continues with the
// same login as a first connection. With m_bUseReconnect off, a failed reconnect is treated like
// any failed connect.
void GameLogicBase::HandleConnectResult(bool bOk) {
    DebugTools::Log(std::string("GameLogicBase::HandleConnectResult: m_bUseReconnect=") + boolText(m_bUseReconnect) +
                    "| m_bInReconnect=" + boolText(m_bInReconnect));
    if (m_bUseReconnect && m_bInReconnect) {
        NotifyReconnectResult(false, bOk, m_iGameReconnectCount);
        if (!bOk) return;
    }
    CTcpClient* play = PlaySocket();
    if (bOk) {
        if (play) {
            // The list is emptied before it is filled, so types from an earlier connection do not
            // remain or pile up. List and answer deadline are both in place before the login
            // request goes out.
            play->ClearNoLockMsgType();
            for (int32_t id : GetNoLockMsgType()) play->AddNoLockMsgType(id);
            play->SetAnswerDeadline(AnswerSeconds());
        }
        SendAuthenMsg();
        return;
    }
    if (play) play->DisConnect();
    CMsgBox::showWithKey("base.msgbox.connect.failed");
}

// The group connection ends with the play connection, whoever closed it. The box appears just for
// a close that did not come from this side.
void GameLogicBase::HandleDisconnect(bool bCloseByRt) {
    if (m_sAllStack) m_sAllStack->GetTcpClient().DisConnect();
    if (bCloseByRt) CMsgBox::showWithKey("base.msgbox.connect.off");
}

// For answers the session cannot continue without: ignoring one would leave the player waiting,
// neither accepted nor refused. The local close comes back as HandleDisconnect(false), which shows
// no box, so the player sees one message and not two.
void GameLogicBase::EndOnBadAnswer(const std::string& why) {
    DebugTools::LogError("GameLogicBase: " + why + "; the session ends");
    // A close of our own is reported quietly: the one box is this one.
    if (CTcpClient* play = PlaySocket()) play->DisConnect();
    if (m_sAllStack) m_sAllStack->GetTcpClient().DisConnect();
    CMsgBox::showWithKey("base.msgbox.connect.off");
}

// NeedPrompt decides whether a refusal is shown in a box here or goes straight to
// CallAuthenFailed. Code 0 reaches CallAuthenOK either way, and an answer too short to read ends
// the session.
void GameLogicBase::HandleAuthenRes(const NetBytes& msg, int32_t) {
    auto res = readHead<AuthenResDef>(msg, "HandleAuthenRes");
    if (!res) {
        EndOnBadAnswer("a login answer of " + std::to_string(msg.size()) + " bytes");
        return;
    }
    const int32_t code = res->cResult;
    const bool prompt = NeedPrompt(code);
    if (code == 17) {
        // Decided there; the reconnect state stays as it is.
        CheckAccountLocked(*res);
        return;
    }
    if (!prompt) {
        if (code == 0)
            CallAuthenOK(*res);
        else
            CallAuthenFailed(code);
        // Cleared after the calls above, since CallAuthenOK reads the flag to tell a reconnect
        // from a first login. The prompting path below keeps the same order.
        m_bInReconnect = false;
        return;
    }
    static const std::map<int32_t, const char*> keys = {
        {1, "base.msgbox.room.full"},      {4, "base.msgbox.authen.unknow"},  {5, "base.msgbox.my.less"},
        {6, "base.msgbox.version.error"},  {7, "base.msgbox.room.maintain"},  {8, "base.msgbox.my.more"},
        {9, "base.msgbox.room.close"},     {14, "base.msgbox.token.invalid"}, {15, "base.msgbox.table.invalid"},
        {22, "base.msgbox.account.invalid"},
    };
    // A listed code shows its own text, for example 1 the room-full box. An unlisted one such as 3
    // shows the general box with its number, and 18 shows none. All codes other than 0 still go on
    // to CallAuthenFailed.
    if (code == 0) {
        CallAuthenOK(*res);
    } else if (auto it = keys.find(code); it != keys.end()) {
        CMsgBox::showWithKey(it->second);
    } else if (code != 18) {
        CMsgBox::showWithKeyParam("base.msgbox.unknow", {}, {}, {std::to_string(code)});
    }
    if (code != 0) CallAuthenFailed(code);
    m_bInReconnect = false;
}

void GameLogicBase::CallAuthenFailed(int32_t cResult) {
    DebugTools::LogError("GameLogicBase.CallAuthenFailed: cResult=" + std::to_string(cResult));
}

// Room limits and server time are taken over in both cases. A first login also copies the player
// data and sets the seat to -1, meaning not seated yet; a reconnect leaves the player node as it
// was, with its table and seat.
void GameLogicBase::CallAuthenOK(const AuthenResDef& res) {
    AppInfo::iPlayNum = res.iPlayNum;
    AppInfo::iMinPnt = res.iMinPnt;
    AppInfo::iMaxPnt = res.iMaxPnt;
    AppInfo::iBasePnt = res.iBasePnt;
    AppInfo::iMinTime = res.iMinTime;
    AppInfo::iMaxTime = res.iMaxTime;
    AppInfo::iServerTime = res.iServerTime;
    AppInfo::iTableId = res.iTableId;
    const bool wasReconnect = m_bInReconnect;
    if (wasReconnect) {
        DebugTools::LogError("Reconnect success!!!");
    } else {
        if (m_sPlayerNode) {
            m_sPlayerNode->CopyFrom(res.PlayerInfo);
            m_sPlayerNode->cTableNumExtra = -1;
        }
        m_bInReconnect = false;
        m_iGameReconnectCount = 0;
    }
    CTcpClient* play = PlaySocket();
    // The group server is expected on the play server's host, one port higher: play on 9000 means
    // group on 9001. The connection info and the deadline are set before Connect.
    if (m_sAllStack && play && !play->GetHost().empty()) {
        CTcpClient& group = m_sAllStack->GetTcpClient();
        group.SetPyInfo(play->GetPyInfo());
        // A group server that stops answering is closed like a silent play server.
        group.SetAnswerDeadline(AnswerSeconds());
        group.Connect(play->GetHost(), uint16_t(play->GetPort() + 1), wasReconnect);
    }
}

// Moves the login to the room where the account is still playing. The old connection is closed
// first, and the queue is emptied after the pause, so messages that came in meanwhile are not
// taken for the new connection's. The calling thread sleeps for the whole pause.
void GameLogicBase::CheckAccountLocked(const AuthenResDef& res) {
    if (CTcpClient* play = PlaySocket()) {
        play->DisConnect();
        std::this_thread::sleep_for(std::chrono::milliseconds(s_iAccountLockedPauseMs.load()));
        play->ClearMsg();
    }
    const auto* room = RoomInfo::GetRoomInfo(res.iGameId, res.iRoomId);
    if (!room) {
        CallAccountInOtherGame(res.iGameId, res.iRoomId, res.iServerId);
        return;
    }
    // Copied: the game's hook may change the room list.
    const auto target = *room;
    // The hook can refuse the move by answering false. The connector is tested after the hook has
    // run, so one that the hook removed is not used.
    if (CallWillEnterOtherRoom(res.iGameId, res.iRoomId, res.iServerId) && m_sConnector) {
        m_sConnector->SetPlayServerID(res.iServerId);
        m_sConnector->ConnectCentServer(ServerConnector::IPText(target.iCentServerIP),
                                        int32_t(uint16_t(target.iCentServerPort & 0xffff)));
    }
}

// A negative m_iFixedPos leaves server seats as they are. Otherwise the result depends on the
// player's own server seat, so cTableNumExtra of the player node must be up to date before this is
// called.
int32_t GameLogicBase::GetClientPos(int32_t iServerSeat) {
    const int32_t fixed = m_sTableItem ? m_sTableItem->m_iFixedPos : -1;
    if (fixed < 0) return iServerSeat;
    const int32_t own = m_sPlayerNode ? m_sPlayerNode->cTableNumExtra : 0;
    return TableItemBase::Server2ClientSeat(own, GetMaxPlayers(), iServerSeat, fixed);
}

// Callers use the result as an array index, so anything outside the table becomes -1, which they
// test for.
int32_t GameLogicBase::CheckedClientPos(int32_t iServerSeat, const char* where) {
    const int32_t seat = GetClientPos(iServerSeat);
    if (!TableItemBase::IsSeat(seat)) {
        DebugTools::LogError(std::string(where) + ": server seat " + std::to_string(iServerSeat) + " gives seat " +
                             std::to_string(seat) + ", dropped");
        return -1;
    }
    return seat;
}

void GameLogicBase::HandleSitDownRes(const NetBytes& msg, int32_t) {
    auto res = readHead<SitDownResDef>(msg, "HandleSitDownRes");
    if (!res) {
        EndOnBadAnswer("a sit-down answer of " + std::to_string(msg.size()) + " bytes");
        return;
    }
    // Here 1 means success, unlike the login answer, where it is 0.
    if (res->cResult != 1) {
        CallSitdownFailed(res->cResult);
        return;
    }
    // The node must hold the new seat before the next call, because GetClientPos reads it to work
    // out where the player sits on screen.
    m_sPlayerNode->iTableNum = res->iTableNum;
    m_sPlayerNode->cTableNumExtra = res->cTableNumExtra;
    const int32_t seat = CheckedClientPos(res->cTableNumExtra, "HandleSitDownRes");
    if (seat < 0) {
        EndOnBadAnswer("a sit-down answer with seat " + std::to_string(res->cTableNumExtra));
        return;
    }
    // The table is given the session's own node and not a new one, while other players get fresh
    // nodes in HandlePlayerInfo.
    m_sTableItem->SetPlayerNode(seat, m_sPlayerNode);
    CallSitdownOK(res->iTableNum, res->cTableNumExtra);
}

void GameLogicBase::HandlePlayerInfo(const NetBytes& msg, int32_t) {
    // Reading the head moves pos past it, so the player list is read from the byte that follows.
    int32_t pos = 0;
    auto head = XConvert::ToObject<PlayerInfoNoticeDef>(msg, pos);
    if (!head) {
        DebugTools::LogError("HandlePlayerInfo: " + head.error());
        return;
    }
    if (head->cPlayerNum <= 0) return;
    // The list is taken whole or not at all: if it is malformed, no seat is changed.
    auto players = XConvert::ToObjectList<PlayerInfoResExtraDef>(msg, pos, head->cPlayerNum);
    if (!players) {
        DebugTools::LogError("HandlePlayerInfo: malformed player list: " + players.error());
        return;
    }
    for (const auto& info : *players) {
        const int32_t seat = CheckedClientPos(info.cTableNumExtra, "HandlePlayerInfo");
        // One player with a bad seat is left out; the others in the list are still seated.
        if (seat < 0) continue;
        auto node = GenNewPlayerNode();
        node->CopyFrom(info);
        m_sTableItem->SetPlayerNode(seat, node);
        CallPlayerChanged(seat, true);
    }
}

// Restores the player's place after logging in again, from the same record as a login answer. A
// negative server seat means not seated: the room data and the node are updated, but the table is
// left alone.
void GameLogicBase::HandleAginLoginPlayerInfo(const NetBytes& msg, int32_t) {
    auto res = readHead<AuthenResDef>(msg, "HandleAginLoginPlayerInfo");
    if (!res) return;
    AppInfo::iPlayNum = res->iPlayNum;
    AppInfo::iMinPnt = res->iMinPnt;
    AppInfo::iMaxPnt = res->iMaxPnt;
    AppInfo::iBasePnt = res->iBasePnt;
    AppInfo::iMinTime = res->iMinTime;
    AppInfo::iMaxTime = res->iMaxTime;
    AppInfo::iServerTime = res->iServerTime;
    m_sPlayerNode->CopyFrom(res->PlayerInfo);
    const int32_t serverSeat = m_sPlayerNode->cTableNumExtra;
    if (serverSeat < 0) return;
    const int32_t fixed = m_sTableItem->m_iFixedPos;
    // The own player goes straight to the fixed position: with fixed 0 and server seat 3 the node
    // lands on seat 0. CallSitdownOK below still receives server seat 3, as it does from
    // HandleSitDownRes.
    const int32_t seat = fixed < 0 ? serverSeat : fixed;
    if (!TableItemBase::IsSeat(seat)) {
        DebugTools::LogError("HandleAginLoginPlayerInfo: seat " + std::to_string(seat) + " out of range, dropped");
        return;
    }
    m_sTableItem->SetPlayerNode(seat, m_sPlayerNode);
    CallSitdownOK(m_sPlayerNode->iTableNum, serverSeat);
}

// The offline marks are cleared before the two calls, so code reacting to them already sees the
// player online. HandleWaitLoginNotice is the counterpart that sets them.
void GameLogicBase::HandleAginLoginNotice(const NetBytes& msg, int32_t) {
    auto notice = readHead<LoginAgainNoticeDef>(msg, "HandleAginLoginNotice");
    if (!notice) return;
    const int32_t seat = CheckedClientPos(notice->cTableNumExtra, "HandleAginLoginNotice");
    if (seat < 0) return;
    m_sTableItem->m_bOffLine[size_t(seat)] = false;
    m_sTableItem->m_cOffLineType[size_t(seat)] = 0;
    CallOtherAgainLoginNotice(seat);
    CallOnlineStatusChanged(seat);
}

void GameLogicBase::HandleWaitLoginNotice(const NetBytes& msg, int32_t) {
    auto notice = readHead<WaitLoginAgianNoticeDef>(msg, "HandleWaitLoginNotice");
    if (!notice) return;
    const int32_t seat = CheckedClientPos(notice->cTableNumExtra, "HandleWaitLoginNotice");
    if (seat < 0) return;
    m_sTableItem->m_bOffLine[size_t(seat)] = true;
    m_sTableItem->m_cOffLineType[size_t(seat)] = notice->cDisconnectType;
    CallOnlineStatusChanged(seat);
}

void GameLogicBase::HandleEscapeNotice(const NetBytes& msg, int32_t) {
    auto notice = readHead<ClientLeaveMsgDef>(msg, "HandleEscapeNotice");
    if (!notice) return;
    // The seat byte travels unsigned; 255 is the "no seat" -1.
    const int32_t serverSeat = int8_t(notice->cTableNumExtra);
    // The unchecked seat is used on purpose of order: the player's own leave is handled first,
    // even with a seat outside the table, and the range check follows before the array is indexed.
    const int32_t seat = GetClientPos(serverSeat);
    if (seat == -1) return;
    if (notice->iUserID == AppInfo::iUserId) {
        m_sTableItem->Clear();
        m_sTableItem->ClearPlayers();
        CallPlayerChanged(seat, false);
        CallSelfEscapeNotice(EscapeType(notice->cType));
        return;
    }
    if (!TableItemBase::IsSeat(seat)) {
        DebugTools::LogError("HandleEscapeNotice: server seat " + std::to_string(serverSeat) + " gives seat " +
                             std::to_string(seat) + ", dropped");
        return;
    }
    auto& node = m_sTableItem->m_pTablePlayer[size_t(seat)];
    // The node is emptied before it is released, since other holders of the shared pointer would
    // otherwise go on seeing the player who left.
    if (node) node->Clear();
    node.reset();
    // Counted afresh from the occupied seats instead of subtracting one, so a repeated notice for
    // an empty seat does not lower the number. The loop stops at the smaller of the game's player
    // limit and the size of the table.
    int32_t count = 0;
    const int32_t seats = std::min(GetMaxPlayers(), TableItemBase::SEAT_COUNT);
    for (int32_t i = 0; i < seats; ++i)
        if (m_sTableItem->m_pTablePlayer[size_t(i)]) ++count;
    m_sTableItem->m_iNowPlayerNum = count;
    CallPlayerChanged(seat, false);
}

void GameLogicBase::HandleServerOtherInfo(const NetBytes& msg, int32_t) {
    auto info = readHead<ServerOrtherInfoDef>(msg, "HandleServerOtherInfo");
    if (info) m_iServerVer = info->iServerVer;
}

void GameLogicBase::HandlePropInfo(const NetBytes& msg, int32_t) {
    int32_t pos = 0;
    auto head = XConvert::ToObject<UserPropInfoResDef>(msg, pos);
    if (!head) {
        DebugTools::LogError("HandlePropInfo: " + head.error());
        return;
    }
    // A negative count is read as 0, which gives an empty list and still reports success.
    auto props = XConvert::ToObjectList<PropInfoMDef>(msg, pos, std::max(head->iNum, 0));
    if (!props) {
        DebugTools::LogError("HandlePropInfo: malformed prop list: " + props.error());
        return;
    }
    // emplace leaves an ID already in the map untouched, so an incoming record does not replace a
    // held prop.
    for (const auto& prop : *props) m_mapProps.emplace(prop.iPropID, prop);
    CallPropInfoSucceed();
}

// Type 1 adds, type 2 takes away and type 3 removes the prop outright. With 5 held, type 2 with 2
// leaves 3, and type 2 with 5 reaches 0 and erases the entry. Taking from a prop that is not held
// changes nothing, whereas adding to one creates it.
void GameLogicBase::HandleUtPropInfo(const NetBytes& msg, int32_t) {
    auto ut = readHead<ClientUtUserPropDef>(msg, "HandleUtPropInfo");
    if (!ut) return;
    const PropInfoMDef& got = ut->propInfo;
    auto it = m_mapProps.find(got.iPropID);
    switch (ut->iType) {
        case 3: m_mapProps.erase(got.iPropID); break;
        case 2:
            if (it != m_mapProps.end()) {
                it->second.iPropNum = engine::wrapSub32(it->second.iPropNum, got.iPropNum);
                if (it->second.iPropNum < 1) {
                    m_mapProps.erase(it);
                } else {
                    it->second.iLastTime = got.iLastTime;
                    it->second.iPropUsed = got.iPropUsed;
                }
            }
            break;
        case 1:
            if (it != m_mapProps.end()) {
                it->second.iPropNum = engine::wrapAdd32(it->second.iPropNum, got.iPropNum);
                it->second.iPropUsed = got.iPropUsed;
                it->second.iLastTime = got.iLastTime;
            } else {
                m_mapProps[got.iPropID] = got;
            }
            break;
        default: break;
    }
    // Runs for unknown types and unchanged props too. The ID is read from the received record and
    // not from the map entry, which may have been erased by now.
    CallPropInfoChanged(got.iPropID);
}

// The pointer leads into the map and is valid until that prop is erased, so it should not be kept
// across messages. Null means the prop is not held.
const PropInfoMDef* GameLogicBase::GetPropInfo(int32_t iPropID) const {
    auto it = m_mapProps.find(iPropID);
    return it == m_mapProps.end() ? nullptr : &it->second;
}

// For a prop already held, just the number grows; iPropUsed and iLastTime count for a new entry
// alone. Zero is accepted and can create an entry with number 0, while a negative number is
// refused.
bool GameLogicBase::AddProp(int32_t iPropID, int32_t iPropNum, int32_t iPropUsed, int32_t iLastTime) {
    if (iPropNum < 0) {
        DebugTools::LogWarning("AddProp error iPropID[" + std::to_string(iPropID) + "] iPropNum[" +
                               std::to_string(iPropNum) + "]");
        return false;
    }
    auto it = m_mapProps.find(iPropID);
    if (it != m_mapProps.end()) {
        it->second.iPropNum = engine::wrapAdd32(it->second.iPropNum, iPropNum);
        return true;
    }
    PropInfoMDef prop;
    prop.iPropID = iPropID;
    prop.iPropNum = iPropNum;
    prop.iLastTime = iLastTime;
    prop.iPropUsed = iPropUsed;
    m_mapProps[iPropID] = prop;
    return true;
}

// Takes a client seat, as GetClientPos returns it, not a server seat. Before Initialise the answer
// is null.
std::shared_ptr<PlayerNodeBase> GameLogicBase::GetPlayerNode(int32_t iClientSeat) const {
    return m_sTableItem ? m_sTableItem->GetPlayerNode(iClientSeat) : nullptr;
}

std::shared_ptr<TableItemBase> GameLogicBase::GenNewTableItem() { return std::make_shared<TableItemBase>(); }

std::shared_ptr<PlayerNodeBase> GameLogicBase::GenNewPlayerNode() { return std::make_shared<PlayerNodeBase>(); }

std::unique_ptr<ServerConnector> GameLogicBase::GenServerConnector() { return std::make_unique<ServerConnector>(); }

// The stack is given a pointer back to this session, so it must not outlive it; the session holds
// it as its sole owner.
std::unique_ptr<AllStackBase> GameLogicBase::GenAllStack() { return std::make_unique<AllStackBase>(this); }

// The type is logged in hexadecimal with at least two digits: 10 appears as 0A. The false goes
// back through HandleMsg to tell its caller that nobody took the message.
bool GameLogicBase::HandleOtherMsg(int32_t iMsgID, const NetBytes&, int32_t) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%02X", uint32_t(iMsgID));
    DebugTools::Log(std::string("unknown msg recved, type(") + hex + ").");
    return false;
}

// iSeat is the server seat, as both callers pass it, and not the seat on screen. Status 2
// completes the change that SendSitdownReq began with 1.
bool GameLogicBase::CallSitdownOK(int32_t iTableNum, int32_t iSeat) {
    AppInfo::iSitTableNum = iTableNum;
    AppInfo::cTableNumExtra = iSeat;
    m_iGameStatus = 2;
    return true;
}

void GameLogicBase::CallSitdownFailed(int32_t cResult) {
    CMsgBox::showWithKeyParam("base.msgbox.sitdown.unknow", {}, {}, {std::to_string(cResult)});
}

// Reached from CheckAccountLocked when the room is not in the room list. On WindowsPlayer the
// application quits without a message; elsewhere the player is told by a box.
void GameLogicBase::CallAccountInOtherGame(int32_t, int32_t, int32_t) {
    if (currentRuntimePlatform() == RuntimePlatform::WindowsPlayer) {
        engine::Platform::current().app.quit();
        return;
    }
    CMsgBox::showWithKey("base.msgbox.account.ingames");
}
