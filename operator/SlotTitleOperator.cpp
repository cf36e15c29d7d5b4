#include "operator/SlotTitleOperator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>
#include <vector>

#include "operator/CardTableOperators.h"
#include "operator/TableLayouts.h"

namespace localop {

namespace {

constexpr uint8_t kSpin = 110, kResult = 111, kOldResult = 113;
constexpr int kReels = 5, kRows = 3, kWild = 6, kScatter = 7, kBadSymbol = 9;

// The row each payline takes in each column.
constexpr int kLines[20][kReels] = {
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
    {0, 0, 1, 2, 2}, {2, 2, 1, 0, 0}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 1, 1, 1, 0},
    {2, 1, 1, 1, 2}, {1, 0, 1, 0, 1}, {1, 2, 1, 2, 1}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
    {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {0, 2, 2, 2, 0},
};
// What three, four and five of a symbol pay per unit bet on the line.
constexpr int32_t kPays[8][3] = {{5, 20, 100}, {5, 15, 75}, {4, 10, 50}, {3, 8, 40},
                                 {2, 5, 25},   {2, 5, 20},  {10, 50, 250}, {0, 0, 0}};
// The whole bet's multiple by the columns showing a scatter.
constexpr int32_t kScatterTimes[6] = {0, 0, 0, 2, 5, 10};

int32_t i32(const Bytes& b, size_t off) { return b.size() >= off + 4 ? int32_t(readLe(b, off, 4)) : 0; }

struct Machine {
    std::mutex mutex;
    std::mt19937 gen;
    bool bad = false;
    bool lost = false;
    bool withheld = false;  // the scenario's spins stop freely
    int64_t balance = kSlotStartBalance;
    std::vector<std::vector<uint8_t>> strips;  // empty: the title's file could not be read
};

struct Spin {
    int32_t round, perLine, lines;
};
Spin readSpin(const ReceivedFrame& f) {
    const Bytes body = f.body();
    return {i32(body, 0), i32(body, 4), i32(body, 8)};
}

std::shared_ptr<Machine> machineFor(int32_t gameId, int items, const std::string& folder = {}, int reels = kReels) {
    auto m = std::make_shared<Machine>();
    m->gen = tableGenerator(gameId);
    m->bad = tableRules().badResult;
    m->lost = tableRules().lostResult;
    m->withheld = tableRules().withheldFeatures;
    std::string why;
    if (auto strips = readReelStrips(reelStripFile(gameId, folder), reels, items, &why))
        m->strips = std::move(*strips);
    else
        std::fprintf(stderr, "[error] slot title %d stand-in: %s; no spin is answered\n", int(gameId), why.c_str());
    return m;
}

struct Board {
    std::array<uint8_t, 15> cells{}, wilds{};
};
// One stop per reel, the three cells from it down, column by column; each
// `wild` cell draws its multiple of 1 to 3 as it is placed.
// The first `scatterReels` reels stop with a `scatter` in a drawn row
// (reels without one draw freely); a machine that withholds its features
// draws every reel freely.
Board drawBoard(Machine& m, uint8_t wild, int scatterReels = 0, uint8_t scatter = 0) {
    Board b;
    if (m.withheld) scatterReels = 0;
    for (int c = 0; c < kReels; ++c) {
        const auto& strip = m.strips[size_t(c)];
        size_t stop = m.gen() % strip.size();
        if (c < scatterReels) {
            std::vector<size_t> at;
            for (size_t k = 0; k < strip.size(); ++k)
                if (strip[k] == scatter) at.push_back(k);
            if (!at.empty()) stop = (at[stop % at.size()] + strip.size() * kRows - m.gen() % kRows) % strip.size();
        }
        for (int r = 0; r < kRows; ++r) {
            const size_t cell = size_t(c * kRows + r);
            b.cells[cell] = strip[(stop + size_t(r)) % strip.size()];
            if (b.cells[cell] == wild) b.wilds[cell] = uint8_t(1 + m.gen() % 3);
        }
    }
    return b;
}

// The columns showing the scatter.
int scatterColumns(const std::array<uint8_t, 15>& symbols) {
    int columns = 0;
    for (int c = 0; c < kReels; ++c)
        for (int r = 0; r < kRows; ++r)
            if (symbols[size_t(c * kRows + r)] == kScatter) {
                ++columns;
                break;
            }
    return columns;
}

// The spin the stand-in does not answer with a result: a keep-alive keeps the server alive.
bool lostSpin(const Machine& m, int32_t round) { return m.lost && round == 2; }

// A stand-in's spins, each read under its machine's lock: a machine without
// strips answers nothing and, where the title can lose one, the lost spin
// gets only a keep-alive; `answer` plays the rest.
template <class Answer>
void onSpin(FramedServer& play, const std::shared_ptr<Machine>& m, bool canLose, Answer answer) {
    play.on(kSpin, [&play, m, canLose, answer](const ReceivedFrame& f) {
        std::lock_guard lock(m->mutex);
        const Spin spin = readSpin(f);
        if (m->strips.empty()) return PeerActions{};
        if (canLose && lostSpin(*m, spin.round)) return PeerActions{play.sealed(LocalCentre::kKeepAlive)};
        return answer(spin);
    });
}

// What every result of the five-reel titles starts with: round i32, 15
// symbols u8, 1 spare, 15 wild multiples u8, 1 spare, win i32, balance i64;
// `size` bytes in all. A machine's first bad result names symbol 9.
LeRecord boardRecord(size_t size, int32_t round, const Board& b, int32_t win, Machine& m) {
    LeRecord r(size);
    r.u32(0, uint32_t(round));
    for (size_t k = 0; k < 15; ++k) r.u8(4 + k, b.cells[k]).u8(20 + k, b.wilds[k]);
    if (m.bad) r.u8(4, kBadSymbol);
    m.bad = false;
    r.u32(36, uint32_t(win)).u64(40, uint64_t(m.balance));
    return r;
}

}  // namespace

int32_t slotTitleWin(const std::array<uint8_t, 15>& symbols, const std::array<uint8_t, 15>& wilds, int32_t lines) {
    int32_t win = 0;
    for (int l = 0; l < 20 && l < lines; ++l) {
        int symbol = -1, count = 0;
        int32_t times = 1;
        for (int c = 0; c < kReels; ++c) {
            const size_t cell = size_t(c * kRows + kLines[l][c]);
            const int s = symbols[cell];
            if (wilds[cell] > 0) {
                // The scatter takes no wild once it leads the line.
                if (symbol == kScatter) break;
                times *= wilds[cell];
            } else if (symbol < 0) {
                symbol = s;
            } else if (s != symbol) {
                break;
            }
            ++count;
        }
        if (symbol < 0) symbol = kWild;
        if (count >= 3) win += kPays[symbol][count - 3] * times;
    }
    return win + kScatterTimes[scatterColumns(symbols)] * lines;
}

namespace {

struct WaysReading {
    bool linked = false;
    bool wildOnlyWaysTaken = false;
    bool scattersByCells = false;
};

// The scatter cells a board shows.
int scatterCells(const std::array<uint8_t, 15>& symbols) {
    return int(std::count(symbols.begin(), symbols.end(), uint8_t(kScatter)));
}

// Title 45's multiples by the scatter cells, 0 to 15.
constexpr int32_t kScatterCellTimes[16] = {0, 0, 0, 2, 5, 10, 15, 20, 30, 40, 50, 60, 80, 100, 150, 200};

int32_t waysWin(const std::array<uint8_t, 15>& symbols, const std::array<uint8_t, 15>& wilds,
                const WaysReading& reading, int32_t lines) {
    // The leading columns holding a wild, and the ways of picking one wild cell in each.
    int leadWildColumns = 0;
    int64_t wildOnlyWays = 1;
    for (int c = 0; c < kReels; ++c) {
        int64_t cells = 0;
        for (int r = 0; r < kRows; ++r) cells += wilds[size_t(c * kRows + r)] > 0 ? 1 : 0;
        if (cells == 0) break;
        ++leadWildColumns;
        wildOnlyWays *= cells;
    }
    int64_t win = 0;
    // The scatter takes no wild and pays nothing by ways.
    for (int symbol = 0; symbol < kScatter; ++symbol) {
        int64_t ways = 1, times = 1;
        int run = 0;
        for (int c = 0; c < kReels; ++c) {
            int own = 0, wildCells = 0, wildSum = 0;
            int64_t wildProduct = 1;
            for (int r = 0; r < kRows; ++r) {
                const size_t cell = size_t(c * kRows + r);
                if (wilds[cell] > 0) {
                    ++wildCells;
                    wildSum += wilds[cell];
                    wildProduct *= wilds[cell];
                } else if (symbols[cell] == symbol) {
                    ++own;
                }
            }
            if (own + wildCells == 0) break;
            ++run;
            // Linked ways weigh a wild cell by its multiple; plain ways count it
            // once and multiply the whole win by every wild of the run.
            ways *= reading.linked ? own + wildSum : own + wildCells;
            times *= reading.linked ? 1 : wildProduct;
        }
        // A run that goes no further than the wilds does not pay for the wilds alone.
        if (reading.wildOnlyWaysTaken && symbol != kWild && leadWildColumns >= 1 && run == leadWildColumns)
            ways -= wildOnlyWays;
        if (run >= 3 && ways >= 1) win += kPays[symbol][run - 3] * ways * times;
    }
    const int32_t scatterTimes =
        reading.scattersByCells ? kScatterCellTimes[scatterCells(symbols)] : kScatterTimes[scatterColumns(symbols)];
    return int32_t(win + scatterTimes * lines);
}

}  // namespace

int32_t slotTitleWaysWin(const std::array<uint8_t, 15>& symbols, const std::array<uint8_t, 15>& wilds,
                         bool linked, int32_t lines) {
    return waysWin(symbols, wilds, {linked, false, false}, lines);
}

int32_t queuedJackpotWaysWin(const std::array<uint8_t, 15>& symbols, const std::array<uint8_t, 15>& wilds,
                             int32_t lines, bool wildOnlyWaysKept) {
    return waysWin(symbols, wilds, {false, !wildOnlyWaysKept, true}, lines);
}

int32_t scatterCellTimes(int cells) { return cells >= 0 && cells <= 15 ? kScatterCellTimes[cells] : 0; }

namespace {

// What each lamp of the ring pays, times the whole bet.
constexpr int32_t kLampTimes[kBonusLamps] = {2, 1, 3, 1, 5, 1, 2, 1, 3, 1, 10, 1, 2,
                                             1, 3, 1, 5, 1, 2, 1, 3, 1, 20, 1, 2, 1};
constexpr int32_t kLampEvery = 3;

// A lamp ring of `count` lamps paying `times` (of the whole bet): every third
// spin from the second it turns to a lamp drawn. Gives the lamp (-1: the ring
// does not turn) and its prize; a wrong payout pays one more.
std::pair<int, int64_t> turnLamp(Machine& m, int32_t round, const int32_t* times, int count, int64_t bet,
                                 bool wrongPayout) {
    if (round % kLampEvery != 2) return {-1, 0};
    const int lamp = int(m.gen() % uint32_t(count));
    return {lamp, int64_t(times[lamp]) * bet + (wrongPayout ? 1 : 0)};
}

constexpr int32_t kBoxEvery = 4;
constexpr int32_t kBoxTimes[3] = {0, 2, 5};

// The boxes of a title draw from a generator of their own, so its boards are
// those of a title without boxes.
std::shared_ptr<std::mt19937> boxGenerator(int32_t gameId) {
    std::seed_seq seed{uint32_t(tableGenerator(gameId)()), 0xb0cu};
    return std::make_shared<std::mt19937>(seed);
}

struct Box {
    int kind = 0;  // 0 none, 1 silver, 2 gold
    int cell = 0;
};
// Every fourth spin from the first lands a silver or gold box on a cell drawn.
Box landBox(int32_t round, std::mt19937& boxes) {
    if (round % kBoxEvery != 1) return {};
    Box b;
    b.kind = 1 + int(boxes() % 2);
    b.cell = int(boxes() % uint32_t(kReels * kRows));
    return b;
}

}  // namespace

int32_t bonusLampTimes(int lamp) { return lamp >= 0 && lamp < kBonusLamps ? kLampTimes[lamp] : 0; }
int32_t slotBoxTimes(int box) { return box >= 1 && box <= 2 ? kBoxTimes[box] : 0; }

void slotTitleOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto m = machineFor(41, 8);
    auto boxes = boxGenerator(41);
    const bool wrongPayout = tableRules().wrongPayout;
    onSpin(play, m, true, [&play, m, boxes, wrongPayout](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        const Board board = drawBoard(*m, kWild);
        const int32_t win = perLine * slotTitleWin(board.cells, board.wilds, lines);
        const int64_t bet = int64_t(perLine) * lines;
        const auto [lamp, lampPrize] = turnLamp(*m, round, kLampTimes, kBonusLamps, bet, wrongPayout);
        const Box box = landBox(round, *boxes);
        m->balance += win + lampPrize + int64_t(slotBoxTimes(box.kind)) * bet - bet;
        LeRecord r = boardRecord(60, round, board, win, *m);
        r.u8(48, uint8_t(int8_t(lamp))).u8(49, uint8_t(box.kind)).u8(50, uint8_t(box.cell));
        r.u64(52, uint64_t(lampPrize));
        return PeerActions{play.sealed(kResult, r.b)};
    });
}


