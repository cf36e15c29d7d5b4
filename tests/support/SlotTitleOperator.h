#pragma once
// The local operator's demo slot title (41): five reels of three rows,
// twenty paylines, symbols 0-5 paying, 6 the wild, 7 the scatter. Each spin
// request gets its result at once: one stop per reel drawn from a generator
// seeded per room over the title's own strips (the three symbols from the
// stop down), a multiple of 1 to 3 on each wild, and the win by the
// operator's own reading of the board: per line, the first paying symbol
// from the left with the wilds beside it (multiplying their multiples), or
// five wilds; scatters pay the whole bet times a multiple by the columns
// they show in. The balance starts at kSlotStartBalance. With
// `tableRules().badResult` the first spin's result names symbol 9.
//
// 110 spin   round i32, bet per line i32, lines i32
// 111 result round i32, 15 symbols u8 (column by column, row 0 at the top),
//            1 spare, 15 wild multiples u8 (0: no wild), 1 spare, win i32,
//            balance i64
#include <array>
#include <cstdint>

#include "support/LocalCentre.h"

namespace testsupport {

constexpr int64_t kSlotStartBalance = 100000;

// The win of a board in units of the bet per line (lines and scatters).
int32_t slotTitleWin(const std::array<uint8_t, 15>& symbols, const std::array<uint8_t, 15>& wilds, int32_t lines);

void slotTitleOperator(LocalCentre& room);

}  // namespace testsupport
