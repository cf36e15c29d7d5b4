#pragma once
// One aggressive fish's attack (kept for the message set; the kinds do not read it).
#include <cstdint>

struct QARV_AggressiveFishDef {
    uint8_t cAttackPos = 0;
    int32_t iEnterAttckFrame = 0;
    uint8_t cShotID = 0;
    double dRotAngleSpeed = 0, dStartAngle = 0, dEndAngle = 0;
    int32_t iAttackShotType = 0;

    void Rest() { *this = QARV_AggressiveFishDef{}; }
};
