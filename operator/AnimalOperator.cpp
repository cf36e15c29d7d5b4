#include "operator/AnimalOperator.h"

#include <array>
#include <memory>
#include <mutex>
#include <random>

#include "operator/CardTableOperators.h"
#include "operator/TableLayouts.h"

namespace localop {

namespace {

constexpr uint8_t kBet = 100, kResult = 101;
constexpr int32_t kSlots = 24, kAreas = 12;

// The animal on each plate of the ring (0 lion, 1 panda, 2 monkey, 3 rabbit).
constexpr std::array<int32_t, kSlots> kPlates{2, 3, 2, 0, 3, 2, 3, 1, 3, 2, 0, 1,
                                              3, 2, 3, 0, 3, 2, 3, 1, 3, 2, 0, 1};
// What a bet area pays per unit staked, by odds row.
constexpr std::array<std::array<int32_t, kAreas>, 3> kOdds{{{46, 23, 13, 8, 40, 20, 11, 7, 25, 12, 7, 4},
                                                            {35, 17, 10, 6, 31, 15, 8, 5, 40, 20, 11, 7},
                                                            {28, 14, 8, 5, 35, 20, 11, 8, 31, 17, 10, 6}}};

int32_t i32(const Bytes& b, size_t off) { return b.size() >= off + 4 ? int32_t(readLe(b, off, 4)) : 0; }
int32_t wrap(int32_t v) { return ((v % kSlots) + kSlots) % kSlots; }

struct Table {
    std::mutex mutex;
    std::mt19937 gen;
    bool bad = false;
    int32_t pointer = 0, ring = 0;  // where the last round left them; a fresh stage starts at 0
    int32_t draw(int32_t n) { return int32_t(gen() % uint32_t(n)); }
};

}  // namespace

void animalPartyOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto t = std::make_shared<Table>();
    t->gen = tableGenerator(34);
    t->bad = tableRules().badResult;
    play.on(kBet, [&play, t](const ReceivedFrame& f) {
        std::lock_guard lock(t->mutex);
        const Bytes body = f.body();
        const int32_t round = i32(body, 0);
        LeRecord r(56);
        for (int32_t s = 0; s < kSlots; ++s) r.u8(32 + size_t(s), uint8_t(t->draw(3)));
        const int32_t slot = t->draw(kSlots), plate = t->draw(kSlots), row = t->draw(3);
        const int32_t result = int32_t(r.b[32 + size_t(slot)]) * 4 + kPlates[size_t(plate)];
        // The pointer drops a slot per step; plate p stands over slot p + ring offset.
        const int32_t pointerSteps = wrap(t->pointer - slot);
        const int32_t ringSteps = wrap(slot - plate - t->ring);
        const int32_t payout = i32(body, 4 + 4 * size_t(result)) * kOdds[size_t(row)][size_t(result)];
        r.u32(0, uint32_t(round)).u32(4, uint32_t(result)).u32(8, uint32_t(row));
        r.u32(12, uint32_t(t->bad ? kSlots : t->pointer)).u32(16, uint32_t(t->ring));
        r.u32(20, uint32_t(pointerSteps)).u32(24, uint32_t(ringSteps)).u32(28, uint32_t(payout));
        t->bad = false;
        t->pointer = slot;
        t->ring = wrap(slot - plate);
        return PeerActions{play.sealed(kResult, r.b)};
    });
}

}  // namespace localop
