// The largest fishing table's player and the tour fish he aims at: which of
// those in sight goes first, and which he leaves a while because his hits do
// not kill it.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace road {

// A tour fish the table spares for now (an attacker before its attack hit
// his gun, one slowed until it is freed) flashes under his hits and lives
// on; one it does not spare dies at its first. Staying on a spared one lets
// the others swim off, so once he saw it shrug off a second hit of the shots
// he aimed at it he turns to another tour fish in sight for a while, then
// tries it again. Flashes from shots aimed at another fish do not count.
class SparedTourFish {
public:
    static constexpr int kFlashes = 2;          // hit flashes of one fish that make him turn away
    static constexpr double kPassSeconds = 2.0;  // how long he leaves it then

    // One frame's look at a tour fish: whether it shows the hit flash now,
    // and whether he aimed at it.
    void look(int32_t mainId, bool flashing, bool aimedAt, double now) {
        Seen& s = seen_[mainId];
        if (flashing && !s.flashing && aimedAt && ++s.flashes >= kFlashes) {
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

// A fish the table ordered at his gun turns to attack it, and the table
// spares it until that attack hit his gun: its shot burst there, or its
// strike landed. He sees both, so he knows it spared without a hit of his
// on it, however soon it leaves. On a busy real clock its shot may fly most
// of its time on the board: once it hit he locks his gun on it at once.
class AttackSpare {
public:
    // Seen turning to attack his gun.
    void attacked(int32_t mainId) { hit_.try_emplace(mainId, false); }
    // Its attack hit his gun; before it attacked that tells nothing.
    void hitHisGun(int32_t mainId) {
        if (const auto it = hit_.find(mainId); it != hit_.end() && !it->second) {
            it->second = true;
            freed_.insert(mainId);
        }
    }
    // True once for an attacker whose attack hit: the time to lock on it.
    bool takeFreed(int32_t mainId) { return freed_.erase(mainId) > 0; }
    bool spared(int32_t mainId) const {
        const auto it = hit_.find(mainId);
        return it != hit_.end() && !it->second;
    }
    // The attackers seen, and those whose attack hit.
    std::pair<int, int> counts() const {
        int hit = 0;
        for (const auto& [id, h] : hit_) hit += h ? 1 : 0;
        return {int(hit_.size()), hit};
    }

private:
    std::map<int32_t, bool> hit_;
    std::set<int32_t> freed_;  // hit, and not taken yet
};

// Of two tour fish in sight, whether he aims at `a` before `b`: one still
// within reach first (the game locks none about to leave), then one whose
// attack on his gun is not still to hit it, then one he is not leaving for
// its shrugged-off hits, then the one to leave soonest. In its last frames
// a fish that shrugged off his hits is his again: the table's spare may end
// then; an attacker's ends only with its hit.
struct TourAim {
    int32_t framesLeft = 0;
    bool passedOver = false;
    bool attackPending = false;  // it attacked his gun and that attack did not hit yet
};
inline constexpr int32_t kLastChanceFrames = 100;
inline bool aimsBefore(const TourAim& a, const TourAim& b, int32_t outOfReachFrames) {
    const auto rank = [outOfReachFrames](const TourAim& t) {
        return std::tuple{t.framesLeft <= outOfReachFrames, t.attackPending,
                          t.passedOver && t.framesLeft > kLastChanceFrames, t.framesLeft};
    };
    return rank(a) < rank(b);
}

// How long he aimed at each tour fish, over all the times he came back to
// it: once that is his lock patience he asks for the lock (and then after as
// long again). Turning between a spared fish and another must not start
// his patience anew each time, or neither is ever locked.
class AimPatience {
public:
    // A frame `seconds` long spent aiming at `mainId`; true when its patience ran out.
    bool aimed(int32_t mainId, double seconds, double patience) {
        double& spent = spent_[mainId];
        spent += seconds;
        if (spent < patience) return false;
        spent = 0;
        return true;
    }

private:
    std::map<int32_t, double> spent_;
};

}  // namespace road
