#pragma once
// The fishing game's logic root: one object that carries the room flow from
// the room chosen in the game's lobby to a seated player with a running
// table (proxy list, centre, play server, authentication, the game's own
// main-socket messages, sitting down, then the table socket), maps server
// seats to client seats and keeps the table's player nodes.
//
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game_Logic/QARV/Game/FishLogic/ItemManager/QARV_GameContain.h"
#include "Game_Logic/QARV/Game/FishLogic/QARV_FishUdpLogic.h"
#include "PexaBase5/GameLogicBase.h"
#include "engine/core/Hook.h"

class QARV_GameLogicRunner;
class QARV_GameGlobalParam;
class QARV_PlayerNode;
class QARV_TableItem;
struct LdFishNotice;

class QARV_FishMainLogic : public GameLogicBase, public IQARV_MainLogic {
public:
    // Test mode: straight to a test server instead of the centre (settings).
    static inline bool local_mode = false;
    static inline uint16_t g_iServerPort = 0;
    static inline std::string g_strTestIP = "127.0.0.1";
    // The hall's event log (id, kind, text); unset: nothing is sent.
    static inline engine::Hook<void(int32_t, const std::string&)> s_eventLog{"QARV_FishMainLogic::s_eventLog", "QARV"};
    // Pieces of the table that other parts of the game fill in while they
    // live; unset: the step is skipped.
    static inline engine::Hook<int32_t()> s_appVersionNumber{"QARV_FishMainLogic::s_appVersionNumber", "QARV"};
    static inline engine::Hook<void(const CTcpBaseMsg::PropInfoMDef&)> s_addUserProp{"QARV_FishMainLogic::s_addUserProp", "QARV"};
    // True when a live rising fish took the bet (main, sub, base bet).
    static inline engine::Hook<bool(int32_t, int32_t, int32_t)> s_setRiseFishBet{"QARV_FishMainLogic::s_setRiseFishBet", "QARV"};
    static inline engine::Hook<void(const LdFishNotice& notice, bool byLocalUser)> s_occupyFish{"QARV_FishMainLogic::s_occupyFish", "QARV"};
    // Drops the skip-settlement dial timers of a client seat.
    static inline engine::Hook<void(int32_t)> s_dropSkipTimers{"QARV_FishMainLogic::s_dropSkipTimers", "QARV"};
    // The scene's fish type parameters, or null.
    static QARV_GameGlobalParam* globalParam();

    static QARV_FishMainLogic* sharedInst();
    static void Close();
    static QARV_FishMainLogic* existingInst() { return g_pInst.get(); }

    QARV_FishMainLogic();
    ~QARV_FishMainLogic() override;

    // ---- room flow ----
    bool LoginGame(int32_t roomType);
    void StartConnect(bool result);
    void TestLogin();
    void ConnectServer(const std::string& ip, uint16_t port);
    void PyConnectUdpSocket();
    // The table port: first port + (table - first table) / tables per port + 2.
    static int32_t TablePort(int32_t iUdpMainPort, int32_t iTableNum, int32_t iStartTableId, int32_t iMaxTableForOnePort);

    // ---- seats ----
    int32_t GetClientPos(int32_t iServerPos) override;
    int32_t GetMaxPlayers() override { return 4; }
    QARV_PlayerNode* getPlayerNodeByClientIndex(int32_t index) override;
    QARV_PlayerNode* getPlayerNodeByServerIndex(int32_t index) override;
    QARV_PlayerNode* getEnterPlayerNodeByServerIndex(int32_t index);
    QARV_TableItem* getTableItem() override;
    QARV_PlayerNode* GetSelfNode() override;

    std::shared_ptr<TableItemBase> GenNewTableItem() override;
    std::shared_ptr<PlayerNodeBase> GenNewPlayerNode() override;
    std::unique_ptr<ServerConnector> GenServerConnector() override;
    std::unique_ptr<AllStackBase> GenAllStack() override;

    int32_t sendMsg(int32_t type, const PackInput& obj);
    int32_t SendMsgFromLua(int32_t iMsgType, const engine::Bytes& msg);
    int32_t sendRefreshMyReq();
    void LoopLogic() override;

    void setRunner(QARV_GameLogicRunner* runner) { m_pRunner = runner; }
    QARV_GameLogicRunner* getRunner() const { return m_pRunner; }
    QARV_FishUdpLogic* getUdpLogic() const { return m_pUdpLogic.get(); }

    // ---- handlers ----
    bool HandleOtherMsg(int32_t iMsgType, const NetBytes& msg, int32_t iMsgLen) override;
    void HandleConnectResult(bool bOk) override;
    void HandleDisconnect(bool bCloseByRt) override;
    bool NeedPrompt(int32_t iErrorId) override { return iErrorId != 96; }
    void CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res) override;
    void CallAuthenFailed(int32_t cResult) override;
    bool CallSitdownOK(int32_t iTableNum, int32_t cTableNumExtra) override;
    void CallSitdownFailed(int32_t cResult) override;
    void HandlePlayerInfo(const NetBytes& msg, int32_t iLen) override;
    void HandleAgainLoginRes(const NetBytes& msg, int32_t iLen) override;
    void HandleEscapeNotice(const NetBytes& msg, int32_t iLen) override;
    void CallSelfEscapeNotice(EscapeType eEscapeType) override;
    void CallPlayerChanged(int32_t iClientIndex, bool bEnter) override;
    bool CallWillEnterOtherRoom(int32_t gameId, int32_t roomId, int32_t serverId) override;
    void CallAccountInOtherGame(int32_t gameId, int32_t roomId, int32_t serverId) override;
    void ClearTablePlayerWhenOtherPlayerLeave(int32_t iClientIndex);

    int32_t m_iSelectRoom = 0;
    int32_t iUdpMainPort = 0;
    int32_t iStartTableId = 0;
    int32_t iMaxTableForOnePort = 0;
    int32_t iClientKickLimit = 0;

private:
    void HandleRefreshMy(const NetBytes& msg);
    void HandleUserProps(const NetBytes& msg);
    void reportFailure(const char* which, const std::exception& e);

    static inline std::unique_ptr<QARV_FishMainLogic> g_pInst;
    std::unique_ptr<QARV_FishUdpLogic> m_pUdpLogic;
    QARV_GameLogicRunner* m_pRunner = nullptr;
};
