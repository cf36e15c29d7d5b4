#pragma once
// Moves its object along a quadratic Bezier curve for a fixed time with one of
// the game's ease codes, local or world, then calls back and removes itself.
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/lua/Callback.h"
#include "engine/tween/Ease.h"

namespace engine {
class SceneObject;
}

class Bezier2Order {
public:
    Bezier2Order(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end) : p0(start), p1(control), p2(end) {}
    engine::Vector3 p0, p1, p2;
    // t is not clamped.
    engine::Vector3 GetPointAtTime(float t) const;
};

class Jewel_BezierMove : public engine::Component {
public:
    using EndCallback = engine::lua::Callback<void()>;
    // (start, end, value) -> eased value.
    using EaseFunc = std::function<float(float, float, float)>;

    Bezier2Order myBezier{{}, {}, {}};
    EndCallback endCallback;
    bool startEnable = false;
    bool isLocal = false;
    float tmpTime = 0;
    float duration = 0;
    EaseFunc easeFunc;

    static Jewel_BezierMove* AddBezierMove(engine::SceneObject* go, engine::Vector3 startPoint,
                                           engine::Vector3 controlPoint, engine::Vector3 endPoint, bool isLocal,
                                           float duration, int32_t ease, EndCallback endCallback);
    // Codes 1-7: linear, sine in/out/in-out, quadratic in/out/in-out; any other code is linear.
    static engine::Ease EaseForCode(int32_t code);
    static EaseFunc EaseFuncForCode(int32_t code);

    void onUpdate() override;
};
