/*
 * Takes the player from the chosen room to a seat and the game socket, and answers play server
 * messages on the way. LoginGame checks the room and starts an initialisation whose callback
 * connects through the central server or, in developer mode, to a test server. Message 33 brings
 * the numbers for the game port, messages 34 and 79 lead to the seat request, and CallSitdownOK
 * then opens the game socket. The hooks of RiZoda1_TableCoreLink join this class to the game
 * socket code and are tested before each call, since they may be empty.
 */
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishMainLogic.h"

#include <fmt/format.h>

#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/PyConnector.h"
#include "Game_Logic/Channel/AgYp.h"
#include "Game_Logic/RIZoda1/FishingGame/RiZoda1_FishConfig.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_FishUdpLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_GroupLogic.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableCoreLink.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_MainSocketMsg.h"
#include "Game_Logic/RIZoda1/Game/UdpSocketMsg/RiZoda1_UdpMsgReader.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_GlobalData.h"
#include "Game_Logic/RIZoda1/Global/RiZoda1_Loader.h"
#include "Game_Logic/RIZoda1/Shared/RiZoda1_LuaCall.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CPlatformAPI.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/LogManager.h"
#include "PexaBase5/MsgHeadDef.h"
#include "PexaBase5/RoomInfo.h"

namespace {

using Link = RiZoda1_TableCoreLink;
LogManager& logger() { return *LogManager::getInst(); }
constexpr size_t kMaxLuaBody = 65535 - 8 - 8;  // one frame, less both heads
constexpr int32_t FUZHI_STAGE_REFRESH_MY = 3;

// An IPv4 address held with its first octet in the lowest byte.
std::string dotted(uint32_t ip) {
    // 0x04030201 gives the octets 1, 2, 3, 4 in that order. The last shift needs no mask because
    // the value is unsigned and 32 bits wide.
    return fmt::format("{}.{}.{}.{}", ip & 0xFF, (ip >> 8) & 0xFF, (ip >> 16) & 0xFF, ip >> 24);
}

// An exception from the script ends here with a log line, so the message handler that called it
// can finish its own work.
void callUi(const std::string& fn, const engine::ValueList& args) {
    try {
        RiZoda1_LuaCall::Call("by_gameui", fn, args);
    } catch (const std::exception& e) {
        logger().LogError("by_gameui." + fn + " failed: " + e.what());
    }
}

}  // namespace

RiZoda1_FishMainLogic::RiZoda1_FishMainLogic() = default;
RiZoda1_FishMainLogic::~RiZoda1_FishMainLogic() = default;

// Creates the UDP logic and installs its link on the first call; later calls return the same
// object. This class owns it, so the pointer must not outlive the instance.
RiZoda1_FishUdpLogic* RiZoda1_FishMainLogic::CreateUdpLogic() {
    if (!m_pUdpLogic) {
        m_pUdpLogic = std::make_unique<RiZoda1_FishUdpLogic>(this);
        m_pUdpLogic->InstallLink();
    }
    return m_pUdpLogic.get();
}

RiZoda1_FishMainLogic* RiZoda1_FishMainLogic::sharedInst() {
    if (!g_pInst) g_pInst = std::make_unique<RiZoda1_FishMainLogic>();
    return g_pInst.get();
}

// Destroys the instance, so pointers from sharedInst are dead afterwards; the next sharedInst call
// builds a fresh one with no login state.
void RiZoda1_FishMainLogic::Close() { g_pInst.reset(); }

bool RiZoda1_FishMainLogic::DeveloperMode() { return local_mode && LogManager::DebugBuild; }

