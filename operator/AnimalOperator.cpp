/*
 * Answers each bet frame with one sealed result frame, settled in a single handler call. The
 * handler picks the kind of round from the number already dealt, draws lamps, odds row and stops,
 * then turns the stops into winning areas and a payout. Pointer, ring, round count and generator
 * live in one Table shared through the handler and guarded by its mutex, so each round starts
 * where the last one stopped. animalWinningAreas holds the rule for which areas win and keeps no
 * state.
 */
#include "operator/AnimalOperator.h"

#include <array>
#include <memory>
#include <mutex>
#include <random>

#include "operator/CardTableOperators.h"
#include "operator/TableLayouts.h"

namespace localop {

namespace {

// Frame types of the bet received and the result sent.
constexpr uint8_t kBet = 100, kResult = 101;
constexpr int32_t kSlots = 24, kAreas = 12;
// Bounds of the result ranges: 0-11 is a single area, 12-15 one animal, 16-18 one colour, and from
// 19 up extra turns.
constexpr int32_t kAnimalAll = 12, kColourAll = 16, kExtraTurns = 19;

// The animal on each plate of the ring (0 lion, 1 panda, 2 monkey, 3 rabbit).
constexpr std::array<int32_t, kSlots> kPlates{2, 3, 2, 0, 3, 2, 3, 1, 3, 2, 0, 1,
                                              3, 2, 3, 0, 3, 2, 3, 1, 3, 2, 0, 1};
// What a bet area pays per unit staked, by odds row.
constexpr std::array<std::array<int32_t, kAreas>, 3> kOdds{{{46, 23, 13, 8, 40, 20, 11, 7, 25, 12, 7, 4},
                                                            {35, 17, 10, 6, 31, 15, 8, 5, 40, 20, 11, 7},
                                                            {28, 14, 8, 5, 35, 20, 11, 8, 31, 17, 10, 6}}};

// Brings any slot difference into 0-23. The second modulo is needed because C++ keeps the sign of
// the dividend: -15 gives -15, then 9.
int32_t wrap(int32_t v) { return ((v % kSlots) + kSlots) % kSlots; }

struct Table {
    std::mutex mutex;
    std::mt19937 gen;
    bool bad = false, wrongPayout = false;
    int32_t pointer = 0, ring = 0;  // where the last round left them; a fresh stage starts at 0
    int32_t dealt = 0;              // rounds answered
    // Gives 0 to n - 1; `n` must be above zero.
    int32_t draw(int32_t n) { return int32_t(gen() % uint32_t(n)); }
    // One of the slots (or plates) that `fits`, drawn evenly; -1 when none does.
    template <class Fits>
    int32_t drawWhere(Fits fits) {
        std::vector<int32_t> ok;
        for (int32_t s = 0; s < kSlots; ++s)
            if (fits(s)) ok.push_back(s);
        return ok.empty() ? -1 : ok[size_t(draw(int32_t(ok.size())))];
    }
};

}  // namespace

// The ranges are tested in rising order and a negative result matches none. Result 14 wins areas
// 2, 6 and 10, the same animal in each colour; result 17 wins 4 to 7, one whole colour.
std::vector<int32_t> animalWinningAreas(int32_t result, const std::vector<int32_t>& stops) {
    std::vector<int32_t> areas;
    if (result >= 0 && result < kAnimalAll) {
        areas.push_back(result);
    } else if (result >= kAnimalAll && result < kColourAll) {
        for (int32_t c = 0; c < 3; ++c) areas.push_back(c * 4 + result - kAnimalAll);
    } else if (result >= kColourAll && result < kExtraTurns) {
        for (int32_t a = 0; a < 4; ++a) areas.push_back((result - kColourAll) * 4 + a);
    } else if (result >= kExtraTurns) {
        // Two stops on the same area list it twice, so its stake is paid twice.
        for (int32_t s : stops)
            if (s >= 0 && s < kAreas) areas.push_back(s);
    }
    return areas;
}

void animalPartyOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    // The handler outlives this call, so it shares ownership of the table. It holds `play` by
    // reference, which must therefore outlive the handler.
    auto t = std::make_shared<Table>();
    t->gen = tableGenerator(34);
    t->bad = tableRules().badResult;
    t->wrongPayout = tableRules().wrongPayout;
    play.on(kBet, [&play, t](const ReceivedFrame& f) {
        std::lock_guard lock(t->mutex);
        const Bytes body = f.body();
        const int32_t round = leInt32(body, 0);
        // Round 1 ordinary, rounds 2-4 one special of each kind, then ordinary again.
        const int32_t kind = t->dealt >= 1 && t->dealt <= 3 ? t->dealt : 0;
        ++t->dealt;
        std::array<uint8_t, kSlots> lamps{};
        for (auto& l : lamps) l = uint8_t(t->draw(3));
        const int32_t row = t->draw(3);
        const int32_t turns = kind == 3 ? 2 + t->draw(2) : 1;
        int32_t result = 0;
        std::vector<int32_t> stops;
        std::vector<std::pair<int32_t, int32_t>> steps;  // pointer, ring per turn
        const int32_t startPointer = t->pointer, startRing = t->ring;
        for (int32_t turn = 0; turn < turns; ++turn) {
            // Both are drawn for each turn; a special round then replaces just the one its result
            // depends on.
            int32_t slot = t->draw(kSlots), plate = t->draw(kSlots);
            if (kind == 1) {
                const int32_t animal = t->draw(4);
                plate = t->drawWhere([animal](int32_t p) { return kPlates[size_t(p)] == animal; });
                result = kAnimalAll + animal;
            } else if (kind == 2) {
                const int32_t colour = t->draw(3);
                slot = t->drawWhere([&lamps, colour](int32_t s) { return lamps[size_t(s)] == colour; });
                // Lamps are random, so a colour may be missing. One slot is then repainted, which
                // must happen before the stop is computed and the lamps are written, or the reply
                // would contradict its own result.
                if (slot < 0) lamps[size_t(slot = t->draw(kSlots))] = uint8_t(colour);
                result = kColourAll + colour;
            }
            stops.push_back(int32_t(lamps[size_t(slot)]) * 4 + kPlates[size_t(plate)]);
            // The pointer drops a slot per step; plate p stands over slot p + ring offset.
            steps.emplace_back(wrap(t->pointer - slot), wrap(slot - plate - t->ring));
            t->pointer = slot;
            t->ring = wrap(slot - plate);
        }
        if (kind == 0) result = stops.front();
        if (kind == 3) result = kExtraTurns + turns;
        int32_t payout = 0;
        // Stakes start at byte 4, after the round number. In odds row 0, one unit on each of areas
        // 2, 6 and 10 pays 13 + 11 + 7 = 31 on result 14.
        for (int32_t area : animalWinningAreas(result, stops))
            payout += leInt32(body, 4 + 4 * size_t(area)) * kOdds[size_t(row)][size_t(area)];
        if (kind == 2 && t->wrongPayout) ++payout;
        // The first turn sits in the fixed 60 bytes and each further one adds 8, so three turns
        // make 76.
        LeRecord r(60 + 8 * size_t(turns - 1));
        for (size_t s = 0; s < lamps.size(); ++s) r.u8(32 + s, lamps[s]);
        r.u32(0, uint32_t(round)).u32(4, uint32_t(result)).u32(8, uint32_t(row));
        // 24 is one past the last slot. Only the reply carries it; the table keeps the real
        // pointer, and the flag is cleared after this round.
        r.u32(12, uint32_t(t->bad ? kSlots : startPointer)).u32(16, uint32_t(startRing));
        r.u32(20, uint32_t(steps[0].first)).u32(24, uint32_t(steps[0].second)).u32(28, uint32_t(payout));
        r.u32(56, uint32_t(turns));
        for (size_t k = 1; k < steps.size(); ++k)
            r.u32(60 + 8 * (k - 1), uint32_t(steps[k].first)).u32(64 + 8 * (k - 1), uint32_t(steps[k].second));
        t->bad = false;
        return PeerActions{play.sealed(kResult, r.b)};
    });
}

}  // namespace localop
