#pragma once
// The local operator's guess map (35). The player stands on a level of the
// map, level 4 at first; each guess picks one of three cards for the level it
// stands on, and the level passes when the pick is the card drawn for it. The
// card is drawn once per level from the room's generator, so a player who
// never picks a card twice passes a level within three guesses. A guess for
// another level passes nothing. With `tableRules().badResult` the first
// answer names card 3, which does not exist.
//
// 64 where   round i32                          65 level   round i32, level i32
// 66 guess   round i32, level i32, pick i32 0-2
// 67 answer  round i32, level i32, card i32 0-2, passed u8, 3 spare, next level i32
#include <cstdint>

#include "operator/LocalCentre.h"

namespace localop {

constexpr int32_t kGuessMapStartLevel = 4;

void guessMapOperator(LocalCentre& room);

}  // namespace localop