// Each game port serves a block of perPort tables, counted from startTable. With main port 9000,
// start table 100 and 50 tables a port, table 230 gives 130 / 50 = 2 and so port 9004. A perPort
// of 0 counts as block 0, the 64-bit arithmetic cannot overflow, and a port outside 0 to 65535
// gives no value.
std::optional<uint16_t> RiZoda1_FishMainLogic::GameSocketPort(int32_t udpMainPort, int32_t startTable, int32_t perPort,
                                                             int32_t tableNum) {
    const int64_t quotient = perPort == 0 ? 0 : (int64_t(tableNum) - startTable) / perPort;
    const int64_t port = int64_t(udpMainPort) + quotient + 2;
    if (port < 0 || port > 65535) return std::nullopt;
    return static_cast<uint16_t>(port);
}

RiZoda1_TableItem* RiZoda1_FishMainLogic::getTableItem() const {
    return dynamic_cast<RiZoda1_TableItem*>(m_sTableItem.get());
}

// Null without a table, for an index that is no seat, for an empty seat, or for a node of another
// type.
std::shared_ptr<RiZoda1_PlayerNode> RiZoda1_FishMainLogic::getPlayerNodeByClientIndex(int32_t index) const {
    if (!m_sTableItem || !TableItemBase::IsSeat(index)) return nullptr;
    return std::dynamic_pointer_cast<RiZoda1_PlayerNode>(m_sTableItem->GetPlayerNode(index));
}

std::shared_ptr<RiZoda1_PlayerNode> RiZoda1_FishMainLogic::getPlayerNodeByServerIndex(int32_t index) {
    return getPlayerNodeByClientIndex(GetClientPos(index));
}

// The casts elsewhere in this class depend on these types: getTableItem and the seat look-ups
// expect this game's table and nodes, and StartConnect shows the service-off message unless the
// connector is a PyConnector.
std::shared_ptr<TableItemBase> RiZoda1_FishMainLogic::GenNewTableItem() { return std::make_shared<RiZoda1_TableItem>(); }
std::shared_ptr<PlayerNodeBase> RiZoda1_FishMainLogic::GenNewPlayerNode() {
    return std::make_shared<RiZoda1_PlayerNode>();
}
std::unique_ptr<ServerConnector> RiZoda1_FishMainLogic::GenServerConnector() { return std::make_unique<PyConnector>(); }
std::unique_ptr<AllStackBase> RiZoda1_FishMainLogic::GenAllStack() { return std::make_unique<RiZoda1_GroupLogic>(this); }

// True means that the initialisation was started, not that a connection stands; the outcome
// arrives later through StartConnect. A room without room info is refused with a message box.
bool RiZoda1_FishMainLogic::LoginGame(int32_t roomType) {
    if (CTcpClient* play = PlaySocket(); play && play->GetCryptor()) play->GetCryptor()->EnableCrypt(true);
    m_iSelectRoom = roomType;
    AppInfo::iRoomTypeId = roomType;
    if (!RoomInfo::GetRoomInfo(AppInfo::iGameId, roomType)) {
        CMsgBox::showWithKey("fish.msgbox.serive.off");
        return false;
    }
    // The callback may run after Close has destroyed this object, so it holds a weak reference and
    // does nothing once that has expired.
    std::weak_ptr<int> alive = m_alive;
    Bs_PyLogic::Instance()->Init(AppInfo::iGameId, [this, alive](bool ok) {
        if (!alive.expired()) StartConnect(ok);
    });
    return true;
}

void RiZoda1_FishMainLogic::StartConnect(bool) {
    RiZoda1_LuaCall::showLoadingProgress(2, 100);
    if (DeveloperMode()) {
        logger().Log("GameLogic ConnectServer WindowsEditor():" + gameVersion);
        if (CTcpClient* play = PlaySocket()) play->ClearMsg();
        TestLogin();
        return;
    }
    AppInfo::iRoomTypeId = m_iSelectRoom;
    // Looked up again rather than carried over from LoginGame, as the callback may come later and
    // the room may be gone by then.
    const auto* room = RoomInfo::GetRoomInfo(AppInfo::iGameId, m_iSelectRoom);
    auto* py = dynamic_cast<PyConnector*>(m_sConnector.get());
    if (!room || !py) {
        CMsgBox::showWithKey("fish.msgbox.serive.off");
        return;
    }
    if (CTcpClient* play = PlaySocket()) play->ClearMsg();
    const std::string ip = dotted(room->iCentServerIP);
    logger().Log("CentServer: ip[" + ip + ":" + std::to_string(room->iCentServerPort) + "]");
    py->ConnectByPy(py->CentServerSocket(), ip, room->iCentServerPort, false);
}

