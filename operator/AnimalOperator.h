#pragma once
// The local operator's animal party (34). Each bet gets the round's result at
// once, decided here from a generator seeded per room: the lamp colours of
// the 24 slots, the slot the pointer stops over and the plate that stops
// under it. The first round is an ordinary one: that slot's colour and that
// plate's animal (colour x 4 + animal: 0 red lion .. 11 yellow rabbit). The
// next three deal the special results, one of each kind, in turn: every
// plate of one animal (12 + animal; the pointer stops over such a plate),
// every animal of one colour (16 + colour; it stops over a lamp of that
// colour) and extra turns (19 + turns, 2 or 3 turns, each stop winning its
// own colour and animal); then ordinary rounds again. The reply names where
// pointer and ring start (where the last round left them) and the slots each
// turn moves them, the pointer back, the ring forward, which land on each
// stop; the stakes on every winning area pay that many times the odds of the
// round's odds row. With `tableRules().badResult` the first round's pointer
// starts over a slot that does not exist; with `tableRules().wrongPayout`
// the all-of-one-colour round pays one more than its areas. The session's
// keep-alive is answered in kind.
//
// 100 bet    round i32, 12 stakes i32 (bet areas 0-11)
// 101 result round i32, result i32, odds row i32 (0-2), pointer slot i32,
//            ring offset i32, pointer steps i32, ring steps i32 (the first
//            turn), payout i32, 24 lamp colours u8 (0 red, 1 green,
//            2 yellow), turns i32 (1-12), then per further turn pointer
//            steps i32, ring steps i32
#include <cstdint>
#include <vector>

#include "operator/LocalCentre.h"

namespace localop {

void animalPartyOperator(LocalCentre& room);

// The areas a result wins: the one area of an ordinary result, the three of
// one animal, the four of one colour; for extra turns, each stop's own area
// (`stops`: colour x 4 + animal of each stop). Empty for a result out of range.
std::vector<int32_t> animalWinningAreas(int32_t result, const std::vector<int32_t>& stops);

}  // namespace localop
