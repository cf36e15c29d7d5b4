#pragma once
// The animal party's play-server session: the script session with the
// message types the scripts never want held back, and its own group channel.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "engine/core/Value.h"

class DMOQ_GameLogic : public Lua_GameLogic {
public:
    // Set by the scripts; read each time the play-server connection succeeds.
    engine::Array<int32_t> iNoLockMsgType;

    std::vector<int32_t> GetNoLockMsgType() override { return iNoLockMsgType.vec(); }
    std::unique_ptr<AllStackBase> GenAllStack() override;
};