void RiZoda1_FishMainLogic::ConnectServer(const std::string& host, int32_t port) {
    // Checked before the cast to 16 bits, which would silently turn 70000 into 4464.
    if (!m_sConnector || port < 0 || port > 65535) {
        logger().LogError("ConnectServer: no connector or bad port " + std::to_string(port));
        return;
    }
    // The old servers are dropped first, so that index 0 below is the server just added.
    m_sConnector->ClearServers();
    m_sConnector->AddServer(host, static_cast<uint16_t>(port));
    m_sConnector->ConnectServer(0);
}

void RiZoda1_FishMainLogic::TestLogin() { ConnectServer(g_strTestIP, g_iServerPort); }

// Success goes on to the authentication in the base class; failure closes the play socket and
// tells the player.
void RiZoda1_FishMainLogic::HandleConnectResult(bool bOk) {
    logger().Log(std::string("public override void HandleConnectResult:bOk:") + (bOk ? "True" : "False"));
    if (bOk) {
        RiZoda1_LuaCall::showLoadingProgress(4, 100);
        GameLogicBase::HandleConnectResult(true);  // no-lock types, then the authentication (225)
        return;
    }
    if (CTcpClient* play = PlaySocket()) play->DisConnect();
    CMsgBox::showWithKey("fish.msgbox.connect.server.failed");
}

void RiZoda1_FishMainLogic::HandleDisconnect(bool bCloseByRt) {
    if (m_sAllStack) m_sAllStack->GetTcpClient().DisConnect();
    // Once the game socket is up it reports its own loss; before, a play
    // server that closes would leave the entry waiting with no word.
    if (bCloseByRt && !GameSocketConnected()) {
        logger().LogError("RiZoda1_FishMainLogic: the play server closed the session before the table was reached");
        CMsgBox::showWithKey("base.msgbox.connect.off");
    }
}

// False as well while no UDP logic exists, which lets HandleDisconnect report a loss early in the
// login.
bool RiZoda1_FishMainLogic::GameSocketConnected() const {
    CTcpClient* socket = m_pUdpLogic ? m_pUdpLogic->getUdpSocket() : nullptr;
    return socket && socket->IsConnect();
}

void RiZoda1_FishMainLogic::CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res) {
    logger().Log("CallAuthenOK: ~~");
    GameLogicBase::CallAuthenOK(res);
    RiZoda1_LuaCall::showLoadingProgress(6, 100);
}

void RiZoda1_FishMainLogic::CallAuthenFailed(int32_t) {
    if (CTcpClient* play = PlaySocket()) play->DisConnect();
}

// True means the message was consumed, even if its body did not parse and was just logged. Ids not
// listed here go to the link's handler, and without one the answer is false.
bool RiZoda1_FishMainLogic::HandleOtherMsg(int32_t iMsgID, const NetBytes& msg, int32_t iLen) {
    switch (iMsgID) {
    case 33:
        if (auto r = XConvert::ToObject<RiZoda1_ServerUdpInfoRes>(msg)) {
            // PyConnectUdpSocket computes the game port from these three, so this message has to
            // arrive before the seat answer.
            iUdpMainPort = r->iUdpMainPort;
            iStartTableId = r->iStartTableId;
            iMaxTableForOnePort = r->iMaxTableForOnePort;
        } else {
            logger().LogError("message 33 does not parse: " + r.error());
        }
        return true;
    case 34: handleServerExtraInfo(msg); return true;
    case 37: handleUserPropRes(msg); return true;
    case 79: handleFishMain(msg); return true;
    case 165: handleRefreshMyRes(msg); return true;
    default: break;
    }
    (void)iLen;
    return Link::handleMainMsg ? Link::handleMainMsg(iMsgID, msg) : false;
}

