#pragma once
// Driven rect properties: which component controls which properties of a rect
// (layout groups their children's placement, fitters their own size, views
// their viewport). State only: drivers record and release; editors and tests
// read who drives what. A tracker releases its records when cleared, copied
// (the copy starts empty) or destroyed.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RectTransform;

enum DrivenProperty : uint32_t {
    kDrivenNone = 0,
    kDrivenAnchoredPositionX = 1u << 1,
    kDrivenAnchoredPositionY = 1u << 2,
    kDrivenAnchoredPositionZ = 1u << 3,
    kDrivenRotation = 1u << 4,
    kDrivenScale = 1u << 5,
    kDrivenAnchorMinX = 1u << 6,
    kDrivenAnchorMinY = 1u << 7,
    kDrivenAnchorMaxX = 1u << 8,
    kDrivenAnchorMaxY = 1u << 9,
    kDrivenSizeDeltaX = 1u << 10,
    kDrivenSizeDeltaY = 1u << 11,
    kDrivenPivotX = 1u << 12,
    kDrivenPivotY = 1u << 13,
};

class DrivenRectTracker {
public:
    DrivenRectTracker() = default;
    DrivenRectTracker(const DrivenRectTracker&) {}
    DrivenRectTracker& operator=(const DrivenRectTracker&) {
        clear();
        return *this;
    }
    ~DrivenRectTracker() { clear(); }

    void add(const Object* driver, RectTransform* rect, uint32_t properties);
    void clear();
    size_t size() const { return count_; }

    // The union of what every live tracker drives on `rect`.
    static uint32_t drivenProperties(const RectTransform& rect);
    // The drivers of `rect`, in the order they recorded.
    static std::vector<const Object*> driversOf(const RectTransform& rect);

private:
    size_t count_ = 0;
};

}  // namespace engine
