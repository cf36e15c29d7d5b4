/*
 * Drives one player from room choice to an open table socket. LoginGame leads to StartConnect,
 * which reaches the centre server; HandleConnectResult then authenticates on the play socket,
 * HandleOtherMsg collects the room's settings and asks for a seat, and CallSitdownOK opens the
 * table socket on a port worked out from those settings. Messages not handled here pass through
 * m_oTable to the table logic, which also gets its turn in LoopLogic. Steps are driven by server
 * replies, so a failed one mostly logs, may show a box, and stops there.
 */
#include "Game_Logic/By/Game/By_FishMainLogic.h"

#include "Game_Logic/By/Game/By_GroupLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_FishUdpLogic.h"
#include "Game_Logic/By/Game/FishLogic/By_PlayerNode.h"
#include "Game_Logic/By/Game/FishLogic/By_TableItem.h"

#include <cstdio>

#include "Game_Logic/Base/Bs_LocalConfig.h"
#include "Game_Logic/Base/Bs_PyLogic.h"
#include "Game_Logic/Base/PyConnector.h"
#include "Game_Logic/By/Data/By_FishConfig.h"
#include "Game_Logic/By/Game/By_LuaCall.h"
#include "Game_Logic/By/Global/By_GlobalData.h"
#include "Game_Logic/By/Net/By_MainSocketMsg.h"
#include "Game_Logic/By/Net/By_MainSocketMsgId.h"
#include "PexaBase5/AppInfo.h"
#include "PexaBase5/CMsgBox.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/DebugTools.h"
#include "PexaBase5/LocalizationHelper.h"
#include "PexaBase5/RoomInfo.h"

using Id = By_MainSocketMsgId;

namespace {
// Owning pointer: sharedInst fills it and Close frees it.
By_FishMainLogic* g_pInst = nullptr;

// Decodes one record from the start of the message and logs a failure under the given name. It
// does not report where the record ended, so a message with more records behind the first needs
// its own position, as in HandleUserProps.
template <class T>
std::optional<T> readRecord(const NetBytes& msg, const char* where) {
    int32_t pos = 0;
    auto rec = XConvert::ToObject<T>(msg, pos);
    if (!rec) {
        DebugTools::LogError(std::string(where) + ": " + rec.error());
        return std::nullopt;
    }
    return *rec;
}

}  // namespace

// Defined here and not in the header because the unique_ptr to By_FishUdpLogic needs the complete
// type, which only this file includes.
By_FishMainLogic::By_FishMainLogic() = default;

By_FishMainLogic::~By_FishMainLogic() {
    // The comparison keeps the end of some other instance from clearing the shared one.
    if (g_pInst == this) g_pInst = nullptr;
}

By_FishMainLogic* By_FishMainLogic::sharedInst() {
    if (!g_pInst) {
        // The pointer is set before Initialise runs, so a call to sharedInst from inside it gets
        // this object and does not build a second one.
        g_pInst = new By_FishMainLogic();
        g_pInst->Initialise();
        g_pInst->AttachTableLogic();
    }
    return g_pInst;
}

// Fills every slot of m_oTable with a lambda holding a raw pointer to the table logic. The lambdas
// are valid only while m_pUdpLogic keeps that object, so replacing it means filling the slots
// again, as a second call does.
void By_FishMainLogic::AttachTableLogic() {
    m_pUdpLogic = std::make_unique<By_FishUdpLogic>(this);
    By_FishUdpLogic* udp = m_pUdpLogic.get();
    m_oTable.connect = [udp](const std::string& host, int32_t port) { udp->connect(host, port); };
    m_oTable.handleMainMsg = [udp](int32_t type, const NetBytes& msg, int32_t) { return udp->handleMainMsg(type, msg); };
    m_oTable.loopLogic = [udp] { udp->LoopLogic(); };
    m_oTable.sendMsg = [udp](int32_t type, const PackInput& record) { return udp->SendMsg(type, record); };
    m_oTable.disconnect = [udp] { udp->disconnect(); };
    m_oTable.destroy = [udp] { udp->Destroy(); };
}

By_FishMainLogic* By_FishMainLogic::instanceIfAny() { return g_pInst; }

void By_FishMainLogic::Close() {
    By_FishMainLogic* inst = g_pInst;
    // Cleared before the delete, so instanceIfAny already answers null while the destructor runs.
    // With no instance, the delete of null does nothing.
    g_pInst = nullptr;
    delete inst;
}

