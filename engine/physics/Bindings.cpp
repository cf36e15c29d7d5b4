#include "engine/physics/Bindings.h"

#include "engine/lua/CoreBindings.h"
#include "engine/lua/Bind.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"

namespace engine {

namespace {

void registerBodies() {
    reg::Enum<BodyType2D>("BodyType2D")
        .value("Dynamic", BodyType2D::Dynamic)
        .value("Kinematic", BodyType2D::Kinematic)
        .value("Static", BodyType2D::Static);
    reg::Class<Body2D>("Body2D")
        .base<Component>()
        .field("velocity", &Body2D::velocity, reg::serialized)
        .field("angularVelocity", &Body2D::angularVelocity, reg::serialized)
        .field("gravityScale", &Body2D::gravityScale, reg::serialized)
        .field("drag", &Body2D::drag, reg::serialized)
        .field("mass", &Body2D::mass, reg::serialized)
        .field("bodyType", &Body2D::bodyType, reg::serialized)
        .field("simulated", &Body2D::simulated, reg::serialized)
        .prop("position", &Body2D::position, &Body2D::setPosition)
        .method("AddImpulse", &Body2D::addImpulse);
    reg::Class<Collider2D>("Collider2D")
        .base<Component>()
        .field("isTrigger", &Collider2D::isTrigger, reg::serialized)
        .field("offset", &Collider2D::offset, reg::serialized)
        .field("size", &Collider2D::size, reg::serialized)
        .field("radius", &Collider2D::radius, reg::serialized)
        .prop("attachedBody", &Collider2D::attachedBody);
    reg::Class<ContactPoint2D>("ContactPoint2D")
        .field("point", &ContactPoint2D::point)
        .field("normal", &ContactPoint2D::normal);
    reg::Class<Collision2D>("Collision2D")
        .prop("collider", [](const Collision2D& c) { return c.collider.get(); })
        .prop("otherCollider", [](const Collision2D& c) { return c.otherCollider.get(); })
        .prop("rigidbody", [](const Collision2D& c) { return c.rigidbody.get(); })
        .prop("otherRigidbody", [](const Collision2D& c) { return c.otherRigidbody.get(); })
        .field("relativeVelocity", &Collision2D::relativeVelocity)
        .prop("contactCount", &Collision2D::contactCount)
        .method("GetContact", &Collision2D::getContact);
    struct Physics2DClass {};
    reg::Class<Physics2DClass>("Physics2D")
        .staticProp("gravity", [] { return Physics2D::gravity(); }, [](Vector2 g) { Physics2D::setGravity(g); });
    registerComponentType<Body2D>("Body2D");
    registerComponentType<Collider2D>("Collider2D");
}

}  // namespace

void registerPhysicsBindings() {
    registerCoreBindings();
    Physics2D::install();
    reg::runOnce("engine.physics", [] { registerBodies(); });
}

}  // namespace engine
