#pragma once
// What a bullet or a net can strike: its collision points on the screen, in
// whole pixels.
#include <cstdint>
#include <vector>

struct By_CollisionPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const By_CollisionPoint&) const = default;
};

class By_IBumped {
public:
    virtual ~By_IBumped() = default;
    virtual const std::vector<By_CollisionPoint>& GetCollision() = 0;
};
