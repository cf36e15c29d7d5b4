#pragma once
// One seat of a fishing table: the coins of the seat and the ways they change.
#include <cstdint>

#include "PexaBase5/PlayerNodeBase.h"

class QARV_PlayerNode : public PlayerNodeBase {
public:
    // A negative amount is logged and still added.
    virtual void AddGold(int64_t amount);
    // A negative amount is logged and still taken.
    void ReduceGold(int64_t amount);
    void ResetGold(int64_t amount);
};