// Tables are spread over ports in blocks of iPerPort. With main port 9000, first table 100, 50 per
// port and table 230, the offset is 130 / 50 = 2 and the port 9004. A block size of 0 gives offset
// 0 and avoids a division by zero. The sum is done in 64 bits and not range-checked here;
// PyConnectUdpSocket does that.
int32_t By_FishMainLogic::TablePort(int32_t iMainPort, int32_t iStartTable, int32_t iPerPort, int32_t iTableNum) {
    const int64_t offset = iPerPort == 0 ? 0 : (int64_t(iTableNum) - iStartTable) / iPerPort;
    return int32_t(int64_t(iMainPort) + offset + 2);
}

// Turns the table by half when the own server seat is 2 or 3, so the own player lands on client
// seat 0 or 1. For own seat 3, server seats 0, 1, 2, 3 become 2, 3, 0, 1. For own seat 0 or 1
// nothing moves. The turn is its own inverse, so it also maps client seats back to server seats.
int32_t By_FishMainLogic::MapSeat(int32_t iSelfServerSeat, int32_t iServerSeat) {
    if (int8_t(iSelfServerSeat) < 2) return iServerSeat;
    return (iServerSeat + 2) % 4;
}

// Without an own node there is no view to map to. The -1 is then turned into a null node by
// getPlayerNodeByClientIndex.
int32_t By_FishMainLogic::GetClientPos(int32_t iServerSeat) {
    if (!m_sPlayerNode) {
        DebugTools::LogError("GetClientPos: self playerNode is null, iServerPos=" + std::to_string(iServerSeat));
        return -1;
    }
    return MapSeat(m_sPlayerNode->cTableNumExtra, iServerSeat);
}

std::shared_ptr<PlayerNodeBase> By_FishMainLogic::getPlayerNodeByServerIndex(int32_t iServerSeat) {
    return getPlayerNodeByClientIndex(GetClientPos(iServerSeat));
}

std::shared_ptr<PlayerNodeBase> By_FishMainLogic::getPlayerNodeByClientIndex(int32_t iClientSeat) const {
    if (!m_sTableItem || iClientSeat < 0 || iClientSeat >= 4) return nullptr;
    return m_sTableItem->GetPlayerNode(iClientSeat);
}

// True means only that the room is known and set-up has begun. The connection itself starts from
// the Init callback, and its outcome arrives through HandleConnectResult.
bool By_FishMainLogic::LoginGame(int32_t iRoomType) {
    if (PlaySocket())
        if (auto cryptor = PlaySocket()->GetCryptor()) cryptor->EnableCrypt(true);
    m_iSelectRoom = iRoomType;
    AppInfo::iRoomTypeId = iRoomType;
    if (!RoomInfo::GetRoomInfo(AppInfo::iGameId, iRoomType)) {
        CMsgBox::showWithMsg(LocalizationHelper::GetTip("fish.msgbox.serive.off"));
        return false;
    }
    By_FishMainLogic* self = this;
    Bs_PyLogic::Instance()->Init(AppInfo::iGameId, [self](bool ok) {
        if (g_pInst == self || !g_pInst) self->StartConnect(ok);
    });
    return true;
}

void By_FishMainLogic::StartConnect(bool) {
    // The loading steps out of 100 are 2 here, 4 when connected, 6 when authenticated, 10 on the
    // user extra info reply and 13 when seated.
    By_LuaCall::showLoadingProgress(2, 100);
    if (!m_sConnector) {
        DebugTools::LogError("StartConnect before Initialise");
        return;
    }
    if (local_mode) {
        DebugTools::Log("GameLogic ConnectServer WindowsEditor():" + gameVersion);
        PlaySocket()->ClearMsg();
        ConnectServer(g_strTestIP, g_iServerPort);
        return;
    }
    AppInfo::iRoomTypeId = m_iSelectRoom;
    const auto* room = RoomInfo::GetRoomInfo(AppInfo::iGameId, m_iSelectRoom);
    if (!room) {
        CMsgBox::showWithMsg(LocalizationHelper::GetTip("fish.msgbox.serive.off"));
        return;
    }
    PlaySocket()->ClearMsg();
    const std::string ip = ServerConnector::IPText(room->iCentServerIP);
    const int32_t port = room->iCentServerPort;
    DebugTools::Log("CentServer: ip[" + ip + ":" + std::to_string(port) + "]");
    // Checked before the cast to uint16_t below, which would silently turn 65536 into 0.
    if (port < 0 || port > 65535) {
        DebugTools::LogError("StartConnect: bad centre port " + std::to_string(port));
        CMsgBox::showWithMsg(LocalizationHelper::GetTip("fish.msgbox.connect.server.failed"));
        return;
    }
    // GenServerConnector chose the connector type from m_bUsePy when it was made. The cast checks
    // what was really built, so if the flag has been switched on since, the plain path is still
    // taken and no null is used.
    auto* py = dynamic_cast<PyConnector*>(m_sConnector.get());
    if (Bs_PyLogic::Instance()->m_bUsePy && py)
        py->ConnectByPy(m_sConnector->CentServerSocket(), ip, port, false);
    else
        CentServerStart(ip, uint16_t(port));
}

