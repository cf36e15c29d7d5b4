/*
 * Checks cubic curves and the components that move objects along them: a single timed flight, a
 * stream of copies made from a template, and a walker that visits computed points. Fields are set
 * first, then play or autoPlay starts the motion and the host's frames carry it on. Replaying or
 * stopping a flight can complete it inside the call itself. Finish callbacks are recorded to show
 * that an end is reported once, even when a callback throws or an object has been destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game_Logic/Utils/Bezier.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

using Utilities::Bezier;
using Utilities::BezierFly;
using Utilities::MyBezier;
using Utilities::MyBezierPlus;
using engine::Vector3;

namespace {

void expectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(BezierCurve, ZeroHandlesGiveTheStraightSegment) {
    Bezier b({1, 2, 3}, {}, {}, {5, -2, 7});
    expectNear(b.GetPointAtTime(0), {1, 2, 3});
    expectNear(b.GetPointAtTime(1), {5, -2, 7});
    // A cubic in t with zero handles: 3t^2 - 2t^3 along the segment.
    float t = 0.25f, f = 3 * t * t - 2 * t * t * t;
    // f is 0.15625 at t = 0.25, so x is 1 + 4 * 0.15625 = 1.625 and not 2: zero handles keep the
    // path straight but the speed along it uneven.
    expectNear(b.GetPointAtTime(t), Vector3{1, 2, 3} + Vector3{4, -4, 4} * f);
}

TEST(BezierCurve, HandlesAreRelativeAndMovedPointsRecompute) {
    Bezier b({0, 0, 0}, {0, 3, 0}, {0, 3, 0}, {4, 0, 0});
    // Control points (0,0) (0,3) (4,3) (4,0): the middle is (2, 2.25).
    expectNear(b.GetPointAtTime(0.5f), {2, 2.25f, 0});
    // The second handle is relative to the end point, so its control point moves along to (8, 3).
    // The middle x becomes (3 * 8 + 8) / 8 = 4 while y stays 2.25.
    b.p3 = {8, 0, 0};
    expectNear(b.GetPointAtTime(1), {8, 0, 0});
    expectNear(b.GetPointAtTime(0.5f), {4, 2.25f, 0});
}

TEST(BezierCurve, FlyerPointFormulas) {
    expectNear(BezierFly::calcBezierPoint1(0.25f, {0, 0, 0}, {4, 8, 0}), {1, 2, 0});
    expectNear(BezierFly::calcBezierPoint2(0.5f, {0, 0, 0}, {2, 4, 0}, {4, 0, 0}), {2, 2, 0});
    // These formulas take absolute control points, unlike the handles of Bezier: (4, 3, 0) here is
    // the same curve as the handle (0, 3, 0) at the end (4, 0, 0) above.
    expectNear(BezierFly::calcBezierPoint3(0.5f, {0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}), {2, 2.25f, 0});
}

class Flyers : public ::testing::Test {
protected:
    Flyers() { BezierFly::registerType(); }
    engine::EngineHost host;
};

TEST_F(Flyers, FlightFollowsTheCurveAndScaleRampThenCompletesOnce) {
    auto* obj = engine::SceneObject::create("coin");
    auto* fly = obj->add<BezierFly>();
    fly->iType = 1;
    fly->pBegin = {0, 0, 0};
    fly->pEnd = {10, 0, 0};
    fly->fDuration = 1.0f;
    fly->fBeginScale = 1;
    fly->fEndScale = 3;
    std::vector<float> times;
    int completes = 0;
    fly->onUt = [&](BezierFly*, float t) { times.push_back(t); };
    fly->onComplete = [&](BezierFly*) { ++completes; };
    fly->play();
    host.stepFrames(5, 0.1f);
    ASSERT_FALSE(times.empty());
    // The duration is 1, so the time is also the fraction of the path: x is 10 * t and the scale
    // is 1 + 2 * t.
    float t = fly->getTime();
    EXPECT_GT(t, 0.3f);
    expectNear(obj->transform()->position(), {10 * t, 0, 0});
    expectNear(obj->transform()->localScale(), Vector3{1, 1, 1} + Vector3{2, 2, 2} * t);
    fly->togglePause();
    EXPECT_TRUE(fly->getPause());
    host.stepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(fly->getTime(), t);
    fly->togglePause();
    host.stepFrames(10, 0.1f);
    EXPECT_EQ(completes, 1);
    // Completion sets the clock back to 0 but leaves the object at the end point.
    EXPECT_EQ(fly->getTime(), 0);
    expectNear(obj->transform()->position(), {10, 0, 0});
    host.stepFrames(3, 0.1f);
    EXPECT_EQ(completes, 1);
}

TEST_F(Flyers, UnknownKindStaysAtOriginAndEqualScalesKeepEndScale) {
    auto* obj = engine::SceneObject::create("gem");
    obj->transform()->setPosition({5, 5, 5});
    auto* fly = obj->add<BezierFly>();
    // No curve belongs to this kind, so the position becomes the origin, neither pBegin nor the
    // place where the object stood.
    fly->iType = 4;
    fly->pBegin = {1, 1, 1};
    fly->fDuration = 0.5f;
    fly->fBeginScale = 2;
    fly->fEndScale = 2;
    fly->play();
    // Four frames make 0.4 s, less than the duration of 0.5, so the checks fall within the flight.
    for (int i = 0; i < 4; ++i) {
        host.step(0.1f);
        expectNear(obj->transform()->position(), {0, 0, 0});
        expectNear(obj->transform()->localScale(), {2, 2, 2});
    }
}

TEST_F(Flyers, ReplayCompletesTheEarlierFlightFirstAndStopControlsCompletion) {
    auto* obj = engine::SceneObject::create("coin");
    auto* fly = obj->add<BezierFly>();
    fly->pEnd = {4, 0, 0};
    fly->fDuration = 1.0f;
    std::vector<std::string> events;
    fly->onComplete = [&](BezierFly*) { events.push_back("complete"); };
    fly->play();
    host.stepFrames(2, 0.1f);
    // A flight is still running, so play completes it first and calls onComplete before returning.
    // That is why "complete" precedes "replayed".
    fly->play();
    events.push_back("replayed");
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "replayed"}));
    EXPECT_EQ(fly->getTime(), 0);
    // Passing false drops the flight without the callback; the 1.5 s stepped below would otherwise
    // have completed it.
    fly->stop(false);
    fly->stop(true);  // no flight any more: nothing
    host.stepFrames(15, 0.1f);
    EXPECT_EQ(events.size(), 2u);
    fly->play();
    host.step(0.1f);
    // Passing true reports the completion at once, after only 0.1 s of a 1 s flight.
    fly->stop(true);
    EXPECT_EQ(events.back(), "complete");
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Flyers, ResetBeforeInitHasZeroScale) {
    auto* obj = engine::SceneObject::create("coin");
    auto* fly = obj->add<BezierFly>();
    fly->pBegin = {3, 0, 0};
    fly->fBeginScale = 1;
    fly->fEndScale = 2;
    // Neither play nor a frame has run, so the scale comes out as zero despite fBeginScale, while
    // the position is already taken from pBegin.
    fly->reset(false);
    expectNear(obj->transform()->localScale(), {0, 0, 0});
    expectNear(obj->transform()->position(), {3, 0, 0});
    EXPECT_FALSE(obj->activeSelf());
}

// Fills in only what a stream needs to build its copies. They are made in the first frame, so
// callers can still set the curve, intervals and callbacks after this returns.
MyBezier* makeStream(engine::SceneObject* root, engine::SceneObject* tmpl, int points, int total) {
    auto* mb = root->add<MyBezier>();
    mb->pointCount = points;
    mb->totalCreate = total;
    mb->particle = tmpl;
    return mb;
}

TEST_F(Flyers, StreamScaleRampAndCopies) {
    auto* root = engine::SceneObject::create("stream");
    auto* tmpl = engine::SceneObject::create("coin");
    auto* mb = makeStream(root, tmpl, 10, 3);
    mb->scaleStartIndex = 2;
    mb->scaleEndIndex = 6;
    mb->scaleStartValue = 1;
    mb->scaleEndValue = 2;
    host.step(0.01f);
    ASSERT_TRUE(mb->initialized());
    // The scale indices count points from 1: point 2 is entry 1 with scale 1, point 6 is entry 5
    // with scale 2, and the four steps between add 0.25 each. Outside that range the end values
    // are held.
    std::vector<float> want{1, 1, 1.25f, 1.5f, 1.75f, 2, 2, 2, 2, 2};
    ASSERT_EQ(mb->scales().size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(mb->scales()[i], want[i]) << i;
    ASSERT_EQ(mb->bezierObjects().size(), 3u);
    EXPECT_EQ(mb->bezierObjects()[2].particle->name(), "particle_3");
    EXPECT_EQ(mb->bezierObjects()[0].particle->transform()->parent(), root->transform());
}

TEST_F(Flyers, StreamFinishesEveryCopyOnceThenAll) {
    auto* root = engine::SceneObject::create("stream");
    auto* tmpl = engine::SceneObject::create("coin");
    auto* mb = makeStream(root, tmpl, 10, 3);
    mb->SetPos({0, 0, 0}, {}, {}, {9, 0, 0});
    mb->createFirstInterval = 0.05f;
    mb->createLastInterval = 0.05f;
    mb->moveInterval1 = 0.01f;
    mb->moveInterval2 = 0.01f;
    mb->autoPlay = true;
    std::vector<int> events;
    // Copies are numbered from 1, which leaves 0 free to mark the end of the whole stream in the
    // same list.
    mb->onOneFinish = [&](MyBezier*, int i) { events.push_back(i); };
    mb->onAllFinish = [&](MyBezier*) { events.push_back(0); };
    host.stepFrames(200, 0.02f);
    EXPECT_EQ(events, (std::vector<int>{1, 2, 3, 0}));
    for (const auto& o : mb->bezierObjects()) {
        // Finished copies are hidden but kept, so the stream can be played again.
        EXPECT_TRUE(o.isFinish);
        EXPECT_FALSE(o.particle->activeSelf());
    }
    mb->reset();
    EXPECT_FALSE(mb->playing());
    EXPECT_FALSE(mb->bezierObjects()[0].isFinish);
    mb->play();
    host.stepFrames(200, 0.02f);
    // The second run adds another four events: three copies and the final one.
    EXPECT_EQ(events.size(), 8u);
    // Three copies at 0.05 s plus ten points at 0.01 s give 0.25 s.
    EXPECT_FLOAT_EQ(mb->getFirstToLastTime(), 0.05f * 3 + 0.01f * 10);
}

TEST_F(Flyers, FailingFinishScriptsAreLoggedAndTheStreamStillEnds) {
    testsupport::LogCapture logs;
    auto* root = engine::SceneObject::create("stream");
    auto* tmpl = engine::SceneObject::create("coin");
    auto* mb = makeStream(root, tmpl, 10, 3);
    mb->SetPos({0, 0, 0}, {}, {}, {9, 0, 0});
    mb->createFirstInterval = mb->createLastInterval = 0.05f;
    mb->moveInterval1 = mb->moveInterval2 = 0.01f;
    mb->autoPlay = true;
    std::vector<int> events;
    mb->onOneFinish = [&](MyBezier*, int i) {
        // Recorded before the throw, so the list shows that each copy was reported although its
        // callback failed.
        events.push_back(i);
        throw std::runtime_error("bad copy");
    };
    mb->onAllFinish = [&](MyBezier*) { events.push_back(0); };
    host.stepFrames(200, 0.02f);
    EXPECT_EQ(events, (std::vector<int>{1, 2, 3, 0}));
    // One message per copy means that the exception is caught for each call and does not end the
    // stream.
    EXPECT_EQ(logs.count(engine::log::Level::Error, "MyBezier.onOneFinish exception: bad copy"), 3);
}

TEST_F(Flyers, StreamWithTooFewPointsNeverInitialises) {
    auto* root = engine::SceneObject::create("stream");
    auto* tmpl = engine::SceneObject::create("coin");
    // Nine points are one short of the ten used by the streams that do initialise.
    auto* mb = makeStream(root, tmpl, 9, 3);
    mb->autoPlay = true;
    host.stepFrames(5, 0.1f);
    EXPECT_FALSE(mb->initialized());
    EXPECT_EQ(root->transform()->childCount(), 0);
    // reset, SetPos and play must all be harmless on a stream that never initialised.
    mb->reset();
    mb->SetPos({}, {}, {}, {1, 0, 0});
    mb->play();
    host.stepFrames(5, 0.1f);
    EXPECT_FALSE(mb->playing());
}

TEST_F(Flyers, WalkerStepsEveryTrackPointWithItsScale) {
    auto* root = engine::SceneObject::create("walker");
    auto* gem = engine::SceneObject::create("gem", root->transform());
    auto* mp = root->add<MyBezierPlus>();
    // The particle is looked up by name among the children of the walker's own object.
    mp->setParticle("gem");
    ASSERT_EQ(mp->particle.get(), gem);
    mp->pointCount = 4;
    mp->firstScaleValue = 1;
    mp->lastScaleValue = 2;
    mp->setPos({0, 0, 0}, {}, {}, {3, 0, 0});
    mp->setPosition(4, {100, 100, 100});  // not a curve point: ignored
    // Index 3 is the end point, so the track now ends at x = 6 instead of 3.
    mp->setPosition(3, {6, 0, 0});
    int finished = 0;
    mp->onFinish = [&](MyBezierPlus*) { ++finished; };
    mp->play();
    // The points are computed inside play, before any frame has run.
    ASSERT_EQ(mp->trackPoints().size(), 4u);
    expectNear(mp->trackPoints()[3], {6, 0, 0});
    std::vector<float> scales;
    for (int i = 0; i < 4; ++i) {
        host.step(0.1f);
        scales.push_back(gem->transform()->localScale().x);
        expectNear(gem->transform()->position(), mp->trackPoints()[static_cast<size_t>(i)]);
    }
    // Four frames have shown four points; the finish is reported only in the frame after the last
    // of them.
    EXPECT_EQ(finished, 0);
    host.step(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mp->playing());
    // The ramp is divided by the point count, (2 - 1) / 4 = 0.25, so the last point has 1.75 and
    // the scale stays below lastScaleValue.
    std::vector<float> want{1, 1.25f, 1.5f, 1.75f};
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(scales[i], want[i]);
    host.stepFrames(3, 0.1f);
    EXPECT_EQ(finished, 1);
}

// Templates and copies are held by handle: destroying them elsewhere leaves
// the flyers working instead of touching freed objects.
TEST_F(Flyers, DestroyedTemplatesAndCopiesAreNeverTouched) {
    auto* root = engine::SceneObject::create("stream");
    auto* tmpl = engine::SceneObject::create("coin");
    auto* mb = makeStream(root, tmpl, 10, 3);
    // Destroyed before the first frame, when the copies would be made, so the handle reads null
    // and the list stays empty.
    engine::destroyNow(tmpl);
    EXPECT_EQ(mb->particle, nullptr);
    host.step(0.01f);
    EXPECT_TRUE(mb->bezierObjects().empty());

    auto* root2 = engine::SceneObject::create("stream2");
    auto* tmpl2 = engine::SceneObject::create("coin");
    auto* mb2 = makeStream(root2, tmpl2, 10, 3);
    mb2->SetPos({0, 0, 0}, {}, {}, {9, 0, 0});
    mb2->createFirstInterval = mb2->createLastInterval = 0.05f;
    mb2->moveInterval1 = mb2->moveInterval2 = 0.01f;
    mb2->autoPlay = true;
    std::vector<int> events;
    mb2->onOneFinish = [&](MyBezier*, int i) { events.push_back(i); };
    host.step(0.02f);
    ASSERT_EQ(mb2->bezierObjects().size(), 3u);
    // The second copy goes while the stream is running, yet its finish must still be reported in
    // order or the count would fall short.
    engine::destroyNow(mb2->bezierObjects()[1].particle.get());
    host.stepFrames(200, 0.02f);
    EXPECT_EQ(events, (std::vector<int>{1, 2, 3}));
    mb2->reset();

    auto* walkerRoot = engine::SceneObject::create("walker");
    auto* gem = engine::SceneObject::create("gem", walkerRoot->transform());
    auto* mp = walkerRoot->add<MyBezierPlus>();
    mp->setParticle("gem");
    mp->pointCount = 4;
    mp->play();
    int finished = 0;
    mp->onFinish = [&](MyBezierPlus*) { ++finished; };
    // The walker has already started. Six frames cover its four points and the finishing frame, so
    // it must reach the end without an object to move.
    engine::destroyNow(gem);
    host.stepFrames(6, 0.1f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