namespace {

constexpr int kOldItems = 6, kOldScatter = 4;
constexpr uint8_t kOldWild = 3;
// The older title's own table, per item A, B, C, wild, scatter, bonus: the
// shortest run that pays, whether it also pays from the right, whether a wild
// stands in for it, its mix group (A and B: group 1), and what a run of 1 to
// 5 pays per unit bet on the line.
constexpr int kOldShortest[kOldItems] = {2, 3, 3, 2, 9, 9};
constexpr bool kOldBothWays[kOldItems] = {true, false, false, false, false, false};
constexpr bool kOldWildFor[kOldItems] = {true, true, true, true, false, false};
constexpr int kOldGroup[kOldItems] = {1, 1, 0, 0, 0, 0};
constexpr int32_t kOldPays[kOldItems][5] = {{0, 2, 5, 10, 50}, {0, 2, 4, 8, 40}, {0, 0, 3, 6, 30},
                                            {0, 30, 60, 90, 500}, {}, {}};
// A mixed run of group 1, by its length.
constexpr int32_t kOldMixPays[5] = {0, 1, 3, 7, 20};
// The whole bet's multiple by the scatters on one line.
constexpr int32_t kOldScatterTimes[5] = {0, 2, 5, 10, 20};
// A whole board of one item.
constexpr int32_t kOldPlates[kOldItems] = {500, 400, 300, 0, 0, 0};
// The row of each line: middle, top, bottom.
constexpr int kOldLineRows[3] = {1, 0, 2};

struct Run {
    int item = -1, group = 0, length = 0;
    int32_t wild = 1;  // the product of its wilds' multiples
};

// What a run pays per unit bet; a mixed run falls back to its run before
// the first other item of the group when that pays more.
int32_t runPays(const Run& run, const Run& pure, bool mixed) {
    if (run.item < 0 || run.length < kOldShortest[run.item]) return 0;
    if (!mixed) return kOldPays[run.item][run.length - 1] * run.wild;
    const int32_t pureBase =
        pure.item >= 0 && pure.length >= kOldShortest[pure.item] ? kOldPays[pure.item][pure.length - 1] : 0;
    const int32_t mixBase = kOldMixPays[run.length - 1];
    if (mixBase < pureBase) return pureBase * pure.wild;
    return mixBase * run.wild;
}

// One line read from its first column or from its last; a run from the right
// pays only for an item that pays both ways and never over the whole line
// (that one is the left reading's).
int32_t linePays(const std::array<uint8_t, 15>& items, const std::array<uint8_t, 15>& wilds, int row,
                 bool fromRight) {
    Run run, pure;
    bool real = false, mixed = false;
    int visited = 0;
    for (int k = 0; k < kReels; ++k) {
        const size_t cell = size_t((fromRight ? kReels - 1 - k : k) * kRows + row);
        const int id = items[cell], group = kOldGroup[id];
        const bool wild = wilds[cell] >= 1;
        if (run.item < 0) run = {id, group, 0, 1};
        const bool match = id == run.item || (group > 0 && group == run.group);
        if (wild) {
            if (!match && real && !kOldWildFor[run.item]) break;
            run.wild *= wilds[cell];
        } else {
            if (fromRight && real && !kOldBothWays[run.item]) return 0;
            if (!match && real) break;
            if (!real) run.group = group;
            if (match && id != run.item && !mixed) {
                pure = run;
                mixed = true;
            }
            run.item = id;
            real = true;
        }
        ++run.length;
        ++visited;
    }
    if (fromRight && (visited == kReels || !kOldBothWays[run.item])) return 0;
    return runPays(run, pure, mixed);
}

int32_t platePays(const std::array<uint8_t, 15>& items, const std::array<uint8_t, 15>& wilds) {
    int plate = -1;
    bool referenceWild = false;
    int32_t times = 1;
    for (size_t cell = 0; cell < items.size(); ++cell) {
        const bool wild = wilds[cell] >= 1;
        // Leading wilds hand the plate item to the first cell after them.
        if (plate < 0 || referenceWild) {
            plate = items[cell];
            referenceWild = wild;
        }
        if (items[cell] != plate && !(wild && kOldWildFor[plate])) return 0;
        if (wilds[cell] >= 2) times *= wilds[cell];
    }
    return kOldPlates[plate] * times;
}

}  // namespace

