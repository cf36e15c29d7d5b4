#pragma once
// What the effects ask of the table: a seat's player, its gun's position, the
// game UI's script and the game's sounds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/core/Vector.h"

class RiZoda1_PlayerNode;

namespace RiZoda1_EffectSeats {
// The player on a server seat; null for an empty seat, and logged for a seat
// outside 0-3.
RiZoda1_PlayerNode* Player(int32_t serverSeat);
bool IsSelfSeat(int32_t serverSeat);
// The world position of the node's gun seat (z 0); zero without a node or a
// display seat outside 0-3.
engine::Vector3 GunPos(const RiZoda1_PlayerNode* node);
engine::Vector3 GunPosOfDisplay(int32_t displayPos);
void CallUI(const std::string& name, const std::vector<engine::Value>& args);
void PlaySound(const std::string& path);
}  // namespace RiZoda1_EffectSeats
