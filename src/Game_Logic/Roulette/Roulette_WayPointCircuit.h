#pragma once
// The wheel's paths: the shared way-point circuit under the wheel's names.
#include "Game_Logic/Utils/RoutePoint.h"
#include "Game_Logic/Utils/WayPointCircuit.h"

struct Roulette_RoutePoint : RoutePoint {
    using RoutePoint::RoutePoint;
    Roulette_RoutePoint() = default;
    Roulette_RoutePoint(const RoutePoint& p) : RoutePoint(p) {}  // NOLINT: implicit on purpose
};

class Roulette_WayPointCircuit : public WayPointCircuit {};
