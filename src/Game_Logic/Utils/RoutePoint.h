#pragma once
#include "engine/core/Vector.h"

// A place on a way-point circuit and the circuit's direction there.
struct RoutePoint {
    engine::Vector3 pPosition;
    engine::Vector3 pDirection;  // unit, or zero where the path does not move

    RoutePoint() = default;
    RoutePoint(engine::Vector3 localPosition, engine::Vector3 direction)
        : pPosition(localPosition), pDirection(direction) {}
};