OldSlotPrize oldSlotTitlePrize(const std::array<uint8_t, 15>& items, const std::array<uint8_t, 15>& wilds,
                               bool scattersBothWays) {
    OldSlotPrize prize;
    for (const int row : kOldLineRows) {
        prize.linePrize += linePays(items, wilds, row, false) + linePays(items, wilds, row, true);
        int scatters = 0;
        for (int c = 0; c < kReels; ++c) scatters += items[size_t(c * kRows + row)] == kOldScatter ? 1 : 0;
        // Read from the right too, a line shows its scatters again unless they fill it.
        if (scatters > 0)
            prize.scatterMultiple += kOldScatterTimes[scatters - 1] * (scattersBothWays && scatters < kReels ? 2 : 1);
    }
    prize.platePrize = platePays(items, wilds);
    return prize;
}

namespace {

// What an older board wins at `perLine` on `lines`.
int32_t oldWin(const OldSlotPrize& prize, int32_t perLine, int32_t lines) {
    return perLine * (prize.linePrize + prize.platePrize + prize.scatterMultiple * lines);
}

}  // namespace

namespace {

// What each lamp of the older title's ring pays, times the whole bet.
constexpr int32_t kOldLampTimes[kOldLamps] = {2, 1, 3, 1, 5, 1, 2, 1, 3, 1, 10, 1};

}  // namespace

int32_t oldLampTimes(int lamp) { return lamp >= 0 && lamp < kOldLamps ? kOldLampTimes[lamp] : 0; }

void oldSlotTitleOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto m = machineFor(42, kOldItems);
    auto faults = std::make_shared<int>(m->bad ? 2 : 0);
    auto boxes = boxGenerator(42);
    const bool wrongPayout = tableRules().wrongPayout;
    onSpin(play, m, true, [&play, m, faults, boxes, wrongPayout](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        const auto [items, wilds] = drawBoard(*m, kOldWild);
        const OldSlotPrize prize = oldSlotTitlePrize(items, wilds);
        const int32_t win = oldWin(prize, perLine, lines);
        const bool shortArray = *faults == 1;
        const size_t cells = shortArray ? 14 : 15;
        const int64_t bet = int64_t(perLine) * lines;
        const auto [lamp, lampPrize] = turnLamp(*m, round, kOldLampTimes, kOldLamps, bet, wrongPayout);
        const Box box = landBox(round, *boxes);
        m->balance += win + lampPrize + int64_t(slotBoxTimes(box.kind)) * bet - bet;
        LeRecord r(5 + 2 * cells + 32);
        r.u32(0, uint32_t(round)).u8(4, uint8_t(cells));
        for (size_t k = 0; k < cells; ++k) r.u8(5 + k, items[k]).u8(5 + cells + k, wilds[k]);
        if (*faults == 2) r.u8(5, 60);
        if (*faults > 0) --*faults;
        const size_t tail = 5 + 2 * cells;
        r.u32(tail, uint32_t(prize.linePrize)).u32(tail + 4, uint32_t(prize.scatterMultiple));
        r.u32(tail + 8, uint32_t(win)).u64(tail + 12, uint64_t(m->balance));
        r.u8(tail + 20, uint8_t(int8_t(lamp))).u8(tail + 21, uint8_t(box.kind)).u8(tail + 22, uint8_t(box.cell));
        r.u64(tail + 24, uint64_t(lampPrize));
        return PeerActions{play.sealed(kOldResult, r.b)};
    });
}

namespace {

constexpr uint8_t kJackpotResult = 116, kJackpotPools = 117;
constexpr int64_t kPoolSeeds[kJackpotTiers] = {1'000'000, 200'000, 50'000, 10'000, 2'000};
// Hundredths of the whole bet each pool takes from a spin.
constexpr int64_t kPoolShares[kJackpotTiers] = {1, 2, 3, 4, 5};
constexpr int32_t kJackpotEvery = 5;

Bytes poolsRecord(const std::array<int64_t, kJackpotTiers>& pools) {
    LeRecord r(8 * kJackpotTiers);
    for (size_t k = 0; k < pools.size(); ++k) r.u64(8 * k, uint64_t(pools[k]));
    return r.b;
}

}  // namespace

