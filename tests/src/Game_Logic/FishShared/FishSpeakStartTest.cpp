/*
 * Checks when a fish starts to speak, using a small fish type that records each line it is told to
 * say. A fish without a lamp speaks within the call; one with a lamp speaks later, as the host's
 * time is stepped, and only if it is still the same living fish.
 */
#include "Game_Logic/FishShared/FishSpeakStart.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/EngineHost.h"

namespace {

struct SpeakingFish {
    enum class FishSpeakType : int32_t { NONE = 0, NORMAL = 3 };
    int32_t iGodLamp = 0;
    uint32_t life = 1;
    FishMainStatus m_fishStatus = FishMainStatus::NORMAL_FISH_STATUS;
    std::vector<FishSpeakType> said;
    // A changed number marks the same object as a new fish, as with a reused one.
    uint32_t lifeId() const { return life; }
    void HandleSpeak(FishSpeakType t) { said.push_back(t); }
};

// What happens to a god-lamp fish before its entrance is over.
enum class Meanwhile { Nothing, Destroyed, NextLife, Gone };

TEST(FishSpeakStart, AFishWithoutALampSpeaksAtOnce) {
    engine::EngineHost host;
    SpeakingFish f;
    auto alive = std::make_shared<int>(0);
    fish_speak::StartSpeaking(f, alive);
    EXPECT_EQ(f.said, std::vector{SpeakingFish::FishSpeakType::NORMAL});
}

TEST(FishSpeakStart, AGodLampSpeaksAfterItsEntranceOnlyWhenStillInTheSameLife) {
    const struct {
        Meanwhile meanwhile;
        bool speaks;
    } cases[] = {{Meanwhile::Nothing, true},
                 {Meanwhile::Destroyed, false},
                 {Meanwhile::NextLife, false},
                 {Meanwhile::Gone, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.meanwhile));
        engine::EngineHost host;
        SpeakingFish f;
        f.iGodLamp = 1;
        auto alive = std::make_shared<int>(0);
        fish_speak::StartSpeaking(f, alive);
        host.stepFrames(14, 0.1);  // 1.4 s: still entering
        EXPECT_TRUE(f.said.empty());
        if (c.meanwhile == Meanwhile::Destroyed) f.m_fishStatus = FishMainStatus::FISH_DESTROY_STATUS;
        if (c.meanwhile == Meanwhile::NextLife) f.life = 2;
        // Only the token expires; the fish object still exists, so a wrong call would show in its
        // list.
        if (c.meanwhile == Meanwhile::Gone) alive.reset();
        // Reaches 1.7 s, so the delay must end after 1.4 s and by then.
        host.stepFrames(3, 0.1);
        EXPECT_EQ(f.said.size(), c.speaks ? 1u : 0u);
    }
}

}  // namespace
