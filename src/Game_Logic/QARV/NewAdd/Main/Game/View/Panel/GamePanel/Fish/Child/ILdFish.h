#pragma once
// A fish players occupy: the message handler hands it the occupation notice.
#include <cstdint>

struct LdFishNotice;

class ILdFish {
public:
    virtual ~ILdFish() = default;
    virtual void SetLdFishTaxCoin(int64_t lTaxCoin, int32_t iTime) = 0;
    virtual void HandleOccupyLdFish(const LdFishNotice& notice, bool bMine) = 0;
};
