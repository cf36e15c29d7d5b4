#pragma once
// The local operator's jewel board (33). Each play request gets a whole
// round, decided here from a generator seeded per room: a full board with
// rows in reserve, eliminations of three cells grouped in cascade steps
// (each step's cells leave and the columns fall before the next), drills (one
// at least in the first round),
// a box, and on every second round a boss attack that knocks a 2x2 block out
// and is followed by one more elimination. An elimination pays
// bet x cells x (its step + 1). With `tableRules().badResult` the first
// round's first cell lies outside the board.
//
// 60 play  round i32, bet i32, level i32 (1: 4x4, 2: 5x5, other: 6x6)
// 61 round behind the head: ext i32, exp i32, drills u16, box u16, element
//    groups u16, eliminations u16; 4 types per group; per elimination value
//    i32, step u16, cells u16; the cells, one byte each (row << 4 | column),
//    padded to four; with ext: remove groups u16, eliminations u16, the
//    remove groups, the eliminations and their cells as above.
#include "operator/LocalCentre.h"

namespace localop {

void jewelOperator(LocalCentre& room);

}  // namespace localop
