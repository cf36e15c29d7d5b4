/*
 * Gives scripts access to players, tables, rooms, the server connector and the session logic.
 * Plain data is bound by member pointer, so a script reads and writes the C++ object itself;
 * lambdas are used where a call needs a seat check, a cast or a choice between overloads. Classes
 * registered without a constructor can only be used through objects that C++ hands out.
 * RegisterSessionBindings runs the three bind functions once, and message records such as
 * ServerInfoDef pass through the signatures without being registered by them.
 */
#include "PexaBase5/Bindings.h"

#include "PexaBase5/AllStackBase.h"
#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/GameLogicBase.h"
#include "PexaBase5/LobbyLogicBase.h"
#include "PexaBase5/PlayerNodeBase.h"
#include "PexaBase5/RoomInfo.h"
#include "PexaBase5/ServerConnector.h"
#include "PexaBase5/TableItemBase.h"
#include "engine/lua/Bind.h"

namespace reg = engine::reg;

namespace {

// Player nodes are open data: a script can create one, fill its fields directly or copy them from
// a server record with CopyFrom. No setter stands between the script and a field, so code that
// relies on a value's range has to check it when reading.
void bindPlayers() {
    reg::Class<PlayerNodeBase>("PlayerNodeBase")
        .ctor<>()
        .field("iUserID", &PlayerNodeBase::iUserID)
        .field("szUserName", &PlayerNodeBase::szUserName)
        .field("szNickName", &PlayerNodeBase::szNickName)
        .field("iMy", &PlayerNodeBase::iMy)
        .field("iTableNum", &PlayerNodeBase::iTableNum)
        .field("cTableNumExtra", &PlayerNodeBase::cTableNumExtra)
        .field("cDisconnectType", &PlayerNodeBase::cDisconnectType)
        .field("cIconNum", &PlayerNodeBase::cIconNum)
        .field("cLoginType", &PlayerNodeBase::cLoginType)
        .field("lWinNum", &PlayerNodeBase::lWinNum)
        .field("iLoseNum", &PlayerNodeBase::iLoseNum)
        .field("iDisNum", &PlayerNodeBase::iDisNum)
        .field("iLastResult", &PlayerNodeBase::iLastResult)
        .field("iHistoryResult", &PlayerNodeBase::iHistoryResult)
        .field("iIntegral", &PlayerNodeBase::iIntegral)
        .field("iNowExp", &PlayerNodeBase::iNowExp)
        .field("iBuffA0", &PlayerNodeBase::iBuffA0)
        .field("iBuffA1", &PlayerNodeBase::iBuffA1)
        .field("iBuffA2", &PlayerNodeBase::iBuffA2)
        .field("iBuffB0", &PlayerNodeBase::iBuffB0)
        .field("iBuffB1", &PlayerNodeBase::iBuffB1)
        .field("iBuffB2", &PlayerNodeBase::iBuffB2)
        .field("szOpenName", &PlayerNodeBase::szOpenName)
        .field("iVipPnt", &PlayerNodeBase::iVipPnt)
        .field("iSilverBox", &PlayerNodeBase::iSilverBox)
        .field("iGoldBox", &PlayerNodeBase::iGoldBox)
        .field("iSilverMy", &PlayerNodeBase::iSilverMy)
        .field("iTotalExp", &PlayerNodeBase::iTotalExp)
        .field("iLevel", &PlayerNodeBase::iLevel)
        .method("Clear", [](PlayerNodeBase& n) { n.Clear(); })
        .method("CopyFrom", [](PlayerNodeBase& n, const CTcpBaseMsg::PlayerInfoResExtraDef& info) { n.CopyFrom(info); });

    // The per-seat offline arrays are not bound as fields. Scripts reach them through IsOffLine
    // and GetOffLineType, which ask IsSeat before indexing. The order matters: the size_t cast
    // would turn seat -1 into a huge index, so the check has to come first, and a refused seat
    // reads as not offline.
    reg::Class<TableItemBase>("TableItemBase")
        .ctor<>()
        .field("m_iNowPlayerNum", &TableItemBase::m_iNowPlayerNum)
        .field("m_iFixedPos", &TableItemBase::m_iFixedPos)
        .method("IsOffLine", [](const TableItemBase& t, int32_t seat) { return TableItemBase::IsSeat(seat) && t.m_bOffLine[size_t(seat)]; })
        .method("GetOffLineType", [](const TableItemBase& t, int32_t seat) {
            // A refused seat gives 0, the same as a seat whose stored type is 0, so the result
            // alone does not prove that the seat exists. The cast hands the script a plain number
            // whatever the width of the stored type.
            return TableItemBase::IsSeat(seat) ? int32_t(t.m_cOffLineType[size_t(seat)]) : 0;
        })
        .method("SetPlayerNode", [](TableItemBase& t, int32_t seat, std::shared_ptr<PlayerNodeBase> node) {
            // The node is a shared_ptr taken by value, so moving it passes on the reference it
            // already holds. Script and table can then refer to the same node, and a field changed
            // through one is seen through the other.
            return t.SetPlayerNode(seat, std::move(node));
        })
        .method("GetPlayerNode", [](const TableItemBase& t, int32_t seat) { return t.GetPlayerNode(seat); })
        .method("GetIndexByID", [](const TableItemBase& t, int32_t id) { return t.GetIndexByID(id); })
        .method("Clear", [](TableItemBase& t) { t.Clear(); })
        .method("ClearPlayerNetStatus", [](TableItemBase& t) { t.ClearPlayerNetStatus(); })
        .method("ClearPlayers", [](TableItemBase& t) { t.ClearPlayers(); })
        .method("FillPlayerNode", [](TableItemBase& t, int32_t n, const std::vector<std::shared_ptr<PlayerNodeBase>>& nodes) {
            t.FillPlayerNode(n, nodes);
        })
        .staticMethod("Server2ClientSeat", [](int32_t self, int32_t max, int32_t seat, int32_t fixed) {
            // Both seat conversions take self, max, seat and fixed in this order. All four are
            // int32_t, so a swapped pair would compile and run without complaint; keep the order
            // the same in both lambdas.
            return TableItemBase::Server2ClientSeat(self, max, seat, fixed);
        })
        .staticMethod("Client2ServerSeat", [](int32_t self, int32_t max, int32_t seat, int32_t fixed) {
            return TableItemBase::Client2ServerSeat(self, max, seat, fixed);
        });
}

// Binds room kinds, the room list, the room request's result codes and the lobby logic. RoomInfo
// offers only static functions, so scripts use it without an object. LobbyLogicBase has no
// constructor here and needs an instance made by C++.
void bindRooms() {
    // The strings are the names scripts look up, so their spelling is part of the script
    // interface. Correcting one here without changing the scripts that use it would break them,
    // even though the C++ still compiles.
    reg::Enum<IfFreeRoomType>("IfFreeRoomType")
        .value("IFRT_NEW_PLAYER_ROOM", IFRT_NEW_PLAYER_ROOM)
        .value("IFRT_JUNIOR_ROOM", IFRT_JUNIOR_ROOM)
        .value("IFRT_MIDDLE_ROOM", IFRT_MIDDLE_ROOM)
        .value("IFRT_SENNIOR_ROOM", IFRT_SENNIOR_ROOM)
        .value("IFRT_VIP_ROOM", IFRT_VIP_ROOM)
        .value("IFRT_BETA_ROOM", IFRT_BETA_ROOM)
        .value("IFRT_ALPHA_ROOM", IFRT_ALPHA_ROOM);
    reg::Class<RoomInfo>("RoomInfo")
        .staticMethod("GetRoomList", [] { return RoomInfo::GetRoomList(); })
        .staticMethod("SetRoomList", [](const std::vector<CHttpBaseMsg::HttpRoomInfoDef>& list) { RoomInfo::SetRoomList(list); })
        .staticMethod("GetRoomInfo", [](int32_t game, int32_t room) {
            // The cast drops const so that the record can cross as an ordinary object pointer. The
            // script gets the record itself and not a copy, so a field it changes is changed for
            // other readers of that record too. A null result stays null through the cast.
            return const_cast<CHttpBaseMsg::HttpRoomInfoDef*>(RoomInfo::GetRoomInfo(game, room));
        });
    reg::Enum<RoomInfoErrCode>("RoomInfoErrCode")
        .value("RIEC_OK", RIEC_OK)
        .value("RIEC_HTTP_FAILED", RIEC_HTTP_FAILED)
        .value("RIEC_RETURN_ERROR", RIEC_RETURN_ERROR)
        .value("RIEC_EXCEPTION_THROWED", RIEC_EXCEPTION_THROWED);
    reg::Class<LobbyLogicBase>("LobbyLogicBase")
        .method("Initialise", [](LobbyLogicBase& l) { l.Initialise(); })
        .method("PickRoomInfo", [](LobbyLogicBase& l) { l.PickRoomInfo(); })
        .method("LoopLogic", [](LobbyLogicBase& l) { l.LoopLogic(); })
        .method("GetRoomHttp", [](LobbyLogicBase& l) { return l.GetRoomHttp(); });
}

// Covers the path from connector to session: ServerConnector opens the sockets, AllStackBase and
// GameLogicBase carry the traffic and the session state, and EscapeType names the numbers used by
// SendEscapeReq.
void bindConnection() {
    // A script can go through the centre with ConnectCentServer, or fill the list itself:
    // ClearServers, AddServer for each entry, then ConnectServer with the index to start from. The
    // handlers for messages, connect results and disconnects are left unbound and stay with C++.
    // Both socket properties return the address of an object the connector owns, so the pointer is
    // good only while the connector lives. Before a play server has been chosen, GetCurrServerIP
    // gives an empty string and GetCurrServerPort gives 0.
    reg::Class<ServerConnector>("ServerConnector")
        .ctor<>()
        .field("m_bCentServer", &ServerConnector::m_bCentServer)
        .field("m_iPlayServerID", &ServerConnector::m_iPlayServerID)
        .field("m_iCurIndex", &ServerConnector::m_iCurIndex)
        .field("m_iStartIndex", &ServerConnector::m_iStartIndex)
        .prop("CentServerSocket", [](ServerConnector& c) { return &c.CentServerSocket(); })
        .prop("ServerSocket", [](ServerConnector& c) { return &c.ServerSocket(); })
        .method("ConnectCentServer", [](ServerConnector& c, const std::string& ip, int32_t port) { c.ConnectCentServer(ip, port); })
        .method("ConnectServer", [](ServerConnector& c, int32_t index) { c.ConnectServer(index); })
        .method("SendCentAuthenReq", [](ServerConnector& c) { c.SendCentAuthenReq(); })
        .method("ClearServers", [](ServerConnector& c) { c.ClearServers(); })
        .method("AddServer", [](ServerConnector& c, const std::string& ip, int32_t port) { c.AddServer(ip, uint16_t(port)); })
        .method("AddServer", [](ServerConnector& c, const CTcpBaseMsg::ServerInfoDef& info) { c.AddServer(info); })
        .method("ServerCount", [](const ServerConnector& c) { return int32_t(c.GetServers().size()); })
        .method("GetCurrServerIP", [](const ServerConnector& c) { return c.m_pCurrServer ? c.m_pCurrServer->ip : std::string(); })
        .method("GetCurrServerPort", [](const ServerConnector& c) { return c.m_pCurrServer ? int32_t(c.m_pCurrServer->port) : 0; })
        .method("SetPlayServerID", [](ServerConnector& c, int32_t id) { c.SetPlayServerID(id); })
        .method("ReconnectServerStart", [](ServerConnector& c) { return c.ReconnectServerStart(); })
        .method("ResetServer", [](ServerConnector& c) { c.ResetServer(); })
        .staticMethod("GetPyHost", [] { return ServerConnector::GetPyHost(); });

    // GetTcpClient returns a reference in C++; taking its address lets the script work on that
    // same client and not on a copy. The keep-alive time and interval are bound as fields, so a
    // script can change them while the stack is running.
    reg::Class<AllStackBase>("AllStackBase")
        .field("m_iLastKeepAliveTM", &AllStackBase::m_iLastKeepAliveTM)
        .field("m_iKeepAliveInterval", &AllStackBase::m_iKeepAliveInterval)
        .method("SendKeepAlive", [](AllStackBase& a) { return a.SendKeepAlive(); })
        .method("LoopLogic", [](AllStackBase& a) { a.LoopLogic(); })
        .method("GetGameLogic", [](AllStackBase& a) { return a.GetGameLogic(); })
        .method("GetTcpClient", [](AllStackBase& a) { return &a.GetTcpClient(); });

    // These names give scripts the numbers for SendEscapeReq, which takes an int32_t and casts it
    // to EscapeType without comparing it with this list. Callers should pass one of these values.
    // The reserved ones are bound as well, so the script enum mirrors the C++ names.
    reg::Enum<EscapeType>("EscapeType")
        .value("ET_DEFAULT", ET_DEFAULT)
        .value("ET_CLOSE_10MIN", ET_CLOSE_10MIN)
        .value("ET_CHANGE_DESK", ET_CHANGE_DESK)
        .value("ET_RESERVED1", ET_RESERVED1)
        .value("ET_RESERVED2", ET_RESERVED2)
        .value("ET_RESERVED3", ET_RESERVED3)
        .value("ET_RESERVED4", ET_RESERVED4)
        .value("ET_RESERVED5", ET_RESERVED5)
        .value("ET_RESERVED6", ET_RESERVED6);

    // SendSitdownReq is bound twice, and the number of arguments decides whether a seat goes along
    // with the table. The port of CentServerStart arrives as int32_t and is narrowed to uint16_t,
    // which keeps the low 16 bits: 8080 stays 8080, but 65616 becomes 80, so callers must stay
    // within 0 to 65535. The connector's text form of AddServer narrows its port the same way.
    // onReconnectResult and onReconnectAuth are fields, so a script sets them by assignment.
    reg::Class<GameLogicBase>("GameLogicBase")
        .constant("MAX_PLAYERS", int64_t(GameLogicBase::MAX_PLAYERS))
        .field("gameVersion", &GameLogicBase::gameVersion)
        .field("m_bUseReconnect", &GameLogicBase::m_bUseReconnect)
        .field("m_iCenterReconnectCount", &GameLogicBase::m_iCenterReconnectCount)
        .field("m_iGameReconnectCount", &GameLogicBase::m_iGameReconnectCount)
        .field("m_bInReconnect", &GameLogicBase::m_bInReconnect)
        .field("m_iLastKeepAliveTM", &GameLogicBase::m_iLastKeepAliveTM)
        .field("m_iKeepAliveInterval", &GameLogicBase::m_iKeepAliveInterval)
        .field("onReconnectResult", &GameLogicBase::onReconnectResult)
        .field("onReconnectAuth", &GameLogicBase::onReconnectAuth)
        .method("Initialise", [](GameLogicBase& g) { g.Initialise(); })
        .method("CentServerStart", [](GameLogicBase& g, const std::string& ip, int32_t port) { g.CentServerStart(ip, uint16_t(port)); })
        .method("ReconnectServerStart", [](GameLogicBase& g) { g.ReconnectServerStart(); })
        .method("LoopLogic", [](GameLogicBase& g) { g.LoopLogic(); })
        .method("SendAuthenMsg", [](GameLogicBase& g) { return g.SendAuthenMsg(); })
        .method("SendSitdownReq", [](GameLogicBase& g, int32_t table) { return g.SendSitdownReq(table); })
        .method("SendSitdownReq", [](GameLogicBase& g, int32_t table, int32_t seat) { return g.SendSitdownReq(table, seat); })
        .method("SendChatReq", [](GameLogicBase& g, const std::string& text) { return g.SendChatReq(text); })
        .method("SendRefreshMyReq", [](GameLogicBase& g, int32_t type) { return g.SendRefreshMyReq(type); })
        .method("SendEscapeReq", [](GameLogicBase& g, int32_t type) { return g.SendEscapeReq(EscapeType(type)); })
        .method("SendKeepAlive", [](GameLogicBase& g) { return g.SendKeepAlive(); })
        .method("GetAllStack", [](GameLogicBase& g) { return g.GetAllStack(); })
        .method("GetServerVer", [](GameLogicBase& g) { return g.GetServerVer(); })
        .method("GetConnector", [](GameLogicBase& g) { return g.GetConnector(); })
        .method("GetSelfNode", [](GameLogicBase& g) { return g.GetSelfNode(); })
        .method("GetTableItem", [](GameLogicBase& g) { return g.GetTableItem(); })
        .method("GetRoomNum", [](GameLogicBase& g) { return int32_t(g.GetRoomNum()); })
        .method("GetGameStatus", [](GameLogicBase& g) { return g.GetGameStatus(); })
        .method("SetGameStatus", [](GameLogicBase& g, int32_t s) { g.SetGameStatus(s); })
        .method("GetPlayerNode", [](GameLogicBase& g, int32_t seat) { return g.GetPlayerNode(seat); })
        .method("GetClientPos", [](GameLogicBase& g, int32_t seat) { return g.GetClientPos(seat); })
        .method("GetPropInfo", [](GameLogicBase& g, int32_t id) {
            // As with room records, const is dropped only so that the pointer can cross, and the
            // script sees the session's own entry. Treat it as read-only and use AddProp for
            // changes, so that the session's code takes part in them.
            return const_cast<CTcpBaseMsg::PropInfoMDef*>(g.GetPropInfo(id));
        })
        .method("AddProp", [](GameLogicBase& g, int32_t id, int32_t num, int32_t used, int32_t time) {
            // Four int32_t in a row, in the order id, num, used, time. The compiler cannot notice
            // a mix-up, so check the order against AddProp when either side changes.
            return g.AddProp(id, num, used, time);
        })
        .method("GetMaxPlayers", [](GameLogicBase& g) { return g.GetMaxPlayers(); })
        .staticMethod("GetUserExpLevel", [](int32_t level) { return GameLogicBase::GetUserExpLevel(level); });
}

}  // namespace

// A new session class belongs in one of these three functions. A separate runOnce call would need
// its own key, because a key that has already run is skipped.
void RegisterSessionBindings() {
    reg::runOnce("PexaBase5.session", [] {
        bindPlayers();
        bindRooms();
        bindConnection();
    });
}
