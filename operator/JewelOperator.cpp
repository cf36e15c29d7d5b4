#include "operator/JewelOperator.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "operator/CardTableOperators.h"
#include "operator/TableLayouts.h"

namespace localop {

namespace {

constexpr uint8_t kPlay = 60, kRound = 61;
constexpr int32_t kKinds = 15;

void put(Bytes& b, uint32_t v, int width) {
    for (int i = 0; i < width; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

struct Elimination {
    int32_t value = 0;
    uint16_t step = 0;
    std::vector<uint8_t> cells;  // row << 4 | column
};

// The cells of every elimination in order, padded to whole groups of four.
void putEliminations(Bytes& b, const std::vector<Elimination>& list) {
    Bytes cells;
    for (const auto& e : list) {
        put(b, uint32_t(e.value), 4);
        put(b, e.step, 2);
        put(b, uint16_t(e.cells.size()), 2);
        cells.insert(cells.end(), e.cells.begin(), e.cells.end());
    }
    while (cells.size() % 4) cells.push_back(0);
    b.insert(b.end(), cells.begin(), cells.end());
}

// The board as columns of kinds from the bottom up; cells that leave make the
// ones above fall.
struct Columns {
    int32_t show = 4;
    std::vector<std::vector<uint8_t>> cols;
    bool holds(int32_t row, int32_t col) const { return row < show && size_t(row) < cols[size_t(col)].size(); }
    // Takes the cells away when every column keeps a full visible height.
    bool take(const std::vector<std::pair<int32_t, int32_t>>& cells) {
        std::vector<size_t> left(cols.size());
        for (size_t c = 0; c < cols.size(); ++c) left[c] = cols[c].size();
        for (const auto& [r, c] : cells) {
            if (!holds(r, c)) return false;
            --left[size_t(c)];
        }
        for (size_t n : left)
            if (n < size_t(show)) return false;
        auto sorted = cells;
        std::sort(sorted.rbegin(), sorted.rend());
        for (const auto& [r, c] : sorted) cols[size_t(c)].erase(cols[size_t(c)].begin() + r);
        return true;
    }
};

struct JewelState {
    std::mutex mutex;
    std::mt19937 gen;
    bool bad = false;

    int32_t below(int32_t n) { return int32_t(gen() % uint32_t(n)); }

    // A run of three cells, across or up, that none of this step took yet.
    bool pickRun(Columns& board, std::set<std::pair<int32_t, int32_t>>& used, Elimination& e) {
        for (int tries = 0; tries < 20; ++tries) {
            const bool across = below(2) == 0;
            const int32_t r = below(across ? board.show : board.show - 2);
            const int32_t c = below(across ? board.show - 2 : board.show);
            std::vector<std::pair<int32_t, int32_t>> run;
            for (int32_t k = 0; k < 3; ++k) run.emplace_back(across ? r : r + k, across ? c + k : c);
            if (std::any_of(run.begin(), run.end(), [&](const auto& p) { return used.count(p) > 0; })) continue;
            used.insert(run.begin(), run.end());
            for (const auto& [row, col] : run) e.cells.push_back(uint8_t(row << 4 | col));
            return true;
        }
        return false;
    }

    // One cascade's worth of eliminations; the board loses their cells after.
    std::vector<Elimination> cascade(Columns& board, int32_t steps, int32_t bet, uint16_t firstStep) {
        std::vector<Elimination> out;
        for (int32_t s = 0; s < steps; ++s) {
            std::set<std::pair<int32_t, int32_t>> used;
            std::vector<std::pair<int32_t, int32_t>> gone;
            const int32_t count = 1 + below(2);
            for (int32_t k = 0; k < count; ++k) {
                Elimination e;
                e.step = uint16_t(firstStep + s);
                if (!pickRun(board, used, e)) break;
                e.value = bet * int32_t(e.cells.size()) * (s + 1);
                for (uint8_t cell : e.cells) gone.emplace_back(cell >> 4, cell & 0x0F);
                out.push_back(std::move(e));
            }
            if (!board.take(gone)) {
                // The reserve ran short: the step ends the cascade.
                while (!out.empty() && out.back().step == firstStep + s) out.pop_back();
                break;
            }
        }
        return out;
    }

    Bytes round(int32_t number, int32_t bet, int32_t level) {
        Columns board;
        board.show = level == 1 ? 4 : level == 2 ? 5 : 6;
        const int32_t rows = board.show * 3;  // two boards in reserve above the visible one
        std::vector<uint8_t> types;
        for (int32_t i = 0; i < board.show * rows; ++i) types.push_back(uint8_t(1 + below(kKinds)));
        while (types.size() % 4) types.push_back(0);
        board.cols.assign(size_t(board.show), {});
        for (size_t i = 0; i < size_t(board.show * rows); ++i)
            board.cols[i % size_t(board.show)].push_back(types[i]);

        // The first round drills always, so that a table whose wall has one brick left clears its level.
        uint16_t drills = uint16_t(below(2));
        if (number == 1) drills = 1;
        const uint16_t box = uint16_t(below(3));
        std::vector<Elimination> main = cascade(board, 1 + below(3), bet, 0);
        if (bad && !main.empty()) main.front().cells.front() = uint8_t(0 << 4 | 9);
        bad = false;

        const bool ext = number % 2 == 0;
        Bytes removes;
        std::vector<Elimination> extList;
        if (ext) {
            // The block's top-right cell; rows and columns from 1 so that a
            // zero byte stays the groups' padding.
            const int32_t r = 1 + below(board.show - 1), c = 1 + below(board.show - 1);
            if (board.take({{r, c}, {r - 1, c}, {r, c - 1}, {r - 1, c - 1}})) {
                removes = {uint8_t(r << 4 | c), 0, 0, 0};
                extList = cascade(board, 1, bet, 0);
            }
        }

        int32_t exp = 0;
        for (const auto& e : main) exp += int32_t(e.cells.size());
        Bytes b;
        put(b, ext ? 1 : 0, 4);
        put(b, uint32_t(exp), 4);
        put(b, drills, 2);
        put(b, box, 2);
        put(b, uint16_t(types.size() / 4), 2);
        put(b, uint16_t(main.size()), 2);
        b.insert(b.end(), types.begin(), types.end());
        putEliminations(b, main);
        if (ext) {
            put(b, uint16_t(removes.size() / 4), 2);
            put(b, uint16_t(extList.size()), 2);
            b.insert(b.end(), removes.begin(), removes.end());
            putEliminations(b, extList);
        }
        return b;
    }
};

}  // namespace

void jewelOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto s = std::make_shared<JewelState>();
    s->gen = tableGenerator(33);
    s->bad = tableRules().badResult;
    play.on(kPlay, [&play, s](const ReceivedFrame& f) {
        std::lock_guard lock(s->mutex);
        const Bytes body = f.body();
        return PeerActions{play.sealed(kRound, s->round(leInt32(body, 0), leInt32(body, 4), leInt32(body, 8)))};
    });
}

}  // namespace localop
