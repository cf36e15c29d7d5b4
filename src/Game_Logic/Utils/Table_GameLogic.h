#pragma once
// The session of a seated table game whose rules live in the scripts: the
// table size, the mapping between server seats and the seats drawn on screen
// (the own player always at the fixed position), and the two callbacks through
// which the scripts hear of seat changes and game results.
#include <cstdint>
#include <memory>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

class Table_GameLogic : public Lua_GameLogic {
public:
    engine::Callback<void(int32_t, bool)> onPlayerChanged;  // client seat, entered
    engine::Callback<void(engine::Bytes, int32_t)> gameResultMsg;  // message bytes, length
    int32_t m_iMaxTablePlayer = 0;

    // Seat count and the screen seat of the own player (negative: no rotation).
    void SetSomeParams(int32_t maxPlayers, int32_t fixedPos);
    int32_t GetMaxPlayers() override { return m_iMaxTablePlayer; }
    int32_t GetServerPos(int32_t clientSeat);
    // The node drawn at the client seat the server seat maps to; null when empty.
    std::shared_ptr<PlayerNodeBase> GetServerNode(int32_t serverSeat);
    void CallPlayerChanged(int32_t clientSeat, bool entered) override;
    void HandleGameResultMsg(const NetBytes& msg, int32_t iLen) override;
};
