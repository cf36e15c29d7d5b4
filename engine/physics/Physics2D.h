#pragma once
// 2D physics: bodies that move their object on the fixed step, and contact
// events raised on demand.
//
// There is no collision solving: a Body2D integrates gravity, velocity and
// spin once per fixed step (Phase::FixedStep, so several times in a long frame
// and never while timeScale is 0) and moves its object's world position, also
// for UI objects. Contacts are reported by whoever decides they happen (tests,
// game code): Physics2D::raiseTrigger / raiseCollision deliver enter, stay and
// exit to every live PhysicsReceiver2D component of both objects, each side
// getting the other collider (and a collision record seen from its side).
//
// Integration per step dt (our choice, semi-implicit Euler):
//   v += gravity * gravityScale * dt;  v *= 1 / (1 + drag * dt)
//   position += v * dt;  rotation about world z += angularVelocity * dt
// Kinematic bodies skip gravity and drag; static bodies do not move.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class Body2D;
class Collider2D;

enum class BodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ContactPhase2D { Enter, Stay, Exit };

class Body2D : public Component {
public:
    Body2D();
    ~Body2D() override;

    Vector2 velocity{};
    float angularVelocity = 0;  // degrees per second, about world z
    float gravityScale = 1;
    float drag = 0;
    float mass = 1;
    BodyType2D bodyType = BodyType2D::Dynamic;
    // Off: the body neither moves nor takes part in contacts.
    bool simulated = true;

    // The object's world position seen in the plane.
    Vector2 position() const;
    void setPosition(Vector2 p);
    // velocity += impulse / mass (a force applied over one step: force * dt).
    void addImpulse(Vector2 impulse);

    // One integration step (the fixed-step hook calls it for every live body).
    void integrate(float dt);

    void onEnable() override;
    void onDisable() override;
};

// What a contact is reported on. Size and shape are state only.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset{};
    Vector2 size{1, 1};
    float radius = 0.5f;

    // The body on this object or its nearest parent, or null.
    Body2D* attachedBody() const;
};

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // pointing from the other collider to this one
};

// One side's view of a collision.
struct Collision2D {
    Ref<Collider2D> collider;       // this side's collider
    Ref<Collider2D> otherCollider;  // the one it touched
    Ref<Body2D> rigidbody;
    Ref<Body2D> otherRigidbody;
    std::vector<ContactPoint2D> contacts;
    Vector2 relativeVelocity;  // other body's velocity minus this one's

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Zeroed point for an index out of range.
    ContactPoint2D getContact(int index) const;
};

// Mixed into components that want contact events.
class PhysicsReceiver2D {
public:
    virtual ~PhysicsReceiver2D() = default;
    virtual void onTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void onTriggerStay2D(Collider2D* /*other*/) {}
    virtual void onTriggerExit2D(Collider2D* /*other*/) {}
    virtual void onCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void onCollisionExit2D(const Collision2D& /*collision*/) {}
    // Every contact arrives here first; these pass it to the hook of its phase.
    // A receiver whose own members carry the hooks' names overrides these instead.
    virtual void onTrigger2D(ContactPhase2D phase, Collider2D* other);
    virtual void onCollision2D(ContactPhase2D phase, const Collision2D& collision);
};

class Physics2D {
public:
    // Default (0, -9.81).
    static Vector2 gravity();
    static void setGravity(Vector2 g);

    // Delivers the trigger event to a's object (other = b) and to b's (other = a).
    // Dead or inactive colliders and non-simulated bodies deliver nothing.
    static void raiseTrigger(ContactPhase2D phase, Collider2D& a, Collider2D& b);
    // The same for a collision; `contacts` are given as seen from a (normals
    // point towards a); b's record gets them with the normals reversed.
    static void raiseCollision(ContactPhase2D phase, Collider2D& a, Collider2D& b,
                               std::vector<ContactPoint2D> contacts = {});

    // Runs one step over every live body (the fixed-step hook; tests may call it).
    static void step(float dt);
    // Installs the fixed-step hook (idempotent; registering the bindings does it).
    static void install();
};

}  // namespace engine
