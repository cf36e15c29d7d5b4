#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/hallclient/FishTourAim.h"

namespace {

using road::SparedTourFish;
using road::TourAim;

// Frames of a fish's look: true while it shows the hit flash.
void lookAt(SparedTourFish& spared, int32_t mainId, const std::vector<bool>& frames, double start, double step) {
    for (size_t i = 0; i < frames.size(); ++i) spared.look(mainId, frames[i], start + step * double(i));
}

TEST(FishTourAimTest, AFishThatShrugsOffASecondHitIsLeftAWhileAndTriedAgain) {
    SparedTourFish spared;
    // Quarter seconds, so that the times add up exactly.
    // One flash, however long it shows, is the kill's: he stays on it.
    lookAt(spared, 7, {false, true, true, true, false, false}, 0.0, 0.25);
    EXPECT_FALSE(spared.passedOver(7, 1.5));
    // The second flash after it: the table spares it for now.
    lookAt(spared, 7, {true, false}, 1.5, 0.25);
    EXPECT_TRUE(spared.passedOver(7, 1.75));
    EXPECT_TRUE(spared.passedOver(7, 1.5 + SparedTourFish::kPassSeconds - 0.25));
    EXPECT_FALSE(spared.passedOver(7, 1.5 + SparedTourFish::kPassSeconds));
    // Back on it, it takes two more flashes to be left again.
    lookAt(spared, 7, {true, false}, 4.0, 0.25);
    EXPECT_FALSE(spared.passedOver(7, 4.5));
    lookAt(spared, 7, {true, false}, 4.5, 0.25);
    EXPECT_TRUE(spared.passedOver(7, 4.75));
    // Another fish's flashes are its own.
    EXPECT_FALSE(spared.passedOver(8, 4.75));
    lookAt(spared, 8, {true, false}, 4.75, 0.25);
    EXPECT_FALSE(spared.passedOver(8, 5.25));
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
        {"the one to leave soonest", {{200, false}, {90, false}, {150, false}}, 1},
        {"not one about to leave", {{15, false}, {200, false}}, 1},
        {"one about to leave when it is all there is", {{15, false}, {10, false}}, 1},
        // The octopus ordered to attack his gun lives through his shots: the
        // fish that came after it would swim off while he stays on it.
        {"not one shrugging off his hits", {{80, true}, {240, false}, {200, false}}, 2},
        {"one shrugging off his hits when it is all in sight", {{80, true}}, 0},
        {"the soonest of those shrugging off his hits", {{120, true}, {80, true}}, 1},
        {"one shrugging off his hits before one about to leave", {{12, false}, {120, true}}, 1},
    };
    for (const Case& c : cases) {
        const auto it = std::min_element(c.fish.begin(), c.fish.end(), [](const TourAim& a, const TourAim& b) {
            return road::aimsBefore(a, b, kOutOfReach);
        });
        EXPECT_EQ(size_t(it - c.fish.begin()), c.first) << c.what;
    }
}

}  // namespace