void RiZoda1_FishMainLogic::sitDownOrFastMatch() {
    if (RiZoda1_FishConfig::isFastMatchRoom()) {
        logger().LogError("fastMatchInit not implement!");
        // No table follows: rather than a loading screen held for ever, back to the game's lobby.
        if (m_sConnector) m_sConnector->ServerSocket().DisConnect();
        if (m_sAllStack) m_sAllStack->GetTcpClient().DisConnect();
        CMsgBox::showWithKey("fish.msgbox.serive.off", [] { RiZoda1_Loader::loadLobby(); });
        return;
    }
    // 34 and 79(15) both lead here: the seat is asked for once.
    if (m_iSitdownRequests > 0 || m_bSeated) return;
    // Counted before sending, so the second of the two triggering messages finds the request
    // already made.
    ++m_iSitdownRequests;
    SendSitdownReq(RiZoda1_GlobalData::iTableId, RiZoda1_GlobalData::iSitId);
}

void RiZoda1_FishMainLogic::handleServerExtraInfo(const NetBytes& msg) {
    auto r = XConvert::ToObject<RiZoda1_ServerExtraInfoResDef>(msg);
    if (!r) {
        logger().LogError("message 34 does not parse: " + r.error());
        return;
    }
    iClientKickLimit = r->iKickLimit;
    // Set before the call below, which asks the same config class whether this is a fast match
    // room.
    RiZoda1_FishConfig::iRoomType = r->iGameRoomType;
    sitDownOrFastMatch();
}

void RiZoda1_FishMainLogic::handleUserPropRes(const NetBytes& msg) {
    auto r = RiZoda1_UdpMsgReader::ReadUserPropInfo(msg);
    if (!r) return;  // the reader logged it
    for (const auto& p : r->props) AddProp(p.iPropID, p.iPropNum, p.iPropUsed, 0);
}

void RiZoda1_FishMainLogic::handleFishMain(const NetBytes& msg) {
    auto r = XConvert::ToObject<RiZoda1_FishMainInfoResDef>(msg);
    if (!r) {
        logger().LogError("message 79 does not parse: " + r.error());
        return;
    }
    // Child type 15 is the one handled here; others are logged and do not lead to a seat request.
    if (r->cChildTypeMsg != 15) {
        logger().LogError(fmt::format("other child msg msgType={:02X}", r->cChildTypeMsg));
        return;
    }
    RiZoda1_LuaCall::showLoadingProgress(10, 100);
    logger().Log(std::string("HandleFishMain() 0x0f 玩家额外信息 m_bIsFastMatchRoom=") +
                 (RiZoda1_FishConfig::isFastMatchRoom() ? "True" : "False"));
    sitDownOrFastMatch();
}

void RiZoda1_FishMainLogic::handleRefreshMyRes(const NetBytes& msg) {
    auto r = XConvert::ToObject<RiZoda1_RefreshMyRes>(msg);
    if (!r) {
        logger().LogError("message 165 does not parse: " + r.error());
        return;
    }
    // One positive amount is enough: gold 0 with diamonds 5 passes, while 0 and 0 counts as failed
    // even with result 0.
    if (r->iResult != 0 || (r->iFuzhiMy < 1 && r->iFuzhiDiamond < 1)) {
        logger().Log("handleRefreshMyRes: failed == " + std::to_string(r->iResult));
        return;
    }
    // The user may sit at any of the four seats, so all are searched by user id. If none matches,
    // nothing changes.
    for (int32_t seat = 0; seat < 4; ++seat) {
        auto node = getPlayerNodeByClientIndex(seat);
        if (!node || node->iUserID != r->iUserID) continue;
        node->AddGold(r->iFuzhiMy);
        ++node->m_iIlCount;
        callUi("UtMy", {engine::Value(node->iUserID)});  // the node itself cannot travel in a Value yet
        // Only a refresh of the player's own node is passed on to the handler; one for another
        // player ends with the UI call.
        if (node == RiZoda1_TableItem::g_pSelfNode)
            if (AgYp* yp = AgYp::getInst()) yp->callHandler(FUZHI_STAGE_REFRESH_MY, true, "");
        return;
    }
}

