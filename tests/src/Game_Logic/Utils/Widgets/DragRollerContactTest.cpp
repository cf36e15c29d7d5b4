/*
 * Feeds pointer events, frame steps and physics contacts into three small components and records
 * what comes out. The drag pad turns screen points into points local to a root and reports a press
 * through callbacks; the number roller counts a label up to a value after a delay; the contact
 * relay forwards collisions and triggers to settable functions. The drag and contact tests call in
 * directly and see the result at once, while the roller moves only when the host steps. Each
 * fixture owns its own host, so no time or objects carry over between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game_Logic/Utils/MyDrag.h"
#include "Game_Logic/Utils/NumberRoller.h"
#include "Game_Logic/Utils/Physics2DBehaviour.h"
#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/lua/Callback.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector2;

class Drag : public ::testing::Test {
protected:
    Drag() {
        root = engine::SceneObject::createWith<engine::RectTransform>("root")->get<engine::RectTransform>();
        root->setPosition({100, 50, 0});  // local points are the screen points less this
        drag = engine::SceneObject::createWith<engine::RectTransform>("pad")->add<MyDrag>();
        // The root given here is what makes tracking possible; a later init with null turns it off
        // again.
        drag->init(root, nullptr);
        drag->onCallbackDown = [this] { calls.push_back("down"); };
        drag->onCallbackDrag = [this](Vector2 m) { moves.push_back(m); };
        drag->onCallbackUp = [this] { calls.push_back("up"); };
        drag->onCallbackIn = [this] { calls.push_back("in"); };
        drag->onCallbackOut = [this] { calls.push_back("out"); };
        // The callbacks write to one shared list, so the tests can check their order as well as
        // their number. Movements go to a list of their own.
        drag->onCallbackEnd = [this] { calls.push_back("end"); };
    }
    engine::PointerEvent at(float x, float y) {
        engine::PointerEvent e;
        e.position = {x, y};
        return e;
    }
    engine::EngineHost host;
    engine::RectTransform* root = nullptr;
    MyDrag* drag = nullptr;
    std::vector<std::string> calls;
    std::vector<Vector2> moves;
};

TEST_F(Drag, PointsAreLocalToTheRootWithRealTimesAndMovementsBetweenDragEvents) {
    host.step(0.5);
    auto e = at(110, 70);
    drag->onPointerEnter(e);
    drag->onPointerDown(e);
    EXPECT_TRUE(drag->bDrag);
    // Screen (110, 70) less the root's (100, 50) gives (10, 20). The press sets both the start and
    // the current point.
    EXPECT_EQ(drag->vectorStart, Vector2(10, 20));
    EXPECT_EQ(drag->vectorCurrent, Vector2(10, 20));
    EXPECT_FLOAT_EQ(drag->timeStart, 0.5f);
    e = at(115, 75);
    drag->onDrag(e);
    e = at(115, 80);
    drag->onDrag(e);
    // Each movement is the difference from the previous event, not from the press: (10, 20) to
    // (15, 25) gives (5, 5), then on to (15, 30) gives (0, 5).
    EXPECT_EQ(moves, (std::vector<Vector2>{{5, 5}, {0, 5}}));
    EXPECT_EQ(drag->vectorCurrent0, Vector2(15, 30));
    // The end point already follows during the drag, so an end that brings no event still has a
    // usable position.
    EXPECT_EQ(drag->vectorEnd, Vector2(15, 30));
    host.step(0.25);
    e = at(140, 90);
    drag->onPointerUp(e);
    EXPECT_FALSE(drag->bDrag);
    // The release point counts too: (140, 90) becomes (40, 40), though it adds no entry to the
    // movements.
    EXPECT_EQ(drag->vectorEnd, Vector2(40, 40));
    EXPECT_FLOAT_EQ(drag->timeEnd, 0.75f);
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "down", "end", "up"}));
}

TEST_F(Drag, APressEndsOnceWhicheverEndComesFirst) {
    struct Case {
        const char* name;
        std::vector<std::string> ends;  // events after the press
        std::vector<std::string> expected;
    };
    // Release, end of drag and exit can each close a press, but "end" is reported only by the
    // first of them. "out" and "up" still follow from their own events, after "end".
    const std::vector<Case> cases = {
        {"release", {"up"}, {"down", "end", "up"}},
        {"end of drag", {"enddrag", "up"}, {"down", "end", "up"}},
        {"exit during the drag", {"exit", "up"}, {"down", "end", "out", "up"}},
        {"all three", {"enddrag", "exit", "up"}, {"down", "end", "out", "up"}},
    };
    // The same pad takes every case in turn, so a new press must make "end" possible again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        auto e = at(100, 50);
        drag->onPointerDown(e);
        for (const std::string& what : c.ends) {
            auto f = at(120, 60);
            if (what == "up") drag->onPointerUp(f);
            if (what == "enddrag") drag->onEndDrag(f);
            if (what == "exit") drag->onPointerExit(f);
        }
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(Drag, NothingIsTrackedWithoutAPressAnEventOrARoot) {
    auto e = at(120, 60);
    drag->onDrag(e);  // no press in the element
    drag->onPointerUp(e);
    EXPECT_TRUE(moves.empty());
    // A release without a press still reports "up", but no "end", since there was nothing to
    // close.
    EXPECT_EQ(calls, std::vector<std::string>{"up"});
    calls.clear();
    drag->pointerDown(nullptr);  // the scripts may pass no event
    EXPECT_FALSE(drag->bDrag);
    // An end without an event keeps the last point.
    drag->onPointerDown(e);
    drag->checkDoEnd(nullptr);
    EXPECT_EQ(drag->vectorEnd, Vector2(20, 10));
    drag->init(nullptr, nullptr);
    drag->onPointerDown(e);
    EXPECT_FALSE(drag->bDrag);
    // Only the one complete press left entries. The press without an event and the press without a
    // root added no "down".
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "end"}));
}

class Roller : public ::testing::Test {
protected:
    Roller() {
        auto* obj = engine::SceneObject::createWith<engine::RectTransform>("count");
        label = obj->add<engine::Label>();
        roller = obj->add<NumberRoller>();
        // These are set after the component is added and still take effect, because no frame has
        // run yet. The count then covers 0.5 s to 1.5 s of host time.
        roller->delay = 0.5f;
        roller->duration = 1;
        roller->endValue = 1500;
    }
    // The texts shown, one entry per change, over `frames` frames.
    std::vector<std::string> run(int frames, double dt = 0.05) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            host.step(dt);
            if (shown.empty() || shown.back() != label->text()) shown.push_back(label->text());
        }
        return shown;
    }
    engine::EngineHost host;
    engine::Label* label = nullptr;
    NumberRoller* roller = nullptr;
};

TEST_F(Roller, ShowsPlainZeroUntilTheCountThenGroupedValuesEndingOnTheEnd) {
    EXPECT_EQ(roller->text.get(), label);
    // Sixty frames of 0.05 s make 3 s, twice what delay and count need together.
    const std::vector<std::string> shown = run(60);
    // Stops the test here if there are too few texts, because shown[1] is read below.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "0");
    EXPECT_EQ(shown[1], "");  // the counted 0 is shown as nothing
    EXPECT_EQ(shown.back(), "1,500");
    EXPECT_TRUE(roller->_bCompleted);
    // Values between the ends are fractions, yet no decimal point may reach the label.
    for (const std::string& s : shown) EXPECT_EQ(s.find('.'), std::string::npos) << s;
}

TEST_F(Roller, AResetRunsTheCountAgainAndDropsTheOldOneWithoutItsEnd) {
    run(60);
    roller->startValue = 1000;
    // Setting the flag does nothing by itself; the next step acts on it. The start value then
    // appears without grouping, as "1000", until counting begins.
    roller->_bReset = true;
    host.step(0.05);
    EXPECT_EQ(label->text(), "1000");
    // With the step above this makes 0.65 s since the reset, past the 0.5 s delay and well short
    // of the end at 1.5 s.
    run(12);  // into the second count
    EXPECT_FALSE(roller->_bCompleted);
    roller->_bReset = true;
    roller->endValue = 2000;
    const std::vector<std::string> shown = run(60);
    EXPECT_EQ(shown.back(), "2,000");
    // The interrupted count was heading for 1500, so seeing that text would mean it had gone on
    // beside the new one.
    for (const std::string& s : shown) EXPECT_NE(s, "1,500");
    EXPECT_TRUE(roller->_bCompleted);
}

TEST_F(Roller, DestroyedDuringTheDelayOrTheCountLeavesNothingRunning) {
    host.step(0.05);
    // Only 0.05 s has passed, so this falls in the delay. The 2 s that follow would be enough for
    // the whole count to show.
    engine::destroy(roller);
    host.stepFrames(40, 0.05);
    EXPECT_EQ(label->text(), "0");
    auto* other = label->sceneObject()->add<NumberRoller>();
    other->endValue = 100;
    host.stepFrames(5, 0.05);
    engine::destroy(other);
    host.stepFrames(40, 0.05);
    EXPECT_NE(label->text(), "100");
}

class Contacts : public ::testing::Test {
protected:
    Contacts() {
        engine::Physics2D::install();
        auto* a = engine::SceneObject::create("relay");
        self = a->add<engine::Collider2D>();
        relay = a->add<Physics2DBehaviour>();
        other = engine::SceneObject::create("rock")->add<engine::Collider2D>();
    }
    engine::EngineHost host;
    engine::Collider2D* self = nullptr;
    engine::Collider2D* other = nullptr;
    Physics2DBehaviour* relay = nullptr;
};

TEST_F(Contacts, EachPhaseOfEachContactKindReachesItsCallbackWithTheOtherSide) {
    std::vector<std::string> got;
    auto collision = [&](const char* n) {
        // The name is captured by value because the parameter is gone once the outer lambda
        // returns. The list is captured by reference and outlives the calls made in this test.
        return [&got, n](const engine::Collision2D& c) {
            got.push_back(std::string(n) + ":" + c.otherCollider->name() + ":" + std::to_string(c.contactCount()));
        };
    };
    auto trigger = [&](const char* n) {
        return [&got, n](engine::Collider2D* c) { got.push_back(std::string(n) + ":" + c->name()); };
    };
    relay->onCollistionEnter2D = collision("cEnter");
    relay->onCollisionStay2D = collision("cStay");
    relay->onCollisionExit2D = collision("cExit");
    relay->onTriggerEnter2D = trigger("tEnter");
    relay->onTriggerStay2D = trigger("tStay");
    relay->onTriggerExit2D = trigger("tExit");
    using P = engine::ContactPhase2D;
    for (P p : {P::Enter, P::Stay, P::Exit}) {
        // The relay's collider is second here and first in the trigger call below. Both must
        // report "rock", so the relay passes on the other side whichever place it was raised in.
        engine::Physics2D::raiseCollision(p, *other, *self, {{{1, 2}, {0, 1}}});
        engine::Physics2D::raiseTrigger(p, *self, *other);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"cEnter:rock:1", "tEnter:rock", "cStay:rock:1", "tStay:rock",
                                             "cExit:rock:1", "tExit:rock"}));
}

TEST_F(Contacts, UnsetOrFailingCallbacksStopNothing) {
    testsupport::LogCapture log;
    using P = engine::ContactPhase2D;
    engine::Physics2D::raiseTrigger(P::Enter, *self, *other);  // nothing set
    relay->onTriggerStay2D = [](engine::Collider2D*) { throw std::runtime_error("boom"); };
    // The exception must not come out of the raise call, and the exit raised afterwards must still
    // be delivered.
    EXPECT_NO_THROW(engine::Physics2D::raiseTrigger(P::Stay, *self, *other));
    int exits = 0;
    relay->onTriggerExit2D = [&](engine::Collider2D*) { ++exits; };
    engine::Physics2D::raiseTrigger(P::Exit, *self, *other);
    EXPECT_EQ(exits, 1);
}

}  // namespace