void By_FishMainLogic::ConnectServer(const std::string& host, int32_t port) {
    if (!m_sConnector || port < 0 || port > 65535) {
        DebugTools::LogError("ConnectServer: no connector or bad port " + std::to_string(port));
        return;
    }
    // The list is emptied first so that index 0 in the connect call is the server just added and
    // not one from an earlier attempt.
    m_sConnector->ClearServers();
    m_sConnector->AddServer(host, uint16_t(port));
    m_sConnector->ConnectServer(0);
}

bool By_FishMainLogic::HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) {
    return GameLogicBase::HandleMsg(iClientID, iMsgType, oMsgContent, iMsgLen);
}

void By_FishMainLogic::HandleConnectResult(bool bOk) {
    DebugTools::Log(std::string("public override void HandleConnectResult:bOk:") + (bOk ? "True" : "False"));
    CTcpClient* play = PlaySocket();
    if (!play) return;
    if (bOk) {
        // The list is rebuilt on each connect, so types from an earlier session do not linger. It
        // and the deadline are in place before the authentication request goes out.
        play->ClearNoLockMsgType();
        for (int32_t t : GetNoLockMsgType()) play->AddNoLockMsgType(t);
        // A play server that stops answering ends the session like the base's.
        play->SetAnswerDeadline(AnswerSeconds());
        By_LuaCall::showLoadingProgress(4, 100);
        SendAuthenMsg();
    } else {
        play->DisConnect();
        CMsgBox::showWithMsg(LocalizationHelper::GetTip("fish.msgbox.connect.server.failed"));
    }
}

void By_FishMainLogic::HandleDisconnect(bool bCloseByRt) {
    if (m_sAllStack) m_sAllStack->GetTcpClient().DisConnect();
    // Once the table socket is up it reports its own loss; before, a play
    // server that closes (or breaks its frames, or falls silent) would leave
    // the entry waiting with no word.
    if (bCloseByRt && !TableConnected()) {
        DebugTools::LogError("By_FishMainLogic: the play server closed the session before the table was reached");
        CMsgBox::showWithKey("base.msgbox.connect.off");
    }
}

// A missing table logic, a missing socket and an unconnected socket all count as not connected.
bool By_FishMainLogic::TableConnected() const {
    CTcpClient* table = m_pUdpLogic ? m_pUdpLogic->getUdpSocket() : nullptr;
    return table && table->IsConnect();
}

void By_FishMainLogic::CallAuthenFailed(int32_t cResult) {
    DebugTools::LogError("CallAuthenFailed: " + std::to_string(cResult));
    if (CTcpClient* play = PlaySocket()) play->DisConnect();
}

void By_FishMainLogic::CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res) {
    DebugTools::Log("CallAuthenOK: ~~");
    GameLogicBase::CallAuthenOK(res);
    By_LuaCall::showLoadingProgress(6, 100);
}

// Reached from two replies in HandleOtherMsg. The table and seat asked for come from
// By_GlobalData, so they must be set there before either reply arrives.
void By_FishMainLogic::SitDownOrMatch() {
    if (By_FishConfig::isFastMatchRoom()) {
        fastMatchInit();
        return;
    }
    SendSitdownReq(By_GlobalData::iTableId, By_GlobalData::iSitId);
}

void By_FishMainLogic::fastMatchInit() { DebugTools::LogError("fastMatchInit not implement!"); }

