#pragma once
// The first fishing game's table messages as its table server writes them,
// from the wire tables: little-endian numbers at fixed offsets, the message id
// in byte 0, no inner head. Independent of the client's records and encoders.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "operator/TableLayouts.h"

namespace localop::by {

// A dead or locked fish: main id bits 14-31, sub id 9-13, type 2-8; pool bit 1, drops bit 0.
// A value its field cannot hold is refused (logged, none), never cut into another fish.
std::optional<uint32_t> fishInfo(uint32_t mainId, uint32_t subId, uint32_t type, bool drops = false,
                                 bool pool = false);

// One fish of a net result (6, 7): 4 bytes, then 8 of drops when `drops`.
struct NetFish {
    uint32_t mainId = 0, subId = 0, type = 0;
    bool drops = false, pool = false;
    uint16_t prop1 = 0, prop2 = 0;
    uint8_t num1 = 0, num2 = 0, avoidGold = 0, keepAlive = 0;
};
// Net result head (32 bytes) and its fish; `announced` < 0: the real count. A fish
// whose word cannot name it is left out (logged).
Bytes netResult(uint8_t type, uint8_t shotId, uint8_t seat, int64_t bet, const std::vector<NetFish>& fish,
                int announced = -1);

// Login result (2): 232 bytes, then 12 per fish (identity, multi flag, frame).
struct Login {
    uint8_t result = 1, tollGate = 0, swatch = 0, lineup = 0;
    uint16_t frame = 0;
    int32_t userId = 0;
    int64_t gold = 0;
    const char* nick = "";
    std::vector<std::array<int32_t, 3>> fish;
    int announcedFish = -1;  // < 0: the real count
};
Bytes loginResult(const Login& login);

// Prop list (116): [116][0][count LE16], then 16 bytes per prop (id, count, time, used).
Bytes propList(const std::vector<std::array<int32_t, 4>>& props, int announced = -1);

// Special fish (21): 24 bytes.
Bytes specialFish(uint8_t fishType, uint32_t mainId, uint16_t createFrame, uint32_t trackAndFrame,
                  uint32_t extraInfo = 0);

// Boss arriving (64): [64][fish type][0][0].
Bytes bossAppear(uint8_t fishType);

// A fish's special status comes (55, 12 bytes): [55][time: count, bit 7
// minutes, else 20-frame units][sub id][0][main id LE32][extra LE32: the
// status in bits 25-31].
Bytes fishStatusAppear(uint8_t continued, uint8_t subId, uint32_t mainId, uint32_t extra);
// It goes (54, 8 bytes): [54][status][sub id][0][main id LE32].
Bytes fishStatusDisappear(uint8_t status, uint8_t subId, uint32_t mainId);

// A seat's freeze shot (84, 8 bytes): [84][shot id][seat][0][extra LE32:
// one 4-bit group not 0 for each step of its blast, from the lowest bits].
Bytes freezeShot(uint8_t shotId, uint8_t seat, uint32_t extra);

// A fish's attack order (31, 12 bytes): [31][target][shot id][shot type][main id LE32][sub id LE32].
// The target is a seat, or an attack point for an octopus (four a seat, from seat 0's 0).
Bytes fishAttack(uint8_t target, uint8_t shotId, uint8_t shotType, uint32_t mainId, uint32_t subId);

// A seat's support weapon (40, 6 bytes): [40][seat][prop id LE16][phase: 0 taken up
// in place of the gun, 1 thrown][0]. The sea mine is prop 365, the nuclear bomb 368.
Bytes support(uint8_t seat, uint16_t propId, uint8_t phase);
// A seat's shot (5) as the table tells the others at the table: 24 bytes, its
// angle in whole degrees at 2, its seat at 5, its bet at 8.
Bytes shot(uint8_t shotId, int16_t angle, uint8_t seat, int64_t bet);

}  // namespace localop::by

namespace localop::by {

// A seat's state (19, 160 bytes): [19][bet index << 2][0][0][seat LE16][0 LE16],
// at 8 the extra info as in the login (highest unlocked bet level at 10, user
// id at 16, gold at 24, nick at 48), level and experience at 136 and 144 left
// 0, the special type at 152 (1: the seat holds a through shot).
Bytes playerExtraInfo(uint8_t seat, uint8_t betIndex, uint8_t maxLevel, int32_t userId, int64_t gold,
                      const char* nick, uint8_t specialType);

// A seat's through shot is over (117, 3 bytes): [117][seat][shot id].
Bytes throughShotOver(uint8_t seat, uint8_t shotId);

}  // namespace localop::by
