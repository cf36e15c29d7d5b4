#pragma once
// A steered swarm of coins: copies of a coin object leave a start object one
// after another with a randomised speed and direction, slow down, then speed
// up again while turning towards the target object, and arrive once they are
// as far from the start as the target is. Game clock, per drawn frame.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"

namespace engine {
class SceneObject;
}

namespace Utilities {

class CoinFly : public engine::Component {
public:
    struct FlyObj {
        engine::Vector3 pos;
        engine::Ref<engine::SceneObject> go;
        engine::Vector3 fromPos, targetPos;
        engine::Vector3 vectorSpeed;
        float speed = 0;
        float maxDistance = 0;
        float startTime = 0;
        int32_t phase = 1;  // 1 slowing, 2 speeding up
        bool arrived = false;
    };

    engine::Ref<engine::SceneObject> fromObj, toObj;
    engine::Ref<engine::SceneObject> flyObj;
    int32_t amount = 20;
    float speed = 15;
    int32_t speedOffset = 20;  // speed spread, percent
    float rotateSpeed = 0.7f;  // radians per second
    int32_t spreadAngle = 50;  // degrees
    float timeInteval = 0.04f;
    int32_t timeOffset = 10;   // launch gap spread, percent
    float decelerator = 0.9f;
    float speedThreashold = 8;
    float accelerator = 1;
    engine::Vector3 midPos{1, 1, 1};  // (1, 1, 1): aim at the target
    float duration = 0;               // seconds between the first and the last launch
    engine::lua::Callback<void(CoinFly*)> onAllFinish;
    engine::lua::Callback<void(CoinFly*, int32_t)> onOneFinish;
    int32_t finishCount = 0;
    int32_t ignoreDist = 0;  // arrival slack in world units

    void Emit();
    // Moves the start and target objects (each only when present).
    void setPos(engine::Vector3 from, engine::Vector3 to);

    bool running() const { return run; }
    const std::vector<FlyObj>& coins() const { return flyList; }

    void onUpdate() override;

private:
    void Reset();
    void moveCoin(FlyObj& f, float now, float dt);

    std::vector<FlyObj> flyList;
    engine::SeededRandom random;
    bool run = false;
    uint64_t flight = 0;  // bumped by every reset, so a callback's new flight is noticed
};

}  // namespace Utilities