// Puts a message head before a body built by the script and sends both as they are on the play
// socket. Returns -2 if the body is too long or the head cannot be written, -1 without a play
// socket, and otherwise what SendRaw returns.
int32_t RiZoda1_FishMainLogic::SendMsgFromLua(int32_t type, const engine::Bytes& body) {
    if (body.size() > kMaxLuaBody) {
        logger().LogError("SendMsgFromLua: a body of " + std::to_string(body.size()) + " bytes is longer than a frame");
        return -2;
    }
    MsgHeadDef head;
    head.cVersion = 3;
    // The head carries only the low byte of the type, so 300 would go out as 44, while SendRaw is
    // given the full number.
    head.cMsgType = static_cast<uint8_t>(type & 0xFF);
    // The length counts eight bytes more than the body: a body of 10 gives 18.
    head.iMsgBodyLen = static_cast<int32_t>(body.size()) + 8;
    auto bytes = XConvert::ToByte(head);
    if (!bytes) return -2;
    std::vector<uint8_t> out(bytes->begin(), bytes->end());
    out.insert(out.end(), body.vec().begin(), body.vec().end());
    CTcpClient* play = PlaySocket();
    return play ? play->SendRaw(type, out) : -1;
}

int32_t RiZoda1_FishMainLogic::sendRefreshMyReq() {
    RiZoda1_RefreshMyReq req;
    // Before a seat is taken there is no own node, and the request goes out with user id 0.
    req.iUserID = RiZoda1_TableItem::g_pSelfNode ? RiZoda1_TableItem::g_pSelfNode->iUserID : 0;
    req.iRefreshType = 0;
    return SendOnPlay(165, req);
}

void RiZoda1_FishMainLogic::AllStackForceDisconnect(bool closedByRemote) {
    if (m_sAllStack) m_sAllStack->HandleDisconnect(closedByRemote);
}

// The order matters: the base class handles the seat first, then the own node is looked up by its
// server seat, and PyConnectUdpSocket reads the table number from that node.
bool RiZoda1_FishMainLogic::CallSitdownOK(int32_t iTableNum, int32_t iSeat) {
    // A second seat answer must not open a second game socket.
    if (m_bSeated) return true;
    GameLogicBase::CallSitdownOK(iTableNum, iSeat);
    m_bSeated = true;
    RiZoda1_TableItem::g_iServerPos = iSeat;
    RiZoda1_TableItem::g_pSelfNode = getPlayerNodeByServerIndex(iSeat);
    RiZoda1_LuaCall::showLoadingProgress(13, 100);
    PyConnectUdpSocket();
    return true;
}

void RiZoda1_FishMainLogic::CallSitdownFailed(int32_t) { CMsgBox::showWithKey("fish.msgbox.sitdown.error"); }

// The game socket uses the play socket's host with a port derived from the table. Without an own
// node, table 0 is used; a port out of range ends in a message box instead of a connection.
void RiZoda1_FishMainLogic::PyConnectUdpSocket() {
    const auto& self = RiZoda1_TableItem::g_pSelfNode;
    const int32_t table = self ? self->iTableNum : 0;
    const auto port = GameSocketPort(iUdpMainPort, iStartTableId, iMaxTableForOnePort, table);
    CTcpClient* play = PlaySocket();
    const std::string host = play ? play->GetHost() : std::string();
    if (!port) {
        logger().LogError("game socket port out of range for table " + std::to_string(table));
        CMsgBox::showWithKey("fish.msgbox.connect.server.failed");
        return;
    }
    logger().Log("Server: ip[" + host + ":" + std::to_string(*port) + "];tableNum[" + std::to_string(table) + "]");
    if (Link::connectGameSocket) Link::connectGameSocket(host, *port);
}

