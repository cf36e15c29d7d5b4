#pragma once
// What the session asks of the table core (game socket logic, game and gun
// containers, effect manager, toll gate). The owners install these hooks; an
// unset hook does nothing and reads as 0.
#include <cstdint>
#include <functional>
#include <string>

#include "PexaBase5/NetTypes.h"

#include "PexaBase5/XConvert.h"
#include "engine/core/Hook.h"

class RiZoda1_PlayerNode;
class RiZoda1_TableItem;

struct RiZoda1_TableCoreLink {
    // One record out on the game socket; the send result (-2 when unset).
    static inline engine::Hook<int32_t(int32_t type, XRecordRef record)> sendGameMsg{"RiZoda1_TableCoreLink::sendGameMsg", "RIZoda1"};
    // The session's table.
    static inline engine::Hook<RiZoda1_TableItem*()> table{"RiZoda1_TableCoreLink::table", "RIZoda1"};
    static inline engine::Hook<void(int32_t seat, int64_t betValue)> changeBet{"RiZoda1_TableCoreLink::changeBet", "RIZoda1"};
    static inline engine::Hook<void(int32_t seat, int32_t status)> removeGunStatus{"RiZoda1_TableCoreLink::removeGunStatus", "RIZoda1"};
    static inline engine::Hook<void(int32_t seat, bool use)> setSplitGunUseLastTargetPos{"RiZoda1_TableCoreLink::setSplitGunUseLastTargetPos", "RIZoda1"};
    // The effect manager shows no lock for that barrel.
    static inline engine::Hook<void(RiZoda1_PlayerNode& node, int32_t barrel)> showNoLock{"RiZoda1_TableCoreLink::showNoLock", "RIZoda1"};
    static inline engine::Hook<int32_t()> tollGateLeftTime{"RiZoda1_TableCoreLink::tollGateLeftTime", "RIZoda1"};
    static inline engine::Hook<int32_t()> godLampCount{"RiZoda1_TableCoreLink::godLampCount", "RIZoda1"};
    static inline engine::Hook<void()> execSendOneShot{"RiZoda1_TableCoreLink::execSendOneShot", "RIZoda1"};
    // The game socket's side of the session (its logic): open it to host and
    // port, pump it once a frame, and the script's answer to a main-socket
    // message no native handler takes (false when unset).
    static inline engine::Hook<void(const std::string& host, uint16_t port)> connectGameSocket{"RiZoda1_TableCoreLink::connectGameSocket", "RIZoda1"};
    static inline engine::Hook<void()> loopGameSocket{"RiZoda1_TableCoreLink::loopGameSocket", "RIZoda1"};
    // Disconnects the game socket and empties its queues.
    static inline engine::Hook<void()> closeGameSocket{"RiZoda1_TableCoreLink::closeGameSocket", "RIZoda1"};
    static inline engine::Hook<bool(int32_t type, const NetBytes& body)> handleMainMsg{"RiZoda1_TableCoreLink::handleMainMsg", "RIZoda1"};
    // A prop's count in the session's prop map.
    static inline engine::Hook<int32_t(int32_t propId)> sessionPropNum{"RiZoda1_TableCoreLink::sessionPropNum", "RIZoda1"};

    static int32_t Send(int32_t type, XRecordRef record) { return sendGameMsg ? sendGameMsg(type, record) : -2; }
    static void Reset() {
        sendGameMsg = nullptr;
        table = nullptr;
        changeBet = nullptr;
        removeGunStatus = nullptr;
        setSplitGunUseLastTargetPos = nullptr;
        showNoLock = nullptr;
        tollGateLeftTime = nullptr;
        godLampCount = nullptr;
        execSendOneShot = nullptr;
        sessionPropNum = nullptr;
        connectGameSocket = nullptr;
        loopGameSocket = nullptr;
        closeGameSocket = nullptr;
        handleMainMsg = nullptr;
    }
};
