#pragma once
// The table message layer: the table socket (apart from the play server's main
// socket), its native handlers by message id, and two queues of messages for
// the game's message script, each drained within 2 ms per drawn frame. It
// logs in to the table, seats the players that enter, removes those that
// leave, and creates the game container once the socket is up.
//
// Main thread only; the socket's pool threads only fill its queues.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/IMsgListener.h"
#include "PexaBase5/NetTypes.h"
#include "PexaBase5/XConvert.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/Hook.h"

class QARV_FishMainLogic;
class QARV_GameContain;
class QARV_PlayerNode;
class QARV_TableItem;

// One message waiting for the script; the bytes are shared, not copied.
struct LuaPendingMsg {
    int32_t iMsgType = 0;
    engine::Bytes pMsg;
    int32_t iMsgLen = 0;
};

class QARV_FishUdpLogic : public IMsgListener {
public:
    using Handler = std::function<void(const engine::Bytes&, int32_t)>;

    static constexpr float LUA_DISPATCH_BUDGET_MS = 2.0f;
    static constexpr const char* kMsgTable = "torvekby1_gamemsg";
    // The container's catch-up is bounded (it runs synchronously).
    static constexpr int32_t kMaxSkipFrame = 1200;

    // Milliseconds since start for the script budget (single precision, as
    // the engine's clock); tests step it per script call.
    static inline engine::Hook<float()> s_nowMs{"QARV_FishUdpLogic::s_nowMs", "QARV", engine::HookUse::Watch};
    // Creates the game container and starts its loading; done runs when it
    // has loaded (the table-start step installs it).
    static inline engine::Hook<QARV_GameContain*(QARV_FishMainLogic*, QARV_FishUdpLogic*, std::function<void()> done)>
        s_startContainer{"QARV_FishUdpLogic::s_startContainer", "QARV"};

    explicit QARV_FishUdpLogic(QARV_FishMainLogic* mainLogic);
    ~QARV_FishUdpLogic() override;

    void RegistMsgHandler();
    // The local player has entered: the fish container adjusts to the
    // seat's side.
    static inline engine::Hook<void()> s_selfEntered{"QARV_FishUdpLogic::s_selfEntered", "QARV"};
    void RegistFunc(int32_t key, Handler func);
    bool HasHandler(int32_t key) const { return m_dicFunc.count(key) != 0; }

    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    void HandleConnectResult(bool bOk);
    void HandleDisconnect(bool bCloseByRt);
    bool handleMainMsg(int32_t iMsgType, const engine::Bytes& pMsg);

    void LoopLogic();
    void DispatchLuaMsgs();
    int32_t SendKeepAlive();
    void connect(const std::string& host, uint16_t port);

    int32_t SendMsg(int32_t iMsgType, const PackInput& obj);
    // The records end to end (their type bytes set) through cryptor and frame only.
    int32_t SendRaw(int32_t iMsgType, const std::vector<XRecordRef>& objs);
    int32_t SendMsgFromLua(int32_t iMsgType, const engine::Bytes& msg);

    CTcpClient* getUdpSocket() { return m_pSocket.get(); }
    QARV_FishMainLogic* getMainLogic() { return m_pMainLogic; }

    int32_t sendUdpLoginReq();
    void handleUdpLoginRes(const engine::Bytes& pMsg, int32_t iMsgLen);
    void handleUdpHeartBeatNotice(const engine::Bytes& pMsg, int32_t iMsgLen);
    void handlePlayerExtraInfoNotice(const engine::Bytes& pMsg, int32_t iMsgLen);
    void handleUdpGameConfRes(const engine::Bytes& pMsg, int32_t iMsgLen);
    void handleUdpGetPropListMsg(const engine::Bytes& pMsg, int32_t iMsgLen);
    void handleUdpPlayerLeave(const engine::Bytes& pMsg, int32_t iMsgLen);
    void HandleUpdateFishRiseSyncNotice(const engine::Bytes& pMsg, int32_t iMsgLen);
    void HandleLdFishNotice(const engine::Bytes& pMsg, int32_t iMsgLen);
    void onPlayerEnter(int32_t cPos);

    // The stored-setting key of a rising fish's base bet, picked up and
    // deleted when that fish is created.
    static std::string RiseFishBaseBetKey(int32_t mainId, int32_t subId);

    size_t QueuedForScript() const { return m_luaMsgQueue.size(); }

    std::vector<uint8_t> m_sendRawBuffer;
    std::map<int32_t, Handler> m_dicFunc;
    int32_t m_iLastKeepAliveTM = 0;
    int32_t m_iKeepAliveInterval = 30;
    QARV_FishMainLogic* m_pMainLogic = nullptr;
    std::unique_ptr<CTcpClient> m_pSocket;
    QARV_GameContain* gameContainer = nullptr;
    engine::lua::FunctionRef udpLuaMsg;
    engine::lua::TableRef udpLuaTable;
    engine::lua::FunctionRef mainLuaMsg;
    std::deque<LuaPendingMsg> m_luaMsgQueue;
    std::deque<LuaPendingMsg> m_mainLuaMsgQueue;

private:
    // The game's own handlers (shots, settlements, skills, toll gates).
    void RegistGameHandlers();
    // The steps of handleUdpLoginRes, in their order.
    void startLoginStage(QARV_TableItem* table);
    void finishLogin(QARV_PlayerNode* self);
    static float NowMs();
    void drain(std::deque<LuaPendingMsg>& queue, const engine::lua::FunctionRef& fn, bool withLength);
    void callGameUI(const std::string& name, std::initializer_list<engine::Value> args);
};
