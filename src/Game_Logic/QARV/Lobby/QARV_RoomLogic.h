#pragma once
// The fishing game's lobby scene host: its tip texts, its own Lua state with
// the lobby script "torvekby1_lobby_logic", and the room-information wait the
// script starts. The room list and the way into a table are the script's.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Game_Logic/Base/Bs_RoomLogic.h"
#include "engine/core/Task.h"

namespace engine::lua {
class LuaHost;
}

class QARV_RoomLogic : public Bs_RoomLogic {
public:
    static constexpr const char* kTips = "torvekby1/config/by_tips";
    static constexpr const char* kLobbyScripts = "torvekby1/uiqv/lobby/uiqv";
    static constexpr const char* kLobbyScript = "torvekby1/uiqv/lobby/uiqv@torvekby1_lobby_logic";
    static constexpr const char* kLobbyTable = "torvekby1_lobby_logic";

    QARV_RoomLogic();
    ~QARV_RoomLogic() override;

    // The lobby's state, owned here; null until its start-up completed.
    engine::lua::LuaHost* lobbySvr = nullptr;
    // 0 waiting, 1 ready, 2 failed.
    int32_t m_iRoomInfoOk = 0;

    engine::Task Start();
    engine::Task loadLanguage();
    // Ends in the frame the answer is known (the same frame for a known room).
    engine::Task getRoomInfo();
    void CallRoomInfoDone(RoomInfoErrCode errCode, const std::string& strExtra) override;

    // The lobby state's script loader: with bundles the bit-width name first,
    // then the plain name; names that could leave the asset index are refused.
    static std::optional<std::string> LoadScript(const std::string& name);

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    std::unique_ptr<engine::lua::LuaHost> m_pHost;
};
