/*
 * Takes the player from choosing a room to a seat at a table and handles the main socket's
 * messages on the way. LoginGame checks the room and starts the script side, whose callback runs
 * StartConnect; a good connection leads to authentication, the server's info messages to a
 * sit-down request, and CallSitdownOK to the table's UDP connection. Seats come in two numberings,
 * the server's and the client's, and GetClientPos turns one into the other. The own seat and node
 * are kept in statics of QARV_TableItem, so they must be set and dropped in step with the table.
 */
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishMainLogic.h"

#include <exception>

#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/PyConnector.h"
#include "Game_Logic/Channel/AgYp.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_GroupLogic.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_PlayerNode.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_TableItem.h"
#include "Game_Logic/QARV/Game/QARV_GameGlobalParam.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_MainSocketMsg.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_MainSocketMsgId.h"
#include "Game_Logic/QARV/Game/UdpSocketMsg/QARV_UdpMsgReader.h"
#include "Game_Logic/QARV/Game/UI/QARV_GameUI.h"
#include "Game_Logic/QARV/Global/ConstData/QARV_GlobalData.h"
#include "Game_Logic/QARV/Global/Tools/QARV_GDUtil.h"
#include "Game_Logic/QARV/Shared/QARV_LuaCall.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/HallServices.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/MsgHeadDef.h"
#include "PexaBase5/RoomInfo.h"

namespace {

LogManager& logs() { return *LogManager::getInst(); }

void progress(int32_t n) { QARV_LuaCall::showLoadingProgress(n, 100); }

// An unreadable message is logged under the name in what and gives nullopt, so the handlers leave
// their state as it was.
template <class T>
std::optional<T> readMain(const NetBytes& msg, const char* what) {
    auto r = XConvert::ToObject<T>(std::span<const uint8_t>(msg.data(), msg.size()));
    if (!r) {
        logs().LogError(std::string(what) + " unreadable: " + r.error());
        return std::nullopt;
    }
    return std::move(*r);
}

}  // namespace

// Made on first use, also after Close; a pointer taken before Close is dead from then on.
QARV_FishMainLogic* QARV_FishMainLogic::sharedInst() {
    if (!g_pInst) g_pInst = std::make_unique<QARV_FishMainLogic>();
    return g_pInst.get();
}

void QARV_FishMainLogic::Close() { g_pInst.reset(); }

QARV_FishMainLogic::QARV_FishMainLogic() : m_pUdpLogic(std::make_unique<QARV_FishUdpLogic>(this)) {}

QARV_FishMainLogic::~QARV_FishMainLogic() {
    // The static is a plain pointer to a node of this table, so it is dropped before the table
    // goes.
    if (QARV_TableItem::g_pSelfNode && m_sTableItem) QARV_TableItem::g_pSelfNode = nullptr;
    // The UDP logic was given a pointer to this object, so it goes first, while the other members
    // still exist.
    m_pUdpLogic.reset();
}

// Null when the global parameters in use are not of this game's type.
QARV_GameGlobalParam* QARV_FishMainLogic::globalParam() {
    return dynamic_cast<QARV_GameGlobalParam*>(QARV_GDUtil::globalParams().get());
}

// ---- room flow ----

bool QARV_FishMainLogic::LoginGame(int32_t roomType) {
    if (CTcpClient* play = PlaySocket())
        if (auto cryptor = play->GetCryptor()) cryptor->EnableCrypt(true);
    m_iSelectRoom = roomType;
    AppInfo::iRoomTypeId = roomType;
    if (!RoomInfo::GetRoomInfo(AppInfo::iGameId, roomType)) {
        CMsgBox::showWithMsg(LocalizationHelper::GetTip("fish.msgbox.serive.off"));
        return false;
    }
    // The callback asks for the instance when it runs instead of capturing this, since Close may
    // have destroyed the object in between.
    Bs_PyLogic::Instance()->Init(AppInfo::iGameId, engine::lua::Callback<void(bool)>([](bool result) {
        if (QARV_FishMainLogic* self = existingInst()) self->StartConnect(result);
    }));
    return true;
}