int jackpotTierOf(const std::array<uint8_t, 15>& symbols) {
    const int columns = scatterColumns(symbols);
    return columns >= 3 ? kJackpotTiers - 1 - (columns - 3) : -1;
}
namespace {

// Title 43 pays by linked ways; title 45 by its own reading (queuedJackpotWaysWin),
// and every fifth spin from the third stops its first three reels on a wild.
void jackpotTitle(LocalCentre& room, int32_t gameId) {
    FramedServer& play = room.play();
    auto m = machineFor(gameId, 8);
    const bool wrongPayout = tableRules().wrongPayout, queued = gameId == 45;
    auto pools = std::make_shared<std::array<int64_t, kJackpotTiers>>();
    std::copy(std::begin(kPoolSeeds), std::end(kPoolSeeds), pools->begin());
    onSpin(play, m, false, [&play, m, pools, wrongPayout, queued](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        // Every fifth spin from the second lands three, four, then five scatter columns.
        const int32_t nth = round >= 2 && (round - 2) % kJackpotEvery == 0 ? (round - 2) / kJackpotEvery : -1;
        const bool wildLead = queued && round >= 3 && (round - 3) % kJackpotEvery == 0;
        const Board board = wildLead ? drawBoard(*m, kWild, 3, kWild)
                                     : drawBoard(*m, kWild, nth >= 0 ? 3 + nth % 3 : 0, kScatter);
        const bool wrongSpin = wrongPayout && round == 3;
        int32_t win = perLine * (queued ? queuedJackpotWaysWin(board.cells, board.wilds, lines, wrongSpin)
                                        : slotTitleWaysWin(board.cells, board.wilds, true, lines));
        if (wrongSpin && !queued) ++win;
        const int64_t bet = int64_t(perLine) * lines;
        for (size_t k = 0; k < pools->size(); ++k) (*pools)[k] += bet * kPoolShares[k] / 100;
        const int tier = jackpotTierOf(board.cells);
        int64_t jackpot = 0;
        if (tier >= 0) {
            jackpot = (*pools)[size_t(tier)];
            (*pools)[size_t(tier)] = kPoolSeeds[tier];
        }
        m->balance += win + jackpot - bet;
        LeRecord r = boardRecord(60, round, board, win, *m);
        r.u8(48, uint8_t(int8_t(tier))).u64(52, uint64_t(jackpot));
        return PeerActions{play.sealed(kJackpotResult, r.b), play.sealed(kJackpotPools, poolsRecord(*pools))};
    });
}

}  // namespace

void jackpotSlotTitleOperator(LocalCentre& room) { jackpotTitle(room, 43); }
void queuedJackpotSlotTitleOperator(LocalCentre& room) { jackpotTitle(room, 45); }

namespace {

constexpr uint8_t kWheelResult = 118;
using WheelPlate = std::pair<WheelPlateType, int32_t>;
constexpr WheelPlate N(int32_t v) { return {WheelPlateType::Bonus, v}; }
constexpr WheelPlate S(int32_t v) { return {WheelPlateType::SuperBonus, v}; }
constexpr WheelPlate F(int32_t v) { return {WheelPlateType::FreeGames, v}; }
constexpr WheelPlate G() { return {WheelPlateType::Grand, 0}; }
constexpr WheelPlate kWheel[kWheelPlates] = {N(5),  F(3), N(10), S(25), N(8),  F(5), N(15), G(),
                                             N(5),  F(3), N(20), S(50), N(10), F(4), N(12)};
// The kinds the forced wheels (spins 2 and 7) land on in turn.
constexpr WheelPlateType kWheelCycle[] = {WheelPlateType::FreeGames, WheelPlateType::Grand};

}  // namespace

std::pair<WheelPlateType, int32_t> wheelPlate(int plate) {
    if (plate < 1 || plate > kWheelPlates) return {WheelPlateType::Bonus, 0};
    return kWheel[plate - 1];
}

void wheelSlotTitleOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto m = machineFor(44, 8);
    struct Wheel {
        std::array<int64_t, kJackpotTiers> pools{};
        int freeLeft = 0;
        int forced = 0;  // wheels forced so far
    };
    auto w = std::make_shared<Wheel>();
    std::copy(std::begin(kPoolSeeds), std::end(kPoolSeeds), w->pools.begin());
    onSpin(play, m, false, [&play, m, w](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        const bool free = w->freeLeft > 0;
        const bool force = round == 2 || round == 2 + kJackpotEvery;
        const Board board = drawBoard(*m, kWild, force ? 3 : 0, kScatter);
        const int32_t win = perLine * slotTitleWin(board.cells, board.wilds, lines);
        const int64_t bet = free ? 0 : int64_t(perLine) * lines;
        for (size_t k = 0; k < w->pools.size(); ++k) w->pools[k] += bet * kPoolShares[k] / 100;
        if (free) --w->freeLeft;
        int plate = 0;
        int64_t prize = 0;
        if (scatterColumns(board.cells) >= 3) {
            plate = 1 + int(m->gen() % kWheelPlates);
            if (force && size_t(w->forced) < std::size(kWheelCycle)) {
                // The drawn plate's nearest of the kind this wheel lands on.
                const WheelPlateType want = kWheelCycle[w->forced++];
                for (int k = 0; k < kWheelPlates && kWheel[plate - 1].first != want; ++k)
                    plate = plate % kWheelPlates + 1;
            }
            const auto [type, value] = kWheel[plate - 1];
            if (type == WheelPlateType::FreeGames) {
                w->freeLeft += value;
            } else if (type == WheelPlateType::Grand) {
                prize = w->pools[0];
                w->pools[0] = kPoolSeeds[0];
            } else {
                prize = int64_t(value) * perLine * lines;
            }
        }
        m->balance += win + prize - bet;
        LeRecord r = boardRecord(60, round, board, win, *m);
        r.u8(48, uint8_t(plate)).u8(49, uint8_t(std::min(w->freeLeft, 255))).u8(50, free ? 1 : 0);
        r.u64(52, uint64_t(prize));
        return PeerActions{play.sealed(kWheelResult, r.b), play.sealed(kJackpotPools, poolsRecord(w->pools))};
    });
}

namespace {

constexpr uint8_t kBoardResult = 119, kOldBonus = 5;

// What the results of the older titles with a feature start with: round
// i32, 15 u8, 15 items u8, 15 wild multiples u8, line prize i32, scatter
// multiple i32, win i32, balance i64; 67 bytes in all, the feature's fields
// from byte 55. A machine's first bad result names item 60.
LeRecord oldBoardRecord(int32_t round, const Board& board, const OldSlotPrize& prize, int32_t win, Machine& m) {
    LeRecord r(67);
    r.u32(0, uint32_t(round)).u8(4, 15);
    for (size_t k = 0; k < 15; ++k) r.u8(5 + k, board.cells[k]).u8(20 + k, board.wilds[k]);
    if (m.bad) r.u8(5, 60);
    m.bad = false;
    r.u32(35, uint32_t(prize.linePrize)).u32(39, uint32_t(prize.scatterMultiple));
    r.u32(43, uint32_t(win)).u64(47, uint64_t(m.balance));
    return r;
}

// The columns showing `item`.
int columnsShowing(const std::array<uint8_t, 15>& items, uint8_t item) {
    int columns = 0;
    for (int c = 0; c < kReels; ++c)
        for (int r = 0; r < kRows; ++r)
            if (items[size_t(c * kRows + r)] == item) {
                ++columns;
                break;
            }
    return columns;
}

struct BonusRound {
    int64_t pool = kBonusPoolSeed;
    int respinsLeft = 0;
    bool fixed = false;  // the scenario's round: its respins fill the last columns
    Board board;         // the board the last spin came to rest on
};

// A respin: bonus cells hold, every other cell takes what its reel's new stop
// brings to its row. The scenario's round puts a bonus in a free cell of the
// column `fill` (none: -1).
Board respinBoard(Machine& m, const Board& held, int fill) {
    Board b = drawBoard(m, kOldWild);
    for (size_t k = 0; k < 15; ++k)
        if (held.cells[k] == kOldBonus) {
            b.cells[k] = kOldBonus;
            b.wilds[k] = 0;
        }
    if (fill >= 0 && fill < kReels) {
        bool has = false;
        for (int r = 0; r < kRows; ++r) has = has || b.cells[size_t(fill * kRows + r)] == kOldBonus;
        if (!has) {
            const size_t cell = size_t(fill * kRows + int(m.gen() % kRows));
            b.cells[cell] = kOldBonus;
            b.wilds[cell] = 0;
        }
    }
    return b;
}

}  // namespace

