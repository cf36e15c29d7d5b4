#include "Game_Logic/Jewel/Jewel_BezierMove.h"

#include <algorithm>

#include "PexaBase5/CallbackGuard.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

engine::Vector3 Bezier2Order::GetPointAtTime(float t) const {
    const float u = 1 - t;
    const float a = u * u, b = 2 * t * u, c = t * t;
    return {a * p0.x + b * p1.x + c * p2.x, a * p0.y + b * p1.y + c * p2.y, a * p0.z + b * p1.z + c * p2.z};
}

engine::Ease Jewel_BezierMove::EaseForCode(int32_t code) {
    // The game's codes 1-7 are the engine's numbers 1-7; 0 would be the
    // engine's default ease and 8 up its other curves, which the game reads as linear.
    if (code >= 1 && code <= 7) return static_cast<engine::Ease>(code);
    return engine::Ease::Linear;
}

Jewel_BezierMove::EaseFunc Jewel_BezierMove::EaseFuncForCode(int32_t code) {
    const engine::Ease ease = EaseForCode(code);
    return [ease](float s, float e, float v) { return s + (e - s) * engine::evaluateEase(ease, v); };
}

Jewel_BezierMove* Jewel_BezierMove::AddBezierMove(engine::SceneObject* go, engine::Vector3 startPoint,
                                                   engine::Vector3 controlPoint, engine::Vector3 endPoint,
                                                   bool isLocal, float duration, int32_t ease,
                                                   EndCallback endCallback) {
    if (!go) return nullptr;
    auto* m = go->add<Jewel_BezierMove>();
    m->myBezier = Bezier2Order(startPoint, controlPoint, endPoint);
    m->endCallback = std::move(endCallback);
    m->easeFunc = EaseFuncForCode(ease);
    m->isLocal = isLocal;
    m->tmpTime = 0;
    m->duration = duration;
    m->startEnable = true;
    return m;
}

void Jewel_BezierMove::onUpdate() {
    if (!startEnable) return;
    tmpTime = std::min(tmpTime + engine::Time::deltaTime(), duration);
    // A duration of zero or less finishes on the first frame, at the end point.
    const float rate = duration > 0 ? tmpTime / duration : 1.0f;
    const engine::Vector3 p = myBezier.GetPointAtTime(easeFunc(0, 1, rate));
    if (isLocal)
        transform()->setLocalPosition(p);
    else
        transform()->setPosition(p);
    if (tmpTime != duration) return;
    EndCallback cb = endCallback;  // the callback may add a new mover
    Utilities::callLogged("Jewel_BezierMove.endCallback", cb);
    engine::destroy(this);
    startEnable = false;
}
