/*
 * Checks a bonus board component whose moves run as tweens over engine time. The fixture builds an
 * engine host, a board and a bare piece; a test starts a move, advances frames through the host
 * and compares positions, the callback list and the board's own tween list. SetPos fills the track
 * of points that the curved travel later follows, so a custom pointCount has to be set before it.
 * The icon's layout and callback are static and outlive a test, so the test that changes them puts
 * them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Vyq/Vyq_Bonus_UI.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class VyqBoard : public ::testing::Test {
protected:
    VyqBoard() {
        board = SceneObject::createWith<engine::RectTransform>("board")->add<Vyq_Bonus_UI>();
        piece = SceneObject::create("piece")->transform();
    }
    // Declared first, so it exists before the constructor body creates scene objects and is
    // destroyed after the other members.
    engine::EngineHost host;
    Vyq_Bonus_UI* board = nullptr;
    engine::Transform* piece = nullptr;
    std::vector<std::string> calls;
};

TEST_F(VyqBoard, TrackSamplesTheCurveFromStartToEnd) {
    board->SetPos({0, 0, 0}, {0, 10, 0}, {0, 10, 0}, {30, 0, 0});
    ASSERT_EQ(board->_trackPoint.size(), 50u);
    Utilities::Bezier curve({0, 0, 0}, {0, 10, 0}, {0, 10, 0}, {30, 0, 0});
    // Fifty points have 49 gaps, so dividing by 49 puts the last sample at exactly t = 1. The
    // comparison is exact: the track has to compute t in the same way.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(board->_trackPoint[i], curve.GetPointAtTime(i / 49.0f)) << i;
    EXPECT_EQ(board->_trackPoint.front(), Vector3(0, 0, 0));
    EXPECT_EQ(board->_trackPoint.back(), Vector3(30, 0, 0));
}

TEST_F(VyqBoard, TooFewTrackPointsAreRefused) {
    board->SetPos({0, 0, 0}, {}, {}, {1, 0, 0});
    testsupport::LogCapture log;
    // Each refused count logs one error and leaves the 50 points from SetPos in place. A count of
    // 1 has no gap over which to spread the curve.
    for (int n : {1, 0, -3}) {
        board->pointCount = n;
        board->initTrackPoint();
        EXPECT_EQ(board->_trackPoint.size(), 50u);
    }
    EXPECT_EQ(log.count(engine::log::Level::Error, "pointCount"), 3);
}

TEST(VyqTrackStep, IndexesAndRatios) {
    // q is s * (n - 1). lastIndex is q rounded down but held between 0 and n - 2, so nextIndex
    // stays inside the track. The ratio is q - lastIndex and is not clamped: s = 1.2 with 11
    // points gives q = 12, indexes 9 and 10, and ratio 3.
    struct Case { float s; int n; int last, next; float ratio; };
    const std::vector<Case> cases = {
        {0.5f, 50, 24, 25, 0.5f},
        {1.0f, 50, 48, 49, 1.0f},
        {0.0f, 50, 0, 1, 0.0f},
        {-0.1f, 11, 0, 1, -1.0f},  // an overshooting ease holds at the first point once clamped
        {1.2f, 11, 9, 10, 3.0f},
    };
    for (const auto& c : cases) {
        const auto st = Vyq_Bonus_UI::trackStep(c.s, c.n);
        EXPECT_EQ(st.lastIndex, c.last) << c.s;
        EXPECT_EQ(st.nextIndex, c.next) << c.s;
        EXPECT_NEAR(st.ratio, c.ratio, 1e-4) << c.s;
    }
    EXPECT_FLOAT_EQ(Vyq_Bonus_UI::trackStep(0.5f, 50).q, 24.5f);
}

TEST_F(VyqBoard, StraightMoveEndsAfterItsDuration) {
    board->playTransformMoveToDestination(piece, {0, 0, 0}, {10, 20, 0}, 0.5f, engine::Ease::Linear,
                                          [this] { calls.push_back("done"); });
    EXPECT_EQ(board->playingTween.size(), 1u);
    host.step(0.25);
    EXPECT_EQ(piece->position(), Vector3(5, 10, 0));
    EXPECT_TRUE(calls.empty());
    // 0.25 + 0.26 passes the 0.5 s duration. The piece must stop on the destination, not overshoot
    // it, and the finished tween drops out of the list.
    host.step(0.26);
    EXPECT_EQ(piece->position(), Vector3(10, 20, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
    EXPECT_TRUE(board->playingTween.empty());
}

TEST_F(VyqBoard, StopAllTweenKillsWithoutCallbacks) {
    board->playTransformMoveToDestination(piece, {0, 0, 0}, {10, 0, 0}, 0.5f, engine::Ease::Linear,
                                          [this] { calls.push_back("a"); });
    board->playVecticalMoveTransform(piece, 0, 5, 0.5f, [this] { calls.push_back("b"); });
    // With false the tweens die but their two entries stay listed; true, further down, empties the
    // list. The ten frames of 0.1 s outlast both moves, so a live tween would have called back.
    board->StopAllTween(false);
    EXPECT_EQ(board->playingTween.size(), 2u);
    host.stepFrames(10, 0.1);
    EXPECT_TRUE(calls.empty());
    board->StopAllTween(true);
    EXPECT_TRUE(board->playingTween.empty());
}

TEST_F(VyqBoard, VerticalSlidesKeepTheOtherAxes) {
    piece->setPosition({7, 1, 3});
    board->playVecticalMoveTransform(piece, 10, 20, 1.0f, {});
    // The slide puts the piece at its start height at once, before a frame has run.
    EXPECT_EQ(piece->position(), Vector3(7, 10, 3));
    host.stepFrames(2, 0.25);
    EXPECT_EQ(piece->position(), Vector3(7, 15, 3));
    auto* rt = SceneObject::createWith<engine::RectTransform>("r")->get<engine::RectTransform>();
    rt->setAnchoredPosition({4, 0});
    board->playVecticalMoveAnimation(rt, -10, 10, 1.0f, {});
    host.stepFrames(5, 0.21);
    EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(4, 10));
}

TEST_F(VyqBoard, TravelFollowsTheTrackAndEndsOnItsLastPoint) {
    board->pointCount = 11;
    board->SetPos({0, 0, 0}, {}, {}, {10, 0, 0});  // a straight track
    board->BeginMoveBezTrans(piece, engine::Ease::Linear, 1.0f, [this] { calls.push_back("end"); });
    EXPECT_EQ(piece->position(), Vector3(0, 0, 0));
    board->_trackPoint.clear();  // the travel runs on its own copy
    // 0.35 s of a 1 s travel is 0.35 * 10 = 3.5, between points 3 and 4. The position is blended
    // between samples, hence the tolerance against the true curve.
    host.stepFrames(2, 0.175);
    EXPECT_NEAR(piece->position().x, board->myBezier.GetPointAtTime(0.35f).x, 0.05f);
    host.stepFrames(4, 0.175);
    EXPECT_EQ(piece->position(), Vector3(10, 0, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
}

TEST_F(VyqBoard, IconTakesTheSharedLayoutWhenShown) {
    std::vector<SceneObject*> shown;
    Vyq_Icon::size = {90, 80};
    Vyq_Icon::anchoredPosition = {3, 4};
    Vyq_Icon::onEnableCallback = [&](SceneObject* o) { shown.push_back(o); };
    auto* go = SceneObject::createWith<engine::RectTransform>("icon");
    // Adding the component to an active object enables it immediately, so the static layout and
    // the callback must be set before this.
    go->add<Vyq_Icon>();
    auto* rt = go->get<engine::RectTransform>();
    EXPECT_EQ(rt->sizeDelta(), engine::Vector2(90, 80));
    EXPECT_EQ(rt->anchoredPosition(), engine::Vector2(3, 4));
    EXPECT_EQ(shown, (std::vector<SceneObject*>{go}));
    go->setActive(false);
    go->setActive(true);
    EXPECT_EQ(shown.size(), 2u);
    // The callback refers to the local vector, so it must be cleared before the test returns.
    Vyq_Icon::onEnableCallback = {};
    Vyq_Icon::size = {140, 140};
    Vyq_Icon::anchoredPosition = {0, 0};
}

TEST_F(VyqBoard, RaycastFlagReachesInactiveImages) {
    auto* root = SceneObject::createWith<engine::RectTransform>("root");
    auto* a = SceneObject::createWith<engine::RectTransform>("a", root->transform())->add<engine::Image>();
    auto* hidden = SceneObject::createWith<engine::RectTransform>("b", root->transform());
    auto* b = hidden->add<engine::Image>();
    // Hidden before the call, so a walk over active children alone would miss this image.
    hidden->setActive(false);
    Vyq_Bonus_UI::ParseChildRayCast(root->transform(), false);
    EXPECT_FALSE(a->raycastTarget);
    EXPECT_FALSE(b->raycastTarget);
}

}  // namespace