int bonusColumns(const std::array<uint8_t, 15>& items) { return columnsShowing(items, kOldBonus); }

void specialBoardSlotTitleOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto m = machineFor(46, kOldItems);
    const bool wrongPayout = tableRules().wrongPayout;
    auto bonus = std::make_shared<BonusRound>();
    onSpin(play, m, true, [&play, m, bonus, wrongPayout](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        BonusRound& b = *bonus;
        const bool respin = b.respinsLeft > 0;
        const int64_t bet = respin ? 0 : int64_t(perLine) * lines;
        Board board;
        if (respin) {
            const int nth = kBonusRespins - b.respinsLeft;  // 0 for the first respin
            board = respinBoard(*m, b.board, b.fixed && nth < 2 ? 3 + nth : -1);
            --b.respinsLeft;
        } else {
            board = drawBoard(*m, kOldWild, round == 3 ? 3 : 0, kOldBonus);
            b.pool += bet * 20 / 100;
            if (bonusColumns(board.cells) >= 3) {
                b.respinsLeft = kBonusRespins;
                b.fixed = round == 3;
            }
        }
        b.board = board;
        int held = 0;
        for (uint8_t item : board.cells) held += item == kOldBonus ? 1 : 0;
        int64_t paid = 0;
        if (respin && b.respinsLeft == 0) {
            if (bonusColumns(board.cells) == kReels) {
                paid = b.pool;
                b.pool = kBonusPoolSeed;
            } else {
                paid = int64_t(held) * perLine * lines;
            }
            if (wrongPayout) ++paid;
        }
        const OldSlotPrize prize = oldSlotTitlePrize(board.cells, board.wilds);
        const int32_t win = oldWin(prize, perLine, lines);
        m->balance += win + paid - bet;
        LeRecord r = oldBoardRecord(round, board, prize, win, *m);
        r.u8(55, uint8_t(b.respinsLeft)).u8(56, respin ? 1 : 0).u8(57, uint8_t(held)).u64(59, uint64_t(paid));
        LeRecord pool(8);
        pool.u64(0, uint64_t(b.pool));
        return PeerActions{play.sealed(kBoardResult, r.b), play.sealed(kJackpotPools, pool.b)};
    });
}

namespace {

constexpr uint8_t kRespinResult = 129;
constexpr int32_t kBoardTurnTimes[kBoardTurnPlates] = {2, 5, 3, 10, 2, 4, 20, 3};

}  // namespace

int32_t boardTurnTimes(int plate) { return plate >= 1 && plate <= kBoardTurnPlates ? kBoardTurnTimes[plate - 1] : 0; }

void respinBoardSlotTitleOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto m = machineFor(54, 8);
    const bool wrongPayout = tableRules().wrongPayout;
    auto left = std::make_shared<int>(0);
    auto last = std::make_shared<Board>();
    onSpin(play, m, true, [&play, m, left, last, wrongPayout](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        const bool respin = *left > 0;
        Board board = drawBoard(*m, kWild, !respin && round == 3 ? 3 : 0, kScatter);
        if (respin) {
            --*left;
            // Scatter cells hold: the cell keeps what it showed.
            for (size_t k = 0; k < 15; ++k)
                if (last->cells[k] == kScatter) {
                    board.cells[k] = kScatter;
                    board.wilds[k] = 0;
                }
        } else if (scatterColumns(board.cells) >= 3) {
            *left = kBoardRespins;
        }
        *last = board;
        int held = 0;
        for (uint8_t s : board.cells) held += s == kScatter ? 1 : 0;
        const int64_t bet = respin ? 0 : int64_t(perLine) * lines;
        const int32_t win = perLine * slotTitleWin(board.cells, board.wilds, lines);
        int plate = 0;
        int64_t turned = 0;
        if (respin && *left == 0) {
            plate = 1 + int(m->gen() % kBoardTurnPlates);
            turned = int64_t(boardTurnTimes(plate)) * perLine * lines + (wrongPayout ? 1 : 0);
        }
        m->balance += win + turned - bet;
        LeRecord r = boardRecord(60, round, board, win, *m);
        r.u8(48, uint8_t(*left)).u8(49, respin ? 1 : 0).u8(50, uint8_t(held)).u8(51, uint8_t(plate)).u64(52, uint64_t(turned));
        return PeerActions{play.sealed(kRespinResult, r.b)};
    });
}

namespace {

constexpr uint8_t kZuppResult = 121, kCollectorResult = 122;
constexpr int32_t kZuppTimes[kZuppWheelSlots] = {2, 5, 3, 10, 2, 4, 20, 3, 5, 8};

}  // namespace

int32_t zuppWheelTimes(int slot) { return slot >= 0 && slot < kZuppWheelSlots ? kZuppTimes[slot] : 0; }

int oldScatterColumns(const std::array<uint8_t, 15>& items) { return columnsShowing(items, kOldScatter); }

namespace {

// An older title whose board showing the scatter in three or more columns
// draws one of `outcomes` (a wheel's slot, a race's winner) paying its
// multiple of the whole bet; the spins `forced` stop their first three reels
// on a scatter. The outcome is byte 55 (-1: none), its prize byte 59.
void scatterFeatureTitle(LocalCentre& room, int32_t gameId, uint8_t resultType, std::array<int32_t, 2> forced,
                         const int32_t* times, int outcomes, bool scattersBothWays = false) {
    FramedServer& play = room.play();
    auto m = machineFor(gameId, kOldItems);
    const bool wrongPayout = tableRules().wrongPayout;
    onSpin(play, m, true, [&play, m, wrongPayout, resultType, forced, times, outcomes, scattersBothWays](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        const bool force = round == forced[0] || round == forced[1];
        const Board board = drawBoard(*m, kOldWild, force ? 3 : 0, uint8_t(kOldScatter));
        const OldSlotPrize prize = oldSlotTitlePrize(board.cells, board.wilds, scattersBothWays);
        const int32_t win = oldWin(prize, perLine, lines);
        const int64_t bet = int64_t(perLine) * lines;
        int outcome = -1;
        int64_t feature = 0;
        if (oldScatterColumns(board.cells) >= 3) {
            outcome = int(m->gen() % uint32_t(outcomes));
            feature = int64_t(times[outcome]) * bet + (wrongPayout ? 1 : 0);
        }
        m->balance += win + feature - bet;
        LeRecord r = oldBoardRecord(round, board, prize, win, *m);
        r.u8(55, uint8_t(int8_t(outcome))).u64(59, uint64_t(feature));
        return PeerActions{play.sealed(resultType, r.b)};
    });
}

}  // namespace

