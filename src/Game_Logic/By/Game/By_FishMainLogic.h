#pragma once
// The first fishing game's session with the room's servers: centre, play
// server, authentication, sit-down for four seats, the game's own play-server
// messages, and the opening of the table socket once seated. The table
// connection itself is reached through TableLink until it is attached.
//
// Main thread only; the runner drives LoopLogic once per drawn frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "PexaBase5/GameLogicBase.h"
#include "engine/core/Value.h"

class By_FishUdpLogic;

class By_FishMainLogic : public GameLogicBase {
public:
    // What the session needs from the table connection.
    struct TableLink {
        std::function<void(const std::string&, int32_t)> connect;
        std::function<bool(int32_t, const NetBytes&, int32_t)> handleMainMsg;
        std::function<void()> loopLogic;
        // A table record out on the table socket; -2 on failure.
        std::function<int32_t(int32_t, const PackInput&)> sendMsg;
        // Closes the table socket and drops its queued messages.
        std::function<void()> disconnect;
        // Drops the table logic's script references.
        std::function<void()> destroy;
    };

    By_FishMainLogic();
    ~By_FishMainLogic() override;

    static By_FishMainLogic* sharedInst();
    // The live instance or null; never makes one.
    static By_FishMainLogic* instanceIfAny();
    static void Close();

    // Editor test mode is off in every build; its server is a setting.
    static inline bool local_mode = false;
    static inline std::string g_strTestIP = "127.0.0.1";
    static inline uint16_t g_iServerPort = 55001;
    // Play-server types a script body may be sent as.
    static inline std::set<int32_t> s_setLuaSendTypes{6, 11, 79, 165, 231};

    int32_t m_iSelectRoom = 0;
    int32_t iUdpMainPort = 0;
    int32_t iStartTableId = 0;
    int32_t iMaxTableForOnePort = 0;
    int32_t iClientKickLimit = 0;
    TableLink m_oTable;
    // The table connection, made with the shared instance (once its Lua host
    // exists) and reached through m_oTable.
    std::unique_ptr<By_FishUdpLogic> m_pUdpLogic;
    void AttachTableLogic();
    By_FishUdpLogic* getUdpLogic() const { return m_pUdpLogic.get(); }

    bool LoginGame(int32_t iRoomType);
    void StartConnect(bool);
    void TestLogin(const std::string& host, int32_t port) { ConnectServer(host, port); }
    void ConnectServer(const std::string& host, int32_t port);

    // Table port of the room for a table number.
    static int32_t TablePort(int32_t iMainPort, int32_t iStartTable, int32_t iPerPort, int32_t iTableNum);
    // Client seat of a server seat for an own server seat (a signed byte).
    static int32_t MapSeat(int32_t iSelfServerSeat, int32_t iServerSeat);

    std::shared_ptr<PlayerNodeBase> getPlayerNodeByServerIndex(int32_t iServerSeat);
    std::shared_ptr<PlayerNodeBase> getPlayerNodeByClientIndex(int32_t iClientSeat) const;
    std::shared_ptr<TableItemBase> getTableItem() const { return m_sTableItem; }

    // A record on the play socket; negative (logged) on failure.
    int32_t sendMsg(int32_t type, const PackInput& record);
    // A record on the table socket; -2 (logged) while none is attached.
    int32_t SendTableMsg(int32_t type, const PackInput& record);
    // A script body behind a fresh 8-byte head; -3 for a type not allowed.
    int32_t SendMsgFromLua(int32_t type, const engine::Bytes& body);
    int32_t sendRefreshMyReq();
    void PyConnectUdpSocket();
    void ClearTablePlayerWhenOtherPlayerLeave(int32_t iClientSeat);
    void fastMatchInit();
    // The port and host of the last table connection asked for.
    int32_t LastTablePort() const { return m_iLastTablePort; }

    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    void HandleConnectResult(bool bOk) override;
    void HandleDisconnect(bool bCloseByRt) override;
    void CallAuthenFailed(int32_t cResult) override;
    void CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res) override;
    int32_t GetClientPos(int32_t iServerSeat) override;
    void HandleAgainLoginRes(const NetBytes&, int32_t) override {}
    std::unique_ptr<ServerConnector> GenServerConnector() override;
    std::shared_ptr<TableItemBase> GenNewTableItem() override;
    std::shared_ptr<PlayerNodeBase> GenNewPlayerNode() override;
    std::unique_ptr<AllStackBase> GenAllStack() override;
    int32_t GetMaxPlayers() override { return 4; }
    bool HandleOtherMsg(int32_t iMsgID, const NetBytes& msg, int32_t iLen) override;
    bool CallSitdownOK(int32_t iTableNum, int32_t iSeat) override;
    void CallSitdownFailed(int32_t cResult) override;
    void CallSelfEscapeNotice(EscapeType eType) override;
    bool CallWillEnterOtherRoom(int32_t iGameId, int32_t iRoomId, int32_t iServerId) override;
    void CallAccountInOtherGame(int32_t iGameId, int32_t iRoomId, int32_t iServerId) override;
    void LoopLogic() override;

private:
    // The table socket is connected (it then reports its own loss).
    bool TableConnected() const;
    void SitDownOrMatch();
    void HandleUserProps(const NetBytes& msg, int32_t iLen);
    void HandleRefreshMyRes(const NetBytes& msg, int32_t iLen);
    int32_t m_iLastTablePort = 0;
};
