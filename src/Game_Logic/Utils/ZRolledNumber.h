#pragma once
// One digit image of a ZRoller place.
#include <cstdint>
#include <memory>

#include "Game_Logic/Utils/DigitOdometer.h"

class ZRolledNumber : public OdometerDigit {
public:
    void InitPos(int32_t iIndex, float gridinterval) { placeAt(iIndex, gridinterval); }
    void SetNum(int32_t value, const std::shared_ptr<engine::Sprite>& sprite) { showDigit(value, sprite); }
};
