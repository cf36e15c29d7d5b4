#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

struct PhysicsState {
    Vector2 gravity{0, -9.81f};
    std::vector<Body2D*> bodies;  // live (enabled, active) bodies in enable order
};

PhysicsState& state() {
    static PhysicsState s;
    return s;
}

bool usable(const Collider2D& c) {
    if (!c.alive() || !c.isActiveAndEnabled()) return false;
    Body2D* body = c.attachedBody();
    return !body || body->simulated;
}

template <class Fn>
void deliver(SceneObject* obj, Fn&& fn) {
    if (!obj) return;
    // Receivers may destroy or disable things: gather first, check each before the call.
    std::vector<Ref<Component>> targets;
    for (size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->componentAt(i);
        if (c && dynamic_cast<PhysicsReceiver2D*>(c)) targets.emplace_back(c);
    }
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || c->destroyPending()) continue;
        try {
            fn(*dynamic_cast<PhysicsReceiver2D*>(c));
        } catch (const std::exception& e) {
            ENGINE_LOG_ERROR("{} contact handler failed: {}", c->typeName(), e.what());
        }
    }
}

Collision2D makeRecord(Collider2D& self, Collider2D& other, const std::vector<ContactPoint2D>& contacts, bool flip) {
    Collision2D r;
    r.collider = &self;
    r.otherCollider = &other;
    r.rigidbody = self.attachedBody();
    r.otherRigidbody = other.attachedBody();
    r.contacts = contacts;
    if (flip)
        for (auto& p : r.contacts) p.normal = Vector2(-p.normal.x, -p.normal.y);
    Vector2 mine = r.rigidbody ? r.rigidbody->velocity : Vector2{};
    Vector2 theirs = r.otherRigidbody ? r.otherRigidbody->velocity : Vector2{};
    r.relativeVelocity = Vector2(theirs.x - mine.x, theirs.y - mine.y);
    return r;
}

}  // namespace

Body2D::Body2D() = default;

Body2D::~Body2D() {
    auto& v = state().bodies;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Vector2 Body2D::position() const {
    Vector3 p = transform() ? transform()->position() : Vector3{};
    return {p.x, p.y};
}

void Body2D::setPosition(Vector2 p) {
    if (!transform()) return;
    Vector3 cur = transform()->position();
    transform()->setPosition({p.x, p.y, cur.z});
}

void Body2D::addImpulse(Vector2 impulse) {
    if (bodyType != BodyType2D::Dynamic) return;
    float m = mass > 0 ? mass : 1.0f;
    velocity = Vector2(velocity.x + impulse.x / m, velocity.y + impulse.y / m);
}

void Body2D::integrate(float dt) {
    if (!simulated || bodyType == BodyType2D::Static || !transform() || dt <= 0) return;
    if (bodyType == BodyType2D::Dynamic) {
        Vector2 g = Physics2D::gravity();
        velocity = Vector2(velocity.x + g.x * gravityScale * dt, velocity.y + g.y * gravityScale * dt);
        if (drag > 0) {
            float k = 1.0f / (1.0f + drag * dt);
            velocity = Vector2(velocity.x * k, velocity.y * k);
        }
    }
    Vector3 p = transform()->position();
    transform()->setPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
    if (angularVelocity != 0) transform()->rotate(Vector3(0, 0, 1), angularVelocity * dt, Space::World);
}

void Body2D::onEnable() {
    Physics2D::install();
    auto& v = state().bodies;
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
}

void Body2D::onDisable() {
    auto& v = state().bodies;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

Body2D* Collider2D::attachedBody() const {
    return sceneObject() ? sceneObject()->getInParent<Body2D>(true) : nullptr;
}

ContactPoint2D Collision2D::getContact(int index) const {
    if (index < 0 || index >= contactCount()) return {};
    return contacts[static_cast<size_t>(index)];
}

Vector2 Physics2D::gravity() { return state().gravity; }
void Physics2D::setGravity(Vector2 g) { state().gravity = g; }

void PhysicsReceiver2D::onTrigger2D(ContactPhase2D phase, Collider2D* other) {
    switch (phase) {
        case ContactPhase2D::Enter: onTriggerEnter2D(other); break;
        case ContactPhase2D::Stay: onTriggerStay2D(other); break;
        case ContactPhase2D::Exit: onTriggerExit2D(other); break;
    }
}

void PhysicsReceiver2D::onCollision2D(ContactPhase2D phase, const Collision2D& collision) {
    switch (phase) {
        case ContactPhase2D::Enter: onCollisionEnter2D(collision); break;
        case ContactPhase2D::Stay: onCollisionStay2D(collision); break;
        case ContactPhase2D::Exit: onCollisionExit2D(collision); break;
    }
}

void Physics2D::raiseTrigger(ContactPhase2D phase, Collider2D& a, Collider2D& b) {
    if (!usable(a) || !usable(b)) return;
    Ref<Collider2D> ra(&a), rb(&b);
    auto call = [phase](PhysicsReceiver2D& r, Collider2D* other) { r.onTrigger2D(phase, other); };
    deliver(a.sceneObject(), [&](PhysicsReceiver2D& r) { call(r, rb.get()); });
    if (rb) deliver(rb->sceneObject(), [&](PhysicsReceiver2D& r) { call(r, ra.get()); });
}

void Physics2D::raiseCollision(ContactPhase2D phase, Collider2D& a, Collider2D& b, std::vector<ContactPoint2D> contacts) {
    if (!usable(a) || !usable(b)) return;
    // Both records are taken before any handler runs, so both see the same moment.
    Collision2D forA = makeRecord(a, b, contacts, false);
    Collision2D forB = makeRecord(b, a, contacts, true);
    Ref<Collider2D> rb(&b);
    auto call = [phase](PhysicsReceiver2D& r, const Collision2D& c) { r.onCollision2D(phase, c); };
    deliver(a.sceneObject(), [&](PhysicsReceiver2D& r) { call(r, forA); });
    if (rb) deliver(rb->sceneObject(), [&](PhysicsReceiver2D& r) { call(r, forB); });
}

void Physics2D::step(float dt) {
    // A copy: a body may be removed by the move (a transform hook disabling it).
    std::vector<Ref<Body2D>> bodies(state().bodies.begin(), state().bodies.end());
    for (auto& b : bodies)
        if (Body2D* body = b.get(); body && body->isActiveAndEnabled()) body->integrate(dt);
}

void Physics2D::install() {
    static bool done = false;
    if (done) return;
    done = true;
    EngineHost::addPhaseHook(Phase::FixedStep, "engine.physics", [] { Physics2D::step(Time::fixedDeltaTime()); });
    EngineHost::addResetHook("engine.physics", [] {
        state().bodies.clear();
        state().gravity = Vector2(0, -9.81f);
    });
}

}  // namespace engine
