/*
 * Moves the object at constant speed and turns it round when its world height reaches either limit
 * fixed at start.
 */
#include "Game_Logic/Utils/AniTranPosY.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void AniTranPosY::onStart() {
    // The extra widens both sides: 0.5 plus 0.06 from a start height of 3 gives limits of 3.56 and
    // 2.44. The random first direction keeps several such objects from moving in step.
    JuLi += engine::Random::range(0.0f, BianShu);
    IsUp = engine::Random::value() < 0.5f;
    chuShiPos = transform()->position();
    zuiDaPosY = chuShiPos.y + JuLi;
    zuiXiaoPosY = chuShiPos.y - JuLi;
}

void AniTranPosY::onUpdate() {
    const float step = PinLv * engine::Time::deltaTime();
    if (IsUp) {
        transform()->translate({0, -step, 0});
        if (transform()->position().y <= zuiXiaoPosY) IsUp = false;
    } else {
        transform()->translate({0, step, 0});
        if (transform()->position().y >= zuiDaPosY) IsUp = true;
    }
}