void QARV_FishMainLogic::StartConnect(bool) {
    progress(2);
    if (local_mode) {
        logs().Log("test login");
        if (CTcpClient* play = PlaySocket()) play->ClearMsg();
        TestLogin();
        return;
    }
    AppInfo::iRoomTypeId = m_iSelectRoom;
    // The callback can come later than LoginGame's own check, so the room is looked up again
    // before its address is used.
    const auto* room = RoomInfo::GetRoomInfo(AppInfo::iGameId, m_iSelectRoom);
    if (!room) {
        CMsgBox::showWithMsg(LocalizationHelper::GetTip("fish.msgbox.serive.off"));
        return;
    }
    if (CTcpClient* play = PlaySocket()) play->ClearMsg();
    const std::string ip = ServerConnector::IPText(room->iCentServerIP);
    auto* py = dynamic_cast<PyConnector*>(m_sConnector.get());
    if (py) py->ConnectByPy(py->CentServerSocket(), ip, room->iCentServerPort, false);
    else if (m_sConnector) m_sConnector->ConnectCentServer(ip, room->iCentServerPort);
}

void QARV_FishMainLogic::TestLogin() { ConnectServer(g_strTestIP, g_iServerPort); }

void QARV_FishMainLogic::ConnectServer(const std::string& ip, uint16_t port) {
    if (!m_sConnector) return;
    // The list is emptied first, so index 0 below is the server just added.
    m_sConnector->ClearServers();
    m_sConnector->AddServer(ip, port);
    m_sConnector->ConnectServer(0);
}

// Tables share ports in blocks of iMaxTableForOnePort, counted from iStartTableId. With main port
// 8000, table 25, start 1 and 10 tables a port, the offset is 24 / 10 = 2 and the result 8000 + 2
// + 2 = 8004. A block size of 0 means offset 0 and avoids the division.
int32_t QARV_FishMainLogic::TablePort(int32_t iUdpMainPort, int32_t iTableNum, int32_t iStartTableId,
                                      int32_t iMaxTableForOnePort) {
    // Subtracted in 64 bits, so far-apart table numbers do not overflow.
    const int64_t offset =
        iMaxTableForOnePort == 0 ? 0 : (int64_t(iTableNum) - iStartTableId) / iMaxTableForOnePort;
    return int32_t(int64_t(iUdpMainPort) + offset + 2);
}

// Works from the numbers of the UDP info message and the own node's table, so both must be in
// place before the call; without an own node table 0 is used.
void QARV_FishMainLogic::PyConnectUdpSocket() {
    QARV_PlayerNode* self = QARV_TableItem::g_pSelfNode;
    const int32_t port = TablePort(iUdpMainPort, self ? self->iTableNum : 0, iStartTableId, iMaxTableForOnePort);
    CTcpClient* play = PlaySocket();
    const std::string host = play ? play->GetHost() : std::string();
    // Checked before the casts to uint16_t below, which would turn 65536 into port 0 without a
    // word.
    if (port <= 0 || port > 65535) {
        logs().LogError("table port out of range: " + std::to_string(port));
        CMsgBox::showWithKey("fish.msgbox.connect.server.failed");
        return;
    }
    if (local_mode) {
        m_pUdpLogic->connect(host, uint16_t(port));
        return;
    }
    if (auto* py = dynamic_cast<PyConnector*>(m_sConnector.get()))
        py->ConnectByPy(*m_pUdpLogic->getUdpSocket(), host, port, false);
    else
        m_pUdpLogic->getUdpSocket()->Connect(host, uint16_t(port), false);
}

// ---- seats ----

int32_t QARV_FishMainLogic::GetClientPos(int32_t iServerPos) {
    // Own server seats 2 and 3 turn the table by half, so the own player ends at client seat 0 or
    // 1. For such a player server seats 0, 1, 2, 3 become 2, 3, 0, 1; the same step also leads
    // back.
    if (m_sPlayerNode && m_sPlayerNode->cTableNumExtra > 1) return (iServerPos + 2) % 4;
    return iServerPos;
}

