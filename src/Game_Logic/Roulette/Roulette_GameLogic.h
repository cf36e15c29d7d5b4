#pragma once
// The roulette session: five seats, the own player drawn at client seat 4;
// player changes go to the scripts' callback when it is set.
#include <cstdint>
#include <memory>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "engine/lua/Callback.h"

class Roulette_GameLogic : public Lua_GameLogic {
public:
    static constexpr int32_t MAX_PLAYERS = 5;
    static constexpr int32_t FIXED_POS = 4;

    engine::Callback<void(int32_t, bool)> onPlayerChanged;

    void Initialise() override;
    int32_t GetMaxPlayers() override { return MAX_PLAYERS; }
    std::shared_ptr<PlayerNodeBase> GetServerNode(int32_t iServerSeat);
    std::unique_ptr<AllStackBase> GenAllStack() override;
    void CallPlayerChanged(int32_t iClientSeat, bool bEnter) override;
};
