#pragma once
// Bobs its object up and down along its own up axis between two heights
// around where it started; the travel gets a random extra at start.
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

class AniTranPosY : public engine::Component {
public:
    float JuLi = 0.5f;     // half the travel
    float BianShu = 0.1f;  // random extra travel
    float PinLv = 1;       // speed in units per second

    void onStart() override;
    void onUpdate() override;
    float top() const { return zuiDaPosY; }
    float bottom() const { return zuiXiaoPosY; }
    bool movingDown() const { return IsUp; }

private:
    engine::Vector3 chuShiPos;
    float zuiDaPosY = 0, zuiXiaoPosY = 0;
    bool IsUp = false;  // set while it moves down: the scripts read the flag by this name
};
