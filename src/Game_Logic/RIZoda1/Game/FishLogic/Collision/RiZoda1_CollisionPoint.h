#pragma once
// One outline point in screen pixels, the outline of points (the last joins
// the first), and the two sides of a hit: what can be hit and what hits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/Utils/FishOutlineGeometry.h"

class RiZoda1_CollisionPoint {
public:
    int32_t x = 0;
    int32_t y = 0;
    RiZoda1_CollisionPoint() = default;
    RiZoda1_CollisionPoint(int32_t iX, int32_t iY) : x(iX), y(iY) {}
    std::string ToString() const { return "x:" + std::to_string(x) + "y:" + std::to_string(y); }
    bool operator==(const RiZoda1_CollisionPoint&) const = default;
};

using RiZoda1_Outline = std::vector<RiZoda1_CollisionPoint>;
using RiZoda1_OutlineBox = fish_outline::OutlineBox;

// Every fish kind: its outline as refreshed in place for this frame.
class RiZoda1_IBumped {
public:
    virtual ~RiZoda1_IBumped() = default;
    virtual const RiZoda1_Outline& GetCollision() = 0;
    // The outline's box; owners that refresh the outline once a frame may keep
    // it with the outline instead of having it worked out per pair.
    virtual RiZoda1_OutlineBox GetCollisionBox() { return RiZoda1_OutlineBox::Of(GetCollision()); }
};

// Shots, nets and support objects: their answer to the fish of the pass.
class RiZoda1_IBump {
public:
    virtual ~RiZoda1_IBump() = default;
    virtual bool CollisionObject(const std::vector<RiZoda1_IBumped*>& objects) = 0;
};

// A container's living hitters, read by index in list order (the list may
// grow while the pass walks it).
class IRiZoda1_BumpList {
public:
    virtual ~IRiZoda1_BumpList() = default;
    virtual size_t BumpCount() const = 0;
    virtual RiZoda1_IBump* BumpAt(size_t index) = 0;
};