void zuppWheelSlotTitleOperator(LocalCentre& room) {
    scatterFeatureTitle(room, 47, kZuppResult, {2, 6}, kZuppTimes, kZuppWheelSlots);
}

void collectorSlotTitleOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto m = machineFor(48, kOldItems);
    const bool wrongPayout = tableRules().wrongPayout;
    struct Collector {
        int64_t pool = kCollectPoolSeed;
        int collected = 0;
    };
    auto col = std::make_shared<Collector>();
    onSpin(play, m, true, [&play, m, col, wrongPayout](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        const Board board = drawBoard(*m, kOldWild, round == 2 || round == 3 ? 3 : 0, kOldBonus);
        const OldSlotPrize prize = oldSlotTitlePrize(board.cells, board.wilds);
        const int32_t win = oldWin(prize, perLine, lines);
        const int64_t bet = int64_t(perLine) * lines;
        col->pool += bet * 20 / 100;
        for (uint8_t item : board.cells) col->collected += item == kOldBonus ? 1 : 0;
        const bool goal = col->collected >= kCollectGoal;
        int64_t paid = 0;
        if (goal) {
            paid = col->pool + (wrongPayout ? 1 : 0);
            col->pool = kCollectPoolSeed;
            col->collected = 0;
        }
        m->balance += win + paid - bet;
        LeRecord r = oldBoardRecord(round, board, prize, win, *m);
        r.u8(55, uint8_t(col->collected)).u8(56, goal ? 1 : 0).u64(59, uint64_t(paid));
        LeRecord pool(8);
        pool.u64(0, uint64_t(col->pool));
        return PeerActions{play.sealed(kCollectorResult, r.b), play.sealed(kJackpotPools, pool.b)};
    });
}

namespace {

constexpr uint8_t kRaceResult = 123;
constexpr int32_t kRaceTimes[kRaceHorses] = {3, 5, 8, 12, 20};

}  // namespace

int32_t raceHorseTimes(int horse) { return horse >= 0 && horse < kRaceHorses ? kRaceTimes[horse] : 0; }

void horseRaceSlotTitleOperator(LocalCentre& room) {
    scatterFeatureTitle(room, 49, kRaceResult, {2, 5}, kRaceTimes, kRaceHorses, true);
}

namespace {

constexpr uint8_t kTaskResult = 124;
constexpr int32_t kTaskLevels[kTaskLoop] = {1, 6, 2, 7, 3, 4, 8, 5, 1, 2};
constexpr int32_t kChestTimes[kChestVariants] = {10, 20, 40};

}  // namespace

int32_t taskLevel(int32_t n) { return n >= 1 ? kTaskLevels[(n - 1) % kTaskLoop] : 0; }

int32_t chestTimes(int variant) { return variant >= 0 && variant < kChestVariants ? kChestTimes[variant] : 0; }

namespace {

void taskStrip(LocalCentre& room, int32_t gameId, const std::string& folder) {
    FramedServer& play = room.play();
    auto m = machineFor(gameId, kOldItems, folder);
    const bool wrongPayout = tableRules().wrongPayout;
    auto done = std::make_shared<int32_t>(0);
    onSpin(play, m, true, [&play, m, done, wrongPayout](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        const Board board = drawBoard(*m, kOldWild);
        const OldSlotPrize prize = oldSlotTitlePrize(board.cells, board.wilds);
        const int32_t win = oldWin(prize, perLine, lines);
        const int64_t bet = int64_t(perLine) * lines;
        // The count wraps with the strip's numbering long before u16 would.
        *done = *done % 60000 + 1;
        const int32_t level = taskLevel(*done);
        int variant = -1;
        int64_t chest = 0;
        if (level >= kChestLevel) {
            variant = std::min(level - kChestLevel, kChestVariants - 1);
            chest = int64_t(kChestTimes[variant]) * bet + (wrongPayout ? 1 : 0);
        }
        m->balance += win + chest - bet;
        LeRecord r = oldBoardRecord(round, board, prize, win, *m);
        r.u16(55, uint16_t(*done)).u8(57, uint8_t(int8_t(variant))).u64(59, uint64_t(chest));
        return PeerActions{play.sealed(kTaskResult, r.b)};
    });
}

}  // namespace

void taskStripSlotTitleOperator(LocalCentre& room) { taskStrip(room, 50, {}); }

void chestStripSlotTitleOperator(LocalCentre& room) { taskStrip(room, 51, "ruvo2"); }

namespace {

constexpr uint8_t kBingoResult = 125;
constexpr int32_t kHoleTimes[kBingoHoles] = {1, 2, 3, 1, 2, 5, 1, 3, 10};

}  // namespace

int32_t bingoHoleTimes(int hole) { return hole >= 0 && hole < kBingoHoles ? kHoleTimes[hole] : 0; }

void bingoWheelSlotTitleOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto m = machineFor(52, kOldItems);
    const bool wrongPayout = tableRules().wrongPayout;
    onSpin(play, m, true, [&play, m, wrongPayout](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        const Board board = drawBoard(*m, kOldWild, round == 2 || round == 5 ? 3 : 0, kOldBonus);
        const OldSlotPrize prize = oldSlotTitlePrize(board.cells, board.wilds);
        const int32_t win = oldWin(prize, perLine, lines);
        const int64_t bet = int64_t(perLine) * lines;
        int balls = 0;
        std::array<uint8_t, kBingoMaxBalls> holes{};
        int64_t paid = 0;
        if (bonusColumns(board.cells) >= 3) {
            balls = 3 + int(m->gen() % 3);
            for (int k = 0; k < balls; ++k) {
                holes[size_t(k)] = uint8_t(m->gen() % kBingoHoles);
                paid += int64_t(kHoleTimes[holes[size_t(k)]]) * bet;
            }
            if (wrongPayout) ++paid;
        }
        m->balance += win + paid - bet;
        LeRecord r = oldBoardRecord(round, board, prize, win, *m);
        r.b.resize(67 + kBingoMaxBalls);
        r.u8(55, uint8_t(balls)).u64(59, uint64_t(paid));
        for (size_t k = 0; k < holes.size(); ++k) r.u8(67 + k, holes[k]);
        return PeerActions{play.sealed(kBingoResult, r.b)};
    });
}

namespace {

constexpr uint8_t kAnimalResult = 126, kSell = 127, kSold = 128;
constexpr int32_t kFeedTimes[kAnimalKinds] = {2, 3, 5, 10};
constexpr int32_t kAnimalWeights[kAnimalKinds] = {10, 20, 30, 50};
constexpr int32_t kTakePercent[4] = {100, 110, 120, 150};  // by the animals an offer takes, 1 to 4
constexpr int32_t kKindPercent[5] = {0, 0, 5, 10, 20};     // by how many of one kind it takes
constexpr int32_t kKindMultiple[kAnimalKinds] = {1, 2, 3, 1};

struct Animals {
    std::array<int32_t, kAnimalKinds> held{};
};

}  // namespace

int32_t animalFeedTimes(int kind) { return kind >= 0 && kind < kAnimalKinds ? kFeedTimes[kind] : 0; }

