// The fish object's special statuses, speech bubbles, the entrance and show
// performances, its screen geometry and the two body components.
#include "ByFishFixture.h"

#include "Game_Logic/By/Fish/By_FishDianManHideAnim.h"
#include "Game_Logic/By/Fish/By_FishJumpAnim.h"
#include "Game_Logic/By/Shared/MusicManage.h"

namespace bytest {
namespace {

using S = By_FishBase::FishStatus;
using K = By_FishBase::FishSpeakType;

// SearchSpeakIndex reads the rates as adjoining ranges of a roll from 0 to 99. With {30, 20},
// rolls 0 to 29 pick index 0 and 30 to 49 pick index 1, while 50 and above pick nothing and give
// -1. An entry with rate 0 has an empty range, so {0, 100} gives 1 for a roll of 1. The last case
// has two rates whose sum exceeds 32 bits, and the first entry must still win.
TEST(BySpeakRates, RatesAreChancesInAHundred) {
    struct Case {
        std::vector<int32_t> rates;
        int32_t r, index;
    };
    for (const Case& k : {Case{{30, 20}, 1, 0}, Case{{30, 20}, 29, 0}, Case{{30, 20}, 30, 1}, Case{{30, 20}, 49, 1},
                          Case{{30, 20}, 50, -1}, Case{{30, 20}, 99, -1}, Case{{}, 1, -1}, Case{{0, 100}, 1, 1},
                          Case{{0x7fffffff, 0x7fffffff}, 99, 0}})
        EXPECT_EQ(By_FishBase::SearchSpeakIndex(k.rates, k.r), k.index) << k.r;
}

// Shared set-up for speech tests: a type 12 fish with known rates and texts, whose rolls are then
// fed in one by one through draws.
class ByFishSpeech : public ByFishTest {
protected:
    // Fills the config row before the fish is made. The tests below show that text "8" reads ouch,
    // "9" reads bye and "7" reads hello. Callers that make several fish in one test pass a fresh
    // mainId for each.
    By_FishBase* speaker(int32_t mainId = 1) {
        auto a = row(12);
        a->m_rateHitSpeak = {30, 20};
        a->m_hitSpeakInfoStrNum = {"8", "9"};
        a->m_rateNormalSpeak = {50};
        a->m_normalSpeakInfoStrNum = {"7"};
        a->m_rateDeadSpeak = {100};
        a->m_deadSpeakInfoStrNum = {"9"};
        // A certain rate with no text list beside it: a NOT_HIT call must stay silent even so.
        a->m_rateNoHitSpeak = {100};
        track(1, 500);
        // The normal rate is 50, so a roll of 99 misses and the set-up stays silent.
        draws({99});  // no greeting at set-up
        By_FishBase* f = make(12, 1, 0, 0, mainId);
        speech.bubbles.clear();
        return f;
    }
};

TEST_F(ByFishSpeech, HitSpeechFollowsTheRates) {
    struct Case {
        int32_t r;
        const char* bubble;  // none: no bubble
    };
    int32_t id = 0;
    for (const Case& k : {Case{1, "show ouch"}, Case{29, "show ouch"}, Case{30, "show bye"}, Case{49, "show bye"},
                          Case{50, nullptr}, Case{99, nullptr}}) {
        // Each roll needs a new fish, because a hit bubble that is still up makes a further hit
        // call do nothing.
        By_FishBase* f = speaker(++id);
        draws({k.r});
        f->HandleSpeak(K::HIT);
        if (k.bubble) {
            EXPECT_EQ(speech.bubbles, std::vector<std::string>{k.bubble}) << k.r;
            EXPECT_EQ(f->m_curSpeakType, K::HIT);
            EXPECT_EQ(f->m_iSpeakTime, 60);
        } else {
            EXPECT_TRUE(speech.bubbles.empty()) << k.r;
            EXPECT_EQ(f->m_curSpeakType, K::NONE);
        }
    }
}

// Each roll queued here is 1, which would win under every rate in the row, so silence can only
// come from the speech type, the group flag or the bubble already showing.
TEST_F(ByFishSpeech, NotHitAndGroupMembersNeverSpeakAndASecondHitDrawsNothing) {
    By_FishBase* f = speaker();
    draws({1});
    f->HandleSpeak(K::NOT_HIT);
    EXPECT_TRUE(speech.bubbles.empty());
    f->m_bGroupSubFish = true;
    for (K k : {K::HIT, K::NORMAL, K::DEAD}) {
        draws({1});
        f->HandleSpeak(k);
    }
    EXPECT_TRUE(speech.bubbles.empty());
    f->m_bGroupSubFish = false;
    // Two winning rolls are queued, but only one bubble appears: the second hit call finds the hit
    // line still up and leaves it alone.
    draws({1, 1});
    f->HandleSpeak(K::HIT);
    f->HandleSpeak(K::HIT);
    EXPECT_EQ(speech.bubbles.size(), 1u);
}

TEST_F(ByFishSpeech, ANormalBubbleLasts160FramesUnlessReplaced) {
    By_FishBase* f = speaker();
    draws({1});
    f->HandleSpeak(K::NORMAL);
    EXPECT_EQ(speech.bubbles, std::vector<std::string>{"show hello"});
    // The bubble survives 159 updates and goes on the 160th, which also resets the speech type and
    // asks for the removal.
    updates(f, 159);
    EXPECT_EQ(f->m_curSpeakType, K::NORMAL);
    f->Update();
    EXPECT_EQ(f->m_curSpeakType, K::NONE);
    EXPECT_EQ(speech.bubbles.back(), "remove");
    // Replaced by a hit line, which then lasts its own 60.
    draws({1, 50, 1});
    f->HandleSpeak(K::NORMAL);
    // The normal line used the first roll, so the hit has 50 and 1 left. The line itself must be
    // chosen by the 1, as 50 lies beyond both hit rates. Unlike a second hit, a hit during a
    // normal line does replace it and restarts the time at 60.
    f->Hit();
    EXPECT_EQ(speech.bubbles.back(), "show ouch");
    EXPECT_EQ(f->m_iSpeakTime, 60);
}

TEST_F(ByFishSpeech, ADeathWithoutItsOwnLineClearsAnOlderBubble) {
    By_FishBase* f = speaker();
    // With rate 0 no roll can choose a death line. The change is made on the row after set-up and
    // still counts, because the fish looks its rates up when it speaks.
    f->attribute->m_rateDeadSpeak = {0};
    draws({1});
    f->HandleSpeak(K::HIT);
    draws({50, 99});
    f->Dead(true, 0, 0);
    // The old bubble must be taken down even though nothing replaces it; otherwise "ouch" would
    // stay above a dead fish.
    EXPECT_EQ(speech.bubbles, (std::vector<std::string>{"show ouch", "remove"}));
    EXPECT_EQ(f->m_curSpeakType, K::NONE);
}

TEST_F(ByFishSpeech, UnequalSpeechListsShowNothingAndSayWhy) {
    By_FishBase* f = speaker();
    // Two rates now face a single text, so the second rate can be rolled but has nothing to show.
    f->attribute->m_hitSpeakInfoStrNum = {"8"};
    draws({40});  // index 1: beyond the texts
    f->HandleSpeak(K::HIT);
    EXPECT_TRUE(speech.bubbles.empty());
    EXPECT_EQ(f->m_curSpeakType, K::NONE);
    EXPECT_EQ(logs.count(engine::log::Level::Error, "By_FishBase speech lists differ in length, fish type 12"), 1);
}

TEST_F(ByFishSpeech, AGodLampFishGreetsAfterASecondAndAHalfOfGameTime) {
    auto a = row(12);
    // A rate of 100 makes the greeting certain, which leaves the delay as the one thing under
    // test.
    a->m_rateNormalSpeak = {100};
    a->m_normalSpeakInfoStrNum = {"7"};
    track(1, 500);
    draws({1});
    By_FishBase* f = make(12, 1, 0, 0x40);
    EXPECT_TRUE(speech.bubbles.empty());
    // Seven steps of 0.2 s reach 1.4 s, just short of the delay; the next two reach 1.8 s, past
    // it.
    host.stepFrames(7, 0.2);
    EXPECT_TRUE(speech.bubbles.empty());
    host.stepFrames(2, 0.2);
    EXPECT_EQ(speech.bubbles, std::vector<std::string>{"show hello"});
    // A fish that ended before its timer fires says nothing.
    draws({1});
    By_FishBase* g = make(12, 1, 0, 0x40, 2);
    g->Destory(true);
    // Cleared after the end of the fish, so that only what the pending timer does over the next 2
    // s is counted.
    speech.bubbles.clear();
    host.stepFrames(10, 0.2);
    EXPECT_TRUE(speech.bubbles.empty());
    (void)f;
}

// The entrance is ended by its animation and not by a frame count: the fish waits at the start of
// its track until the appear action reports its end.
TEST_F(ByFishTest, TheEntranceOfType55HoldsUntilAppearEnds) {
    track(5, 300);
    By_FishBase* f = make(55, 5);
    ASSERT_NE(f, nullptr);
    engine::Transform* tm = f->m_pFishBodyInfo->transform();
    EXPECT_EQ(tm->localScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(f->m_fishStatus, S::ENTER_SCREEN_STATUS);
    EXPECT_EQ(anim->GetCurAnimName(f), "appear");
    EXPECT_TRUE(f->tm_eff_show_0->sceneObject()->activeSelf());
    EXPECT_EQ(tm->localPosition(), (engine::Vector3{1, -98, -1}));  // track point 1
    // Even 200 updates leave the track counter at 0, so no part of the path is used up while the
    // fish waits.
    updates(f, 200);
    EXPECT_EQ(f->m_fishStatus, S::ENTER_SCREEN_STATUS);
    EXPECT_EQ(f->m_fNormalUtCountNum, 0);
    anim->End(f);
    EXPECT_EQ(f->m_fishStatus, S::NORMAL_FISH_STATUS);
    EXPECT_EQ(anim->GetCurAnimName(f), "swim0");
    EXPECT_FALSE(f->tm_eff_show_0->sceneObject()->activeSelf());
    f->Update();
    EXPECT_EQ(f->m_fNormalUtCountNum, 1);
    // An ordinary fish enters on its first update.
    track(1, 10);
    By_FishBase* g = make(12, 1, 0, 0, 2);
    // The status is set by hand, since type 12 has no entrance action to wait for.
    g->m_fishStatus = S::ENTER_SCREEN_STATUS;
    g->Update();
    EXPECT_EQ(g->m_fishStatus, S::NORMAL_FISH_STATUS);
}

TEST_F(ByFishTest, TheShowPlaysAndItsEndClearsTheServersShowStatus) {
    track(5, 300);
    By_FishBase* f = make(55, 5, 0, 0, 8);
    // Ends the appear action first, so that the show starts from normal swimming.
    anim->End(f);
    f->AddSpeStatus(By_FishSpeStatus::Show_Fish_STATUS);
    EXPECT_EQ(anim->GetCurAnimName(f), "show0");
    EXPECT_TRUE(f->tm_eff_show_1->sceneObject()->activeSelf());
    // Enters the same status in the table for fish 8, sub 0, so that the end of the show has an
    // entry to clear.
    serverStatus(8, 0, true, 0, 0, By_FishSpeStatus::Show_Fish_STATUS);
    // Emptied first, so the single point found afterwards must come from this update.
    f->m_lisCollisionPoint.clear();
    f->Update();  // held, but still shootable while it shows
    EXPECT_EQ(f->m_lisCollisionPoint.size(), 1u);
    // The end of the action clears the table entry and hides the effect; the return to swim0 is
    // checked once the status is removed as well.
    anim->End(f);
    EXPECT_FALSE(table()->m_fishSpeStatusData.FishIsHaveSpeState(8, 0, By_FishSpeStatus::Show_Fish_STATUS));
    EXPECT_FALSE(f->tm_eff_show_1->sceneObject()->activeSelf());
    f->RemoveSpeStatus(By_FishSpeStatus::Show_Fish_STATUS);
    EXPECT_EQ(anim->GetCurAnimName(f), "swim0");
}

TEST_F(ByFishTest, IceShowsItsEffectAndAFinishedFishTakesNoStatus) {
    track(1, 100);
    By_FishBase* f = make(12, 1);
    f->AddSpeStatus(By_FishSpeStatus::ICE_FISH_STATUS);
    EXPECT_TRUE(f->eff_jiansu->activeSelf());
    f->RemoveSpeStatus(By_FishSpeStatus::ICE_FISH_STATUS);
    EXPECT_FALSE(f->eff_jiansu->activeSelf());
    // Keeps the object itself for the last check, independent of what the fish does with its own
    // reference.
    engine::SceneObject* ice = f->eff_jiansu.get();
    f->m_fishStatus = S::FISH_DESTROY_STATUS;
    f->AddSpeStatus(By_FishSpeStatus::ICE_FISH_STATUS);
    EXPECT_FALSE(ice->activeSelf());
}

TEST_F(ByFishTest, ScreenAndBoardPositions) {
    track(1, 100);
    By_FishBase* f = make(12, 1);
    engine::Transform* tm = f->m_pFishBodyInfo->transform();
    struct Case {
        engine::Vector3 screen, board;
    };
    const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
    // The board is 1200 by 720 with its origin in the middle, so the screen corner (0, 0) maps to
    // (-600, -360) and (w, h) to (600, 360). The depth of 20 only places the body in front of the
    // camera; both results come back with z 0.
    for (const Case& k : {Case{{w / 2, h / 2, 20}, {0, 0, 0}}, Case{{0, 0, 20}, {-600, -360, 0}},
                          Case{{w, h, 20}, {600, 360, 0}}}) {
        tm->setPosition(camera->screenToWorldPoint(k.screen));
        const engine::Vector3 speak = f->GetSpeakPos();
        EXPECT_NEAR(speak.x, k.screen.x, 1e-2);
        EXPECT_EQ(speak.z, 0);
        const engine::Vector3 board = f->GetFish2DPosition();
        EXPECT_NEAR(board.x, k.board.x, 1e-2);
        EXPECT_NEAR(board.y, k.board.y, 1e-2);
        EXPECT_EQ(board.z, 0);
    }
    f->m_lisCollisionPoint = {{3, 4}, {-5, 6}};
    EXPECT_EQ(f->getCollisionPoint(), (std::vector<engine::Vector3>{{3, 4, 0}, {-5, 6, 0}}));
}

TEST_F(ByFishTest, TheDepthCorrectionIsClamped) {
    track(1, 100);
    By_FishBase* f = make(12, 1);
    EXPECT_EQ(f->GetDiffDepth(), 0);  // no depth camera
    auto* cam = engine::SceneObject::create("three")->add<engine::Camera>();
    background->three = engine::Ref<engine::Camera>(cam);
    engine::Transform* tm = f->m_pFishBodyInfo->transform();
    // Traced for the first case: 25 + 0 + 400 = 425, then 3.25 - 2 = 1.25. The second case moves
    // the body to x 300 and gets the same, as the body's x does not count. At distance 0 the raw
    // value is -3 and is raised to -2; the fourth case gives 3700, raw 35 - 1 = 34, and is cut to
    // 2.
    struct Case {
        engine::Vector3 camera, body;
        float depth;
    };
    // d = cx² + (by - cy)² + (bz - cz)²; (d - 100) / 100 - 2, within [-2, 2].
    for (const Case& k : {Case{{5, 0, 0}, {0, 0, 20}, 1.25f}, Case{{5, 0, 0}, {300, 0, 20}, 1.25f},
                          Case{{0, 0, 0}, {0, 0, 0}, -2.0f}, Case{{0, 0, 0}, {0, 10, 60}, 2.0f},
                          Case{{0, 0, 0}, {0, 0, 20}, 1.0f}}) {
        cam->transform()->setPosition(k.camera);
        tm->setPosition(k.body);
        EXPECT_NEAR(f->GetDiffDepth(), k.depth, 1e-4);
    }
    By_GlobalData::fMinDiffDepth = 3;  // crossed settings: the minimum wins
    EXPECT_EQ(f->GetDiffDepth(), 3);
}

TEST_F(ByFishTest, TheLookAheadIs40PointsOrNothingPastTheEnd) {
    track(1, 50);
    // The third argument starts the track counter at 5, so 40 ahead is point 45. Point n of this
    // track is (n, -n, 90).
    By_FishBase* f = make(12, 1, 5);
    EXPECT_EQ(f->getChuansongNext40FrameTrack(), (engine::Vector3{45, -45, 90}));
    // 9.9 + 40 = 49.9 is cut down to 49, the last of the 50 points. At 10 the index would be 50,
    // so the zero vector is returned.
    f->m_fNormalUtCountNum = 9.9f;
    EXPECT_EQ(f->getChuansongNext40FrameTrack(), (engine::Vector3{49, -49, 90}));
    f->m_fNormalUtCountNum = 10;
    EXPECT_EQ(f->getChuansongNext40FrameTrack(), (engine::Vector3{}));
    // This count does not fit a 32-bit integer, so the range must be checked before any conversion
    // to an index.
    f->m_fNormalUtCountNum = 3e9f;
    EXPECT_EQ(f->getChuansongNext40FrameTrack(), (engine::Vector3{}));
}

TEST_F(ByFishTest, TheElectricFishHidesItsEffectWhileItDies) {
    track(1, 100);
    By_FishBase* f = make(27, 1);
    ASSERT_NE(f, nullptr);
    auto* hide = f->m_pFishBodyInfo->get<By_FishDianManHideAnim>();
    ASSERT_NE(hide, nullptr);
    engine::SceneObject* effect = hide->eff_special.get();
    ASSERT_NE(effect, nullptr);
    // The effect is checked after a host step each time, as its component follows the fish's state
    // from frame to frame.
    host.step(0.02);
    EXPECT_TRUE(effect->activeSelf());
    f->Dead(true, 0, 0);
    host.step(0.02);
    EXPECT_FALSE(effect->activeSelf());
}

TEST_F(ByFishTest, TheBounceBobsWhileSwimmingAndPausesWhenFrozen) {
    track(1, 100);
    By_FishBase* f = make(12, 1);
    auto* jump = f->m_pFishBodyInfo->add<By_FishJumpAnim>();
    jump->Init(f);
    // The missing curve is logged once, but the tween is still created and runs.
    EXPECT_EQ(logs.count(engine::log::Level::Error, "tween curve not implement"), 1);
    ASSERT_TRUE(jump->tweenPos);
    engine::Transform* child = jump->tm_child.get();
    ASSERT_NE(child, nullptr);
    host.stepFrames(25, 0.02);
    // After half a second the child is off its rest height. That height is compared exactly later
    // on, so even one more tween step during the freeze would fail the test.
    const float y = child->localPosition().y;
    EXPECT_GT(y, 0);
    f->Frozen(100);  // the ice block shows
    host.stepFrames(10, 0.02);
    EXPECT_EQ(child->localPosition().y, y);
    EXPECT_FALSE(jump->tweenPos->isPlaying());
}

}  // namespace
}  // namespace bytest
