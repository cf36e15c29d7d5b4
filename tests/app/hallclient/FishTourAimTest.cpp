#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/hallclient/FishTourAim.h"

namespace {

using road::AimPatience;
using road::SparedTourFish;
using road::TourAim;

// Frames of a fish's look, a quarter second each (so that the times add up
// exactly): true while it shows the hit flash.
void lookAt(SparedTourFish& spared, int32_t mainId, const std::vector<bool>& frames, double start, bool aimedAt = true) {
    for (size_t i = 0; i < frames.size(); ++i) spared.look(mainId, frames[i], aimedAt, start + 0.25 * double(i));
}

TEST(FishTourAimTest, AFishThatShrugsOffASecondHitOfHisIsLeftAWhileAndTriedAgain) {
    SparedTourFish spared;
    // One flash, however long it shows, is the kill's: he stays on it.
    lookAt(spared, 7, {false, true, true, true, false, false}, 0.0);
    EXPECT_FALSE(spared.passedOver(7, 1.5));
    // The second flash after it: the table spares it for now.
    lookAt(spared, 7, {true, false}, 1.5);
    EXPECT_TRUE(spared.passedOver(7, 1.75));
    EXPECT_TRUE(spared.passedOver(7, 1.5 + SparedTourFish::kPassSeconds - 0.25));
    EXPECT_FALSE(spared.passedOver(7, 1.5 + SparedTourFish::kPassSeconds));
    // Back on it, it takes two more flashes to be left again.
    lookAt(spared, 7, {true, false}, 4.0);
    EXPECT_FALSE(spared.passedOver(7, 4.5));
    lookAt(spared, 7, {true, false}, 4.5);
    EXPECT_TRUE(spared.passedOver(7, 4.75));
    // Another fish's flashes are its own, and the shots he aimed at another
    // fish that hit this one tell nothing of it.
    lookAt(spared, 8, {true, false}, 4.75);
    EXPECT_FALSE(spared.passedOver(8, 5.25));
    lookAt(spared, 9, {true, false, true, false, true, false}, 4.75, false);
    EXPECT_FALSE(spared.passedOver(9, 6.25));
    EXPECT_EQ(spared.passes(), 2);
    EXPECT_EQ(spared.fishPassed(), 1);
}

TEST(FishTourAimTest, HeAimsAtTheFishToLeaveSoonestThatIsInReachAndNotShruggingOffHisHits) {
    constexpr int32_t kOutOfReach = 20;
    struct Case {
        const char* what;
        std::vector<TourAim> fish;  // in the board's order
        size_t first;               // the one he aims at
    };
    const std::vector<Case> cases = {
        {"the one to leave soonest", {{200, false}, {190, false}, {250, false}}, 1},
        {"the first of two leaving together", {{200, false}, {200, false}}, 0},
        {"not one about to leave", {{15, false}, {200, false}}, 1},
        {"one about to leave when it is all there is", {{15, false}, {10, false}}, 1},
        // The octopus ordered to attack his gun lives through his shots: the
        // fish that came after it would swim off while he stays on it.
        {"not one shrugging off his hits", {{180, true}, {240, false}, {200, false}}, 2},
        {"one shrugging off his hits when it is all in sight", {{180, true}}, 0},
        {"the soonest of those shrugging off his hits", {{220, true}, {180, true}}, 1},
        {"one shrugging off his hits before one about to leave", {{12, false}, {180, true}}, 1},
        // In its last frames its spare may end: it is his again.
        {"one shrugging off his hits in its last chance", {{240, false}, {road::kLastChanceFrames, true}}, 1},
    };
    for (const Case& c : cases) {
        const auto it = std::min_element(c.fish.begin(), c.fish.end(), [](const TourAim& a, const TourAim& b) {
            return road::aimsBefore(a, b, kOutOfReach);
        });
        EXPECT_EQ(size_t(it - c.fish.begin()), c.first) << c.what;
    }
}

// The octopus comes just before the black hole on the same track and leaves
// a few frames sooner. Once the table sent it at his gun it lives through
// his shots until its own shot burst there: he must take the black hole
// then, before the octopus shrugged off any hit of his, and in its last
// frames too, or the black hole swims off behind it.
TEST(FishTourAimTest, AnAttackerIsLeftFromItsOrderTillItsAttackHitHisGun) {
    constexpr int32_t kOctopus = 200129, kBlackHole = 200114, kOutOfReach = 20;
    road::AttackSpare spare;
    // A hit before any order tells nothing; nor does one on a fish never sent.
    spare.hitHisGun(kOctopus);
    EXPECT_FALSE(spare.spared(kOctopus));
    EXPECT_FALSE(spare.takeFreed(kOctopus));
    const auto first = [&](int32_t octopusLeft, int32_t blackHoleLeft) {
        const TourAim octopus{octopusLeft, false, spare.spared(kOctopus)};
        const TourAim blackHole{blackHoleLeft, false, spare.spared(kBlackHole)};
        return road::aimsBefore(octopus, blackHole, kOutOfReach) ? kOctopus : kBlackHole;
    };
    EXPECT_EQ(first(204, 207), kOctopus) << "before the order the soonest to leave goes first";
    spare.attacked(kOctopus);
    EXPECT_TRUE(spare.spared(kOctopus));
    EXPECT_FALSE(spare.spared(kBlackHole));
    EXPECT_EQ(first(180, 184), kBlackHole) << "from the order on, without a hit of his on it";
    EXPECT_EQ(first(road::kLastChanceFrames - 10, 184), kBlackHole) << "in its last frames too";
    // Seen attacking again on later frames: it stays spared until the hit.
    spare.attacked(kOctopus);
    EXPECT_TRUE(spare.spared(kOctopus));
    EXPECT_FALSE(spare.takeFreed(kOctopus));
    spare.hitHisGun(kOctopus);
    EXPECT_FALSE(spare.spared(kOctopus));
    EXPECT_EQ(first(120, 124), kOctopus) << "once its shot hit his gun it is his again";
    // Its shot may have flown most of its time: he locks on it at once, and only once.
    EXPECT_TRUE(spare.takeFreed(kOctopus));
    EXPECT_FALSE(spare.takeFreed(kOctopus));
    spare.hitHisGun(kOctopus);
    EXPECT_FALSE(spare.takeFreed(kOctopus));
    // The order still standing on later frames does not spare it again.
    spare.attacked(kOctopus);
    EXPECT_FALSE(spare.spared(kOctopus));
    // A spared attacker still goes before one out of reach, and is all there is when alone.
    spare.attacked(kBlackHole);
    EXPECT_TRUE(road::aimsBefore({150, false, true}, {15, false, false}, kOutOfReach));
    EXPECT_EQ(spare.counts(), (std::pair{2, 1}));
}

TEST(FishTourAimTest, HisLockPatienceAddsUpOverTheTimesHeComesBackToAFish) {
    AimPatience patience;
    // A second on the blocked fish, a second on the spared one, and back:
    // turning between them does not start his patience anew.
    EXPECT_FALSE(patience.aimed(1, 1.0, 2.5));
    EXPECT_FALSE(patience.aimed(2, 1.0, 2.5));
    EXPECT_FALSE(patience.aimed(1, 1.0, 2.5));
    EXPECT_TRUE(patience.aimed(1, 0.5, 2.5));
    // He asks again only after as long.
    EXPECT_FALSE(patience.aimed(1, 2.0, 2.5));
    EXPECT_TRUE(patience.aimed(1, 0.5, 2.5));
    EXPECT_FALSE(patience.aimed(2, 1.0, 2.5));
    EXPECT_TRUE(patience.aimed(2, 0.5, 2.5));
}

}  // namespace
