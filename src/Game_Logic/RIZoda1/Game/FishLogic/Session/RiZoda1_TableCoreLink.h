#pragma once
// What the session asks of the table core (game socket logic, game and gun
// containers, effect manager, toll gate). The owners install these hooks; an
// unset hook does nothing and reads as 0.
#include <cstdint>
#include <functional>
#include <string>

#include "PexaBase5/NetTypes.h"

#include "PexaBase5/XConvert.h"

class RiZoda1_PlayerNode;
class RiZoda1_TableItem;

struct RiZoda1_TableCoreLink {
    // One record out on the game socket; the send result (-2 when unset).
    static inline std::function<int32_t(int32_t type, XRecordRef record)> sendGameMsg;
    // The session's table.
    static inline std::function<RiZoda1_TableItem*()> table;
    static inline std::function<void(int32_t seat, int64_t betValue)> changeBet;
    static inline std::function<void(int32_t seat, int32_t status)> removeGunStatus;
    static inline std::function<void(int32_t seat, bool use)> setSplitGunUseLastTargetPos;
    // The effect manager shows no lock for that barrel.
    static inline std::function<void(RiZoda1_PlayerNode& node, int32_t barrel)> showNoLock;
    static inline std::function<int32_t()> tollGateLeftTime;
    static inline std::function<int32_t()> godLampCount;
    static inline std::function<void()> execSendOneShot;
    // The game socket's side of the session (its logic): open it to host and
    // port, pump it once a frame, and the script's answer to a main-socket
    // message no native handler takes (false when unset).
    static inline std::function<void(const std::string& host, uint16_t port)> connectGameSocket;
    static inline std::function<void()> loopGameSocket;
    // Disconnects the game socket and empties its queues.
    static inline std::function<void()> closeGameSocket;
    static inline std::function<bool(int32_t type, const NetBytes& body)> handleMainMsg;
    // A prop's count in the session's prop map.
    static inline std::function<int32_t(int32_t propId)> sessionPropNum;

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
