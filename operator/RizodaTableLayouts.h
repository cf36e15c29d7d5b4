#pragma once
// The second fishing game's table messages as its table server writes them,
// from the wire tables: little-endian numbers at fixed offsets, the message id
// in byte 0, no inner head. Independent of the client's records and encoders.
#include <array>
#include <cstdint>
#include <vector>

#include "operator/TableLayouts.h"

namespace localop::rizoda {

// A fish reference: main id bits 14-31, sub id 9-13; drops-follow bit 0, pool bit 1.
uint32_t fishInfo(uint32_t mainId, uint32_t subId, bool drops = false, bool pool = false);

// One fish of a net result (6, 7): 8 bytes, then 8 of drops when `drops`.
struct NetFish {
    uint32_t mainId = 0, subId = 0;
    int32_t killedType = 0;  // type + 1000 x multiple + 1,000,000 x delay
    bool drops = false, pool = false;
    uint16_t prop1 = 0, prop2 = 0;
    uint8_t num1 = 0, num2 = 0, avoidGold = 0, keepAlive = 0;
};
// Net result head (32 bytes) and its fish; `announced` < 0: the real count.
Bytes netResult(uint8_t type, uint8_t shotId, uint8_t seat, int64_t bet, const std::vector<NetFish>& fish,
                int announced = -1);

// Login result (2): 232 bytes, then 12 per fish (main id, multi flag, frame).
struct Login {
    uint8_t result = 1, tollGate = 0, swatch = 0, lineup = 0;
    uint16_t frame = 0;
    int32_t userId = 0;
    int64_t gold = 0;
    const char* nick = "";
    std::vector<std::array<int32_t, 3>> fish;
    int announcedFish = -1;  // < 0: the real count
    uint32_t announcedLength = 0;  // 0: the real length
};
Bytes loginResult(const Login& login);

// Heartbeat (3): [3][0][frame LE16].
Bytes heartBeat(uint16_t frame);
// Special fish (21): 28 bytes.
Bytes specialFish(uint32_t fishType, uint32_t mainId, uint16_t createFrame, uint32_t trackAndFrame);

// Stone boss arriving (64 of game 56): 32 bytes; the stamp is when it leaves.
Bytes stoneBossAppear(uint8_t fishType, int64_t leaveStamp, const std::array<int32_t, 4>& roomBuffs = {});

}  // namespace localop::rizoda
