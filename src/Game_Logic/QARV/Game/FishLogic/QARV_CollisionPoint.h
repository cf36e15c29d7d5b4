#pragma once
// One outline point in screen pixels; an outline is a closed polygon of them.
#include <cstdint>
#include <string>
#include <vector>

struct QARV_CollisionPoint {
    int32_t x = 0;
    int32_t y = 0;
    QARV_CollisionPoint() = default;
    QARV_CollisionPoint(int32_t px, int32_t py) : x(px), y(py) {}
    std::string ToString() const { return "x:" + std::to_string(x) + "y:" + std::to_string(y); }
    bool operator==(const QARV_CollisionPoint&) const = default;
};

using QARV_Outline = std::vector<QARV_CollisionPoint>;

// Something a shot or net can hit (fish).
class QARV_IBumped {
public:
    virtual ~QARV_IBumped() = default;
    virtual const QARV_Outline& GetCollision() = 0;
    virtual int32_t GetFishType() = 0;
    virtual int32_t GetFishMainID() = 0;
};

// Something that hits (shots, nets).
class QARV_IBump {
public:
    virtual ~QARV_IBump() = default;
    virtual bool CollisionObject(const std::vector<QARV_IBumped*>& fish) = 0;
};
