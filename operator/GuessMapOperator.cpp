/*
 * Puts two handlers on the room's play server, one telling the current level and one judging a
 * guess. Both share a single Climb, kept alive by their shared_ptr and locked for the length of
 * each answer.
 */
#include "operator/GuessMapOperator.h"

#include <memory>
#include <mutex>
#include <random>

#include "operator/CardTableOperators.h"
#include "operator/TableLayouts.h"

namespace localop {

namespace {

constexpr uint8_t kWhere = 64, kLevel = 65, kGuess = 66, kAnswer = 67;
constexpr int32_t kCards = 3;

// The room's climb; its handlers run on the server's thread.
struct Climb {
    std::mutex mutex;
    std::mt19937 gen;
    bool bad = false;
    int32_t level = kGuessMapStartLevel;
    int32_t card = -1;  // the level's card, drawn at its first guess
};

}  // namespace

void guessMapOperator(LocalCentre& room) {
    FramedServer& play = room.play();
    auto s = std::make_shared<Climb>();
    s->gen = tableGenerator(35);
    s->bad = tableRules().badResult;
    play.on(kWhere, [&play, s](const ReceivedFrame& f) {
        std::lock_guard lock(s->mutex);
        const int32_t round = leInt32(f.body(), 0);
        return PeerActions{play.sealed(kLevel, LeRecord(8).u32(0, uint32_t(round)).u32(4, uint32_t(s->level)).b)};
    });
    play.on(kGuess, [&play, s](const ReceivedFrame& f) {
        std::lock_guard lock(s->mutex);
        const Bytes body = f.body();
        const int32_t round = leInt32(body, 0), level = leInt32(body, 4), pick = leInt32(body, 8);
        if (s->card < 0) s->card = int32_t(s->gen() % kCards);
        const bool passed = level == s->level && pick == s->card;
        LeRecord r(20);
        // The false card 3 appears in the answer only; passed was already judged against the real
        // card, so this guess can still pass.
        r.u32(0, uint32_t(round)).u32(4, uint32_t(s->level)).u32(8, uint32_t(s->bad ? kCards : s->card));
        r.u8(12, passed ? 1 : 0);
        s->bad = false;
        if (passed) {
            ++s->level;
            s->card = -1;
        }
        // Written after the climb: a pass on level 4 answers 4 at offset 4 and 5 here, a miss 4 in
        // both.
        r.u32(16, uint32_t(s->level));
        return PeerActions{play.sealed(kAnswer, r.b)};
    });
}

}  // namespace localop
