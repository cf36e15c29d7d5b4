#pragma once
// The room lobby's scene component: starts the room lobby's own script host,
// runs "by_lobby_logic" in it, and fetches the room information for the
// scripts; a failed fetch shows its message box.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/Base/Bs_RoomLogic.h"
#include "engine/core/Task.h"
#include "engine/lua/LuaHost.h"

class By_RoomLogic : public Bs_RoomLogic {
public:
    static constexpr const char* kLobbyScripts = "by/uiqv/lobby/uiqv";
    static constexpr const char* kLobbyScript = "by/uiqv/lobby/uiqv@by_lobby_logic";
    static constexpr const char* kLobbyTable = "by_lobby_logic";
    static constexpr const char* kTipsAsset = "by/config/by_tips";

    By_RoomLogic();
    ~By_RoomLogic() override;

    // Null until the host is ready, and after the component is destroyed.
    engine::lua::LuaHost* lobbySvr = nullptr;
    // 0 waiting, 1 done, 2 failed.
    int32_t m_iRoomInfoOk = 0;

    void CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& strExtra) override;
    engine::Task getRoomInfo();
    void startGetRoomInfo();
    void loadLanguage();

    void onStart() override;
    void onDestroy() override;

private:
    engine::Task startUp();
    std::unique_ptr<engine::lua::LuaHost> m_pHost;
};
