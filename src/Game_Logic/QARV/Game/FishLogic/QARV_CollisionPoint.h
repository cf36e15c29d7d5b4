#pragma once
// One outline point in screen pixels; an outline is a closed polygon of them.
#include <cstdint>
#include <string>
#include <vector>

#include "Game_Logic/Utils/FishOutlineGeometry.h"

struct QARV_CollisionPoint {
    int32_t x = 0;
    int32_t y = 0;
    QARV_CollisionPoint() = default;
    QARV_CollisionPoint(int32_t px, int32_t py) : x(px), y(py) {}
    std::string ToString() const { return "x:" + std::to_string(x) + "y:" + std::to_string(y); }
    bool operator==(const QARV_CollisionPoint&) const = default;
};

using QARV_Outline = std::vector<QARV_CollisionPoint>;

// The bounding box of an outline; owners that recompute an outline once per
// frame keep its box with it, so a pass over many pairs does not redo it.
using QARV_CollisionBox = fish_outline::OutlineBox;

// Something a shot or net can hit (fish).
class QARV_IBumped {
public:
    virtual ~QARV_IBumped() = default;
    virtual const QARV_Outline& GetCollision() = 0;
    virtual int32_t GetFishType() = 0;
    virtual int32_t GetFishMainID() = 0;
    // The outline's box: the one kept with it, or worked out now.
    QARV_CollisionBox GetCollisionBox() { return m_bKeepsBox ? m_collisionBox : QARV_CollisionBox::Of(GetCollision()); }

protected:
    // An owner that recomputes its outline once per frame keeps its box with it,
    // so a pass over many pairs reads it instead of redoing it per pair.
    void KeepCollisionBox(const QARV_CollisionBox& box) {
        m_collisionBox = box;
        m_bKeepsBox = true;
    }

private:
    QARV_CollisionBox m_collisionBox;
    bool m_bKeepsBox = false;
};

// Something that hits (shots, nets).
class QARV_IBump {
public:
    virtual ~QARV_IBump() = default;
    virtual bool CollisionObject(const std::vector<QARV_IBumped*>& fish) = 0;
};
