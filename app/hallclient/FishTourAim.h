// The largest fishing table's player and the tour fish he aims at: which of
// those in sight goes first, and which he leaves a while because his hits do
// not kill it.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>

namespace road {

// A tour fish the table spares for now (an attacker before its attack hit
// his gun, one slowed until it is freed) flashes under his hits and lives
// on; one it does not spare dies at its first. Staying on a spared one lets
// the others swim off, so once he saw it shrug off a second hit he turns to
// another tour fish in sight for a while, then tries it again.
class SparedTourFish {
public:
    static constexpr int kFlashes = 2;          // hit flashes of one fish that make him turn away
    static constexpr double kPassSeconds = 2.0;  // how long he leaves it then

    // One frame's look at a tour fish: whether it shows the hit flash now.
    void look(int32_t mainId, bool flashing, double now) {
        Seen& s = seen_[mainId];
        if (flashing && !s.flashing && ++s.flashes >= kFlashes) {
            s.flashes = 0;
            s.passedAt = now;
            ++passes_;
        }
        s.flashing = flashing;
    }
    bool passedOver(int32_t mainId, double now) const {
        const auto it = seen_.find(mainId);
        return it != seen_.end() && it->second.passedAt >= 0 && now - it->second.passedAt < kPassSeconds;
    }
    // The times he turned from a fish that lived through his hits, and how many fish.
    int passes() const { return passes_; }
    int fishPassed() const {
        int n = 0;
        for (const auto& [id, s] : seen_) n += s.passedAt >= 0 ? 1 : 0;
        return n;
    }

private:
    struct Seen {
        bool flashing = false;
        int flashes = 0;
        double passedAt = -1;
    };
    std::map<int32_t, Seen> seen_;
    int passes_ = 0;
};

// Of two tour fish in sight, whether he aims at `a` before `b`: one still
// within reach first (the game locks none about to leave), then one he is
// not leaving for its shrugged-off hits, then the one to leave soonest.
struct TourAim {
    int32_t framesLeft = 0;
    bool passedOver = false;
};
inline bool aimsBefore(const TourAim& a, const TourAim& b, int32_t outOfReachFrames) {
    const auto rank = [outOfReachFrames](const TourAim& t) {
        return std::tuple{t.framesLeft <= outOfReachFrames, t.passedOver, t.framesLeft};
    };
    return rank(a) < rank(b);
}

}  // namespace road
