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
#include <vector>

#include "operator/LocalCentre.h"

namespace localop {

constexpr int64_t kSlotStartBalance = 100000;

// The win of a board in units of the bet per line (lines and scatters).
int32_t slotTitleWin(const std::array<uint8_t, 15>& symbols, const std::array<uint8_t, 15>& wilds, int32_t lines);

void slotTitleOperator(LocalCentre& room);

// The local operator's older-framework slot title (42): five reels of three
// rows, three lines (the middle, top and bottom rows); items 0 A, 1 B, 2 C,
// 3 the wild, 4 the scatter, 5 the bonus. Its results come from a fixed list
// of boards whose prizes were worked by hand, in an order drawn from the
// room's generator. The spin request is the title 41's (110); with
// `tableRules().badResult` the first result names item 60 and the second
// carries 14 cells; with `tableRules().lostResult` the second spin is
// answered by a keep-alive alone, its result never comes.
//
// 113 result round i32, cells u8 (n), n items u8 (column by column, row 0 at
//            the top), n wild multiples u8 (0: none), line prize i32,
//            scatter multiple i32 (both per unit bet on a line), win i32,
//            balance i64
struct OldSlotBoard {
    std::array<uint8_t, 15> items;
    std::array<uint8_t, 15> wilds;
    int32_t linePrize;
    int32_t scatterMultiple;
};
const std::vector<OldSlotBoard>& oldSlotBoards();

void oldSlotTitleOperator(LocalCentre& room);

}  // namespace localop