int64_t animalSalePrice(const std::array<uint8_t, kAnimalKinds>& take) {
    int32_t total = 0, value = 0, ratio = 0;
    for (int k = 0; k < kAnimalKinds; ++k) {
        const int32_t c = take[size_t(k)];
        if (c > 4) return 0;
        total += c;
        value += c * kAnimalWeights[k] * kKindMultiple[k];
        if (c > 0) ratio += kKindPercent[c];
    }
    if (total < 1 || total > 4) return 0;
    ratio += kTakePercent[total - 1];
    return int64_t(value) * ratio / 100;
}

void animalBonusSlotTitleOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto m = machineFor(53, kOldItems);
    const bool wrongPayout = tableRules().wrongPayout;
    auto animals = std::make_shared<Animals>();
    onSpin(play, m, true, [&play, m, animals, wrongPayout](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        const Board board = drawBoard(*m, kOldWild, round == 2 || round == 5 ? 3 : 0, kOldBonus);
        const OldSlotPrize prize = oldSlotTitlePrize(board.cells, board.wilds);
        const int32_t win = oldWin(prize, perLine, lines);
        const int64_t bet = int64_t(perLine) * lines;
        // The middle row brings its animals; a holding never passes what a byte carries.
        for (int c = 0; c < kReels; ++c) {
            const uint8_t item = board.cells[size_t(c * kRows + 1)];
            if (item < kAnimalKinds) animals->held[item] = std::min(animals->held[item] + 1, 255);
        }
        int fed = 0;
        std::array<uint8_t, kAnimalFeeds> cells{}, kinds{};
        int64_t paid = 0;
        if (bonusColumns(board.cells) >= 3) {
            fed = 1 + int(m->gen() % kAnimalFeeds);
            std::array<uint8_t, 15> order{};
            for (size_t k = 0; k < order.size(); ++k) order[k] = uint8_t(k);
            for (int k = 0; k < fed; ++k) {
                std::swap(order[size_t(k)], order[size_t(k) + m->gen() % (order.size() - size_t(k))]);
                cells[size_t(k)] = order[size_t(k)];
                kinds[size_t(k)] = uint8_t(m->gen() % kAnimalKinds);
                paid += int64_t(kFeedTimes[kinds[size_t(k)]]) * bet;
            }
            if (wrongPayout) ++paid;
        }
        m->balance += win + paid - bet;
        LeRecord r = oldBoardRecord(round, board, prize, win, *m);
        r.b.resize(75);
        for (size_t k = 0; k < kAnimalKinds; ++k) r.u8(55 + k, uint8_t(animals->held[k]));
        r.u8(59, uint8_t(fed));
        for (size_t k = 0; k < kAnimalFeeds; ++k) r.u8(60 + k, cells[k]).u8(63 + k, kinds[k]);
        r.u64(67, uint64_t(paid));
        return PeerActions{play.sealed(kAnimalResult, r.b)};
    });
    // A trade the player cannot make (animals not held, an offer of no size) is refused and pays nothing.
    play.on(kSell, [&play, m, animals](const ReceivedFrame& f) {
        std::lock_guard lock(m->mutex);
        const Bytes body = f.body();
        std::array<uint8_t, kAnimalKinds> take{};
        bool ok = body.size() >= 4 + kAnimalKinds;
        for (size_t k = 0; ok && k < kAnimalKinds; ++k) {
            take[k] = body[4 + k];
            ok = take[k] <= animals->held[k];
        }
        const int64_t price = ok ? animalSalePrice(take) : 0;
        ok = ok && price > 0;
        if (ok) {
            for (size_t k = 0; k < kAnimalKinds; ++k) animals->held[k] -= take[k];
            m->balance += price;
        }
        LeRecord r(28);
        r.u8(0, ok ? 1 : 0);
        for (size_t k = 0; k < kAnimalKinds; ++k) r.u8(1 + k, take[k]).u8(5 + k, uint8_t(animals->held[k]));
        r.u64(12, uint64_t(ok ? price : 0)).u64(20, uint64_t(m->balance));
        return PeerActions{play.sealed(kSold, r.b)};
    });
}

namespace {

constexpr uint8_t kThreeReelResult = 130, kOlderThreeReelResult = 131;
constexpr int kThreeReels = 3, kThreeItems = 6;
constexpr uint8_t kThreeWild = 5, kCherry = 4;
// The row each line takes in each column.
constexpr int kThreeLines[kThreeReelLines][kThreeReels] = {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, {0, 1, 2}, {2, 1, 0}};
// Three of an item on a line, per unit bet.
constexpr int32_t kThreeOf[kThreeItems] = {100, 40, 20, 10, 10, 0};
// What the older title's turntable plates pay, times the whole bet, and the spins that turn it.
constexpr int32_t kOlderTurnTimes[kOlderTurnPlates] = {2, 5, 3, 10, 2, 4, 20, 3};
constexpr int32_t kOlderTurnEvery = 3;
// None to three cherries on a broken line.
constexpr int32_t kCherryPays[4] = {0, 2, 5, 10};
// What spins 1 and 2 show in the middle row, reel by reel (-1: drawn freely):
// three bars of three kinds, then a cherry broken by a seven with a wild past the break.
constexpr int kBarsPlanted[kThreeReels] = {1, 2, 3}, kCherryPlanted[kThreeReels] = {4, 0, kThreeWild};

bool isBar(int item) { return item >= 1 && item <= 3; }

// One line's three cells, from the left; with `wildsAnywhere` every wild of a
// broken line counts, else only those before the break.
int32_t threeReelLine(const std::array<uint8_t, kThreeReels>& items, const std::array<uint8_t, kThreeReels>& wilds,
                      bool wildsAnywhere) {
    int lead = -1, wildsBefore = 0;
    bool broken = false;
    int32_t times = 1;
    for (int c = 0; c < kThreeReels && !broken; ++c) {
        const bool wild = wilds[size_t(c)] >= 1;
        if (wild && lead != kCherry) {
            times *= wilds[size_t(c)];
            ++wildsBefore;
        } else if (!wild && (lead < 0 || items[size_t(c)] == lead)) {
            lead = items[size_t(c)];
        } else {
            broken = true;
        }
    }
    if (!broken) {
        if (wildsBefore == kThreeReels) return kThreeWilds;
        return kThreeOf[lead] * times;
    }
    if (wildsAnywhere) {
        wildsBefore = 0;
        times = 1;
        for (int c = 0; c < kThreeReels; ++c)
            if (wilds[size_t(c)] >= 1) {
                times *= wilds[size_t(c)];
                ++wildsBefore;
            }
    }
    const int32_t withWilds = wildsBefore > 0 ? times : 1;
    bool bars = true;
    int cherries = 0;
    for (int c = 0; c < kThreeReels; ++c) {
        const int item = items[size_t(c)];
        if (item == kThreeWild) continue;
        bars = bars && isBar(item);
        cherries += item == kCherry ? 1 : 0;
    }
    if (bars) return kAnyBars * withWilds;
    // A wild before the break counts as one more cherry where cherries stand.
    if (cherries > 0 && wildsBefore > 0) ++cherries;
    const int32_t cherry = kCherryPays[std::min(cherries, 3)];
    if (wildsBefore == 0) return cherry;
    return cherry > 0 ? cherry * times : times;
}

}  // namespace

