#pragma once
// Table messages the two smaller fishing games lay out alike, as their table
// servers write them: little-endian numbers at fixed offsets, the message id
// in byte 0, no inner head. Independent of the clients' records and encoders.
#include <array>
#include <cstdint>
#include <string_view>

#include "operator/TableLayouts.h"

namespace localop::fishwire {

// Shot refused (4): 5 bytes.
Bytes shotFailed(uint8_t seat, uint8_t failType, uint8_t shotType, uint8_t virtualPos);
// Stage notice (8): 40 bytes; effect 0 all fish leave, 1 a new stage, 2 boss stage.
Bytes stageNotice(uint8_t effect, uint8_t tollGate, uint8_t swatch, uint8_t lineup,
                  const std::array<int64_t, 4>& seatGold);
// Player leaving (10): 8 bytes.
Bytes playerLeave(int32_t userId);
// Skill answer (12): 8 bytes; the code byte holds the result and the seat.
Bytes useSkill(uint8_t seat, uint8_t result, uint8_t skill, uint8_t costType);
// Skill state (77): 4 bytes; flag 0 the skill has ended.
Bytes skillStatus(uint8_t seat, uint8_t skill, uint8_t flag);

// A player at the table (19): 160 bytes around the 128-byte player record.
struct PlayerInfo {
    uint8_t seat = 0, betIndex = 0, weapon = 0, weaponMaxLevel = 0;
    int32_t userId = 0, level = 0;
    int64_t gold = 0, exp = 0;
    std::string_view nick;
};
Bytes playerArrives(const PlayerInfo& player);

}  // namespace localop::fishwire
