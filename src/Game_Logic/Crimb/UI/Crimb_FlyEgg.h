#pragma once
// A flying egg: flies to one of its targets along a long curve, skipping ever
// more samples a frame as it speeds up, growing and turning, then reveals the
// target, waits and hides itself where it started.
#include <cstdint>
#include <memory>
#include <vector>

#include "Game_Logic/Utils/Bezier.h"
#include "engine/anim/StateAnimator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Sprite;
}

class Crimb_FlyEgg : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> pointGameObject;
    Utilities::Bezier myBezier;
    std::vector<engine::Vector2> bufferPosition;
    int32_t moveFlag = 0;
    engine::Vector3 originalV3;
    bool move = true;
    int32_t moveCount = 800;
    float rotates = -48.803f;  // degrees over the whole flight
    float rotate = 0;          // per frame, set on the first frame
    float scale = 0.006f;      // growth per frame
    engine::Vector3 original_ScaleV3;
    std::vector<engine::Ref<engine::SceneObject>> targets;
    engine::Ref<engine::StateAnimator> mAnimator;
    engine::Ref<engine::Canvas> mCanvas;

    void onStart() override;
    // Flies to targets[type]; a type without a target is logged and ignored.
    void Fly(int32_t type, std::shared_ptr<engine::Sprite> image);

private:
    void setSorting(int order);
};