// Returns true for a message handled here, even when its record could not be decoded, so a broken
// one is logged and not passed on. Other ids go to the table logic, whose answer is returned; with
// no table link the result is false.
bool By_FishMainLogic::HandleOtherMsg(int32_t iMsgID, const NetBytes& msg, int32_t iLen) {
    switch (iMsgID) {
        case Id::SERVER_UDP_INFO_RES_MSG: {
            if (auto r = readRecord<ServerUdpInfoRes>(msg, "ServerUdpInfoRes")) {
                // These three values feed TablePort, so they have to arrive before the seat is
                // confirmed. A record that fails to decode leaves the former values in place.
                iUdpMainPort = r->iUdpMainPort;
                iMaxTableForOnePort = r->iMaxTableForOnePort;
                iStartTableId = r->iStartTableId;
            }
            return true;
        }
        case Id::SERVER_EXTRA_INFO_MSG: {
            if (auto r = readRecord<By_ServerExtraInfoResDef>(msg, "By_ServerExtraInfoResDef")) {
                iClientKickLimit = r->iKickLimit;
                // Must come before SitDownOrMatch, which asks By_FishConfig whether this is a
                // fast-match room.
                By_FishConfig::setIRoomType(r->iGameRoomType);
                SitDownOrMatch();
            }
            return true;
        }
        case Id::RADIUS_FISH_MAIN_INFO_RES: {
            auto r = readRecord<FishMainInfoResDef>(msg, "FishMainInfoResDef");
            if (!r) return true;
            // This message is an envelope: the child type inside it decides what it means, and
            // only the user extra info reply is acted on.
            if (r->cChildTypeMsg == Id::GET_USER_EXTRA_INFO_RES) {
                By_LuaCall::showLoadingProgress(10, 100);
                DebugTools::Log(std::string("fast match: ") +
                                (By_FishConfig::isFastMatchRoom() ? "true" : "false"));
                SitDownOrMatch();
            } else {
                char hex[8];
                std::snprintf(hex, sizeof hex, "%02X", unsigned(r->cChildTypeMsg));
                DebugTools::LogError(std::string("other child msg msgType=") + hex);
            }
            return true;
        }
        case Id::CLIENT_REFRESH_MY_MSG: HandleRefreshMyRes(msg, iLen); return true;
        case Id::RADIUS_GET_USER_PROP_RES: HandleUserProps(msg, iLen); return true;
        default: break;
    }
    if (!m_oTable.handleMainMsg) return false;
    return m_oTable.handleMainMsg(iMsgID, msg, iLen);
}

// Reads a head and then iAllPropNum records from the same buffer. Each decode moves pos on, so
// after the head it stands at the first record.
void By_FishMainLogic::HandleUserProps(const NetBytes& msg, int32_t) {
    int32_t pos = 0;
    auto head = XConvert::ToObject<By_UserPropInfoResDef>(msg, pos);
    if (!head) {
        DebugTools::LogError("By_UserPropInfoResDef: " + head.error());
        return;
    }
    // The count comes from the wire: it must fit the bytes that follow.
    constexpr int32_t kRecord = int32_t(XConvert::GetObjectSize<CTcpBaseMsg::PropInfoMDef>());
    const int64_t room = int64_t(msg.size()) - pos;
    // The product is taken in 64 bits because a huge count would overflow 32. If a record took 12
    // bytes, 3 props would need 36, so 35 remaining bytes refuse the whole message before any prop
    // is added. Extra bytes after the last record are accepted and ignored.
    if (head->iAllPropNum < 0 || int64_t(head->iAllPropNum) * kRecord > room) {
        DebugTools::LogError("By_UserPropInfoResDef: " + std::to_string(head->iAllPropNum) +
                             " props do not fit " + std::to_string(room) + " bytes");
        return;
    }
    for (int32_t i = 0; i < head->iAllPropNum; ++i) {
        auto prop = XConvert::ToObject<CTcpBaseMsg::PropInfoMDef>(msg, pos);
        if (!prop) return;
        AddProp(prop->iPropID, prop->iPropNum, prop->iPropUsed, 0);
    }
}

int32_t By_FishMainLogic::sendMsg(int32_t type, const PackInput& record) {
    const int32_t r = SendOnPlay(type, record);
    if (r < 0) DebugTools::LogError("sendMsg(" + std::to_string(type) + ") failed: " + std::to_string(r));
    return r;
}

