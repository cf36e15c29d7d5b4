// The Tramzel shooter: launches spaced by angle round the wheel's centre, the
// special area reported once per ball, holes, the round's end, and the checks
// on what the script asks for.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Game_Logic/Tramzel/BallShooter.h"
#include "Game_Logic/Tramzel/Tramzel_Hole.h"
#include "Game_Logic/Tramzel/Tramzel_WheelLogic.h"
#include "PexaBase5/LogManager.h"
#include "engine/anim/AnimAssets.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

namespace {

// Sets up a wheel at the origin and a shooter 10 units away on x, with seven balls and a 4 second
// clip. The callbacks only record, so a test reads launches, holes and special-area reports from
// the members.
class Shooter : public ::testing::Test {
protected:
    Shooter() {
        LogManager::getInst()->SetLogEnable(true);
        auto* wheelObj = engine::SceneObject::create("wheel");
        wheel = wheelObj->add<Tramzel_WheelLogic>();
        auto* spin = engine::SceneObject::create("spin", wheelObj->transform());
        wheel->m_tranWheelMain = spin->transform();
        auto* shooterObj = engine::SceneObject::create("shooter");
        shooterObj->transform()->setPosition({10, 0, 0});
        auto* clips = shooterObj->add<engine::ClipPlayer>();
        auto clip = std::make_shared<engine::ClipData>();
        clip->name = "shoot";
        clip->length = 4;
        clips->addClip(clip);
        shooter = shooterObj->add<BallShooter>();
        for (int i = 0; i < 7; ++i) {
            auto* b = engine::SceneObject::create("ball" + std::to_string(i), shooterObj->transform());
            balls.push_back(b);
            shooter->AddBall(b);
        }
        shooter->m_cbOnShootBall = [this](int32_t n) { shots.push_back(n); };
        shooter->m_cbOnBallEnterHole = [this] { ++holes; };
        shooter->m_cbOnBallEnterSpecialArea = [this] { ++specials; };
        // One frame lets the new components start before a test calls Play.
        host.step(0.02);
    }
    // Puts a ball at `deg` round the centre, radius 10, in the wheel's plane.
    void placeAt(engine::SceneObject* b, float deg) {
        // Degree 0 is (10, 0, 0), the shooter's own position, so deg tells how far round the
        // centre the ball is from it.
        const float r = deg * 3.14159265f / 180;
        b->transform()->setPosition({10 * std::cos(r), 0, 10 * std::sin(r)});
    }
    engine::EngineHost host;
    Tramzel_WheelLogic* wheel = nullptr;
    BallShooter* shooter = nullptr;
    std::vector<engine::SceneObject*> balls;
    std::vector<int32_t> shots;
    int holes = 0, specials = 0;
};

TEST_F(Shooter, LaunchesTheNextBallOnlyInsideItsAngleWindow) {
    struct Case {
        int32_t balls;
        float deg;
        bool goes;
    };
    // The window is centred on 360 divided by the number of balls. Seven balls give about 51.4
    // degrees: 41.5 and 60.5 pass, 40 and 62 do not, so it reaches about 10 degrees to each side.
    // Two balls give 180, where 171 passes and 169 does not.
    for (const Case& c : {Case{7, 40, false}, Case{7, 41.5f, true}, Case{7, 60.5f, true}, Case{7, 62, false},
                          Case{2, 169, false}, Case{2, 171, true}, Case{2, 180, true}}) {
        SCOPED_TRACE(testing::Message() << c.balls << " balls at " << c.deg);
        shots.clear();
        shooter->Play("shoot", c.balls);
        host.step(0.02);
        ASSERT_EQ(shots, std::vector<int32_t>{1});  // the first ball goes at once
        placeAt(balls[0], c.deg);
        host.step(0.02);
        EXPECT_EQ(shots.size(), c.goes ? 2u : 1u);
        // No more launches this round, so the round's end leaves no last ball behind.
        shooter->m_iShootNum = shooter->m_iCurShootNum;
        // 250 frames of 0.02 s are 5 s against a clip of 4 s, so the next case starts with no ball
        // to wait for.
        host.stepFrames(250, 0.02);  // past the clip: the round ends
    }
}

TEST_F(Shooter, OneBallRoundsLaunchOnlyTheFirst) {
    shooter->Play("shoot", 1);
    // The requested count is reached by the first launch, so later frames have nothing to release
    // and ball 1 stays hidden.
    host.stepFrames(5, 0.02);
    EXPECT_EQ(shots, std::vector<int32_t>{1});
    EXPECT_TRUE(balls[0]->activeSelf());
    EXPECT_FALSE(balls[1]->activeSelf());
}

TEST_F(Shooter, SpecialAreaOncePerBallThenTheHole) {
    shooter->Play("shoot", 1);
    host.step(0.02);
    balls[0]->transform()->setPosition({1, 0, 0});  // inside 2.6 of the centre
    host.step(0.02);
    balls[0]->transform()->setPosition({5, 0, 0});
    host.step(0.02);
    // The distance is about 1.41, below 2.6 again, but the report is kept per ball and not per
    // entry.
    balls[0]->transform()->setPosition({1, 0, 1});  // back in: not again
    host.step(0.02);
    EXPECT_EQ(specials, 1);
    // This position is local, unlike the world positions above: the ball now lies 1.5 below the
    // shooter, which counts as having dropped into the hole.
    balls[0]->transform()->setLocalPosition({0, -1.5f, 0});
    host.step(0.02);
    EXPECT_EQ(holes, 1);
    EXPECT_FALSE(balls[0]->activeSelf());
}

TEST_F(Shooter, ARoundStartedBeforeTheLastEndedWaitsForTheLastBall) {
    shooter->Play("shoot", 7);
    host.step(0.02);
    placeAt(balls[0], 90);  // far from the 51 degree window
    shots.clear();
    // Play still returns the clip length although the launch itself has to wait. The list was
    // cleared just before, so it can only show launches of the second round.
    EXPECT_FLOAT_EQ(shooter->Play("shoot", 7), 4);
    host.stepFrames(3, 0.02);
    EXPECT_TRUE(shots.empty());  // ball 0 was put back but is still the last launched
}

TEST_F(Shooter, BallsAreHiddenTheClipLengthAfterPlay) {
    EXPECT_FLOAT_EQ(shooter->Play("shoot", 1), 4);
    host.stepFrames(195, 0.02);  // 3.9 s
    EXPECT_TRUE(balls[0]->activeSelf());
    // Ten more frames bring the total to 4.1 s, past the clip's 4 s.
    host.stepFrames(10, 0.02);
    EXPECT_FALSE(balls[0]->activeSelf());
    // The last launched ball is forgotten too; while one is remembered, the next round has to wait
    // for it to reach the angle window.
    EXPECT_EQ(shooter->m_tranLastShootBall.get(), nullptr);
}

TEST_F(Shooter, RefusesAnEighthBallAndRoundsLargerThanItsBalls) {
    auto* extra = engine::SceneObject::create("ball7");
    // The fixture already holds seven, so this ball is not taken and can be given to the second
    // shooter below.
    shooter->AddBall(extra);
    EXPECT_EQ(shooter->m_lstBall.size(), 7u);
    auto* small = engine::SceneObject::create("small")->add<BallShooter>();
    small->AddBall(extra);
    // One ball is held and two are asked for. The refusal shows as a length of 0, and the
    // requested count is not stored.
    EXPECT_FLOAT_EQ(small->Play("shoot", 2), 0);
    EXPECT_EQ(small->m_iShootNum, 0);
}

TEST_F(Shooter, WheelSpinsAboutItsUpAxis) {
    wheel->m_fAngleSpeed = 90;
    // Ten frames of 0.1 s make one second, so a speed of 90 degrees per second turns the wheel by
    // 90.
    host.stepFrames(10, 0.1);
    EXPECT_NEAR(wheel->m_tranWheelMain->localEulerAngles().y, 90, 1e-2);
    EXPECT_NEAR(Tramzel_WheelLogic::GetCenterPos().x, 0, 1e-6);
}

TEST(TramzelHole, ColoursAndTwoColourKeywordOnItsOwnMaterial) {
    engine::EngineHost host;
    auto* obj = engine::SceneObject::create("hole");
    auto* r = obj->add<engine::MeshRenderer>();
    auto shared = std::make_shared<engine::Material>("hole");
    r->setSharedMaterial(shared);
    auto* hole = obj->add<Tramzel_Hole>();
    host.step(0.02);
    hole->SetOutSideColor({1, 0, 0, 1});
    hole->SetInSideColor({0, 0, 1, 1});
    hole->SetIsSpHole(false);
    auto own = r->material();
    // The hole writes to its renderer's own copy of the material. Writing to the shared one would
    // recolour whatever else uses it.
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->getColor(engine::propertyId("_OutsideColor")).r, 1);
    EXPECT_EQ(own->getColor(engine::propertyId("_InsideColor")).b, 1);
    EXPECT_TRUE(own->isKeywordEnabled("_TWOCOLOR_ON"));
    // The keyword is the inverse of the flag: an ordinary hole turns it on, a special hole turns
    // it off.
    hole->SetIsSpHole(true);
    EXPECT_FALSE(own->isKeywordEnabled("_TWOCOLOR_ON"));
    EXPECT_FALSE(shared->isKeywordEnabled("_TWOCOLOR_ON"));
}

}  // namespace
