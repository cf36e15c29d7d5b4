#pragma once
// Passes the 2D collision and trigger contacts of its object to six script
// callbacks. The callbacks carry the receiver hooks' names, so the contacts
// come in through the receiver's per-phase entries.
#include "engine/core/Component.h"
#include "engine/lua/Callback.h"
#include "engine/physics/Physics2D.h"

class Physics2DBehaviour : public engine::Component, public engine::PhysicsReceiver2D {
public:
    using Collision2DDelegate = engine::lua::Callback<void(const engine::Collision2D&)>;
    using Trigger2DDelegate = engine::lua::Callback<void(engine::Collider2D*)>;

    Collision2DDelegate onCollistionEnter2D;  // the scripts' name, spelled so
    Collision2DDelegate onCollisionStay2D;
    Collision2DDelegate onCollisionExit2D;
    Trigger2DDelegate onTriggerEnter2D;
    Trigger2DDelegate onTriggerStay2D;
    Trigger2DDelegate onTriggerExit2D;

    void onCollision2D(engine::ContactPhase2D phase, const engine::Collision2D& collision) override;
    void onTrigger2D(engine::ContactPhase2D phase, engine::Collider2D* other) override;
};
