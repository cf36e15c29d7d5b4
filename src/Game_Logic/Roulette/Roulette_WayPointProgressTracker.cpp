/*
 * Puts the follower's target on the circuit's first way point, or leaves it alone when circuit,
 * target or point is missing.
 */
#include "Game_Logic/Roulette/Roulette_WayPointProgressTracker.h"

void Roulette_WayPointProgressTracker::onPrepared() {
    WayPointCircuit* circuit = pCircuit.get();
    engine::Transform* target = pTarget.get();
    if (circuit && target && !circuit->pWayPoints.empty())
        if (auto* first = circuit->pWayPoints[0].get()) target->setLocalPosition(first->localPosition());
}