// The text in which tells the failing method apart in the log; the event log is a hook that may be
// unset.
void QARV_FishMainLogic::reportFailure(const char* which, const std::exception& e) {
    const std::string text = std::string("QARV stacktrace") + which + ": " + e.what();
    logs().LogError(text);
    if (s_eventLog) s_eventLog(337, text);
}

QARV_PlayerNode* QARV_FishMainLogic::getPlayerNodeByClientIndex(int32_t index) {
    try {
        // A bad seat or a missing table ends as a log entry and null, not as an exception for the
        // caller. An empty seat gives null without a log entry.
        if (!m_sTableItem || !TableItemBase::IsSeat(index)) throw std::out_of_range("seat " + std::to_string(index));
        return dynamic_cast<QARV_PlayerNode*>(m_sTableItem->GetPlayerNode(index).get());
    } catch (const std::exception& e) {
        reportFailure("1", e);
        return nullptr;
    }
}

QARV_PlayerNode* QARV_FishMainLogic::getPlayerNodeByServerIndex(int32_t index) {
    try {
        // Checked before the mapping, which would otherwise hide a bad index: for a turned table
        // -1 becomes seat 1 and 4 becomes seat 2.
        if (index < 0 || index > 3) throw std::out_of_range("server seat " + std::to_string(index));
        const int32_t seat = GetClientPos(index);
        if (!m_sTableItem) throw std::logic_error("no table");
        return dynamic_cast<QARV_PlayerNode*>(m_sTableItem->GetPlayerNode(seat).get());
    } catch (const std::exception& e) {
        reportFailure("3", e);
        return nullptr;
    }
}

// Unlike the lookup above, this one fills an empty seat with a new, cleared node, for a player who
// is just arriving.
QARV_PlayerNode* QARV_FishMainLogic::getEnterPlayerNodeByServerIndex(int32_t index) {
    try {
        if (index < 0 || index > 3) throw std::out_of_range("server seat " + std::to_string(index));
        if (!m_sTableItem) throw std::logic_error("no table");
        const int32_t seat = GetClientPos(index);
        auto node = std::dynamic_pointer_cast<QARV_PlayerNode>(m_sTableItem->GetPlayerNode(seat));
        if (!node) {
            node = std::make_shared<QARV_PlayerNode>();
            node->Clear();
            // The node keeps the server's seat number, though it is stored under the client's: on
            // a turned table server seat 3 sits at client seat 1 and still says 3.
            node->cTableNumExtra = int8_t(index);
            m_sTableItem->SetPlayerNode(seat, node);
        }
        return node.get();
    } catch (const std::exception& e) {
        reportFailure("2", e);
        return nullptr;
    }
}

QARV_TableItem* QARV_FishMainLogic::getTableItem() { return dynamic_cast<QARV_TableItem*>(m_sTableItem.get()); }
QARV_PlayerNode* QARV_FishMainLogic::GetSelfNode() { return QARV_TableItem::g_pSelfNode; }

std::shared_ptr<TableItemBase> QARV_FishMainLogic::GenNewTableItem() { return std::make_shared<QARV_TableItem>(); }
std::shared_ptr<PlayerNodeBase> QARV_FishMainLogic::GenNewPlayerNode() { return std::make_shared<QARV_PlayerNode>(); }
// The kind that StartConnect and PyConnectUdpSocket test for before they take the ConnectByPy way.
std::unique_ptr<ServerConnector> QARV_FishMainLogic::GenServerConnector() { return std::make_unique<PyConnector>(); }
std::unique_ptr<AllStackBase> QARV_FishMainLogic::GenAllStack() { return std::make_unique<QARV_GroupLogic>(this); }

int32_t QARV_FishMainLogic::sendMsg(int32_t type, const PackInput& obj) { return SendOnPlay(type, obj); }

