#pragma once
// The client side of a play-server session, the base of every game's session
// logic. It owns the server connector, the group channel, the own player and
// the table, and the player's props; it authenticates on the play server,
// sits down, keeps the connection alive and turns the base messages into
// changes of the table, the players, the props and AppInfo. Games add their
// behaviour in overrides of the virtual handlers and hooks, and call
// LoopLogic once per drawn frame.
//
// Calling order: construct; Initialise; CentServerStart with the room's centre
// address; LoopLogic every frame; after CallAuthenOK send the sit-down; after
// CallSitdownOK the game's own messages flow.
//
// Main thread only. Seats from the server are checked before they index the
// table; a message with a seat outside it is logged and dropped. An answer of
// the session's own steps (login 232, sit-down 233) too short for its record
// or seating outside the table ends the session: logged, disconnected and the
// connection-lost box shown. A message whose inner head claims more bytes than
// it holds is logged and dropped. Each frame hands over the messages waiting on the
// play socket (then the centre's) up to s_iPumpBudgetMsgs pumps and
// s_fPumpBudgetSeconds; a sent message waits at most s_fPlayAnswerSeconds for
// the server's next frame, on the play socket and on the group channel. The
// first keep-alive of a connection goes out on the first loop after it is up.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/AllStackBase.h"
#include "PexaBase5/CTcpBaseMsg.h"
#include "PexaBase5/IMsgListener.h"
#include "PexaBase5/PlayerNodeBase.h"
#include "PexaBase5/ServerConnector.h"
#include "PexaBase5/TableItemBase.h"
#include "engine/lua/Callback.h"

enum EscapeType : int32_t {
    ET_DEFAULT = 0,
    ET_CLOSE_10MIN = 1,
    ET_CHANGE_DESK = 2,
    ET_RESERVED1 = 3,
    ET_RESERVED2 = 4,
    ET_RESERVED3 = 5,
    ET_RESERVED4 = 6,
    ET_RESERVED5 = 7,
    ET_RESERVED6 = 8,
};

class GameLogicBase : public IMsgListener {
public:
    using ReconnectCallback = engine::lua::Callback<void(bool, bool, int32_t)>;

    static constexpr int32_t MAX_PLAYERS = 10;
    // The pause after an account-in-use result; the servers expect it.
    static inline std::atomic<int32_t> s_iAccountLockedPauseMs{50};
    // Settings: the most pumps of one socket per frame, and the real time they may take.
    static inline std::atomic<int32_t> s_iPumpBudgetMsgs{32};
    static inline std::atomic<double> s_fPumpBudgetSeconds{0.004};
    // Setting: seconds a message sent on the play socket may wait for the next
    // frame; 0 means two keep-alive periods (60 s).
    static inline std::atomic<float> s_fPlayAnswerSeconds{0.0f};

    GameLogicBase();
    ~GameLogicBase() override;
    GameLogicBase(const GameLogicBase&) = delete;
    GameLogicBase& operator=(const GameLogicBase&) = delete;

    // Whole seconds of the engine's real-time clock.
    static int32_t RealTimeSeconds();
    // False (logged with `where`) for a message whose inner head claims more
    // bytes than it holds, or a negative count: it is dropped, not handled.
    static bool InnerHeadFits(const NetBytes& msg, int32_t iMsgType, const char* where);
    // The real-time clock minus the stored whole second exceeds the interval.
    static bool KeepAliveDue(int32_t iLastTM, int32_t iInterval);
    static int32_t GetUserExpLevel(int32_t iLevel) { return iLevel; }

    // ---- set-up and connection ----
    virtual void Initialise();
    void CentServerStart(const std::string& strIP, uint16_t uPort);
    void ReconnectServerStart();
    virtual void LoopLogic();

    // ---- requests on the play socket (bytes written, or negative) ----
    virtual int32_t SendAuthenMsg();
    int32_t SendSitdownReq(int32_t iTableNum);
    int32_t SendSitdownReq(int32_t iTableNum, int32_t iTableNumExtra);
    int32_t SendChatReq(const std::string& strContent);
    int32_t SendRefreshMyReq(int32_t iRefreshType);
    int32_t SendEscapeReq(EscapeType eType);
    int32_t SendKeepAlive();

