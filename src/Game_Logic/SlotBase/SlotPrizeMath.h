#pragma once
// Helpers shared by the evaluator's files.
#include <climits>
#include <cstdint>
#include <string>

namespace slotprize {
// What a cell outside the grid, or an id below -1, reads as.
constexpr int32_t kNotSymbol = INT32_MAX;
// A 64-bit value held at the 32-bit limits.
inline int32_t held(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v); }
// One error line through the hall's logger.
void error(const std::string& text);
// a x b held at the 32-bit limits (logged) instead of overflowing.
int32_t mul(int64_t a, int64_t b);
}  // namespace slotprize