// Puts an 8-byte head before a script's ready-made body and sends it raw. Without a play socket,
// or with a body over 32759 bytes, nothing is sent and the result is -2.
int32_t QARV_FishMainLogic::SendMsgFromLua(int32_t iMsgType, const engine::Bytes& msg) {
    CTcpClient* play = PlaySocket();
    if (!play) return -2;
    constexpr size_t kHead = 8;
    if (msg.size() + kHead > 32767) {
        logs().LogError("SendMsgFromLua: message too long " + std::to_string(msg.size()));
        return -2;
    }
    std::vector<uint8_t> out(kHead + msg.size(), 0);
    const uint32_t total = uint32_t(out.size());
    out[0] = 3;  // version
    // One byte holds the type, so just its low 8 bits go into the head, while SendRaw gets the
    // full number.
    out[1] = uint8_t(iMsgType);
    // The length counts the head too and goes low byte first: a body of 292 bytes makes 300,
    // written as 44, 1, 0, 0. Bytes 2 and 3 stay 0.
    for (int i = 0; i < 4; ++i) out[4 + size_t(i)] = uint8_t(total >> (8 * i));
    std::copy(msg.vec().begin(), msg.vec().end(), out.begin() + kHead);
    return play->SendRaw(iMsgType, out);
}

int32_t QARV_FishMainLogic::sendRefreshMyReq() {
    QARV_RefreshMyReq req;
    req.iUserID = m_sPlayerNode ? m_sPlayerNode->iUserID : 0;
    req.iRefreshType = 0;
    return sendMsg(QARV_MainSocketMsgId::CLIENT_REFRESH_MY_MSG, req);
}

void QARV_FishMainLogic::LoopLogic() {
    GameLogicBase::LoopLogic();
    if (m_pUdpLogic) m_pUdpLogic->LoopLogic();
}

// ---- handlers ----

bool QARV_FishMainLogic::HandleOtherMsg(int32_t iMsgType, const NetBytes& msg, int32_t iMsgLen) {
    using Id = QARV_MainSocketMsgId;
    switch (iMsgType) {
        case Id::SERVER_UDP_INFO_RES_MSG: {
            // The numbers are kept for PyConnectUdpSocket. An unreadable message still counts as
            // handled, here and in the cases below, so it is not passed on to the script.
            if (auto m = readMain<QARV_ServerUdpInfoRes>(msg, "server udp info")) {
                iUdpMainPort = m->iUdpMainPort;
                iStartTableId = m->iStartTableId;
                iMaxTableForOnePort = m->iMaxTableForOnePort;
            }
            return true;
        }
        case Id::SERVER_EXTRA_INFO_MSG: {
            if (auto m = readMain<QARV_ServerExtraInfoResDef>(msg, "server extra info")) {
                iClientKickLimit = m->iKickLimit;
                if (QARV_GameGlobalParam* gp = globalParam()) gp->iRoomType = m->iGameRoomType;
                // The request goes out once the kick limit and room type are stored; the table and
                // seat come from the global data.
                SendSitdownReq(QARV_GlobalData::values.iTableId, QARV_GlobalData::values.iSitId);
            }
            return true;
        }
        case Id::RADIUS_GET_USER_PROP_RES: HandleUserProps(msg); return true;
        case Id::UDP_LD_FISH_NOTICE:
            if (m_pUdpLogic) m_pUdpLogic->HandleLdFishNotice(engine::Bytes(msg), iMsgLen);
            return true;
        case Id::RADIUS_FISH_MAIN_INFO_RES: {
            if (auto m = readMain<QARV_FishMainInfoResDef>(msg, "fish main info")) {
                if (m->cChildTypeMsg == QARV_MainSocketMsgId::GET_USER_EXTRA_INFO_RES) {
                    progress(10);
                    SendSitdownReq(QARV_GlobalData::values.iTableId, QARV_GlobalData::values.iSitId);
                } else {
                    logs().LogError("fish main info child " + std::to_string(m->cChildTypeMsg) + " not handled");
                }
            }
            return true;
        }
        case Id::CLIENT_REFRESH_MY_MSG: HandleRefreshMy(msg); return true;
        default:
            logs().Log("main msg to script: " + std::to_string(iMsgType));
            // Unknown types are offered to the UDP logic, whose answer tells whether the message
            // was handled; without that logic it is not.
            return m_pUdpLogic && m_pUdpLogic->handleMainMsg(iMsgType, engine::Bytes(msg));
    }
}

