#pragma once
// The blackjack session: five seats with the own player drawn in the middle
// (client seat 2); player changes, round results and sit-down failures go to
// the scripts' callbacks when they are set.
#include <cstdint>
#include <memory>

#include "Game_Logic/Base/LuaGameBase/Lua_GameLogic.h"
#include "engine/core/Value.h"
#include "engine/lua/Callback.h"

class BJ_GameLogic : public Lua_GameLogic {
public:
    static constexpr int32_t MAX_PLAYERS = 5;
    static constexpr int32_t FIXED_POS = 2;

    engine::Callback<void(int32_t, bool)> onPlayerChanged;
    engine::Callback<void(engine::Bytes, int32_t)> gameResultMsg;
    engine::Callback<void(int32_t)> onSitDownFailedHandler;

    void Initialise() override;
    int32_t GetMaxPlayers() override { return MAX_PLAYERS; }
    int32_t GetServerPos(int32_t iClientSeat);
    std::shared_ptr<PlayerNodeBase> GetServerNode(int32_t iServerSeat);
    std::unique_ptr<AllStackBase> GenAllStack() override;
    void CallPlayerChanged(int32_t iClientSeat, bool bEnter) override;
    void CallSitdownFailed(int32_t iResultCode) override;
    void HandleGameResultMsg(const NetBytes& msg, int32_t iLen) override;
};
