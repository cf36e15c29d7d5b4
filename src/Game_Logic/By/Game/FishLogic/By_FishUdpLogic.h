#pragma once
// The first fishing game's table connection: one socket per table with the
// game's own packers and cipher, the table login and keep-alive, and the
// dispatch of each table message, to the game's script first and to a native
// handler only when the script leaves it.
//
// Main thread only; the socket's pool threads only fill its queues.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PexaBase5/CTcpClient.h"
#include "PexaBase5/IMsgListener.h"
#include "PexaBase5/NetTypes.h"
#include "PexaBase5/XConvert.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/Hook.h"

class By_FishMainLogic;
class By_GameContain;

class By_FishUdpLogic : public IMsgListener {
public:
    using Handler = std::function<void(const NetBytes&, int32_t)>;

    static constexpr const char* kScript = "by/uiqv/game/uiqv@by_gamemsg";
    static constexpr const char* kMsgTable = "by_gamemsg";

    // Setting: the table payload cipher, on so the login's token never
    // travels in clear; off only for a table server that takes plain frames.
    static inline bool s_bEncryptTable = true;
    // Creates the game container and starts its loading; done runs once it
    // has loaded. Unset: the game's own container. Only tests fill it, with a stand-in.
    static inline engine::Hook<By_GameContain*(By_FishMainLogic*, By_FishUdpLogic*, std::function<void()> done)>
        s_startContainer{"By_FishUdpLogic::s_startContainer", "By", engine::HookUse::Watch};

    // Only tests fill it: they read the payloads sent here instead of the socket (type, bytes).
    static inline engine::Hook<int32_t(int32_t, const std::vector<uint8_t>&)> s_sendTap{"By_FishUdpLogic::s_sendTap", "By", engine::HookUse::Watch};

    explicit By_FishUdpLogic(By_FishMainLogic* mainLogic);
    ~By_FishUdpLogic() override;
    By_FishUdpLogic(const By_FishUdpLogic&) = delete;
    By_FishUdpLogic& operator=(const By_FishUdpLogic&) = delete;

    void connect(const std::string& host, int32_t port);
    // Closes the socket and drops what it still holds.
    void disconnect();
    // Negative (logged) when the record cannot be sent; -2 for encoding.
    int32_t SendMsg(int32_t iMsgType, const PackInput& obj);
    // The records end to end as one message, their own type bytes leading.
    int32_t SendRaw(int32_t iMsgType, const std::vector<XRecordRef>& objs);
    int32_t SendMsgFromLua(int32_t iMsgType, const engine::Bytes& msg);

    CTcpClient* getUdpSocket() { return m_pSocket.get(); }
    By_FishMainLogic* getMainLogic() { return m_pMainLogic; }

    void RegistFunc(int32_t key, Handler func);
    bool HasHandler(int32_t key) const { return m_dicFunc.count(key) != 0; }
    size_t HandlerCount() const { return m_dicFunc.size(); }

    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    void HandleStatus(int32_t status);
    static bool IsLuaStateAlive();
    bool handleMainMsg(int32_t iMsgType, const NetBytes& pMsg);

    void LoopLogic();
    int32_t SendKeepAlive();
    int32_t sendUdpLoginReq();
    void HandleConnectResult(bool bOk);
    void HandleDisconnect(bool bCloseByRt);
    // Forgets the script's table and functions; messages then go native.
    void Destroy();

    // "weapon_id_" + user id + "_" + game id.
    static std::string WeaponKey(int32_t iUserId, int32_t iGameId);

    // Native handlers, filled by the table message handlers.
    void handleUdpLoginRes(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpHeartBeatNotice(const NetBytes& pMsg, int32_t iMsgLen);
    void handleTollGateNotice(const NetBytes& pMsg, int32_t iMsgLen);
    void handlePlayerExtraInfoNotice(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpGameConfRes(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpChangeGunRes(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpShotReq(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpShotFailedNotice(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpShotNetReq(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpShotBoxReq(const NetBytes& pMsg, int32_t iMsgLen);
    void handleSpeFishCreateNotice(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpBossAppearNotice(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpUnlockBetNotice(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpUseSkillMsg(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpLockFishNotice(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpSkillStatusNotice(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpGetPropListMsg(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpPlayerLeave(const NetBytes& pMsg, int32_t iMsgLen);
    void handleUdpThroughShotOverNotice(const NetBytes& pMsg, int32_t iMsgLen);
    // The scripts' bomb: fish packed as type 0-6, sub id 7-11, main id 12-31.
    void SetBombDeadFish(int32_t seat, int64_t bet, const std::vector<uint32_t>* fishList);
    // Seats a player: display seat, gun, running skills, the own bet.
    void onPlayerEnter(int32_t seat);
    // The own bet at login without a special gun: the server's advice, else
    // the stored bet capped at the room's highest, else 1.
    static int64_t LoginBetValue(int64_t iAdviceBetValue, int32_t iUserId);

    std::map<int32_t, Handler> m_dicFunc;
    int32_t m_iLastKeepAliveTM = 0;
    int32_t m_iKeepAliveInterval = 30;
    By_FishMainLogic* m_pMainLogic = nullptr;
    std::unique_ptr<CTcpClient> m_pSocket;
    By_GameContain* gameContainer = nullptr;
    engine::lua::FunctionRef udpLuaMsg;
    engine::lua::TableRef udpLuaTable;
    engine::lua::FunctionRef mainLuaMsg;

private:
    void RegistMsgHandler();
    std::vector<uint8_t> m_sendRawBuffer;
    // Lets a late proxy-list answer see that this object is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
