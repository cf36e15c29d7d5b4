#pragma once
// The second fishing game's game socket: the table connection that carries
// the game itself. Every message goes to the message script first, then to
// the native handler of its id; this logic handles the login, heartbeat,
// players' extra information, entering and leaving, the configuration, the
// prop list and the end of a through shot, and hands the rest on.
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
#include "engine/core/Value.h"
#include "engine/lua/LuaHost.h"
#include "engine/core/Hook.h"

class RiZoda1_FishMainLogic;
class RiZoda1_GameContain;
class RiZoda1_PlayerNode;

class RiZoda1_FishUdpLogic : public IMsgListener {
public:
    using Handler = std::function<void(const NetBytes&, int32_t)>;

    // What the table's other parts do with the messages and seats handed to
    // them; an unset entry does nothing.
    struct Services {
        // A watcher of the messages handed to the gun, skill and toll-gate
        // handlers (4-9, 12, 21, 64, 70, 77, 120), after `handle` ran them:
        // only tests fill it.
        engine::Hook<void(int32_t type, const NetBytes& bytes, int32_t len)> forward{"RiZoda1_FishUdpLogic::s_services.forward", "RIZoda1", engine::HookUse::Watch};
        // The same messages for the table's handlers, given this logic.
        engine::Hook<void(RiZoda1_FishUdpLogic&, int32_t type, const NetBytes& bytes, int32_t len)> handle{"RiZoda1_FishUdpLogic::s_services.handle", "RIZoda1"};
        engine::Hook<void(int32_t tollGate, int32_t swatch, int32_t lineup, int32_t frame,
                           const std::vector<int32_t>& mainIds, const std::vector<int32_t>& multiFlags,
                           const std::vector<int32_t>& frames)> setNowTollGateInfo{"RiZoda1_FishUdpLogic::s_services.setNowTollGateInfo", "RIZoda1"};
        engine::Hook<void(int64_t bet, int32_t seat, int32_t displaySeat)> addGun{"RiZoda1_FishUdpLogic::s_services.addGun", "RIZoda1"};
        engine::Hook<void(int32_t seat, int32_t status)> addGunStatus{"RiZoda1_FishUdpLogic::s_services.addGunStatus", "RIZoda1"};
        engine::Hook<void(int32_t seat)> changeThroughGunBody{"RiZoda1_FishUdpLogic::s_services.changeThroughGunBody", "RIZoda1"};
        engine::Hook<void(int32_t seat)> changeNormalGunBody{"RiZoda1_FishUdpLogic::s_services.changeNormalGunBody", "RIZoda1"};
        // A leaving player's effects, gun and shots.
        engine::Hook<void(int32_t seat)> removeSeat{"RiZoda1_FishUdpLogic::s_services.removeSeat", "RIZoda1"};
        engine::Hook<void(int32_t seat, int32_t shotId)> removeShot2{"RiZoda1_FishUdpLogic::s_services.removeShot2", "RIZoda1"};
        // The guide's first tips: shown before (true) or not.
        engine::Hook<void(bool shownBefore, int32_t weaponId, int64_t bet)> guide{"RiZoda1_FishUdpLogic::s_services.guide", "RIZoda1"};
        engine::Hook<void(const std::string&, const std::vector<engine::Value>&)> callGameUI{"RiZoda1_FishUdpLogic::s_services.callGameUI", "RIZoda1"};
    };
    static Services s_services;  // in the .cpp: the enclosing class must be complete first

    static constexpr const char* kMsgTable = "by_gamemsg";
    static constexpr int32_t kCatchUpFrames = 20;

    explicit RiZoda1_FishUdpLogic(RiZoda1_FishMainLogic* mainLogic);
    ~RiZoda1_FishUdpLogic() override;

    // Routes the session's game-socket hooks here (undone by the destructor).
    void InstallLink();

    void RegistMsgHandler();
    void RegistFunc(int32_t key, Handler func);
    bool HandleMsg(int32_t iClientID, int32_t iMsgType, const MsgContent& oMsgContent, int32_t iMsgLen) override;
    void HandleStatus(int32_t status);
    void HandleConnectResult(bool bOk);
    void HandleDisconnect(bool bCloseByRt);
    bool handleMainMsg(int32_t iMsgType, const NetBytes& pMsg);

    void LoopLogic();
    int32_t SendKeepAlive();
    void connect(const std::string& host, uint16_t port);
    // Closes the socket, drops its queues and the game container.
    void Close();

    int32_t SendMsg(int32_t iMsgType, const PackInput& obj);
    int32_t SendRaw(int32_t iMsgType, const std::vector<XRecordRef>& objs);
    int32_t SendMsgFromLua(int32_t iMsgType, const NetBytes& msg);

    CTcpClient* getUdpSocket() { return m_pSocket.get(); }
    RiZoda1_FishMainLogic* getMainLogic() { return m_pMainLogic; }

    int32_t sendUdpLoginReq();
    void onPlayerEnter(int32_t seat);
    // Fish entries pack type (bits 0-6), sub id (7-11) and main id (12 up).
    void SetBombDeadFish(int32_t seat, int64_t bet, const std::vector<int32_t>& fish);

    void handleUdpLoginRes(const NetBytes& msg, int32_t len);
    void handleUdpHeartBeatNotice(const NetBytes& msg, int32_t len);
    void handlePlayerExtraInfoNotice(const NetBytes& msg, int32_t len);
    void handleUdpGameConfRes(const NetBytes& msg, int32_t len);
    void handleUdpGetPropListMsg(const NetBytes& msg, int32_t len);
    void handleUdpPlayerLeave(const NetBytes& msg, int32_t len);
    void handleUdpThroughShotOverNotice(const NetBytes& msg, int32_t len);

    std::map<int32_t, Handler> m_dicFunc;
    int32_t m_iLastKeepAliveTM = 0;
    int32_t m_iKeepAliveInterval = 30;
    RiZoda1_FishMainLogic* m_pMainLogic = nullptr;
    std::unique_ptr<CTcpClient> m_pSocket;
    RiZoda1_GameContain* gameContainer = nullptr;
    engine::lua::FunctionRef udpLuaMsg;
    engine::lua::TableRef udpLuaTable;
    engine::lua::FunctionRef mainLuaMsg;

private:
    void callGameUI(const std::string& name, std::vector<engine::Value> args) const;
    void forward(int32_t type, const NetBytes& msg, int32_t len);
    RiZoda1_PlayerNode* nodeAt(int32_t seat) const;
    bool m_bLinked = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);  // callbacks outliving the logic do nothing
};
