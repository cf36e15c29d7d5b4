#pragma once
// The second fishing game's session on the main (play) socket: room, proxy
// list, centre and play server, authentication, the sit-down (sent once), and
// the game socket's port from the table number. Messages no one else takes go
// to the game's message script. The game socket itself is reached through
// the table-core link.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_PlayerNode.h"
#include "Game_Logic/RIZoda1/Game/FishLogic/Session/RiZoda1_TableItem.h"
#include "PexaBase5/GameLogicBase.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

class RiZoda1_FishUdpLogic;

class RiZoda1_FishMainLogic : public GameLogicBase {
public:
    RiZoda1_FishMainLogic();
    ~RiZoda1_FishMainLogic() override;

    int32_t m_iSelectRoom = 0;
    // Developer mode: honoured only in developer builds (LogManager::DebugBuild).
    static inline bool local_mode = false;
    static inline int32_t g_iTestUserID = 1122;
    static inline std::string g_strTestToken;  // no built-in token
    static inline uint16_t g_iServerPort = 55001;
    static inline std::string g_strTestIP;
    int32_t iUdpMainPort = 0;
    int32_t iStartTableId = 0;
    int32_t iMaxTableForOnePort = 0;
    int32_t iClientKickLimit = 0;
    static inline std::unique_ptr<RiZoda1_FishMainLogic> g_pInst;
    engine::Ref<engine::Component> m_pRunner;

    static RiZoda1_FishMainLogic* sharedInst();
    static void Close();
    // iUdpMainPort + (table - first table) / tables per port + 2; a divisor of
    // 0 counts as a quotient of 0. None when outside 0..65535.
    static std::optional<uint16_t> GameSocketPort(int32_t udpMainPort, int32_t startTable, int32_t perPort,
                                                  int32_t tableNum);

    void setRunner(engine::Component* runner) { m_pRunner = runner; }
    engine::Component* getRunner() const { return m_pRunner.get(); }
    RiZoda1_TableItem* getTableItem() const;
    std::shared_ptr<RiZoda1_PlayerNode> getPlayerNodeByClientIndex(int32_t index) const;
    std::shared_ptr<RiZoda1_PlayerNode> getPlayerNodeByServerIndex(int32_t index);

    bool LoginGame(int32_t roomType);
    void StartConnect(bool result);
    void ConnectServer(const std::string& host, int32_t port);
    void TestLogin();
    void PyConnectUdpSocket();

    int32_t sendMsg(int32_t type, const PackInput& record) { return SendOnPlay(type, record); }
    // Head (3, type, 0, 0, body length + 8) and body, raw on the play socket;
    // -2 (logged) for a body longer than one frame holds.
    int32_t SendMsgFromLua(int32_t type, const engine::Bytes& body);
    int32_t sendRefreshMyReq();
    void AllStackForceDisconnect(bool closedByRemote);
    void ClearTablePlayerWhenOtherPlayerLeave(int32_t seat);

    // GameLogicBase.
    void HandleConnectResult(bool bOk) override;
    void HandleDisconnect(bool bCloseByRt) override;
    void CallAuthenFailed(int32_t cResult) override;
    void CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res) override;
    int32_t GetClientPos(int32_t iServerSeat) override { return iServerSeat; }
    void HandlePlayerInfo(const NetBytes& msg, int32_t iLen) override;
    void HandleAgainLoginRes(const NetBytes&, int32_t) override {}
    void HandleEscapeNotice(const NetBytes& msg, int32_t iLen) override;
    std::shared_ptr<TableItemBase> GenNewTableItem() override;
    std::shared_ptr<PlayerNodeBase> GenNewPlayerNode() override;
    std::unique_ptr<ServerConnector> GenServerConnector() override;
    std::unique_ptr<AllStackBase> GenAllStack() override;
    int32_t GetMaxPlayers() override { return 4; }
    bool HandleOtherMsg(int32_t iMsgID, const NetBytes& msg, int32_t iLen) override;
    bool CallSitdownOK(int32_t iTableNum, int32_t iSeat) override;
    void CallSitdownFailed(int32_t cResult) override;
    void CallSelfEscapeNotice(EscapeType eType) override;
    bool CallWillEnterOtherRoom(int32_t iGameId, int32_t iRoomId, int32_t iServerId) override;
    void CallAccountInOtherGame(int32_t iGameId, int32_t iRoomId, int32_t iServerId) override;
    void LoopLogic() override;

    // The game socket's logic, made once the game's script state runs; it
    // takes over the session's game-socket hooks.
    RiZoda1_FishUdpLogic* CreateUdpLogic();
    RiZoda1_FishUdpLogic* getUdpLogic() const { return m_pUdpLogic.get(); }
    std::unique_ptr<RiZoda1_FishUdpLogic> m_pUdpLogic;

    // Sit-down requests sent in this session (one at most).
    int32_t m_iSitdownRequests = 0;

private:
    static bool DeveloperMode();
    // The game socket is connected (it then reports its own loss).
    bool GameSocketConnected() const;
    void handleServerExtraInfo(const NetBytes& msg);
    void handleUserPropRes(const NetBytes& msg);
    void handleFishMain(const NetBytes& msg);
    void handleRefreshMyRes(const NetBytes& msg);
    void sitDownOrFastMatch();
    bool m_bSeated = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);  // callbacks outliving the logic do nothing
};
