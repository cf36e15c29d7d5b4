#pragma once
// The local operator's demo slot title (41): five reels of three rows,
// twenty paylines, symbols 0-5 paying, 6 the wild, 7 the scatter. Each spin
// request gets its result at once: one stop per reel drawn from a generator
// seeded per room over the title's own strips, read from its reel file when
// the room opens (the three symbols from the
// stop down), a multiple of 1 to 3 on each wild, and the win by the
// operator's own reading of the board: per line, the first paying symbol
// from the left with the wilds beside it (multiplying their multiples), or
// five wilds; scatters pay the whole bet times a multiple by the columns
// they show in. Every third spin from the second also turns the bonus lamp
// wheel: the stand-in draws one of its kBonusLamps lamps, paying its multiple
// (bonusLampTimes) of the whole bet. Every fourth spin from the first a box
// lands on a cell drawn, silver or gold drawn, paying its multiple
// (slotBoxTimes) of the whole bet into the balance. The balance starts at
// kSlotStartBalance. With `tableRules().badResult` the first spin's result
// names symbol 9; with `tableRules().wrongPayout` a lamp pays one more than
// its multiple; with `tableRules().lostResult` the second spin is answered
// by a keep-alive alone. A room whose title has no readable strips answers
// no spin.
//
// 110 spin   round i32, bet per line i32, lines i32
// 111 result round i32, 15 symbols u8 (column by column, row 0 at the top),
//            1 spare, 15 wild multiples u8 (0: no wild), 1 spare, win i32
//            (lines and scatters), balance i64 (after the lamp and the box),
//            lamp i8 (-1: the wheel does not turn, 0-25), box u8 (0: none,
//            1 silver, 2 gold), box cell u8 (0-14), 1 spare, lamp prize i64
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "operator/LocalCentre.h"

