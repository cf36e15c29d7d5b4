#pragma once
// What the table's message handlers ask of the game's interface and guide,
// which are built beside them, and the small helpers the handlers share. An
// unset hook does nothing and answers nil (false for the guide's flag).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "PexaBase5/LogManager.h"
#include "PexaBase5/NetTypes.h"
#include "PexaBase5/XConvert.h"
#include "engine/core/Value.h"
#include "engine/core/Hook.h"

class RiZoda1_FishUdpLogic;
class RiZoda1_FishMainLogic;
class RiZoda1_GameContain;
class RiZoda1_PlayerNode;
class RiZoda1_TableItem;
class IRiZoda1_EffectManager;
class IRiZoda1_GunContain;

struct RiZoda1_HandlerHooks {
    // The game UI's script table (RiZoda1_GameUI.CallLuaFunc).
    static inline engine::Hook<engine::Value(const std::string&, const std::vector<engine::Value>&)> callGameUI{"RiZoda1_HandlerHooks::callGameUI", "RIZoda1"};
    // The guide: whether the catch tip was seen, and its script functions.
    static inline engine::Hook<bool()> isShowedCatchTip{"RiZoda1_HandlerHooks::isShowedCatchTip", "RIZoda1"};
    static inline engine::Hook<void(const std::string&, const std::vector<engine::Value>&)> callGuide{"RiZoda1_HandlerHooks::callGuide", "RIZoda1"};

    static void Reset() {
        callGameUI = nullptr;
        isShowedCatchTip = nullptr;
        callGuide = nullptr;
    }

    static engine::Value ui(const std::string& name, const std::vector<engine::Value>& args) {
        return callGameUI ? callGameUI(name, args) : engine::Value();
    }
    // Scripts get a player as its user id (0 for none).
    static engine::Value player(const RiZoda1_PlayerNode* node);

    static RiZoda1_FishMainLogic* mainLogic(RiZoda1_FishUdpLogic* udp);
    static RiZoda1_GameContain* container(RiZoda1_FishUdpLogic* udp);
    static RiZoda1_TableItem* table(RiZoda1_FishUdpLogic* udp);
    static IRiZoda1_GunContain* guns(RiZoda1_FishUdpLogic* udp);
    static IRiZoda1_EffectManager* effects();
    // The player on a server seat; null for an empty seat or one outside 0..3.
    static RiZoda1_PlayerNode* seatPlayer(RiZoda1_FishUdpLogic* udp, int32_t seat);
    static RiZoda1_PlayerNode* ownPlayer();
    static bool isOwnSeat(int32_t seat);

    // The record at the head of a message, within its received length;
    // false (logged) when it does not fit.
    template <class T>
    static bool read(const NetBytes& msg, int32_t len, T& out, const char* what) {
        const size_t n = std::min(static_cast<size_t>(std::max(len, 0)), msg.size());
        auto r = XConvert::ToObject<T>(std::span<const uint8_t>(msg.data(), n));
        if (!r) {
            LogManager::getInst()->LogError(std::string(what) + " unreadable: " + r.error());
            return false;
        }
        out = std::move(*r);
        return true;
    }
};