    // ---- dispatch ----
    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    virtual void HandleConnectResult(bool bOk);
    virtual void HandleDisconnect(bool bCloseByRt);
    virtual bool NeedPrompt(int32_t iErrorID) { (void)iErrorID; return true; }
    virtual void HandleAuthenRes(const NetBytes& msg, int32_t iLen);
    virtual void CallAuthenFailed(int32_t cResult);
    virtual void CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res);
    virtual void CheckAccountLocked(const CTcpBaseMsg::AuthenResDef& res);
    virtual int32_t GetClientPos(int32_t iServerSeat);
    virtual void HandleSitDownRes(const NetBytes& msg, int32_t iLen);
    virtual void CallActCoinAdded() {}
    virtual void HandlePropInfo(const NetBytes& msg, int32_t iLen);
    virtual void HandleUtPropInfo(const NetBytes& msg, int32_t iLen);
    virtual void HandlePlayerInfo(const NetBytes& msg, int32_t iLen);
    virtual void HandleAgainLoginRes(const NetBytes& msg, int32_t iLen) = 0;
    virtual void HandleAginLoginPlayerInfo(const NetBytes& msg, int32_t iLen);
    virtual void HandleAginLoginNotice(const NetBytes& msg, int32_t iLen);
    virtual void CallAgainLoginOK() {}
    virtual void HandleWaitLoginNotice(const NetBytes& msg, int32_t iLen);
    virtual void HandleEscapeNotice(const NetBytes& msg, int32_t iLen);
    virtual void HandleServerOtherInfo(const NetBytes& msg, int32_t iLen);
    virtual void HandleGameResultMsg(const NetBytes& msg, int32_t iLen) { (void)msg; (void)iLen; }

    // ---- factories a game overrides ----
    virtual std::shared_ptr<TableItemBase> GenNewTableItem();
    virtual std::shared_ptr<PlayerNodeBase> GenNewPlayerNode();
    virtual std::unique_ptr<ServerConnector> GenServerConnector();
    virtual std::vector<int32_t> GetNoLockMsgType() { return {}; }
    virtual std::unique_ptr<AllStackBase> GenAllStack();
    virtual int32_t GetMaxPlayers() = 0;

    // ---- hooks ----
    virtual bool HandleOtherMsg(int32_t iMsgID, const NetBytes& msg, int32_t iLen);
    virtual bool CallSitdownOK(int32_t iTableNum, int32_t iSeat);
    virtual void CallSitdownFailed(int32_t cResult);
    virtual void CallPlayerChanged(int32_t iClientSeat, bool bEnter) { (void)iClientSeat; (void)bEnter; }
    virtual void CallSelfEscapeNotice(EscapeType eType) { (void)eType; }
    virtual void CallPropInfoSucceed() {}
    virtual void CallPropInfoChanged(int32_t iPropID) { (void)iPropID; }
    virtual void CallOtherAgainLoginNotice(int32_t iClientSeat) { (void)iClientSeat; }
    virtual void CallOnlineStatusChanged(int32_t iClientSeat) { (void)iClientSeat; }
    virtual bool CallWillEnterOtherRoom(int32_t iGameId, int32_t iRoomId, int32_t iServerId) = 0;
    virtual void CallAccountInOtherGame(int32_t iGameId, int32_t iRoomId, int32_t iServerId);

    // ---- accessors ----
    AllStackBase* GetAllStack() const { return m_sAllStack.get(); }
    int32_t GetServerVer() const { return m_iServerVer; }
    ServerConnector* GetConnector() const { return m_sConnector.get(); }
    std::shared_ptr<PlayerNodeBase> GetSelfNode() const { return m_sPlayerNode; }
    std::shared_ptr<TableItemBase> GetTableItem() const { return m_sTableItem; }
    uint8_t GetRoomNum() const { return m_iRoomNum; }
    int32_t GetGameStatus() const { return m_iGameStatus; }
    void SetGameStatus(int32_t iStatus) { m_iGameStatus = iStatus; }
    std::shared_ptr<PlayerNodeBase> GetPlayerNode(int32_t iClientSeat) const;
    // The prop of an id, or null; the pointer lives until the prop map changes.
    const CTcpBaseMsg::PropInfoMDef* GetPropInfo(int32_t iPropID) const;
    bool AddProp(int32_t iPropID, int32_t iPropNum, int32_t iPropUsed, int32_t iLastTime);

    // Calls onReconnectResult when set; a failing script callback is logged.
    void NotifyReconnectResult(bool a, bool bOk, int32_t iCount);

    std::string gameVersion;
    std::shared_ptr<TableItemBase> m_sTableItem;
    std::shared_ptr<PlayerNodeBase> m_sPlayerNode;
    std::unique_ptr<ServerConnector> m_sConnector;
    std::unique_ptr<AllStackBase> m_sAllStack;
    uint8_t m_iRoomNum = 1;
    int32_t m_iGameStatus = 0;
    int32_t m_iLastKeepAliveTM = 0;
    int32_t m_iKeepAliveInterval = 30;
    std::map<int32_t, CTcpBaseMsg::PropInfoMDef> m_mapProps;
    int32_t m_iServerVer = 0;
    bool m_bUseReconnect = false;
    int32_t m_iCenterReconnectCount = 0;
    int32_t m_iGameReconnectCount = 0;
    bool m_bInReconnect = false;
    ReconnectCallback onReconnectResult;
    ReconnectCallback onReconnectAuth;

protected:
    // Seconds a message sent on the play socket or the group channel may wait
    // for the server's next frame (s_fPlayAnswerSeconds, else two keep-alive periods).
    float AnswerSeconds() const;
    // Seat a client seat from a server seat, or -1 (logged) when it falls
    // outside the table.
    int32_t CheckedClientPos(int32_t iServerSeat, const char* where);
    CTcpClient* PlaySocket() const { return m_sConnector ? &m_sConnector->ServerSocket() : nullptr; }
    int32_t SendOnPlay(int32_t iType, const PackInput& msg);
    // The play server broke the session's protocol: logged, both channels
    // disconnected, "base.msgbox.connect.off" shown.
    void EndOnBadAnswer(const std::string& why);

private:
    // Pumps one of the connector's sockets while it has messages, within the budget.
    void PumpWithinBudget(bool bPlay);
    // The play socket was connected at the last loop.
    bool m_bPlayWasUp = false;
};
