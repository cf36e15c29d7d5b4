#pragma once
// The product kinds the top-up sells.
#include <cstdint>

class FuzhiProduct {
public:
    static constexpr int32_t PRODUCT_COIN = 100;
    static constexpr int32_t PRODUCT_DIAMOND = 101;
    static constexpr int32_t PRODUCT_ONE = 102;
};
