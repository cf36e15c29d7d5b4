#pragma once
// The lobby scene's controller: once the hall's Lua state exists it runs the
// lobby's main chunk and hands the lobby to "lobby_main_logic.main", passing
// itself. It waits as long as the state is missing.
#include "Game_Logic/Utils/CustomBehaviour.h"
#include "engine/core/Task.h"

class Lb_GameLogic : public CustomBehaviour {
public:
    static constexpr const char* kMainChunk = "lobby/uiqv/uiqv@lobby_main_logic";
    static constexpr const char* kMainFunction = "lobby_main_logic.main";

    void onStart() override;

private:
    engine::Task startLobby();
};
