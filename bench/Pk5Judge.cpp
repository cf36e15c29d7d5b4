// The video-poker judge over every five-card hand of 52 cards and two jokers
// (3,162,510 hands): read, classify and hint hold cards for each, as a deal
// does; then one deal (read, classify, hint) and one draw (read, classify,
// mark) against a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "Report.h"

#include "Game_Logic/Pk5/pk5_judgeCd.h"

namespace {

// Feeds card hands to one pk5_judgeCd and times its answers. The deck supplies the card codes, and
// judge chains the calls of a deal, each hand's class going into the hint. The benchmarks differ
// in the hands they pass and in ending with the hint or the mark, and main turns the times into
// shares of a frame.
std::vector<int32_t> deck() {
    std::vector<int32_t> d;
    for (int32_t suit = 0; suit < 4; ++suit)
        for (int32_t value = 1; value <= 13; ++value) d.push_back(suit * 32 + value);
    // A plain card is suit * 32 + value, so suit 2, value 5 is 69. Codes 16 and 17 fall between
    // suit 0's last card, 13, and suit 1's first, 33, so they collide with neither.
    d.push_back(16);
    d.push_back(17);
    return d;
}

int32_t judge(pk5_judgeCd& j, engine::Array<int32_t>& hand) {
    j.judgeCdShape(hand);
    const int32_t cls = j.judgeCdGhostShape(&hand);
    return cls + j.hintHoldCds(cls);
}

void BM_Pk5JudgeEveryHand(benchmark::State& state) {
    const auto cards = deck();
    const int32_t n = static_cast<int32_t>(cards.size());
    pk5_judgeCd j;
    engine::Array<int32_t> hand(5);
    int64_t hands = 0;
    for (auto _ : state) {
        int64_t sum = 0;
        // Each index starts one past the previous one, so a set of five cards comes up once and
        // never again in another order.
        for (int32_t a = 0; a < n; ++a)
            for (int32_t b = a + 1; b < n; ++b)
                for (int32_t c = b + 1; c < n; ++c)
                    for (int32_t d = c + 1; d < n; ++d)
                        for (int32_t e = d + 1; e < n; ++e) {
                            hand[0] = cards[a], hand[1] = cards[b], hand[2] = cards[c], hand[3] = cards[d], hand[4] = cards[e];
                            sum += judge(j, hand);
                            ++hands;
                        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["hands_per_s"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}

void BM_Pk5Deal(benchmark::State& state) {
    pk5_judgeCd j;
    engine::Array<int32_t> hand{32 + 10, 32 + 11, 16, 32 + 13, 5};
    for (auto _ : state) benchmark::DoNotOptimize(judge(j, hand));
}

void BM_Pk5Draw(benchmark::State& state) {
    pk5_judgeCd j;
    // Differs from the deal's hand in the last card: 33 instead of 5 puts all four plain cards in
    // suit 1.
    engine::Array<int32_t> hand{32 + 10, 32 + 11, 16, 32 + 13, 32 + 1};
    for (auto _ : state) {
        j.judgeCdShape(hand);
        j.setCdShowType(j.judgeCdGhostShape(&hand));
        benchmark::DoNotOptimize(j.cdShowType[0]);
    }
}

}  // namespace

BENCHMARK(BM_Pk5JudgeEveryHand)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pk5Deal);
BENCHMARK(BM_Pk5Draw);

int main(int argc, char** argv) {
    return bench::run(argc, argv, [](const bench::Report& r) {
        std::printf("every hand: %.0f hands per second\n", r.counter("BM_Pk5JudgeEveryHand", "hands_per_s"));
        // The runs keep the default unit, nanoseconds, so 1e6 converts to milliseconds: 500 ns is
        // 0.0005 ms, about 0.003 % of a frame.
        const double deal = r.real("BM_Pk5Deal") / 1e6, draw = r.real("BM_Pk5Draw") / 1e6;
        std::printf("one draw: %.6f ms, %.5f%% of a 16.7 ms frame\n", draw, draw / 16.7 * 100);
        std::printf("one deal: %.6f ms, %.5f%% of a 16.7 ms frame\n", deal, deal / 16.7 * 100);
        bench::result("pk5_judge_hands_per_second", r.counter("BM_Pk5JudgeEveryHand", "hands_per_s"), "/s");
    });
}