// The answer comes back under the same message id, and HandleOtherMsg passes it to
// HandleRefreshMyRes.
int32_t By_FishMainLogic::sendRefreshMyReq() {
    By_RefreshMyReq req;
    req.iUserID = AppInfo::iUserId;
    req.iRefreshType = 0;
    return sendMsg(Id::CLIENT_REFRESH_MY_MSG, PackInput(XRecordRef(req)));
}

void By_FishMainLogic::HandleRefreshMyRes(const NetBytes& msg, int32_t) {
    auto r = readRecord<By_RefreshMyRes>(msg, "By_RefreshMyRes");
    if (!r) return;
    // A result of 0 is not enough: at least one of the two amounts must be 1 or more, otherwise
    // the reply counts as failed and nothing changes.
    if (r->iResult != 0 || (r->iFuzhiMy < 1 && r->iFuzhiDiamond < 1)) {
        DebugTools::Log("handleRefreshMyRes: failed == " + std::to_string(r->iResult));
        return;
    }
    for (int32_t seat = 0; seat < 4; ++seat) {
        auto node = getPlayerNodeByClientIndex(seat);
        // Matches by user id, since the reply carries no seat that is used here. The amount is
        // added to the node's balance, so it is a difference and not a new total. Only the first
        // match is updated, and a user who is no longer at the table is passed over without a
        // message.
        if (!node || node->iUserID != r->iUserID) continue;
        node->iMy += r->iFuzhiMy;
        By_LuaCall::Call("by_gameui", "UtMy", {engine::Value(int64_t(seat))});
        return;
    }
}

// Results are -3 for a refused type, -2 when there is no play socket or the head cannot be packed,
// and otherwise what SendRaw returns. The type check comes first, so a refused type is reported as
// such even while offline.
int32_t By_FishMainLogic::SendMsgFromLua(int32_t type, const engine::Bytes& body) {
    if (!s_setLuaSendTypes.count(type)) {
        DebugTools::LogError("SendMsgFromLua: type " + std::to_string(type) + " not allowed");
        return -3;
    }
    CTcpClient* play = PlaySocket();
    if (!play) return -2;
    MsgHeadDef head;
    head.cVersion = 3;
    head.cMsgType = uint8_t(type & 0xFF);
    // The length covers the 8-byte head as well as the body: a 20-byte body gives 28.
    head.iMsgBodyLen = int32_t(body.size()) + 8;
    auto bytes = XConvert::ToByte(head);
    if (!bytes) return -2;
    // Head and body are joined in one buffer so that they leave in a single send.
    std::vector<uint8_t> out(bytes->begin(), bytes->end());
    out.insert(out.end(), body.vec().begin(), body.vec().end());
    const int32_t r = play->SendRaw(type, out);
    if (r < 0) DebugTools::LogError("SendMsgFromLua(" + std::to_string(type) + ") failed: " + std::to_string(r));
    return r;
}

std::shared_ptr<TableItemBase> By_FishMainLogic::GenNewTableItem() { return std::make_shared<By_TableItem>(); }

// CallSitdownOK casts the own node to By_PlayerNode, which relies on nodes being made here with
// that type.
std::shared_ptr<PlayerNodeBase> By_FishMainLogic::GenNewPlayerNode() { return std::make_shared<By_PlayerNode>(); }

int32_t By_FishMainLogic::SendTableMsg(int32_t type, const PackInput& record) {
    if (!m_oTable.sendMsg) {
        DebugTools::LogError("SendTableMsg: no table connection, type " + std::to_string(type));
        return -2;
    }
    return m_oTable.sendMsg(type, record);
}

// Runs the base's handling first, then stores the own seat and node in By_TableItem's statics, and
// only then asks for the table socket, so both are set by the time table traffic can arrive. The
// node is null there if the cast fails.
bool By_FishMainLogic::CallSitdownOK(int32_t iTableNum, int32_t iSeat) {
    GameLogicBase::CallSitdownOK(iTableNum, iSeat);
    By_TableItem::g_iServerPos = iSeat;
    By_TableItem::g_pSelfNode = std::dynamic_pointer_cast<By_PlayerNode>(m_sPlayerNode);
    By_LuaCall::showLoadingProgress(13, 100);
    PyConnectUdpSocket();
    return true;
}

