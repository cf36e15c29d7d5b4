#pragma once
// The server session of the script-driven games: the base handles each
// message first, a type it does not know goes to otherMsgHandler, and every
// message but a status event then reaches globalNetHandler with (client id,
// length, the whole decrypted message with its 8-byte inner head, length).
// Sends take bodies built by the scripts. All callbacks are set by the scripts
// and may be empty. Before Initialise there is no connector: socket operations
// then do nothing (or report failure).
#include <cstdint>
#include <memory>
#include <string>

#include "PexaBase5/GameLogicBase.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

class Lua_GameLogic : public GameLogicBase {
public:
    Lua_GameLogic();
    ~Lua_GameLogic() override;

    static inline Lua_GameLogic* m_pSelf = nullptr;
    static Lua_GameLogic* sharedInst() { return m_pSelf; }

    bool tokenInvalid = false;
    engine::Callback<engine::AsHandled(int32_t, int32_t, engine::Bytes, int32_t)> globalNetHandler;
    engine::Callback<void(int32_t, engine::Bytes)> otherMsgHandler;
    engine::Callback<engine::AsHandled(bool)> authenHandler;
    engine::Callback<engine::AsHandled(bool)> sitDownHandler;
    engine::Callback<engine::AsHandled(int32_t, bool)> playerChangedHandler;
    engine::Callback<engine::AsHandled(int32_t)> needPromptHandler;
    bool printLog = true;
    bool authenOk = false;
    std::string fmodResourcePath;
    engine::Callback<void()> funcReturnToLobby;
    engine::Callback<void(int32_t, engine::Bytes)> onSendMsgFromLua;
    engine::Callback<void(bool)> onNetDisconnect;
    int32_t iMaxReAuthenTimes = 10;
    int32_t iCurrReAuthenTimes = 0;
    float iOnceTryAuthenTime = 2.0f;

    // The listener entry.
    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    void HandleDisconnect(bool closedByRemote) override;
    virtual bool NeedPrompt(int32_t errorId);
    virtual void CallAuthenFailed(int32_t result);
    void CallAuthenOK(const CTcpBaseMsg::AuthenResDef& res) override;
    void HandleAgainLoginRes(const NetBytes&, int32_t) override {}
    void HandleGameResultMsg(const NetBytes& msg, int32_t iLen) override;
    std::shared_ptr<PlayerNodeBase> GenNewPlayerNode() override { return GameLogicBase::GenNewPlayerNode(); }
    // A proxy connector while the hall's proxy switch is on, else a plain one.
    std::unique_ptr<ServerConnector> GenServerConnector() override;
    std::unique_ptr<AllStackBase> GenAllStack() override;
    int32_t GetMaxPlayers() override { return 7; }
    bool HandleOtherMsg(int32_t iMsgID, const NetBytes& msg, int32_t iLen) override;
    bool CallSitdownOK(int32_t iTableNum, int32_t iSeat) override;
    void CallSitdownFailed(int32_t code) override;
    void CallPlayerChanged(int32_t index, bool entered) override;
    void CallSelfEscapeNotice(EscapeType) override {}
    bool CallWillEnterOtherRoom(int32_t gameId, int32_t roomId, int32_t serverId) override;
    void CallAccountInOtherGame(int32_t gameId, int32_t roomId, int32_t serverId) override;
    void Initialise() override;
    virtual void clearWhenQuit();
    virtual void returnToLobby();

    // A record through the play socket's normal send (the upper packer adds the head).
    int32_t SendMsg(int32_t type, const PackInput& record);
    // Inner head (3, type & 0xFF, 0, 0, LE32 body length + 8) + body, raw on the play socket.
    int32_t SendMsgFromLua(int32_t type, const engine::Bytes& body);
    int32_t SendGroupMsgFromLua(int32_t type, const engine::Bytes& body);
    // Straight to this server, skipping the centre server.
    void ConnectServer(const std::string& ip, int32_t port);
    // Centre, play and group sockets.
    void DisConnect();
    bool IsConnect() const;
    void LockMsg(bool lock);
    int32_t GetLockStatus() const;
    void SetUseReconnect(bool on) { m_bUseReconnect = on; }
    bool GetUseReconnect() const { return m_bUseReconnect; }
    void SetSocketRecvCallbackMaxTime(float seconds);
    std::shared_ptr<PlayerNodeBase> GetSelfPlayerNode() const { return GetSelfNode(); }
    // The play socket, or null before Initialise.
    using GameLogicBase::PlaySocket;

    // The message a script send puts on the wire before the cryptor.
    static engine::Bytes BuildLuaMsg(int32_t type, const engine::Bytes& body);

private:
    void lockAndDisconnect();
};
