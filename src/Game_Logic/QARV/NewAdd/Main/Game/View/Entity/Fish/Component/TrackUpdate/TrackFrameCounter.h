#pragma once
// A track counter moved on by the integer part of a speed factor, held in range.
#include <climits>
#include <cstdint>

#include "engine/core/Numeric.h"

namespace trackframe {

inline int32_t advance(int32_t frame, float speed) {
    const int64_t next = int64_t(frame) + engine::truncToInt32(speed);
    return next > INT32_MAX ? INT32_MAX : next < INT32_MIN ? INT32_MIN : static_cast<int32_t>(next);
}

}  // namespace trackframe
