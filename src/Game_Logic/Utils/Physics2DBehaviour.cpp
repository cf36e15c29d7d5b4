#include "Game_Logic/Utils/Physics2DBehaviour.h"

#include "PexaBase5/CallbackGuard.h"

void Physics2DBehaviour::onCollision2D(engine::ContactPhase2D phase, const engine::Collision2D& collision) {
    using P = engine::ContactPhase2D;
    switch (phase) {
        case P::Enter: Utilities::callLogged("Physics2DBehaviour.onCollistionEnter2D", onCollistionEnter2D, collision); break;
        case P::Stay: Utilities::callLogged("Physics2DBehaviour.onCollisionStay2D", onCollisionStay2D, collision); break;
        case P::Exit: Utilities::callLogged("Physics2DBehaviour.onCollisionExit2D", onCollisionExit2D, collision); break;
    }
}

void Physics2DBehaviour::onTrigger2D(engine::ContactPhase2D phase, engine::Collider2D* other) {
    using P = engine::ContactPhase2D;
    switch (phase) {
        case P::Enter: Utilities::callLogged("Physics2DBehaviour.onTriggerEnter2D", onTriggerEnter2D, other); break;
        case P::Stay: Utilities::callLogged("Physics2DBehaviour.onTriggerStay2D", onTriggerStay2D, other); break;
        case P::Exit: Utilities::callLogged("Physics2DBehaviour.onTriggerExit2D", onTriggerExit2D, other); break;
    }
}