namespace localop {

constexpr int64_t kSlotStartBalance = 100000;

// The win of a board in units of the bet per line (lines and scatters).
int32_t slotTitleWin(const std::array<uint8_t, 15>& symbols, const std::array<uint8_t, 15>& wilds, int32_t lines);
// The win of a board by ways, in units of the bet per line: each symbol
// (wilds standing in, the scatter not) seen in the first three or more columns
// running pays its run by title 41's table, times the ways of picking one of
// its cells in each column of the run. Plain ways count a wild cell as one way
// and multiply the symbol's win by every wild multiple of its run; `linked`
// ways count a wild cell as many ways as its multiple and multiply nothing
// more. Scatters pay as in slotTitleWin.
int32_t slotTitleWaysWin(const std::array<uint8_t, 15>& symbols, const std::array<uint8_t, 15>& wilds, bool linked,
                         int32_t lines);
// The queued jackpot title's reading (45): plain ways, where a symbol whose run
// ends with the leading columns that hold wilds loses the ways made of those
// wild cells alone (the wild's own run keeps them); scatters pay the whole bet
// times a multiple by the scatter cells the board shows (scatterCellTimes).
// With `wildOnlyWaysKept` the wild-only ways pay every symbol as plain ways do.
int32_t queuedJackpotWaysWin(const std::array<uint8_t, 15>& symbols, const std::array<uint8_t, 15>& wilds,
                             int32_t lines, bool wildOnlyWaysKept = false);
// What the scatter cells of a board pay on title 45, times the whole bet.
int32_t scatterCellTimes(int cells);
constexpr int kBonusLamps = 26;
// What a lamp of the ring pays, times the whole bet (0 outside the ring).
int32_t bonusLampTimes(int lamp);
// What a box pays, times the whole bet: silver (1) 2, gold (2) 5, 0 for no box.
int32_t slotBoxTimes(int box);

void slotTitleOperator(LocalCentre& room);

// The local operator's older-framework slot title (42): five reels of three
// rows, three lines (the middle, top and bottom rows); items 0 A, 1 B, 2 C,
// 3 the wild (a multiple of 1 to 3), 4 the scatter, 5 the bonus. Each spin
// draws one stop per reel over the title's own strips and prices the board
// by the operator's reading: each line from the left, and from the right for
// A alone; A and B mix on a line at the mixed prizes unless A's own run pays
// more; scatters count along each line; a board of one item (wilds standing
// in) pays its plate. Every third spin from the second also turns its lamp
// ring: the stand-in draws one of its kOldLamps lamps, paying its multiple
// (oldLampTimes) of the whole bet; every fourth spin from the first lands a
// silver or gold box on a cell, as title 41's do (slotBoxTimes). The spin
// request is the title 41's (110); with
// `tableRules().badResult` the first result names item 60 and the second
// carries 14 cells; with `tableRules().wrongPayout` a lamp pays one more than
// its multiple; with `tableRules().lostResult` the second spin is answered by
// a keep-alive alone, its result never comes.
//
// 113 result round i32, cells u8 (n), n items u8 (column by column, row 0 at
//            the top), n wild multiples u8 (0: none), line prize i32,
//            scatter multiple i32 (both per unit bet on a line), win i32,
//            balance i64 (after the lamp and the box), lamp i8 (-1: the ring
//            does not turn, 0-11), box u8 (0: none, 1 silver, 2 gold), box
//            cell u8 (0-14), 1 spare, lamp prize i64
constexpr int kOldLamps = 12;
// What a lamp of the older title's ring pays, times the whole bet (0 outside the ring).
int32_t oldLampTimes(int lamp);
struct OldSlotPrize {
    int32_t linePrize = 0;        // per unit bet on a line, both ways summed
    int32_t scatterMultiple = 0;  // times the whole bet
    int32_t platePrize = 0;       // per unit bet on a line
    bool operator==(const OldSlotPrize&) const = default;
};
// With `scattersBothWays` each line's scatters are also read from its last
// column, paying again unless they fill the line.
OldSlotPrize oldSlotTitlePrize(const std::array<uint8_t, 15>& items, const std::array<uint8_t, 15>& wilds,
                               bool scattersBothWays = false);

void oldSlotTitleOperator(LocalCentre& room);

// The local operator's jackpot slot title (43): the reels and symbols of
// title 41 over its own strips, paid by linked ways (slotTitleWaysWin), and five jackpot pools,
// grand, super, major, minor and mini, that every spin feeds with a share of
// its bet. A board showing the scatter in three, four or five columns wins the
// mini, minor or major pool whole, which starts again from its seed. So that a
// run of any length meets the jackpot, every fifth spin from the second stops
// its first three, four, then five reels on a scatter; the others draw freely.
// The pools are pushed after every result. With `tableRules().badResult` the
// first result names symbol 9; with `tableRules().wrongPayout` the third
// spin's win is one more than its board pays.
//
// 116 result round i32, 15 symbols u8, 1 spare, 15 wild multiples u8, 1
//            spare, win i32 (lines and scatters), balance i64 (after the win
//            and the jackpot), jackpot tier i8 (-1: none, 0 grand .. 4 mini),
//            3 spare, jackpot paid i64
// 117 pools  5 pools i64, grand first
constexpr int kJackpotTiers = 5;
// The tier a board wins, -1 for none.
int jackpotTierOf(const std::array<uint8_t, 15>& symbols);
void jackpotSlotTitleOperator(LocalCentre& room);
// The queued jackpot title (45): title 43's pools, records and jackpot spins
// over its own strips, paid by queuedJackpotWaysWin; every fifth spin from the
// third stops its first three reels on a wild. With `tableRules().wrongPayout`
// the third spin keeps the wild-only ways (queuedJackpotWaysWin's
// `wildOnlyWaysKept`).
void queuedJackpotSlotTitleOperator(LocalCentre& room);

// The local operator's wheel slot title (44): title 41's lines and prizes
// (slotTitleWin) and title 43's pools over its own strips, where a board
// showing the scatter in three
// or more columns turns the prize wheel instead: fifteen plates
// (wheelPlate) paying a multiple of the whole bet, a number of free games, or
// the grand pool whole. A free game costs nothing and feeds no pool. Spins 2
// and 7 stop their first three reels on a scatter; their wheels land on free
// games, then on the grand pool (the drawn plate's next of that kind). The
// pools are pushed after every result (117). With `tableRules().badResult`
// the first result names symbol 9.
//
// 118 result round i32, 15 symbols u8, 1 spare, 15 wild multiples u8, 1
//            spare, win i32 (lines and scatters), balance i64, wheel plate
//            u8 (0: no wheel, 1-15), free games left u8, free spin u8 (1:
//            this spin cost nothing), 1 spare, wheel prize i64
enum class WheelPlateType : int32_t { Bonus = 0, SuperBonus = 1, FreeGames = 2, Grand = 3 };
constexpr int kWheelPlates = 15;
// A plate's kind and value (the bet multiple or the free games), 1 to 15.
std::pair<WheelPlateType, int32_t> wheelPlate(int plate);
void wheelSlotTitleOperator(LocalCentre& room);

// The local operator's special-board title (46): the older title's board,
// items, lines and prizes (oldSlotTitlePrize) over its own strips, one pool
// that every paid spin feeds with a fifth of its bet, and a bonus round:
// a paid board showing the bonus item (5) in three or more columns gives
// three respins that cost nothing, on which every bonus cell holds and the
// other cells draw again (their lines pay as usual). The round's last respin
// pays the pool whole when every column holds a bonus (the pool starts again
// from its seed), else the whole bet for each bonus cell held. Spin 3 stops
// its first three reels on a bonus and its respins add one to columns 4 and
// 5, so a run of any length meets the round and the pool. The pool is pushed
// after every result (117, one pool). With `tableRules().badResult` the first
// result names item 60; with `tableRules().wrongPayout` a round's bonus pays
// one more than it should; with `tableRules().lostResult` the second spin is
// answered by a keep-alive alone.
//
// 119 result round i32, cells u8 (15), 15 items u8, 15 wild multiples u8,
//            line prize i32, scatter multiple i32, win i32, balance i64,
//            respins left u8, respin u8 (1: this spin cost nothing), bonus
//            cells held u8, 1 spare, bonus paid i64
constexpr int kBonusRespins = 3;
constexpr int64_t kBonusPoolSeed = 50'000;
// The columns showing the older title's bonus item (5).
int bonusColumns(const std::array<uint8_t, 15>& items);
void specialBoardSlotTitleOperator(LocalCentre& room);

// The local operator's respin board title (54): title 41's symbols, lines
// and prizes (slotTitleWin) over its own strips, played on a board whose
// cells spin one by one. A paid board showing the scatter (7) in three or
// more columns gives kBoardRespins respins that cost nothing, on which every
// scatter cell holds and the other cells draw again (their lines and
// scatters pay as usual). The round's last respin turns the turntable to a
// plate drawn, paying its multiple (boardTurnTimes) of the whole bet. Spin 3
// stops its first three reels on a scatter. With `tableRules().badResult` the
// first result names symbol 9; with `tableRules().wrongPayout` a turntable
// pays one more than its plate.
//
// 129 result round i32, 15 symbols u8, 1 spare, 15 wild multiples u8, 1
//            spare, win i32, balance i64 (after the turntable), respins left
//            u8, respin u8 (1: this spin cost nothing), scatter cells held
//            u8, turntable plate u8 (0: none, 1-8), turntable prize i64
constexpr int kBoardRespins = 3, kBoardTurnPlates = 8;
// A turntable plate's multiple of the whole bet, plates 1 to 8 (0 outside them).
int32_t boardTurnTimes(int plate);
void respinBoardSlotTitleOperator(LocalCentre& room);

// The local operator's wheel title on the older reels (47): the older
// title's board, items, lines and prizes (oldSlotTitlePrize) over its own
// strips, where a board showing the scatter (4) in three or more columns
// turns a prize wheel of ten slots (zuppWheelTimes) to one drawn, paying its
// multiple of the whole bet. Spins 2 and 6 stop their first three reels on a
// scatter. With `tableRules().badResult` the first result names item 60; with
// `tableRules().wrongPayout` a wheel pays one more than its slot.
//
// 121 result round i32, cells u8 (15), 15 items u8, 15 wild multiples u8,
//            line prize i32, scatter multiple i32, win i32, balance i64
//            (after the wheel), wheel slot i8 (-1: no wheel, 0-9), 3 spare,
//            wheel prize i64
constexpr int kZuppWheelSlots = 10;
// What a wheel slot pays, times the whole bet.
int32_t zuppWheelTimes(int slot);
// The columns showing the older title's scatter (4).
int oldScatterColumns(const std::array<uint8_t, 15>& items);
void zuppWheelSlotTitleOperator(LocalCentre& room);

// The local operator's collector title (48): the older title's board,
// items, lines and prizes (oldSlotTitlePrize) over its own strips, and one
// pool that every spin feeds with a fifth of its bet. Every bonus cell (5) a
// board shows is collected; the spin whose cells bring the collection to
// kCollectGoal pays the pool whole (cells past the goal are not kept), and
// the collection and the pool start again. Spins 2 and 3 stop their first
// three reels on a bonus. The pool is pushed after every result (117, one
// pool). With `tableRules().badResult` the first result names item 60; with
// `tableRules().wrongPayout` a full collection pays one more than the pool.
//
// 122 result round i32, cells u8 (15), 15 items u8, 15 wild multiples u8,
//            line prize i32, scatter multiple i32, win i32, balance i64,
//            collected u8 (after this spin), goal u8 (1: reached on this
//            spin), 2 spare, pool paid i64
constexpr int kCollectGoal = 6;
constexpr int64_t kCollectPoolSeed = 20'000;
void collectorSlotTitleOperator(LocalCentre& room);

// The local operator's horse race title (49): the older title's board,
// items, lines and prizes (oldSlotTitlePrize) over its own strips, where a
// board showing the scatter (4) in three or more columns starts a race of
// kRaceHorses horses; the stand-in draws the winner, whose multiple
// (raceHorseTimes) of the whole bet is paid. Its scatters are read along each
// line both ways (oldSlotTitlePrize's `scattersBothWays`). Spins 2 and 5 stop their first
// three reels on a scatter. With `tableRules().badResult` the first result
// names item 60; with `tableRules().wrongPayout` a race pays one more than
// its winner.
//
// 123 result round i32, cells u8 (15), 15 items u8, 15 wild multiples u8,
//            line prize i32, scatter multiple i32, win i32, balance i64
//            (after the race), winner i8 (-1: no race, 0-4), 3 spare, race
//            prize i64
constexpr int kRaceHorses = 5;
// What a winning horse pays, times the whole bet.
int32_t raceHorseTimes(int horse);
void horseRaceSlotTitleOperator(LocalCentre& room);

// The local operator's task strip title (50): the older title's board,
// items, lines and prizes (oldSlotTitlePrize) over its own strips, and a loop
// of kTaskLoop tasks (taskLevel) of which each paid spin finishes the next; a
// task of level kChestLevel or more is a chest, paying its variant's multiple
// (chestTimes: the level past kChestLevel, the last variant for any higher)
// of the whole bet. With `tableRules().badResult` the first result names item
// 60; with `tableRules().wrongPayout` a chest pays one more than its variant.
//
// 124 result round i32, cells u8 (15), 15 items u8, 15 wild multiples u8,
//            line prize i32, scatter multiple i32, win i32, balance i64
//            (after the chest), tasks done u16 (after this spin), chest
//            variant i8 (-1: no chest), 1 spare, chest prize i64
constexpr int kTaskLoop = 10, kChestLevel = 6, kChestVariants = 3;
// The level of the n-th task finished (1 the first).
int32_t taskLevel(int32_t n);
// What a chest variant pays, times the whole bet.
int32_t chestTimes(int variant);
void taskStripSlotTitleOperator(LocalCentre& room);
// The chest strip title (51, folder "ruvo2"): the task strip title's play over
// its own strips, with the same result.
void chestStripSlotTitleOperator(LocalCentre& room);

// The local operator's bingo wheel title (52): the older title's board,
// items, lines and prizes (oldSlotTitlePrize) over its own strips, where a
// board showing the bonus item (5) in three or more columns starts a bingo
// round: the stand-in shoots 3 to 5 balls (kBingoMaxBalls at most), each
// into one of kBingoHoles holes drawn (the last the centre's special hole),
// and pays each hole's multiple (bingoHoleTimes) of the whole bet. Spins 2
// and 5 stop their first three reels on a bonus. With `tableRules().badResult`
// the first result names item 60; with `tableRules().wrongPayout` a round
// pays one more than its holes.
//
// 125 result round i32, cells u8 (15), 15 items u8, 15 wild multiples u8,
//            line prize i32, scatter multiple i32, win i32, balance i64
//            (after the round), balls u8 (0: no round), 3 spare, round prize
//            i64, kBingoMaxBalls holes u8 (ball by ball; 0 past the balls)
constexpr int kBingoHoles = 9, kBingoMaxBalls = 7;
// What a hole pays, times the whole bet.
int32_t bingoHoleTimes(int hole);
void bingoWheelSlotTitleOperator(LocalCentre& room);

// The local operator's animal bonus title (53): the older title's board,
// items, lines and prizes (oldSlotTitlePrize) over its own strips; every cell
// of the middle row showing an item below kAnimalKinds brings the player one
// animal of that kind, held across spins. A board showing the bonus item (5)
// in three or more columns starts the animal bonus: the stand-in feeds 1 to
// kAnimalFeeds distinct cells drawn, each with a kind drawn, and pays each
// feed's multiple (animalFeedTimes) of the whole bet. Spins 2 and 5 stop
// their first three reels on a bonus. The player trades held animals for
// coins (animalSalePrice); a trade of animals not held is refused. With
// `tableRules().badResult` the first result names item 60; with
// `tableRules().wrongPayout` a bonus pays one more than its feeds.
//
// 126 result round i32, cells u8 (15), 15 items u8, 15 wild multiples u8,
//            line prize i32, scatter multiple i32, win i32, balance i64
//            (after the bonus), animals held u8 (4, after this spin), cells
//            fed u8 (0: no bonus), 3 fed cells u8, 3 feed kinds u8, 1 spare,
//            bonus prize i64
// 127 sell   round i32, animals u8 (4)
// 128 sold   traded u8 (1: yes), animals u8 (4), animals held u8 (4, after),
//            3 spare, paid i64 (0 when refused), balance i64
constexpr int kAnimalKinds = 4, kAnimalFeeds = 3;
// What one feed of a kind pays, times the whole bet.
int32_t animalFeedTimes(int kind);
// What a trade of these animals pays: their weights (10, 20, 30, 50) times
// their kinds' multiples (1, 2, 3, 1), times the ratio in percent by the
// animals taken (100, 110, 120, 150 for 1 to 4) plus, per kind taken, by how
// many of it (0, 5, 10, 20 for 1 to 4); 0 for a trade of no or more than four animals.
int64_t animalSalePrice(const std::array<uint8_t, kAnimalKinds>& take);
void animalBonusSlotTitleOperator(LocalCentre& room);

// The local operator's three-reel title (55): three reels of three rows,
// five lines (the middle, top and bottom rows, then the two diagonals);
// items 0 seven, 1 triple bar, 2 double bar, 3 single bar, 4 cherry, 5 the
// wild (a multiple of 1 to 3). Each spin draws one stop per reel over the
// title's own strips and prices each line by the operator's reading: from
// the left, the first item that is no wild leads and every wild before the
// line breaks stands in for it, multiplying (a wild never stands in for a
// cherry). A line that runs through pays its three of the lead times its
// wilds, three wilds pay kThreeWilds; a broken line pays kAnyBars when
// every item on it that is no wild is a bar, else its cherries (a wild
// before the break counts as one more) by the cherry's table; either times the
// wilds before the break, and a broken line led by wilds alone pays their
// multiple. The even spins play the title's second board: its own strips
// (the reel file of control type 1, which holds each seven three times in
// a row: the clients' tall seven) and the other reading of broken lines
// (every wild on the line counts, on the older title only those before the
// break). Spin 1 stops its reels on a triple, a double and a single bar in
// the middle row, spin 2 on a cherry, a seven and a wild there, so a run of
// any seed pays any bars and cherries, and a line with a wild past its break
// on the second board. With `tableRules().badResult` the first result names
// item 9; with `tableRules().wrongPayout` the win of spin
// kThreeReelWrongRound (on the second board) is one more than its lines
// pay; with `tableRules().lostResult` the second spin is answered by a
// keep-alive alone.
//
// 130 result round i32, 9 items u8 (column by column, row 0 at the top), 9
//            wild multiples u8 (0: none), board u8 (0 first, 1 second), 1
//            spare, win i32, balance i64
constexpr int kThreeReelCells = 9, kThreeReelLines = 5, kThreeReelWrongRound = 4;
// The board a spin of either three-reel title plays: 1 (the second) on even rounds, else 0.
uint8_t threeReelBoardOf(int32_t round);
constexpr int32_t kThreeWilds = 300, kAnyBars = 5;
// What the board's lines pay per unit bet on a line, line by line; with
// `wildsAnywhere` (the older title's reading) a broken line counts every
// wild on it, not only those before the break.
std::array<int32_t, kThreeReelLines> threeReelLinePrizes(const std::array<uint8_t, kThreeReelCells>& items,
                                                         const std::array<uint8_t, kThreeReelCells>& wilds,
                                                         bool wildsAnywhere = false);
void threeReelSlotTitleOperator(LocalCentre& room);

// The local operator's three-reel title on the older reels (58): title 55's
// board, items, lines, strips' draw, planted spins and faults, where a broken
// line counts every wild on it: their multiples, and one more cherry where
// cherries stand, wherever the wilds stand on the line. Every third spin
// from the second also turns its bonus turntable of kOlderTurnPlates plates
// to one the stand-in draws, paying its multiple (olderTurnTimes) of the
// whole bet. Its result has the older titles' layout.
//
// 131 result round i32, cells u8 (9), 9 items u8, 9 wild multiples u8, line
//            prize i32 (per unit bet on a line), scatter multiple i32 (0),
//            win i32, balance i64 (after the turntable), turntable plate i8
//            (-1: none, 0-7), board u8 (0 first, 1 second), 2 spare,
//            turntable prize i64
constexpr int kOlderTurnPlates = 8;
// What a turntable plate pays, times the whole bet (0 outside the plates).
int32_t olderTurnTimes(int plate);
void olderThreeReelSlotTitleOperator(LocalCentre& room);

// With `tableRules().withheldFeatures` the spins a title's scenario stops on
// its scatter or bonus draw freely like the others, so its features come
// only when the strips bring them. Titles 41 and 42 have no such spins, and
// the task strip titles' chests come with fixed tasks, not with a stop.

// The strips of a title's reel file ("type1_group1_reel<r>_1=<ids>" for reels 1
// to `reels`, ids below `items`), or why not.
std::optional<std::vector<std::vector<uint8_t>>> readReelStrips(const std::string& path, int reels, int items,
                                                                std::string* why);
// Where the stand-in reads a title's strips of a control type (0: the base
// strips): below tableRules().contentRoot, in the title's folder ("game_<id>"
// unless it has a folder of its own).
std::string reelStripFile(int32_t gameId, const std::string& folder = {}, int controlType = 0);

}  // namespace localop
