#pragma once
// The game's own lobby scene: its tip texts, its Lua state with the lobby
// script "by_lobby_logic", and the room-information wait that the script
// starts. The room choice and the switch to the play scene are the script's.
#include <cstdint>
#include <memory>
#include <string>

#include "Game_Logic/Base/Bs_RoomLogic.h"
#include "engine/core/Task.h"

namespace engine::lua {
class LuaHost;
}

class RiZoda1_RoomLogic : public Bs_RoomLogic {
public:
    RiZoda1_RoomLogic();
    ~RiZoda1_RoomLogic() override;

    // The lobby scene's state, owned here; null until it is ready.
    engine::lua::LuaHost* lobbySvr = nullptr;
    // 0 waiting, 1 succeeded, 2 failed.
    int32_t m_iRoomInfoOk = 0;

    engine::Task Start();
    engine::Task loadLanguage();
    engine::Task InitLuaSvr();
    // Ends in the frame the answer is known (the same frame for a held room).
    engine::Task getRoomInfo();
    void CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& strExtra) override;

    void onStart() override;
    void onDestroy() override;

private:
    std::unique_ptr<engine::lua::LuaHost> m_pHost;

    static std::string lobbyScriptName();
    static std::string tipsPath();
};