void RiZoda1_FishMainLogic::HandlePlayerInfo(const NetBytes& msg, int32_t iLen) {
    GameLogicBase::HandlePlayerInfo(msg, iLen);
}

// Acts only on the player's own leaving; a notice about another user is ignored here. The table
// and its players are cleared before the change is announced and the exit is passed on.
void RiZoda1_FishMainLogic::HandleEscapeNotice(const NetBytes& msg, int32_t) {
    auto r = XConvert::ToObject<CTcpBaseMsg::ClientLeaveMsgDef>(msg);
    if (!r) {
        logger().LogError("HandleEscapeNotice: msgNotice is null");
        return;
    }
    // The notice names the seat in the server's numbering, while the table is kept by client seat.
    const int32_t seat = GetClientPos(r->cTableNumExtra);
    if (seat < 0 || seat >= 4) return;
    if (!m_sPlayerNode || !m_sTableItem) {
        logger().LogError("HandleEscapeNotice: m_sPlayerNode or m_sTableItem is null");
        return;
    }
    if (r->iUserID != m_sPlayerNode->iUserID) return;
    m_sTableItem->Clear();
    m_sTableItem->ClearPlayers();
    CallPlayerChanged(seat, false);
    CallSelfEscapeNotice(static_cast<EscapeType>(r->cType));
}

// Only the default kind of leaving tells the UI to exit; the other kinds do nothing here.
void RiZoda1_FishMainLogic::CallSelfEscapeNotice(EscapeType eType) {
    if (eType == ET_DEFAULT) callUi("onExecExit", {});
}

void RiZoda1_FishMainLogic::ClearTablePlayerWhenOtherPlayerLeave(int32_t seat) {
    if (!m_sTableItem) {
        logger().LogError("ClearTablePlayerWhenOtherPlayerLeave: m_sTableItem is null");
        return;
    }
    if (seat < 0 || seat >= 4) return;
    // The node is shared, so it is cleared before the seat lets go of it; another holder then sees
    // an emptied node, not the player who left.
    if (auto node = m_sTableItem->GetPlayerNode(seat)) node->Clear();
    m_sTableItem->SetPlayerNode(seat, nullptr);
    // Counted afresh instead of reduced by one, so a repeated call for the same seat stays right:
    // with seats 0, 1 and 3 taken, freeing seat 1 gives 2, and freeing it again still gives 2.
    int32_t n = 0;
    for (int32_t s = 0; s < 4; ++s) n += m_sTableItem->GetPlayerNode(s) ? 1 : 0;
    m_sTableItem->m_iNowPlayerNum = n;
    CallPlayerChanged(seat, false);
}

// True lets the entry go on, with the room type switched to the room named. False means the
// account is in another game, which the player is told by name.
bool RiZoda1_FishMainLogic::CallWillEnterOtherRoom(int32_t iGameId, int32_t iRoomId, int32_t iServerId) {
    if (iGameId == AppInfo::iGameId) {
        AppInfo::iRoomTypeId = iRoomId;
        return true;
    }
    CallAccountInOtherGame(iGameId, iRoomId, iServerId);
    return false;
}

void RiZoda1_FishMainLogic::CallAccountInOtherGame(int32_t iGameId, int32_t, int32_t) {
    std::string name;
    const engine::Value v = Bs_LocalConfig::getJsonData("n" + std::to_string(iGameId), "string");
    // The name is stored under "n" and the game id, such as "n12" for game 12. If there is no
    // string there, the message is shown with an empty name.
    if (v.isString()) name = v.asString();
    CMsgBox::showWithKeyParam("base.msgbox.account.ingames", {}, {}, {name});
}

// The base class runs first, then the game socket gets its turn through the link, if that hook is
// set.
void RiZoda1_FishMainLogic::LoopLogic() {
    GameLogicBase::LoopLogic();
    if (Link::loopGameSocket) Link::loopGameSocket();
}