std::array<int32_t, kThreeReelLines> threeReelLinePrizes(const std::array<uint8_t, kThreeReelCells>& items,
                                                         const std::array<uint8_t, kThreeReelCells>& wilds,
                                                         bool wildsAnywhere) {
    std::array<int32_t, kThreeReelLines> prizes{};
    for (int l = 0; l < kThreeReelLines; ++l) {
        std::array<uint8_t, kThreeReels> lineItems{}, lineWilds{};
        for (int c = 0; c < kThreeReels; ++c) {
            const size_t cell = size_t(c * kRows + kThreeLines[l][c]);
            lineItems[size_t(c)] = items[cell];
            lineWilds[size_t(c)] = wilds[cell];
        }
        prizes[size_t(l)] = threeReelLine(lineItems, lineWilds, wildsAnywhere);
    }
    return prizes;
}

namespace {

// A three-reel title: `older` answers with the older titles' result layout
// and reads broken lines with every wild on them.
void threeReelTitle(LocalCentre& room, int32_t gameId, bool older) {
    FramedServer& play = room.play();
    auto m = machineFor(gameId, kThreeItems, {}, kThreeReels);
    // The second board's strips are those of control type 1.
    auto secondStrips = std::make_shared<std::vector<std::vector<uint8_t>>>();
    std::string why;
    if (auto second = readReelStrips(reelStripFile(gameId, {}, 1), kThreeReels, kThreeItems, &why)) {
        *secondStrips = std::move(*second);
    } else {
        std::fprintf(stderr, "[error] slot title %d stand-in: %s; no spin is answered\n", int(gameId), why.c_str());
        m->strips.clear();
    }
    const bool wrongPayout = tableRules().wrongPayout;
    onSpin(play, m, true, [&play, m, secondStrips, wrongPayout, older](const Spin& spin) {
        const auto [round, perLine, lines] = spin;
        const uint8_t board = threeReelBoardOf(round);
        // The second board reads its lines the other title's way.
        const bool wildsAnywhere = older != (board == 1);
        const auto& strips = board == 1 ? *secondStrips : m->strips;
        std::array<uint8_t, kThreeReelCells> items{}, wilds{};
        const int* planted = round == 1 ? kBarsPlanted : round == 2 ? kCherryPlanted : nullptr;
        for (int c = 0; c < kThreeReels; ++c) {
            const auto& strip = strips[size_t(c)];
            size_t stop = m->gen() % strip.size();
            if (planted && planted[c] >= 0) {
                std::vector<size_t> at;
                for (size_t k = 0; k < strip.size(); ++k)
                    if (strip[k] == planted[c]) at.push_back(k);
                // The planted item stands in the middle row, one below the stop.
                if (!at.empty()) stop = (at[stop % at.size()] + strip.size() - 1) % strip.size();
            }
            for (int r = 0; r < kRows; ++r) {
                const size_t cell = size_t(c * kRows + r);
                items[cell] = strip[(stop + size_t(r)) % strip.size()];
                if (items[cell] == kThreeWild) wilds[cell] = uint8_t(1 + m->gen() % 3);
            }
        }
        const auto prizes = threeReelLinePrizes(items, wilds, wildsAnywhere);
        int32_t perUnit = 0;
        for (int l = 0; l < kThreeReelLines && l < lines; ++l) perUnit += prizes[size_t(l)];
        const int32_t win = perLine * perUnit + (wrongPayout && round == kThreeReelWrongRound ? 1 : 0);
        const int64_t bet = int64_t(perLine) * lines;
        int plate = -1;
        int64_t platePrize = 0;
        if (older && round % kOlderTurnEvery == 2) {
            plate = int(m->gen() % kOlderTurnPlates);
            platePrize = int64_t(kOlderTurnTimes[plate]) * bet;
        }
        m->balance += win + platePrize - bet;
        const bool bad = m->bad;
        m->bad = false;
        if (older) {
            constexpr size_t n = kThreeReelCells;
            LeRecord r(5 + 2 * n + 32);
            r.u32(0, uint32_t(round)).u8(4, uint8_t(n));
            for (size_t k = 0; k < n; ++k) r.u8(5 + k, items[k]).u8(5 + n + k, wilds[k]);
            if (bad) r.u8(5, kBadSymbol);
            const size_t tail = 5 + 2 * n;
            r.u32(tail, uint32_t(perUnit)).u32(tail + 4, 0).u32(tail + 8, uint32_t(win)).u64(tail + 12, uint64_t(m->balance));
            r.u8(tail + 20, uint8_t(int8_t(plate))).u8(tail + 21, board).u64(tail + 24, uint64_t(platePrize));
            return PeerActions{play.sealed(kOlderThreeReelResult, r.b)};
        }
        LeRecord r(36);
        r.u32(0, uint32_t(round));
        for (size_t k = 0; k < size_t(kThreeReelCells); ++k) r.u8(4 + k, items[k]).u8(13 + k, wilds[k]);
        if (bad) r.u8(4, kBadSymbol);
        r.u8(22, board).u32(24, uint32_t(win)).u64(28, uint64_t(m->balance));
        return PeerActions{play.sealed(kThreeReelResult, r.b)};
    });
}

}  // namespace

void threeReelSlotTitleOperator(LocalCentre& room) { threeReelTitle(room, 55, false); }

void olderThreeReelSlotTitleOperator(LocalCentre& room) { threeReelTitle(room, 58, true); }

int32_t olderTurnTimes(int plate) { return plate >= 0 && plate < kOlderTurnPlates ? kOlderTurnTimes[plate] : 0; }

std::string reelStripFile(int32_t gameId, const std::string& folder, int controlType) {
    const std::string game = folder.empty() ? "game_" + std::to_string(gameId) : folder;
    return tableRules().contentRoot + "/bundles/" + game + "/config/config/" + game + "_reel_" +
           std::to_string(controlType) + ".txt";
}

uint8_t threeReelBoardOf(int32_t round) { return round % 2 == 0 ? 1 : 0; }

std::optional<std::vector<std::vector<uint8_t>>> readReelStrips(const std::string& path, int reels, int items,
                                                                std::string* why) {
    std::ifstream in(path);
    if (!in) {
        *why = "cannot read the reel strips " + path;
        return std::nullopt;
    }
    std::vector<std::vector<uint8_t>> strips(static_cast<size_t>(reels));
    std::string line;
    while (std::getline(in, line)) {
        int reel = 0;
        int used = 0;
        if (std::sscanf(line.c_str(), "type1_group1_reel%d_1=%n", &reel, &used) != 1 || used == 0) continue;
        if (reel < 1 || reel > reels) {
            *why = path + ": reel " + std::to_string(reel) + " of " + std::to_string(reels);
            return std::nullopt;
        }
        std::vector<uint8_t>& strip = strips[size_t(reel - 1)];
        strip.clear();
        std::istringstream ids(line.substr(size_t(used)));
        for (std::string id; std::getline(ids, id, ',');) {
            char* end = nullptr;
            const long v = std::strtol(id.c_str(), &end, 10);
            if (id.empty() || *end != '\0' || v < 0 || v >= items) {
                *why = path + ": reel " + std::to_string(reel) + " names \"" + id + "\", no item";
                return std::nullopt;
            }
            strip.push_back(uint8_t(v));
        }
    }
    for (int r = 0; r < reels; ++r)
        if (strips[size_t(r)].size() < size_t(kRows)) {
            *why = path + ": reel " + std::to_string(r + 1) + " has fewer than " + std::to_string(kRows) + " items";
            return std::nullopt;
        }
    return strips;
}

}  // namespace localop