void QARV_FishMainLogic::HandleUserProps(const NetBytes& msg) {
    QARV_UserPropInfoMsg m = QARV_UdpMsgReader::ReadUserPropInfo(std::span<const uint8_t>(msg.data(), msg.size()));
    if (!m.complete) logs().LogError("user props cut short: " + std::to_string(m.props.size()) + " read");
    // Props read before a cut are still added; the log line above tells how many there were.
    for (const auto& p : m.props) AddProp(p.iPropID, p.iPropNum, p.iPropUsed, 0);
}

void QARV_FishMainLogic::HandleRefreshMy(const NetBytes& msg) {
    auto m = readMain<QARV_RefreshMyRes>(msg, "refresh coins");
    if (!m) return;
    // One positive amount is enough: 0 coins with 5 diamonds goes on, while 0 and 0 is dropped
    // even with result 0.
    if (m->iResult != 0 || (m->iFuzhiMy < 1 && m->iFuzhiDiamond < 1)) {
        logs().Log("refresh coins ignored: result " + std::to_string(m->iResult));
        return;
    }
    for (int32_t seat = 0; seat < 4; ++seat) {
        QARV_PlayerNode* node = getPlayerNodeByClientIndex(seat);
        // The message names a user, not a seat, so the seats are searched; the first match ends
        // the search.
        if (!node || node->iUserID != m->iUserID) continue;
        node->AddGold(m->iFuzhiMy);
        ++node->m_iIlCount;
        if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("UtMy", node);
        // Both sides are server seat numbers; the loop's seat is the client's and would not match
        // on a turned table.
        if (node->cTableNumExtra == QARV_TableItem::g_iServerPos)
            AgYp::getInst()->callHandler(REFRESH_MY, true, "");
        return;
    }
}

void QARV_FishMainLogic::HandleConnectResult(bool bOk) {
    CTcpClient* play = PlaySocket();
    if (bOk) {
        if (play) {
            // The types are set anew for each connection and before the authentication message, so
            // its answer already meets the full list.
            play->ClearNoLockMsgType();
            for (int32_t t : GetNoLockMsgType()) play->AddNoLockMsgType(t);
        }
        progress(4);
        SendAuthenMsg();
        return;
    }
    if (play) play->DisConnect();
    CMsgBox::showWithKey("fish.msgbox.connect.server.failed");
}

void QARV_FishMainLogic::HandleDisconnect(bool bCloseByRt) {
    logs().Log("QARV main socket lost, by server: " + std::string(bCloseByRt ? "true" : "false"));
    // The group logic has a TCP client of its own, which is closed along with the main socket.
    if (m_sAllStack) m_sAllStack->GetTcpClient().DisConnect();
}

void QARV_FishMainLogic::CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res) {
    GameLogicBase::CallAuthenOK(res);
    progress(6);
}

void QARV_FishMainLogic::CallAuthenFailed(int32_t cResult) {
    logs().LogError("QARV authentication refused: " + std::to_string(cResult));
    // This one result has its own message; every refusal, this one included, closes the
    // connection.
    if (cResult == 96) CMsgBox::showWithKey("base.vip.type.limited");
    if (CTcpClient* play = PlaySocket()) play->DisConnect();
}

bool QARV_FishMainLogic::CallSitdownOK(int32_t iTableNum, int32_t cTableNumExtra) {
    GameLogicBase::CallSitdownOK(iTableNum, cTableNumExtra);
    // The order matters: the client seat comes from the server seat, the own node from the client
    // seat, and PyConnectUdpSocket reads the table number from that node. Connecting earlier could
    // give the port of table 0.
    QARV_TableItem::g_iServerPos = cTableNumExtra;
    QARV_TableItem::g_iClientPos = GetClientPos(cTableNumExtra);
    QARV_TableItem::g_pSelfNode = getPlayerNodeByClientIndex(QARV_TableItem::g_iClientPos);
    progress(13);
    PyConnectUdpSocket();
    return false;
}