void By_FishMainLogic::CallSitdownFailed(int32_t cResult) {
    DebugTools::LogError("CallSitdownFailed: " + std::to_string(cResult));
    CMsgBox::showWithMsg(LocalizationHelper::GetTip("fish.msgbox.sitdown.error"));
}

void By_FishMainLogic::PyConnectUdpSocket() {
    CTcpClient* play = PlaySocket();
    if (!play || !m_sPlayerNode) {
        DebugTools::LogError("PyConnectUdpSocket: not seated");
        return;
    }
    const int32_t tableNum = m_sPlayerNode->iTableNum;
    const int32_t port = TablePort(iUdpMainPort, iStartTableId, iMaxTableForOnePort, tableNum);
    // The table socket uses the play server's host; only the port differs.
    const std::string host = play->GetHost();
    DebugTools::Log("Server: ip[" + host + ":" + std::to_string(port) + "];tableNum[" + std::to_string(tableNum) + "]");
    if (port <= 0 || port > 65535) {
        DebugTools::LogError("PyConnectUdpSocket: bad table port " + std::to_string(port));
        CMsgBox::showWithMsg(LocalizationHelper::GetTip("fish.msgbox.connect.server.failed"));
        return;
    }
    // Recorded only after the range check, so a refused port leaves the last good one in place.
    m_iLastTablePort = port;
    if (m_oTable.connect) m_oTable.connect(host, port);
}

void By_FishMainLogic::ClearTablePlayerWhenOtherPlayerLeave(int32_t iClientSeat) {
    if (!m_sTableItem) {
        DebugTools::LogError("ClearTablePlayerWhenOtherPlayerLeave: m_sTableItem is null");
        return;
    }
    if (iClientSeat < 0 || iClientSeat >= GetMaxPlayers()) return;
    // The node is cleared before the seat lets go of it, because other holders of the shared
    // pointer may still look at it.
    if (auto node = m_sTableItem->GetPlayerNode(iClientSeat)) node->Clear();
    m_sTableItem->SetPlayerNode(iClientSeat, nullptr);
    // The players are counted afresh and not reduced by one, so a second notice for an already
    // empty seat leaves the number right. The change is announced last, when seat and count agree.
    int32_t n = 0;
    for (int32_t i = 0; i < GetMaxPlayers(); ++i)
        if (m_sTableItem->GetPlayerNode(i)) ++n;
    m_sTableItem->m_iNowPlayerNum = n;
    CallPlayerChanged(iClientSeat, false);
}

void By_FishMainLogic::CallSelfEscapeNotice(EscapeType eType) {
    // Only the default kind of escape asks the game's script to leave; other kinds do nothing
    // here.
    if (eType == ET_DEFAULT) By_LuaCall::Call("by_gameui", "onExecExit", {});
}

// True means the account is in this same game, and the room type is switched to the one given. For
// another game the player gets a message naming it, and the answer is false.
bool By_FishMainLogic::CallWillEnterOtherRoom(int32_t iGameId, int32_t iRoomId, int32_t iServerId) {
    if (iGameId == AppInfo::iGameId) {
        AppInfo::iRoomTypeId = iRoomId;
        return true;
    }
    CallAccountInOtherGame(iGameId, iRoomId, iServerId);
    return false;
}

void By_FishMainLogic::CallAccountInOtherGame(int32_t iGameId, int32_t, int32_t) {
    engine::Value name = Bs_LocalConfig::getJsonData("n" + std::to_string(iGameId), "string");
    // The game's name is looked up under "n" plus its id, so game 24 uses key "n24". If the entry
    // is not a string, the message is shown with an empty name.
    const std::string text = name.isString() ? name.asString() : std::string();
    CMsgBox::showWithMsg(LocalizationHelper::GetFormatTip("base.msgbox.account.ingames", {text}));
}

std::unique_ptr<ServerConnector> By_FishMainLogic::GenServerConnector() {
    if (Bs_PyLogic::Instance()->m_bUsePy) return std::make_unique<PyConnector>();
    return std::make_unique<ServerConnector>();
}

std::unique_ptr<AllStackBase> By_FishMainLogic::GenAllStack() { return std::make_unique<By_GroupLogic>(this); }

void By_FishMainLogic::LoopLogic() {
    GameLogicBase::LoopLogic();
    // The slot is empty until AttachTableLogic has run, so an instance without table logic still
    // runs the base's loop.
    if (m_oTable.loopLogic) m_oTable.loopLogic();
}
