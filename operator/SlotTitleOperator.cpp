#include "operator/SlotTitleOperator.h"

#include <memory>
#include <mutex>
#include <random>
#include <vector>

#include "operator/CardTableOperators.h"
#include "operator/TableLayouts.h"

namespace localop {

namespace {

constexpr uint8_t kSpin = 110, kResult = 111, kOldResult = 113;
constexpr int kReels = 5, kRows = 3, kWild = 6, kScatter = 7, kBadSymbol = 9;

const std::array<std::vector<uint8_t>, kReels> kStrips{{
    {0, 3, 1, 7, 4, 2, 5, 0, 3, 4, 1, 5, 2, 3, 0, 4, 5, 1, 2, 3},
    {1, 4, 6, 2, 0, 5, 3, 1, 7, 4, 2, 6, 0, 3, 5, 1, 4, 2, 0, 3},
    {2, 5, 0, 6, 3, 1, 7, 4, 2, 0, 5, 6, 1, 3, 4, 2, 0, 5, 1, 4},
    {3, 0, 4, 6, 1, 5, 2, 3, 7, 0, 4, 1, 6, 2, 5, 3, 0, 1, 4, 2},
    {4, 1, 5, 2, 7, 0, 3, 4, 1, 2, 5, 0, 3, 6, 4, 1, 2, 0, 5, 3},
}};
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
    int64_t balance = kSlotStartBalance;
};

struct Spin {
    int32_t round, perLine, lines;
};
Spin readSpin(const ReceivedFrame& f) {
    const Bytes body = f.body();
    return {i32(body, 0), i32(body, 4), i32(body, 8)};
}

std::shared_ptr<Machine> machineFor(int32_t gameId) {
    auto m = std::make_shared<Machine>();
    m->gen = tableGenerator(gameId);
    m->bad = tableRules().badResult;
    return m;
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
    int columns = 0;
    for (int c = 0; c < kReels; ++c)
        for (int r = 0; r < kRows; ++r)
            if (symbols[size_t(c * kRows + r)] == kScatter) {
                ++columns;
                break;
            }
    return win + kScatterTimes[columns] * lines;
}

void slotTitleOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto m = machineFor(41);
    play.on(kSpin, [&play, m](const ReceivedFrame& f) {
        std::lock_guard lock(m->mutex);
        const auto [round, perLine, lines] = readSpin(f);
        std::array<uint8_t, 15> symbols{}, wilds{};
        for (int c = 0; c < kReels; ++c) {
            const auto& strip = kStrips[size_t(c)];
            const size_t stop = m->gen() % strip.size();
            for (int r = 0; r < kRows; ++r) {
                const size_t cell = size_t(c * kRows + r);
                symbols[cell] = strip[(stop + size_t(r)) % strip.size()];
                if (symbols[cell] == kWild) wilds[cell] = uint8_t(1 + m->gen() % 3);
            }
        }
        const int32_t win = perLine * slotTitleWin(symbols, wilds, lines);
        m->balance += win - int64_t(perLine) * lines;
        LeRecord r(48);
        r.u32(0, uint32_t(round));
        for (size_t k = 0; k < 15; ++k) r.u8(4 + k, symbols[k]).u8(20 + k, wilds[k]);
        if (m->bad) r.u8(4, kBadSymbol);
        m->bad = false;
        r.u32(36, uint32_t(win)).u64(40, uint64_t(m->balance));
        return PeerActions{play.sealed(kResult, r.b)};
    });
}

const std::vector<OldSlotBoard>& oldSlotBoards() {
    // Column by column, top to bottom.
    static const std::vector<OldSlotBoard> boards{
        // No line starts with two alike, no scatter.
        {{2, 0, 1, 0, 2, 2, 1, 1, 0, 2, 0, 1, 0, 2, 2}, {}, 0, 0},
        // Three of A on the middle line, two scatters on the top row.
        {{4, 0, 2, 1, 0, 2, 4, 0, 1, 2, 2, 1, 1, 2, 2}, {}, 5, 2},
        // The same with a wild x2 as the middle line's fourth: four of A, twice.
        {{4, 0, 2, 1, 0, 2, 4, 0, 1, 2, 3, 1, 1, 2, 2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}, 20, 2},
        // Three scatters, no line.
        {{4, 0, 1, 0, 2, 2, 4, 1, 0, 2, 0, 1, 4, 2, 2}, {}, 0, 5},
    };
    return boards;
}

void oldSlotTitleOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto m = machineFor(42);
    auto faults = std::make_shared<int>(m->bad ? 2 : 0);
    const bool lost = tableRules().lostResult;
    play.on(kSpin, [&play, m, faults, lost](const ReceivedFrame& f) {
        std::lock_guard lock(m->mutex);
        const auto [round, perLine, lines] = readSpin(f);
        // The server stays alive (its keep-alive answers the request), the result never comes.
        if (lost && round == 2) return PeerActions{play.sealed(LocalCentre::kKeepAlive)};
        const auto& boards = oldSlotBoards();
        const OldSlotBoard& board = boards[m->gen() % boards.size()];
        const int32_t win = perLine * (board.linePrize + board.scatterMultiple * lines);
        const bool shortArray = *faults == 1;
        const size_t cells = shortArray ? 14 : 15;
        m->balance += win - int64_t(perLine) * lines;
        LeRecord r(5 + 2 * cells + 20);
        r.u32(0, uint32_t(round)).u8(4, uint8_t(cells));
        for (size_t k = 0; k < cells; ++k) r.u8(5 + k, board.items[k]).u8(5 + cells + k, board.wilds[k]);
        if (*faults == 2) r.u8(5, 60);
        if (*faults > 0) --*faults;
        const size_t tail = 5 + 2 * cells;
        r.u32(tail, uint32_t(board.linePrize)).u32(tail + 4, uint32_t(board.scatterMultiple));
        r.u32(tail + 8, uint32_t(win)).u64(tail + 12, uint64_t(m->balance));
        return PeerActions{play.sealed(kOldResult, r.b)};
    });
}

}  // namespace localop