void QARV_FishMainLogic::CallSitdownFailed(int32_t) { CMsgBox::showWithKey("fish.msgbox.sitdown.error"); }

void QARV_FishMainLogic::HandlePlayerInfo(const NetBytes& msg, int32_t iLen) { GameLogicBase::HandlePlayerInfo(msg, iLen); }

void QARV_FishMainLogic::HandleAgainLoginRes(const NetBytes&, int32_t) {
    try {
        if (!m_sTableItem) throw std::logic_error("no table");
        (void)m_sTableItem->GetPlayerNode(0);
    } catch (const std::exception& e) {
        reportFailure("4", e);
    }
}

void QARV_FishMainLogic::HandleEscapeNotice(const NetBytes& msg, int32_t) {
    auto notice = readMain<CTcpBaseMsg::ClientLeaveMsgDef>(msg, "escape notice");
    if (!notice || notice->iUserID != AppInfo::iUserId) return;
    // Worked out before the table and its players are cleared, since GetClientPos reads the own
    // player's node. The cast keeps a negative seat byte negative, so the seat check can see it.
    const int32_t seat = GetClientPos(int8_t(notice->cTableNumExtra));
    if (!TableItemBase::IsSeat(seat)) return;
    m_sTableItem->Clear();
    m_sTableItem->ClearPlayers();
    CallPlayerChanged(seat, false);
    CallSelfEscapeNotice(EscapeType(notice->cType));
}

void QARV_FishMainLogic::CallSelfEscapeNotice(EscapeType eEscapeType) {
    // Other kinds of leaving do not make the UI exit.
    if (eEscapeType != ET_DEFAULT) return;
    if (QARV_GameUI* ui = QARV_GameUI::Instance()) ui->CallLuaFunc("onExecExit");
}

void QARV_FishMainLogic::CallPlayerChanged(int32_t iClientIndex, bool bEnter) {
    GameLogicBase::CallPlayerChanged(iClientIndex, bEnter);
    // Timers belong to a seat and are dropped when its player leaves, so they do not carry over to
    // the next one; the hook may be unset.
    if (!bEnter && s_dropSkipTimers) s_dropSkipTimers(iClientIndex);
}

bool QARV_FishMainLogic::CallWillEnterOtherRoom(int32_t gameId, int32_t roomId, int32_t serverId) {
    // Another room of the same game just changes the room id and may go ahead; a different game
    // shows a message and refuses.
    if (gameId == AppInfo::iGameId) {
        AppInfo::iRoomTypeId = roomId;
        return true;
    }
    CallAccountInOtherGame(gameId, roomId, serverId);
    return false;
}

void QARV_FishMainLogic::CallAccountInOtherGame(int32_t gameId, int32_t, int32_t) {
    // The name is looked up under "n" and the game id, such as "n12" for game 12; without the hook
    // it stays empty.
    const std::string name = HallServices::localConfigText ? HallServices::localConfigText("n" + std::to_string(gameId)) : "";
    CMsgBox::showWithMsg(LocalizationHelper::GetFormatTip("base.msgbox.account.ingames", {name}));
}

void QARV_FishMainLogic::ClearTablePlayerWhenOtherPlayerLeave(int32_t iClientIndex) {
    if (!m_sTableItem || !TableItemBase::IsSeat(iClientIndex)) return;
    try {
        // The node is cleared before the seat lets go of it, so code still holding it sees an
        // empty player. A failure here is logged and the seat is emptied all the same.
        if (auto node = m_sTableItem->GetPlayerNode(iClientIndex)) node->Clear();
    } catch (const std::exception& e) {
        reportFailure("5", e);
    }
    m_sTableItem->SetPlayerNode(iClientIndex, nullptr);
    // Counted from the seats instead of lowered by one, so a second call for the same seat does
    // not take off another player.
    int32_t n = 0;
    for (int32_t i = 0; i < 4; ++i)
        if (m_sTableItem->GetPlayerNode(i)) ++n;
    m_sTableItem->m_iNowPlayerNum = n;
    // Comes last, when the seat is empty and the player count is right.
    CallPlayerChanged(iClientIndex, false);
}
