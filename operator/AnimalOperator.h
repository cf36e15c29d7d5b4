#pragma once
// The local operator's animal party (34). Each bet gets the round's result at
// once, decided here from a generator seeded per room: the lamp colours of
// the 24 slots, the slot the pointer stops over and the plate that stops
// under it, so the result is that slot's colour and that plate's animal
// (colour x 4 + animal: 0 red lion .. 11 yellow rabbit). The reply names
// where pointer and ring start (where the last round left them) and the
// slots each turns, the pointer back, the ring forward, which land on the
// result; the stake on the result's area pays that many times the odds of
// the round's odds row. With `tableRules().badResult` the first round's pointer
// starts over a slot that does not exist. The session's keep-alive is
// answered in kind.
//
// 100 bet    round i32, 12 stakes i32 (bet areas 0-11)
// 101 result round i32, result i32, odds row i32 (0-2), pointer slot i32,
//            ring offset i32, pointer steps i32, ring steps i32, payout i32,
//            24 lamp colours u8 (0 red, 1 green, 2 yellow)
#include "operator/LocalCentre.h"

namespace localop {

void animalPartyOperator(LocalCentre& room);

}  // namespace localop
