#pragma once
// Orders 32-bit indices from the highest down.
#include <cstdint>

namespace Vellu_Qorb::Events {

class IdxSorter {
public:
    static IdxSorter& GetInstance() {
        static IdxSorter one;
        return one;
    }
    // -1 when x is greater, 1 when it is smaller, 0 when equal.
    int Compare(int32_t x, int32_t y) const { return x > y ? -1 : (x < y ? 1 : 0); }
};

}  // namespace Vellu_Qorb::Events
