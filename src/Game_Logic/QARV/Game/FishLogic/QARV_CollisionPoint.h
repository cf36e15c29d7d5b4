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

// The bounding box of an outline; owners that recompute an outline once per
// frame keep its box with it, so a pass over many pairs does not redo it.
struct QARV_CollisionBox {
    // The box of no points (min above max) overlaps nothing.
    int32_t minX = 1, maxX = 0, minY = 1, maxY = 0;

    static QARV_CollisionBox Of(const QARV_Outline& pts) {
        QARV_CollisionBox b;
        if (pts.empty()) return b;
        b = {pts[0].x, pts[0].x, pts[0].y, pts[0].y};
        for (const QARV_CollisionPoint& p : pts) {
            b.minX = p.x < b.minX ? p.x : b.minX;
            b.maxX = p.x > b.maxX ? p.x : b.maxX;
            b.minY = p.y < b.minY ? p.y : b.minY;
            b.maxY = p.y > b.maxY ? p.y : b.maxY;
        }
        return b;
    }
    bool empty() const { return minX > maxX; }
    // Touching counts.
    bool Overlaps(const QARV_CollisionBox& o) const {
        return !empty() && !o.empty() && minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY;
    }
};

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
