/*
 * Checks how Body2D moves objects on fixed steps and how Physics2D hands contacts to receivers.
 * The motion tests set gravity and the fixed step length, let EngineHost run frames, then compare
 * positions with values worked out by hand. The contact tests run no frames: they raise triggers
 * and collisions directly and read back the strings that recorder components collected. Gravity
 * and time settings are static, so a motion test sets the values it depends on before it steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Turns each hook call into a string, so that a single comparison checks which hooks ran, in what
// order and with which other collider.
struct Recorder : Component, PhysicsReceiver2D {
    std::vector<std::string> got;
    void onTriggerEnter2D(Collider2D* other) override { got.push_back("tenter:" + other->name()); }
    void onTriggerStay2D(Collider2D* other) override { got.push_back("tstay:" + other->name()); }
    void onTriggerExit2D(Collider2D* other) override { got.push_back("texit:" + other->name()); }
    void onCollisionEnter2D(const Collision2D& c) override {
        // Reads contact 0, so an Enter collision must be raised with at least one contact point.
        // The casts cut off fractions, which keeps the expected text short: -3.0 becomes "-3".
        got.push_back("center:" + c.otherCollider->name() + " rv=" + std::to_string(static_cast<int>(c.relativeVelocity.x)) +
                      " n=" + std::to_string(static_cast<int>(c.getContact(0).normal.x)));
    }
    void onCollisionExit2D(const Collision2D& c) override { got.push_back("cexit:" + c.otherCollider->name()); }
};

TEST(Body2D, FallsUnderGravityOnEachFixedStep) {
    EngineHost host;
    Time::setFixedDeltaTime(0.02f);
    Physics2D::setGravity({0, -10});
    auto* obj = SceneObject::create("box");
    auto* body = obj->add<Body2D>();
    body->velocity = {3, 4};
    body->angularVelocity = 90;
    // 50 ms holds two whole steps of 20 ms; the remaining 10 ms are too short for a third.
    host.step(0.05);  // two fixed steps of 20 ms
    // Semi-implicit Euler: v1 = 4 - 0.2 = 3.8, v2 = 3.6; y = 0.02 * (3.8 + 3.6)
    EXPECT_NEAR(body->velocity.y, 3.6f, 1e-5);
    // Nothing accelerates x or the rotation: 3 * 0.04 s = 0.12 units and 90 * 0.04 s = 3.6
    // degrees.
    EXPECT_NEAR(obj->transform()->position().x, 0.12f, 1e-5);
    EXPECT_NEAR(obj->transform()->position().y, 0.148f, 1e-5);
    EXPECT_NEAR(obj->transform()->eulerAngles().z, 3.6f, 1e-3);

    Time::setTimeScale(0);  // no fixed steps at all
    host.step(0.05);
    EXPECT_NEAR(obj->transform()->position().y, 0.148f, 1e-5);
    // The time scale is static, so it is put back rather than left at zero.
    Time::setTimeScale(1);
}

TEST(Body2D, BodyKindsAndRemovalDecideWhatMoves) {
    EngineHost host;
    Time::setFixedDeltaTime(0.1f);
    Physics2D::setGravity({0, -10});
    struct Case {
        BodyType2D type;
        float gravityScale;
        bool simulated;
        float y;  // after one step from velocity (0, 1)
    };
    // The zeros have different causes. For the first body gravity cuts the velocity to 1 - 10 *
    // 0.1 = 0 before the position advances, while the static and the unsimulated body do not move
    // in spite of their velocity. Without gravity, by scale 0 or as a kinematic body, y becomes 1
    // * 0.1 = 0.1.
    for (const Case& c : {Case{BodyType2D::Dynamic, 1, true, 0.0f}, Case{BodyType2D::Dynamic, 0, true, 0.1f},
                          Case{BodyType2D::Kinematic, 1, true, 0.1f}, Case{BodyType2D::Static, 1, true, 0.0f},
                          Case{BodyType2D::Dynamic, 1, false, 0.0f}}) {
        auto* obj = SceneObject::create("b");
        auto* body = obj->add<Body2D>();
        body->bodyType = c.type;
        body->gravityScale = c.gravityScale;
        body->simulated = c.simulated;
        body->velocity = {0, 1};
        host.step(0.1);
        EXPECT_NEAR(obj->transform()->position().y, c.y, 1e-5) << static_cast<int>(c.type) << " " << c.gravityScale;
        destroyNow(obj);
    }
    // Removed at run time: the object stays where it was.
    auto* obj = SceneObject::create("icon");
    auto* body = obj->add<Body2D>();
    host.step(0.1);
    // Taken after one step of falling: the velocity is -1 and y is -0.1. A body still at work
    // would change y further in the three frames below.
    float y = obj->transform()->position().y;
    destroyNow(body);
    host.stepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(obj->transform()->position().y, y);
}

TEST(Body2D, MovesTheWorldPositionOfUiObjects) {
    EngineHost host;
    Time::setFixedDeltaTime(0.1f);
    Physics2D::setGravity({0, 0});
    auto* parent = SceneObject::createWith<RectTransform>("panel");
    parent->transform()->setLocalScale({2, 2, 1});
    auto* child = SceneObject::createWith<RectTransform>("jewel", parent->transform());
    child->add<Body2D>()->velocity = {10, 0};
    host.step(0.1);
    // Velocity counts in world units: 10 * 0.1 = 1. The parent's scale of 2 halves that in local
    // space, to 0.5.
    EXPECT_NEAR(child->transform()->position().x, 1.0f, 1e-5);
    EXPECT_NEAR(child->transform()->localPosition().x, 0.5f, 1e-5);
}

TEST(Physics2D, RaisedContactsReachBothSidesWithTheOtherCollider) {
    EngineHost host;
    auto* a = SceneObject::create("a");
    auto* b = SceneObject::create("b");
    auto* ca = a->add<Collider2D>();
    auto* cb = b->add<Collider2D>();
    a->add<Body2D>()->velocity = {1, 0};
    b->add<Body2D>()->velocity = {-2, 0};
    auto* ra = a->add<Recorder>();
    auto* rb = b->add<Recorder>();
    Physics2D::raiseTrigger(ContactPhase2D::Enter, *ca, *cb);
    Physics2D::raiseTrigger(ContactPhase2D::Stay, *ca, *cb);
    // The contact normal is given as the first collider sees it, so a gets x = -1 and b gets it
    // reversed.
    Physics2D::raiseCollision(ContactPhase2D::Enter, *ca, *cb, {ContactPoint2D{{0.5f, 0}, {-1, 0}}});
    Physics2D::raiseTrigger(ContactPhase2D::Exit, *ca, *cb);
    // The relative velocity is the other body's minus the receiver's own: -2 - 1 = -3 for a, and 1
    // - (-2) = 3 for b.
    EXPECT_EQ(ra->got, (std::vector<std::string>{"tenter:b", "tstay:b", "center:b rv=-3 n=-1", "texit:b"}));
    EXPECT_EQ(rb->got, (std::vector<std::string>{"tenter:a", "tstay:a", "center:a rv=3 n=1", "texit:a"}));

    // A disabled receiver hears nothing; an inactive collider raises nothing.
    ra->setEnabled(false);
    Physics2D::raiseTrigger(ContactPhase2D::Enter, *ca, *cb);
    EXPECT_EQ(ra->got.size(), 4u);
    // Disabling one receiver does not silence the other side: b has its fifth entry although a
    // stayed at four.
    EXPECT_EQ(rb->got.size(), 5u);
    b->setActive(false);
    Physics2D::raiseCollision(ContactPhase2D::Exit, *ca, *cb);
    EXPECT_EQ(rb->got.size(), 5u);
}

// Takes every contact at the per-phase entries, as a receiver whose own
// members carry the hook names must.
struct PhaseRecorder : Component, PhysicsReceiver2D {
    std::vector<std::string> got;
    // Overrides the entry that takes the phase as an argument, so one method sees Enter, Stay and
    // Exit, written as 0, 1 and 2.
    void onTrigger2D(ContactPhase2D phase, Collider2D* other) override {
        got.push_back("t" + std::to_string(static_cast<int>(phase)) + ":" + other->name());
    }
    void onCollision2D(ContactPhase2D phase, const Collision2D& c) override {
        got.push_back("c" + std::to_string(static_cast<int>(phase)) + ":" + c.otherCollider->name());
    }
};

TEST(Physics2D, PerPhaseEntriesSeeEveryContactBeforeTheHooks) {
    EngineHost host;
    auto* a = SceneObject::create("a");
    auto* b = SceneObject::create("b");
    auto* ca = a->add<Collider2D>();
    auto* cb = b->add<Collider2D>();
    auto* ra = a->add<PhaseRecorder>();
    for (ContactPhase2D p : {ContactPhase2D::Enter, ContactPhase2D::Stay, ContactPhase2D::Exit}) {
        Physics2D::raiseTrigger(p, *ca, *cb);
        // The colliders are swapped here, so a is the second one; it must still be told that the
        // other is b.
        Physics2D::raiseCollision(p, *cb, *ca);
    }
    EXPECT_EQ(ra->got, (std::vector<std::string>{"t0:b", "c0:b", "t1:b", "c1:b", "t2:b", "c2:b"}));
}

}  // namespace
